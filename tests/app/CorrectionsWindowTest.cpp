#include "SurveyEditorFixture.h"

#include <QComboBox>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "HomoDossier.h"
#include "SurveyCorrections.h"
#include "TFormDraw.h"
#include "corrections/TCorrectionsModel.h"
#include "corrections/TFormCorrections.h"

namespace zandavo::test {
namespace {

// Two years of one slalom: the three-station survey of the best-stations fixture, and the same
// with St1's reading of S3 turned by 0.4 grade, out of its limits.
std::string TwoYears()
{
    QFile file(FixturePath("hom/best-stations.hom"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const std::string text = file.readAll().toStdString();
    const std::size_t from = text.find("[Slalom 3 stations]");
    const std::string body = text.substr(from + 19, text.find("\r\n[", from) + 2 - from - 19);
    std::string moved = body;
    const std::string s3 = "S3=43.279826698;";
    moved.replace(moved.find(s3), s3.size(), "S3=43.679826698;");
    return "[2025]" + body + "[2026]" + moved;
}

class CorrectionsWindow : public SurveyEditorTest
{
protected:
    void SetUp() override
    {
        document.ReadText(TwoYears());
        ASSERT_EQ(document.Count(), 2);
        TEditorServices services{&ini, nullptr, &dialogs};
        services.document = &document;
        editor =
            static_cast<TFormH *>(ShowEditor(document.Element(1), window, {1000, 640}, services));
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    THomologationDossier document;
};

TEST_F(CorrectionsWindow, TellsWhatToMoveAndFollowsTheReadings)
{
    ASSERT_GT(Survey().failedCount, 0);
    Find<QPushButton>("ButtonFixCourse")->click();
    TFormCorrections *fix = editor->CorrectionsWindow();
    ASSERT_NE(fix, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fix));

    // The moved buoy first, coloured, with the failing measures it fixes.
    const TCorrectionsModel *model = fix->CorrectionsModel();
    QAbstractItemModel *shown = fix->CorrectionsView()->model();
    ASSERT_GT(shown->rowCount(), 0);
    EXPECT_EQ(shown->index(0, TCorrectionsModel::cPoint).data().toString(), QStringLiteral("S3"));
    EXPECT_FALSE(shown->index(0, TCorrectionsModel::cFixes).data().toString().isEmpty());
    EXPECT_TRUE(shown->index(0, TCorrectionsModel::cPoint).data(Qt::BackgroundRole).isValid());
    EXPECT_FALSE(shown->index(1, TCorrectionsModel::cPoint).data(Qt::BackgroundRole).isValid());
    // Sorting by distance, smallest first, puts the buoy last.
    fix->CorrectionsView()->sortByColumn(TCorrectionsModel::cDistance, Qt::AscendingOrder);
    const int last = shown->rowCount() - 1;
    EXPECT_EQ(shown->index(last, TCorrectionsModel::cPoint).data().toString(),
              QStringLiteral("S3"));
    EXPECT_LT(shown->index(0, TCorrectionsModel::cDistance).data(Qt::UserRole).toDouble(), 0.001);
    fix->CorrectionsView()->sortByColumn(TCorrectionsModel::cPoint, Qt::AscendingOrder);

    // The setting-out angles of the three stations, 26 buoys.
    EXPECT_EQ(fix->SettingOutModel()->rowCount(), 26);
    EXPECT_EQ(fix->SettingOutModel()->columnCount(), 7);

    // The earlier survey of the file: only S3 drifted.
    QComboBox *other = fix->OtherSurveyBox();
    ASSERT_EQ(other->count(), 1);
    EXPECT_EQ(other->itemText(0), QStringLiteral("2025"));
    fix->CompareWith(0);
    const QStandardItemModel *drift = fix->DriftModel();
    ASSERT_GT(drift->rowCount(), 0);
    for (int r = 0; r < drift->rowCount(); ++r) {
        if (drift->item(r, 0)->text() == QStringLiteral("S3")) {
            EXPECT_GT(drift->item(r, 3)->text().toDouble(), 0.1);
        } else if (!drift->item(r, 3)->text().isEmpty()) {
            EXPECT_LT(drift->item(r, 3)->text().toDouble(), 0.001)
                << drift->item(r, 0)->text().toStdString();
        }
    }
    // The pages for the crew: corrections, setting-out sheet, the comparison shown.
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("fix.pdf"));
    fix->SavePdf(pdf);
    QProcess info;
    info.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    info.waitForFinished(30000);
    const QString text = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QStringLiteral("Corrections"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Setting-out sheet")));
    EXPECT_TRUE(text.contains(QStringLiteral("Comparison: 2025")));
    fix->Tabs()->setCurrentIndex(0);
    SaveScreenshot(fix, QStringLiteral("corrections.png"));
    // The sketch window with the move of S3 as an arrow.
    TFormDraw *sketch = TFormDraw::ShowFor(*editor);
    ASSERT_NE(sketch, nullptr);
    sketch->resize(1200, 520);
    SaveScreenshot(sketch, QStringLiteral("sketch-corrections.png"));
    sketch->close();

    // S3 read at its place again: after the recalculation nothing it fixed is left (the towers'
    // angles still fail, and no buoy move changes them).
    Survey().SetReading(Survey().FindPoint("S3"), 0, 43.279826698L);
    editor->Recalculate();
    EXPECT_EQ(Survey().failedCount, 2);
    for (const TPointCorrection &c : model->Corrections())
        EXPECT_TRUE(c.fixes.empty()) << c.index;
}

} // namespace
} // namespace zandavo::test
