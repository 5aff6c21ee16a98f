// The survey editor inside the main window: files dropped on it, saving and reopening, the
// "Stations" command, and the cableski and audio slalom dialogs it opens.

#include "MainFormFixture.h"
#include "SurveyEditorFixture.h"

#include "TFormDraw.h"
#include "cableski/TFormAudioSlalomRopes.h"
#include "cableski/TFormTsk.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>

namespace zandavo::test {
namespace {

using TKind = TScriptedDialogs::TKind;

// Every text of both grids, row by row.
QStringList GridTexts(const TFormH *editor)
{
    QStringList texts;
    for (const TzqStringGrid *grid : {editor->PointsGrid(), editor->MesuresGrid()}) {
        for (int r = 0; r < grid->RowCount(); ++r) {
            QStringList row;
            for (int c = 0; c < grid->ColCount(); ++c)
                row << grid->Cells(c, r);
            // Each row's cells are joined with '|', so one row is one entry. Any cell that changes
            // on reload then shows up as a changed entry.
            texts << row.join('|');
        }
    }
    return texts;
}

// OpenCourse sets editor; every test calls it before touching editor.
class SurveyWindowTest : public MainFormTest
{
protected:
    // Opens a file of one element of the kind with the given content lines.
    void OpenCourse(const char *kind, const QByteArray &lines = {})
    {
        // The file has CRLF line ends. Callers pass extra lines that already end in "\r\n", and
        // those lines are appended as they are.
        WriteFile("course.hom", "[Course]\r\nElement=" + QByteArray(kind) + "\r\n" + lines);
        ASSERT_TRUE(form->OpenFile(Path("course.hom")));
        editor = qobject_cast<TFormH *>(form->ShownEditor());
        ASSERT_NE(editor, nullptr);
    }

