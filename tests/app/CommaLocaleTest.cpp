// Numbers under a locale that writes the decimal comma (German): the survey editor and its
// printout show them with the comma, a typed "220.5477" and "220,5477" read alike (the full stop
// is never taken for the German thousands separator), and the stored lines keep the full stop.
// The locale is the process's own, so the cases run in a child of this test program started
// with LC_ALL=de_DE.UTF-8.
#include "../output/PrintTestSupport.h"
#include "PrintCommands.h"
#include "SurveyEditorFixture.h"
#include "TFileText.h"

#include <QCoreApplication>
#include <QLocale>
#include <QProcess>

#include <algorithm>

namespace zandavo::test {
namespace {

TEST(CommaLocale, NumbersInAGermanLocale)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"LC_ALL", "LC_NUMERIC", "LANG"})
        environment.insert(QLatin1String(name), QStringLiteral("de_DE.UTF-8"));
    environment.remove(QStringLiteral("LANGUAGE"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=CommaLocaleChild.*"),
                 QStringLiteral("--gtest_also_run_disabled_tests")});
    ASSERT_TRUE(child.waitForFinished(60000));
    const QString output = QString::fromLocal8Bit(child.readAll());
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test."))) << output.toStdString();
    EXPECT_FALSE(output.contains(QStringLiteral("SKIPPED"))) << output.toStdString();
}

using CommaLocaleChild = SurveyEditorTest;

// Disabled: only the child run above runs it.
TEST_F(CommaLocaleChild, DISABLED_ShownWithTheCommaReadEitherWayStoredWithTheFullStop)
{
    if (QLocale::system().decimalPoint() != QLatin1String(","))
        GTEST_SKIP() << "run by CommaLocale.NumbersInAGermanLocale";
    EXPECT_EQ(TFileText::DecimalSeparator(), ',');
    Open(etClassicJumpCourse, FixtureLines("editor/classic-jump-polar.lines"));
    const int end = Row("15et");
    const int mid = Row("15mt");
    Type(2, end, "220,5477");
    Type(2, mid, "220.5477");
    for (const int row : {end, mid})
        EXPECT_EQ(Points()->Cells(2, row), "220,5477");
    EXPECT_EQ(ValueText(Survey().points[Survey().FindPoint("15et")].reading[1]), "220.5477");
    EXPECT_EQ(ValueText(Survey().points[Survey().FindPoint("15mt")].reading[1]), "220.5477");
    // The measures' values too.
    EXPECT_TRUE(Mesures()->Cells(1, 2).contains(QLatin1Char(',')))
        << Mesures()->Cells(1, 2).toStdString();

    std::vector<std::string> lines;
    editor->SaveToLines(lines);
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string &line) {
        return line.find("220.5477") != std::string::npos;
    }));
    EXPECT_FALSE(std::any_of(lines.begin(), lines.end(), [](const std::string &line) {
        return line.find("220,5477") != std::string::npos;
    }));

    // The printout writes the comma as the editor shows it.
    const QString pdf = QDir::temp().filePath(QStringLiteral("zandavo-comma-locale.pdf"));
    editor->PrintElement(TPrintTarget::Pdf, pdf);
    const QString text = PdfText(pdf);
    QFile::remove(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("220,5477"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("220.5477")));
}

} // namespace
} // namespace zandavo::test
