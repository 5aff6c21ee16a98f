/*
 * Tests the string grid through real key, mouse and clipboard input in a shown, active window.
 * Each test starts from the fixture's filled grid, drives it as a user would, and checks cell
 * texts, the selection, the current cell and the ChangeCells emissions captured by the spy. Change
 * builds one expected emission so lists of them can be compared directly. Between them, the tests
 * expect paste, copy, cut, delete and in-place editing to emit only for ranges the user changed,
 * and programmatic changes to emit nothing.
 */
#include "grid/TzqStringGrid.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMainWindow>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using zandavo::TzqStringGrid;

namespace {

// A 5 x 6 grid (one fixed row and column) shown in an active window, cells "c,r".
class StringGridTest : public testing::Test
{
protected:
    // Also called again by a test to restore every cell between cases; it resets the counts and
    // texts each time.
    void SetUp() override
    {
        // The main window takes ownership of the grid, so the raw pointer needs no delete.
        window.setCentralWidget(grid);
        grid->SetColCount(5);
        grid->SetRowCount(6);
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c < 5; ++c)
                grid->SetCells(c, r, QStringLiteral("%1,%2").arg(c).arg(r));
        window.resize(500, 400);
        window.show();
        window.activateWindow();
        // Key clicks reach the focused grid only once the window is active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        grid->setFocus();
    }

    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(grid, Qt::Key(key), modifiers);
    }

    // Copies the spy's recorded emissions, one argument list each, so they can be compared with
    // EXPECT_EQ.
    QList<QVariantList> Changes() const { return QList<QVariantList>(*spy); }

    QMainWindow window;
    TzqStringGrid *grid = new TzqStringGrid;
    // grid is declared before spy, so it already exists when the spy is built to watch it.
    std::unique_ptr<QSignalSpy> spy =
        std::make_unique<QSignalSpy>(grid, &TzqStringGrid::ChangeCells);
};

// One expected ChangeCells emission: left column, top row, column count, row count.
QVariantList Change(int left, int top, int cols, int rows) { return {left, top, cols, rows}; }

// A single clipboard value over a 1 by 3 selection is expected to fill all three cells, leave row
// 4 alone and emit once.
TEST_F(StringGridTest, PasteOfOneValueFillsTheWholeSelection)
{
    grid->SetSelection(QRect(QPoint(2, 1), QPoint(2, 3)));
    QApplication::clipboard()->setText("12.5");
    Key(Qt::Key_V, Qt::ControlModifier);
    for (int r = 1; r <= 3; ++r)
        EXPECT_EQ(grid->Cells(2, r), "12.5") << r;
    EXPECT_EQ(grid->Cells(2, 4), "2,4");
    EXPECT_EQ(Changes(), QList<QVariantList>{Change(2, 1, 1, 3)});
}