    // Stays null until OpenCourse. It is set again after a reopen, because the reopened file gets
    // a new editor.
    TFormH *editor = nullptr;
};

TEST_F(SurveyWindowTest, DroppedPointFileSetsModeAndReadings)
{
    // The course starts in polar mode, so importing the three-station file must switch the mode.
    OpenCourse("etClassicSlalomCourse", "Stations=Polar\r\n");
    ASSERT_EQ(editor->Survey().mode, hmPolar);
    form->DropFiles({FixturePath("editor/classic-slalom-3stations.csv")});
    EXPECT_EQ(Errors(), QStringList());
    // The only information dialog is the import report. Its list of point names starts after a
    // blank line, so it is matched with contains.
    ASSERT_EQ(dialogs.Texts(TKind::Information).size(), 1);
    EXPECT_TRUE(dialogs.Texts(TKind::Information)[0].contains(
        "\n\n33 points imported: Station 1, Station 2, "))
        << dialogs.Texts(TKind::Information)[0].toStdString();
    const TSurveyElement &e = editor->Survey();
    EXPECT_EQ(e.mode, hm3Stations);
    // The mode box's index is compared with the mode value itself, so its items follow the order
    // of the mode values.
    EXPECT_EQ(editor->findChild<QComboBox *>("ModeHomoBox")->currentIndex(), hm3Stations);
    const int b12 = e.FindPoint("B12");
    // Reading index j appears in grid column j + 1. Here reading[2], the third station's reading,
    // is in column 3.
    EXPECT_EQ(ValueText(e.points[b12].reading[2]), "61.1968");
    EXPECT_EQ(editor->PointsGrid()->Cells(3, editor->RowOfPoint(b12)), "61.1968");
    EXPECT_TRUE(editor->GetModified());
    EXPECT_NE(e.surveyDateTime, 0);
    // Actions are refreshed explicitly before their enabled state is read.
    form->UpdateActions();
    EXPECT_TRUE(Action("ActionCalcBestStations")->isEnabled());
}

TEST_F(SurveyWindowTest, UnimportableFilesSaySoAndChangeNothing)
{
    OpenCourse("etClassicSlalomCourse", "Stations=Polar\r\n");
    WriteFile("named.txt", "Name;X;Y;Code\r\nB1;1;2;x\r\nNowhere;3;4;x\r\nB2;5;6;x\r\n");
    form->DropFiles({Path("named.txt")});
    ASSERT_EQ(dialogs.Texts(TKind::Information).size(), 1);
    EXPECT_TRUE(dialogs.Texts(TKind::Information)[0].endsWith(
        "\n\n2 points imported: B1, B2\n"
        "Line 3 skipped: no point of this course is named 'Nowhere'"))
        << dialogs.Texts(TKind::Information)[0].toStdString();
    // The mode goes back to polar and the modified flag is cleared, so the next drop can be
    // checked for having changed neither.
    editor->findChild<QComboBox *>("ModeHomoBox")->setCurrentIndex(hmPolar);
    editor->SetModified(false);

    WriteFile("three.txt", "Name;X;Y\r\nB1;1;2\r\n");
    WriteFile("points.dat", "Name;Station1;Station2;Station3\r\nB1;1;2;3\r\n");
    // Only three.txt produces an error naming it. The .dat file produces no message at all.
    form->DropFiles({Path("three.txt"), Path("points.dat")});
    ASSERT_EQ(Errors().size(), 1); // the .dat file is not a point file: no message
    EXPECT_TRUE(Errors()[0].contains("three.txt"));
    EXPECT_TRUE(Errors()[0].contains("cannot be imported"));
    EXPECT_EQ(editor->Survey().mode, hmPolar);
    EXPECT_FALSE(editor->GetModified());
}

// A point file names G1 twice and changes the mode: the editor asks which line to take (Yes for
// the first), clears the polar reading the file does not replace, and reports all of it.
TEST_F(SurveyWindowTest, DroppedPointFileAsksForDuplicatesAndReports)
{
    // G2 is given a polar reading, so the switch to XY has a reading to clear.
    OpenCourse("etClassicSlalomCourse", "Stations=Polar\r\nG2=3.0000;4.0000;;;;\r\n");
    WriteFile("points.csv", "Name,X,Y,Code\r\nG1,1,2,a\r\nG1,5,6,b\r\nB1,12,5,3,25,x\r\n");
    // Cancel on the duplicate question drops the whole import: no report, and neither the mode nor
    // the modified flag changes.
    dialogs.QueueAnswer(TDialogs::TAnswer::Cancel);
    form->DropFiles({Path("points.csv")});
    EXPECT_EQ(dialogs.Texts(TKind::Information).size(), 0);
    EXPECT_EQ(editor->Survey().mode, hmPolar);
    EXPECT_FALSE(editor->GetModified());

    dialogs.QueueAnswer(TDialogs::TAnswer::Yes);
    form->DropFiles({Path("points.csv")});
    // The list holds the questions of both drops: index 0 from the cancelled drop, index 1 from
    // this one.
    const QStringList questions = dialogs.Texts(TKind::YesNoCancel);
    ASSERT_EQ(questions.size(), 2);
    EXPECT_TRUE(questions[1].contains("G1 (lines 2, 3)")) << questions[1].toStdString();
    ASSERT_EQ(dialogs.Texts(TKind::Information).size(), 1);
    EXPECT_TRUE(dialogs.Texts(TKind::Information)[0].endsWith(
        "\n\n1 points imported: G1\n"
        "Readings cleared, taken in another survey mode: G2\n"
        "G1 is named on lines 2, 3: line 2 was imported\n"
        "Line 4 skipped: 6 fields where the header has 4"))
        << dialogs.Texts(TKind::Information)[0].toStdString();
    const TSurveyElement &e = editor->Survey();
    EXPECT_EQ(e.mode, hmXY);
    EXPECT_EQ(ValueText(e.points[e.FindPoint("G1")].reading[0]), "1");
    // Column 1 is G2's first reading, now cleared by the change of mode.
    EXPECT_EQ(editor->PointsGrid()->Cells(1, editor->RowOfPoint(e.FindPoint("G2"))), "");
    EXPECT_TRUE(editor->GetModified());
}

TEST_F(SurveyWindowTest, MeterTablesKeepTheirMode)
{
    OpenCourse("etDirectMethodTables");
    ASSERT_EQ(editor->Survey().mode, hmTables);
    // Importing into meter tables gives an error mentioning them and leaves the mode and modified
    // flag as they were.
    form->DropFiles({FixturePath("editor/classic-slalom-3stations.csv")});
    ASSERT_EQ(Errors().size(), 1);
    EXPECT_TRUE(Errors()[0].contains("meter tables"));
    EXPECT_EQ(editor->Survey().mode, hmTables);
    EXPECT_FALSE(editor->GetModified());
}

TEST_F(SurveyWindowTest, SavedEditsReloadToTheSameReadingsAndResults)
{
    OpenCourse("etClassicSlalomCourse");
    form->DropFiles({FixturePath("editor/classic-slalom-3stations.csv")});
    // setText alone leaves QLineEdit's modified flag false, so it is set here as typing would set
    // it.
    editor->findChild<QLineEdit *>("EditDistance12")->setText("310.644");
    editor->findChild<QLineEdit *>("EditDistance12")->setModified(true);
    TzqStringGrid *grid = editor->PointsGrid();
    const int row = editor->RowOfPoint(editor->Survey().FindPoint("S3"));
    grid->setFocus();
    grid->SetCurrentCell(2, row);
    // "2" goes to the grid and opens the cell editor. "57,1" then goes to the focused editor,
    // giving 257,1, which the grid shows as "257.1000".
    QTest::keyClicks(grid, "2");
    QTest::keyClicks(QApplication::focusWidget(), "57,1");
    // Saved while the cell is still being typed in.
    ASSERT_TRUE(form->Save());
    ASSERT_TRUE(QFile::exists(Path("course.hom")));
    // These texts are taken after the save, which committed the cell still being typed in.
    const QStringList before = GridTexts(editor);
    EXPECT_TRUE(before.join('\n').contains("257.1000"));
    // A copy, because the editor and its survey are replaced when the file is reopened.
    const TSurveyElement saved = editor->Survey();

    ASSERT_TRUE(form->CloseFile());
    ASSERT_TRUE(form->OpenFile(Path("course.hom")));
    editor = qobject_cast<TFormH *>(form->ShownEditor());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(GridTexts(editor).join('\n').toStdString(), before.join('\n').toStdString());
    // The three readings of every point are compared as text with the copy taken before closing.
    for (int i = 0; i < kPointCount; ++i) {
        for (int j = 0; j < 3; ++j)
            ASSERT_EQ(ValueText(editor->Survey().points[i].reading[j]),
                      ValueText(saved.points[i].reading[j]))
                << i << " " << j;
    }
    // Distance slot 0 is the station 1 to 2 distance typed into EditDistance12.
    EXPECT_EQ(ValueText(editor->Survey().stationDistances[0]), "310.644");
    // A freshly opened file is not modified.
    EXPECT_FALSE(editor->GetModified());
}

TEST_F(SurveyWindowTest, StationsCommandChoosesStationPairs)
{
    OpenCourse("etClassicSlalomCourse", "Stations=Polar\r\n");
    form->UpdateActions();
    // In polar mode with no readings the Stations command is disabled. The three-station import
    // enables it.
    EXPECT_FALSE(Action("ActionCalcBestStations")->isEnabled());
    form->DropFiles({FixturePath("editor/classic-slalom-3stations.csv")});
    form->UpdateActions();
    ASSERT_TRUE(Action("ActionCalcBestStations")->isEnabled());
    EXPECT_EQ(Action("ActionCalcBestStations")->text(), "Stations");
    // Station 3's reading of buoy 5 is off by a grade: its circle grows, the pair 1-2 wins.
    TSurveyElement &e = editor->Survey();
    const std::array<long double, 3> distances{310.644L, 560.089L, 251.794L}; // St1-St2, ...
    for (int slot = 0; slot < 3; ++slot)
        e.SetStationDistance(slot, distances[std::size_t(slot)]);
    const int b5 = e.FindPoint("B5");
    // Reading index 2 belongs to station 3. Adding 1 puts B5's reading off by one grade.
    e.SetReading(b5, 2, e.points[b5].reading[2] + 1);
    // The recalculation runs first, so the command works from the changed reading.
    editor->Recalculate();
    Action("ActionCalcBestStations")->trigger();
    EXPECT_EQ(e.points[b5].stations, TStationSet::Stations12);
    // Column 6 shows the chosen pair of stations, here "12".
    EXPECT_EQ(editor->PointsGrid()->Cells(6, editor->RowOfPoint(b5)), "12");
}

TEST_F(SurveyWindowTest, SketchCommandOpensOneSchemaWindowPerEditor)
{
    form->UpdateActions();
    EXPECT_FALSE(Action("ActionDisplaySketch")->isEnabled()); // no file open
    OpenCourse("etClassicSlalomCourse", "Stations=XY\r\n");
    form->UpdateActions();
    QAction *sketch = Action("ActionDisplaySketch");
    ASSERT_TRUE(sketch->isEnabled());
    // The sketch command is bound to Ctrl+D.
    EXPECT_EQ(sketch->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
    sketch->trigger();
    sketch->trigger(); // a second time brings the same window to the front
    // Only windows whose parent is this editor are counted. There is one, even after two triggers.
    const QList<TFormDraw *> windows = editor->findChildren<TFormDraw *>();
    ASSERT_EQ(windows.size(), 1);
    EXPECT_EQ(windows.front()->windowTitle(), "Homologation - Schema - Course");
    EXPECT_TRUE(windows.front()->isVisible());
}

TEST_F(SurveyWindowTest, CableskiDialogShowsDefaultsAndTables)
{
    OpenCourse("etCableskiCourse");
    ASSERT_FALSE(editor->GetModified());
    // The callback is set before the click that opens the dialog. The checks after the click see
    // what the dialog left in the survey.
    WhenModal([this](QWidget *dialog) {
        auto *form = qobject_cast<TFormTsk *>(dialog);
        ASSERT_NE(form, nullptr);
        // The dialog is activated and awaited, so the key clicks below reach it.
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
        EXPECT_EQ(form->windowTitle(), "Homologation");
        // Fields 3 and 4 show 259 and 82 with three decimals, padded on the left with spaces.
        // Field 0 is empty.
        EXPECT_EQ(form->Field(3)->text(), "  259.000");
        EXPECT_EQ(form->Field(4)->text(), "   82.000");
        EXPECT_EQ(form->Field(0)->text(), "");
        EXPECT_EQ(form->SpeedsGrid()->Cells(1, 2), "16.08");
        EXPECT_EQ(form->SpeedsGrid()->Cells(1, 20), ""); // no C3-C4 length
        // Showing the defaults alone does not mark the editor modified.
        EXPECT_FALSE(editor->GetModified());
        // Fields 0 to 2 each get "6" and Return. The modified flag and the ropes grid value are
        // checked afterwards.
        for (int i = 0; i < 3; ++i) {
            form->Field(i)->setFocus();
            QTest::keyClicks(form->Field(i), "6");
            QTest::keyClick(form->Field(i), Qt::Key_Return);
        }
        EXPECT_TRUE(editor->GetModified());
        EXPECT_EQ(form->RopesGrid()->Cells(1, 1), "23.770");
        SaveScreenshot(form, "cableski-dialog.png");
        form->findChild<QPushButton *>("ButtonClose")->click();
    });
    editor->findChild<QPushButton *>("ButtonRopesSpeeds")->click();
    // The length shown as a default is stored in the survey, and so is the 6 typed into the last
    // of the three fields.
    EXPECT_EQ(ValueText(editor->Survey().cableLengths[0]), "259");
    EXPECT_EQ(ValueText(editor->Survey().cableHeights[2]), "6");
    std::vector<std::string> lines;
    editor->SaveToLines(lines);
    // The saved line holds 259 and 82 with four decimals, followed by two empty slots.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Cable Length=259.0000;82.0000;;"),
              lines.end());
}

TEST_F(SurveyWindowTest, AudioSlalomDialogChecksAndStoresWidths)
{
    // The stored widths are kept per rope, with two separated by '|'. Here rope 1 gets 1.0123456
    // and 1.03.
    OpenCourse("etAudioSlalomCourse", "AudioSlalomRopeDeviations=1.0123456|1.03\r\n");
    WhenModal([this](QWidget *dialog) {
        auto *form = qobject_cast<TFormAudioSlalomRopes *>(dialog);
        ASSERT_NE(form, nullptr);
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
        TzqStringGrid *grid = form->Grid();
        // Column 0 shows a fixed value for each row, padded with a leading space.
        EXPECT_EQ(grid->Cells(0, 1), " 1.825");
        EXPECT_EQ(grid->Cells(1, 1), "1.0123456");            // shown as typed
        // Column 3 cannot be edited.
        EXPECT_FALSE(grid->GridModel()->CanUserChange(3, 1)); // "Exact"
        grid->setFocus();
        // The cell at column 2, row 2 receives "1" in the grid, then ",045" in the cell editor. It
        // shows " 1.045", with a background set.
        grid->SetCurrentCell(2, 2);
        QTest::keyClicks(grid, "1");
        auto *cell = grid->viewport()->findChild<QLineEdit *>();
        ASSERT_NE(cell, nullptr);
        QTest::keyClicks(cell, ",045");
        QTest::keyClick(cell, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(grid->Cells(2, 2), " 1.045");
        EXPECT_TRUE(grid->GridModel()->CellBackground(2, 2).isValid());
        // The width loaded from the file has no background.
        EXPECT_FALSE(grid->GridModel()->CellBackground(1, 1).isValid());
        // Below the minimum as typed, though 0.980 rounded: marked and kept as typed.
        grid->setFocus();
        grid->SetCurrentCell(1, 3);
        QTest::keyClicks(grid, "0");
        QTest::keyClicks(QApplication::focusWidget(), ",9796");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
        // The typed text is kept as it was typed.
        EXPECT_EQ(grid->Cells(1, 3), "0.9796");
        EXPECT_TRUE(grid->GridModel()->CellBackground(1, 3).isValid());
        grid->SetCurrentCell(2, 1);
        // Delete clears column 2, row 1, the 1.03 loaded from the file, which becomes "none".
        QTest::keyClick(grid, Qt::Key_Delete);
        EXPECT_TRUE(editor->GetModified());
        form->findChild<QPushButton *>("ButtonClose")->click();
    });
    editor->findChild<QPushButton *>("ButtonAudioRopes")->click();
    const auto &widths = editor->Survey().audioRopeDeviations;
    // Grid row r and width column c map to widths[r - 1][c - 1].
    EXPECT_EQ(ValueText(widths[0][0]), "1.0123456"); // kept whole
    EXPECT_EQ(ValueText(widths[0][1]), "none");
    EXPECT_EQ(ValueText(widths[1][1]), "1.045");
    EXPECT_EQ(ValueText(widths[2][0]), "0.9796");
    std::vector<std::string> lines;
    editor->SaveToLines(lines);
    // The saved line separates ropes with ';' and a rope's two widths with '|'. An empty width is
    // written as nothing.
    EXPECT_EQ(lines.back(), "AudioSlalomRopeDeviations=1.0123456|;|1.045;0.9796|;|;|;|;|;|;|");
}

} // namespace
} // namespace zandavo::test
