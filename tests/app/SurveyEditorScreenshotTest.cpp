// The survey editor in the main window at its first-run place on a 1366 x 768 screen: the options
// panel, every column of the points grid and the verdict table with its limits are in view. The
// pictures go to build/screenshots for a look.

#include "MainFormFixture.h"
#include "SurveyEditorFixture.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>

namespace zandavo::test {
namespace {

class SurveyEditorFirstRun : public MainFormTest
{
protected:
    // Opens a file of one element at the first-run place and checks that nothing is cut off.
    TFormH *OpenAtFirstRunPlace(const char *kind, const QByteArray &lines)
    {
        const QRect place = TMainForm::FirstRunPlace(QRect(0, 0, 1366, 768));
        EXPECT_EQ(place.size(), QSize(1366, 768));
        form->setGeometry(place);
        WriteFile("course.hom", "[Course]\r\nElement=" + QByteArray(kind) + "\r\n" + lines);
        EXPECT_TRUE(form->OpenFile(Path("course.hom")));
        return qobject_cast<TFormH *>(form->ShownEditor());
    }

    void ExpectEverythingInView(TFormH *editor, const char *picture)
    {
        QApplication::processEvents();
        // Every visible column of the points grid, Circle and Sts included, and the measure
        // captions with Mesures, Exact, Tol Min and Tol Max.
        for (const TzqStringGrid *grid : {editor->PointsGrid(), editor->MesuresGrid()}) {
            EXPECT_EQ(grid->horizontalScrollBar()->maximum(), 0)
                << picture << " " << grid->objectName().toStdString();
        }
        auto *panel = editor->findChild<QScrollArea *>("PanelOptionsScroll");
        EXPECT_GE(panel->viewport()->width(), panel->widget()->minimumSizeHint().width())
            << picture;
        SaveScreenshot(form.get(), QLatin1String(picture));
    }
};

// A stored typing slip: the cell is marked, its tooltip says what was read, the status line
// counts the marked cells.
TEST_F(SurveyEditorFirstRun, MarkedCellShowsWhatWasRead)
{
    TFormH *editor = OpenAtFirstRunPlace("etClassicSlalomCourse",
                                         "Stations=Polar\r\nB1=71.32O3;45.2;;0.05;0.2;\r\n");
    ASSERT_NE(editor, nullptr);
    TzqStringGrid *grid = editor->PointsGrid();
    const int row = editor->RowOfPoint(editor->Survey().FindPoint("B1"));
    EXPECT_EQ(form->statusBar()->currentMessage(), "1 cell was not read whole: it is marked.");
    QApplication::processEvents();
    const QRect cell = grid->visualRect(grid->GridModel()->IndexOf(1, row));
    QHelpEvent help(QEvent::ToolTip, cell.center(), grid->viewport()->mapToGlobal(cell.center()));
    QApplication::sendEvent(grid->viewport(), &help);
    QWidget *tip = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->inherits("QTipLabel") && w->isVisible())
            tip = w;
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(static_cast<QLabel *>(tip)->text(),
              "Read as 71.32: the text after '71.32' was ignored");
    SaveScreenshotWithPopup(form.get(), tip, QStringLiteral("survey-marked-cell.png"));
}

TEST_F(SurveyEditorFirstRun, ThreeStationSlalomShowsItsVerdictTableWithLimits)
{
    TFormH *editor =
        OpenAtFirstRunPlace("etClassicSlalomCourse",
                            "Stations=1;2;3\r\nDistance St1-St2=310.644\r\n"
                            "Distance St1-St3=560.089\r\nDistance St2-St3=251.794\r\n");
    ASSERT_NE(editor, nullptr);
    form->DropFiles({FixturePath("editor/classic-slalom-3stations.csv")});
    ASSERT_EQ(editor->Survey().mode, hm3Stations);
    ASSERT_FALSE(editor->PointsGrid()->IsColumnHidden(6));
    ASSERT_FALSE(editor->PointsGrid()->IsColumnHidden(7));
    const TzqStringGrid *mesures = editor->MesuresGrid();
    EXPECT_EQ(mesures->Cells(2, 0), "Exact");
    EXPECT_EQ(mesures->Cells(4, 0), "Tol Max");
    EXPECT_EQ(mesures->Cells(0, 0), "70 / 70");
    ExpectEverythingInView(editor, "first-run-slalom-3stations.png");
}

QByteArray FileLines(const char *fixture)
{
    QByteArray lines;
    for (const std::string &line : FixtureLines(fixture))
        lines += QByteArray::fromStdString(line) + "\r\n";
    return lines;
}

TEST_F(SurveyEditorFirstRun, GpsSurvey)
{
    TFormH *editor =
        OpenAtFirstRunPlace("etSkiFlyingCourse", FileLines("survey/ski-flying-gps.lines"));
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(editor->Survey().mode, hmGPS);
    EXPECT_EQ(editor->PointsGrid()->Cells(3, 0), "Altitude (m)");
    ExpectEverythingInView(editor, "first-run-gps.png");
}

TEST_F(SurveyEditorFirstRun, MeterTables)
{
    TFormH *editor =
        OpenAtFirstRunPlace("etDirectMethodTables", FileLines("survey/direct-tables.lines"));
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(editor->Survey().mode, hmTables);
    ExpectEverythingInView(editor, "first-run-meter-tables.png");
}

} // namespace
} // namespace zandavo::test