TEST_F(StringGridTest, PasteOfABlockNearTheLastRow)
{
    struct Case {
        int top;
        QRect expected; // what is pasted and selected; the rest falls below the grid
    };
    // Rows run 0 to 5: pasting two lines at top 4 fits both, at top 5 only the first, so the
    // expected selection and emission are one row high.
    for (const Case &c : {Case{4, QRect(2, 4, 2, 2)}, Case{5, QRect(2, 5, 2, 1)}}) {
        SCOPED_TRACE(c.top);
        // Rerunning SetUp restores the texts overwritten by the previous case; the spy is cleared
        // because that case's emission is still recorded.
        SetUp();
        spy->clear();
        grid->SetCurrentCell(2, c.top);
        // Fields are tab-separated and lines end in CRLF; the trailing CRLF is expected to add no
        // third row.
        QApplication::clipboard()->setText("a\tb\r\nc\td\r\n");
        Key(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(grid->Cells(2, c.top), "a");
        EXPECT_EQ(grid->Cells(3, c.top), "b");
        if (c.top + 1 < grid->RowCount()) {
            EXPECT_EQ(grid->Cells(2, c.top + 1), "c");
            EXPECT_EQ(grid->Cells(3, c.top + 1), "d");
        }
        // Column 4 lies outside the two-column block and keeps its text.
        EXPECT_EQ(grid->Cells(4, c.top), QStringLiteral("4,%1").arg(c.top));
        EXPECT_EQ(grid->Selection(), c.expected);
        EXPECT_EQ(Changes(),
                  QList<QVariantList>{Change(2, c.top, c.expected.width(), c.expected.height())});
    }
}

TEST_F(StringGridTest, PastedEmptyFieldEmptiesItsCellAndTheRowGoesOn)
{
    grid->SetCurrentCell(1, 1);
    // Two tabs in a row give an empty middle field, expected to empty cell (2, 1) while z still
    // lands in column 3.
    QApplication::clipboard()->setText("x\t\tz\r\n");
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(grid->Cells(1, 1), "x");
    EXPECT_EQ(grid->Cells(2, 1), "");
    EXPECT_EQ(grid->Cells(3, 1), "z");
    EXPECT_EQ(Changes(), QList<QVariantList>{Change(1, 1, 3, 1)});
}

TEST_F(StringGridTest, CopyGivesPlainOrQuotedTextAndWinsOverWindowShortcut)
{
    // A window action on the standard Copy key; the grid is expected to take Ctrl+C itself, so
    // this action never fires.
    QAction windowCopy(&window);
    windowCopy.setShortcut(QKeySequence::Copy);
    window.addAction(&windowCopy);
    QSignalSpy windowCopies(&windowCopy, &QAction::triggered);

    grid->SetCurrentCell(2, 3);
    grid->SetCells(2, 3, "say \"hi\"");
    Key(Qt::Key_C, Qt::ControlModifier);
    // One cell is copied as plain text, its inner quotes left as they are.
    EXPECT_EQ(QApplication::clipboard()->text(), "say \"hi\"");

    grid->SetSelection(QRect(1, 1, 2, 1));
    Key(Qt::Key_C, Qt::ControlModifier);
    // Several cells are copied with each field in double quotes and tabs between them.
    EXPECT_EQ(QApplication::clipboard()->text(), "\"1,1\"\t\"2,1\"");
    EXPECT_EQ(windowCopies.count(), 0);
}

TEST_F(StringGridTest, KeyboardSkipsHiddenColumnsAndRows)
{
    // A hidden column is expected to report width -1, and to get the default width back when
    // shown.
    grid->HideColumn(2, true);
    grid->HideRow(3, true);
    EXPECT_TRUE(grid->IsColumnHidden(2));
    EXPECT_EQ(grid->ColWidths(2), -1);

    grid->SetCurrentCell(1, 1);
    // From column 1 Right skips hidden column 2 to land on 3; two Downs from row 1 skip hidden row
    // 3 to reach 4.
    Key(Qt::Key_Right);
    EXPECT_EQ(grid->Col(), 3);
    Key(Qt::Key_Left);
    EXPECT_EQ(grid->Col(), 1);
    Key(Qt::Key_Down);
    Key(Qt::Key_Down);
    EXPECT_EQ(grid->Row(), 4);
    // Ctrl+Right goes to the last column, 4; Ctrl+Up to the first row under the fixed one, 1.
    Key(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(grid->Col(), 4);
    Key(Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(grid->Row(), 1);

    // Shift grows the range from the anchor; a plain move collapses it again.
    grid->SetCurrentCell(1, 1);
    Key(Qt::Key_Right, Qt::ShiftModifier);
    Key(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(grid->Selection(), QRect(QPoint(1, 1), QPoint(3, 2)));
    // Ctrl+Shift+Down stretches the range to the last row, 5, keeping the anchor at (1, 1).
    Key(Qt::Key_Down, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(grid->Selection(), QRect(QPoint(1, 1), QPoint(3, 5)));
    // The current cell is (3, 5); Left skips column 2 to column 1 and collapses the range to that
    // one cell.
    Key(Qt::Key_Left);
    EXPECT_EQ(grid->Selection(), QRect(1, 5, 1, 1));

    grid->HideColumn(2, false);
    EXPECT_EQ(grid->ColWidths(2), grid->DefaultColWidth());
}

TEST_F(StringGridTest, RightButtonDragsARangeAndAClickInsideKeepsIt)
{
    // Maps a grid cell to the viewport point at the centre of its rectangle.
    auto centre = [this](int col, int row) {
        return grid->visualRect(grid->GridModel()->IndexOf(col, row)).center();
    };
    QWidget *cells = grid->viewport();
    QTest::mousePress(cells, Qt::RightButton, Qt::NoModifier, centre(1, 1));
    // The move is built by hand so that it carries the right button as held while the pointer
    // crosses to (3, 2).
    QMouseEvent move(QEvent::MouseMove, centre(3, 2), cells->mapToGlobal(centre(3, 2)),
                     Qt::NoButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(cells, &move);
    QTest::mouseRelease(cells, Qt::RightButton, Qt::NoModifier, centre(3, 2));
    EXPECT_EQ(grid->Selection(), QRect(QPoint(1, 1), QPoint(3, 2)));

    // A right click inside the range is expected to keep it; one outside, at (4, 4), to replace it
    // with that cell.
    QTest::mouseClick(cells, Qt::RightButton, Qt::NoModifier, centre(2, 1));
    EXPECT_EQ(grid->Selection(), QRect(QPoint(1, 1), QPoint(3, 2)));
    QTest::mouseClick(cells, Qt::RightButton, Qt::NoModifier, centre(4, 4));
    EXPECT_EQ(grid->Selection(), QRect(4, 4, 1, 1));
}

TEST_F(StringGridTest, InPlaceEditReportsOnlyRealChanges)
{
    // The first key opens the in-place edit; the rest go to the edit.
    auto type = [this](const QString &text) {
        // The first key, typed at the grid, opens the editor; the rest go to whatever widget then
        // has the focus.
        QTest::keyClicks(grid, text.left(1));
        ASSERT_TRUE(grid->IsEditing());
        QTest::keyClicks(QApplication::focusWidget(), text.mid(1));
    };
    // The item view commits on Return through a queued call.
    auto commit = [] {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // Lets the queued commit run before anything is checked.
        QApplication::processEvents();
    };
    grid->SetCurrentCell(1, 2);
    type("77");
    // Escape drops the typed 77, so the cell keeps "1,2".
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(grid->IsEditing());
    EXPECT_EQ(grid->Cells(1, 2), "1,2");

    // F2 opens the edit with the text as it stands; committing it unchanged must emit nothing yet
    // still move down to row 3.
    Key(Qt::Key_F2);
    ASSERT_TRUE(grid->IsEditing());
    commit();
    EXPECT_FALSE(grid->IsEditing());
    EXPECT_EQ(grid->Cells(1, 2), "1,2");
    EXPECT_TRUE(spy->isEmpty());
    // Return commits and moves down, as readings are typed one under the other.
    EXPECT_EQ(grid->Row(), 3);

    // The same cell with a new text is expected to emit exactly one 1 by 1 change.
    grid->SetCurrentCell(1, 2);
    type("77");
    commit();
    EXPECT_EQ(grid->Cells(1, 2), "77");
    EXPECT_EQ(Changes(), QList<QVariantList>{Change(1, 2, 1, 1)});
    EXPECT_EQ(grid->Row(), 3);
}

TEST_F(StringGridTest, DeleteAndCutClearTheRange)
{
    // Delete empties the 2 by 2 block at (1, 1) while (3, 1), just outside it, keeps its text.
    grid->SetSelection(QRect(1, 1, 2, 2));
    Key(Qt::Key_Delete);
    EXPECT_EQ(grid->Cells(1, 1), "");
    EXPECT_EQ(grid->Cells(2, 2), "");
    EXPECT_EQ(grid->Cells(3, 1), "3,1");

    grid->SetSelection(QRect(3, 4, 2, 1));
    // Cut puts the quoted, tab-separated text on the clipboard before emptying, and the two
    // emissions come in the order of the actions.
    Key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "\"3,4\"\t\"4,4\"");
    EXPECT_EQ(grid->Cells(3, 4), "");
    EXPECT_EQ(Changes(), (QList<QVariantList>{Change(1, 1, 2, 2), Change(3, 4, 2, 1)}));
}

TEST_F(StringGridTest, ReadOnlyGridAndCellsOnlySelectAndCopy)
{
    // Cell (2, 1) alone is read-only, so the paste fills (1, 1) but skips it; the spy is cleared
    // of that paste's emission.
    grid->GridModel()->SetCellReadOnly(2, 1, true);
    grid->SetSelection(QRect(1, 1, 2, 1));
    QApplication::clipboard()->setText("v");
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(grid->Cells(1, 1), "v");
    EXPECT_EQ(grid->Cells(2, 1), "2,1") << "a read-only cell keeps its text";
    spy->clear();

    // With the whole grid read-only, delete, paste, cut and typing are all expected to change
    // nothing and emit nothing, while copy still works.
    grid->SetEditable(false);
    grid->SetSelection(QRect(1, 2, 2, 1));
    Key(Qt::Key_Delete);
    Key(Qt::Key_V, Qt::ControlModifier);
    Key(Qt::Key_X, Qt::ControlModifier);
    QTest::keyClicks(grid, "9");
    EXPECT_FALSE(grid->IsEditing());
    EXPECT_EQ(grid->Cells(1, 2), "1,2");
    EXPECT_EQ(grid->Cells(2, 2), "2,2");
    EXPECT_TRUE(spy->isEmpty());
    Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "\"1,2\"\t\"2,2\"");
}

TEST_F(StringGridTest, ShrinkingDropsCellsAndProgrammaticChangesAreSilent)
{
    // Shrinking to 3 by 4 and growing back keeps the cells that stayed inside and brings the
    // others back empty, all without emissions.
    grid->SetColCount(3);
    grid->SetRowCount(4);
    grid->SetColCount(5);
    grid->SetRowCount(6);
    EXPECT_EQ(grid->Cells(2, 3), "2,3");
    EXPECT_EQ(grid->Cells(3, 1), "");
    EXPECT_EQ(grid->Cells(1, 5), "");
    EXPECT_TRUE(spy->isEmpty());
}

TEST_F(StringGridTest, ScalingRoundsSizes)
{
    // Three steps of 1.25 and three of 0.8 multiply back to 1, but each step rounds sizes to whole
    // pixels, so they are checked only to within one pixel.
    grid->SetDefaultRowHeight(15);
    grid->SetColWidths(0, 68);
    grid->SetColWidths(1, 56);
    grid->HideColumn(3, true);
    for (int i = 0; i < 3; ++i)
        grid->ScaleSizes(1.25);
    for (int i = 0; i < 3; ++i)
        grid->ScaleSizes(0.8);
    EXPECT_NEAR(grid->DefaultRowHeight(), 15, 1);
    EXPECT_NEAR(grid->RowHeights(2), 15, 1);
    EXPECT_NEAR(grid->ColWidths(0), 68, 1);
    EXPECT_NEAR(grid->ColWidths(1), 56, 1);
    // Scaling is expected to leave a hidden column hidden.
    EXPECT_TRUE(grid->IsColumnHidden(3));
}

// Guards a corner that showed neither its text nor its colour: the header drawing left an empty
// clip region behind.
TEST_F(StringGridTest, CornerShowsItsColour)
{
    // The corner of the table view is its button child; a pixel two rows down in its middle shows
    // the background given to cell (0, 0).
    QWidget *corner = grid->findChild<QAbstractButton *>();
    ASSERT_NE(corner, nullptr);
    grid->GridModel()->SetCellBackground(0, 0, QColor(255, 255, 0));
    const QImage image = corner->grab().toImage();
    EXPECT_EQ(QColor(image.pixel(image.width() / 2, 2)), QColor(255, 255, 0));
}

} // namespace
