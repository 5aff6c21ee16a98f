#include "SurveyEditorFixture.h"

#include "HomologationDossier.h"
#include "QtSettingsStore.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

namespace zandavo::test {
namespace {

struct TCounts {
    int checked = -1;
    int failed = -1;
    bool operator==(const TCounts &) const = default;
};

std::ostream &operator<<(std::ostream &out, const TCounts &c)
{
    return out << c.checked << " checked, " << c.failed << " failed";
}

// The verdict counts `zandavo-cli check --json` gives for the element, with the settings folder
// as the user's (empty: none).
TCounts CliCounts(const QString &file, const QString &element, const QString &configFolder)
{
    QProcess cli;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configFolder);
    cli.setProcessEnvironment(environment);
    cli.start(QStringLiteral(ZANDAVO_CLI),
              {QStringLiteral("check"), file, QStringLiteral("--element"), element,
               QStringLiteral("--json")});
    EXPECT_TRUE(cli.waitForFinished(60000));
    const QJsonObject report =
        QJsonDocument::fromJson(cli.readAllStandardOutput())[QStringLiteral("elements")][0]
            .toObject();
    const int checked = report[QStringLiteral("checked")].toInt(-1);
    return {checked, checked - report[QStringLiteral("passed")].toInt(checked + 1)};
}

// A survey written without its Stations and Unit keys is read with the program's default mode
// and unit: the command-line check reads the user's settings as the editor does, and both give
// the same verdicts.
TEST_F(SurveyEditorTest, CheckJudgesAsTheEditorUnderTheUserSettings)
{
    QTemporaryDir folder;
    QFile source(QStringLiteral(ZANDAVO_TEST_FIXTURES "/check/courses.hom"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    QByteArray bytes = source.readAll();
    for (const char *key : {"Stations=XY\r\n", "Unit=Grades\r\n"})
        bytes.replace(key, "");
    ASSERT_FALSE(bytes.contains("Stations="));
    const QString file = folder.filePath(QStringLiteral("no-mode-keys.hom"));
    QFile target(file);
    ASSERT_TRUE(target.open(QIODevice::WriteOnly));
    target.write(bytes);
    target.close();

    // The user's settings: X,Y readings and decimal degrees by default.
    const QString config = folder.filePath(QStringLiteral("config"));
    {
        TQtSettingsStore userStore(config + QStringLiteral("/Vantrel/Quorvel.conf"));
        TIniHomologation userIni(userStore);
        userIni.SetDefaultMode(hmXY);
        userIni.SetDefaultUnit(auDecimalDegrees);
        userIni.Save();
    }
    ini.SetDefaultMode(hmXY);
    ini.SetDefaultUnit(auDecimalDegrees);

    const THomologationDossier dossier(QFile::encodeName(file).toStdString());
    const int index = dossier.IndexOfName("Slalom");
    ASSERT_GE(index, 0);
    Open(etClassicSlalomCourse, dossier.Element(index).Lines());
    ASSERT_EQ(Survey().mode, hmXY);
    const TCounts editor{Survey().checkedCount, Survey().failedCount};
    EXPECT_EQ(editor, (TCounts{74, 2})); // the X,Y course with its two faults

    EXPECT_EQ(CliCounts(file, QStringLiteral("Slalom"), config), editor);
    // Without those settings the same lines are read as polar readings: other verdicts.
    EXPECT_NE(CliCounts(file, QStringLiteral("Slalom"), folder.filePath(QStringLiteral("none"))),
              editor);
}

} // namespace
} // namespace zandavo::test
