/*
 * Drives the officials editor through its real widgets. Each test builds an element of one kind
 * from lines of the file, shows its editor in a window, and edits cells through the delegate's
 * open cell editor with simulated keys. It then checks the model's cells, the saved lines and the
 * element's modified flag. The fixture owns the settings store, the ini over it, the scripted
 * dialogs, the element and the window. Open replaces both window and element, so an editor pointer
 * from before it must not be used after it.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTableView>
#include <QTest>

#include "IniHomologation.h"
#include "MemorySettingsStore.h"
#include "SurveyEditorFixture.h"
#include "TElementEditorFactory.h"
#include "dialogs/TScriptedDialogs.h"
#include "officials/TFormJury.h"
#include "officials/TLastNameEditor.h"
#include "officials/TOfficialsDelegate.h"
#include "officials/TOfficialsModel.h"

namespace zandavo::test {
namespace {

class OfficialsEditorTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The program folder points nowhere, and the build tree's data folder holds the officials
        // lists the suggestions come from.
        TDataFolderCandidates where;
        where.programFolder = "/nonexistent/zandavo-program";
        where.buildTreeDataFolder = ZANDAVO_TEST_FIXTURES "/../../data";
        ini.ChooseFolders(where);
    }
    void TearDown() override
    {
        // The window goes first because its editor was built over *element and must not outlive
        // it.
        window.reset();
        element.reset();
    }

    // A new editor of the element in its own window, as after a restart.
    void Open(TElementType kind, const std::vector<std::string> &lines)
    {
        // Same order as TearDown: the old editor goes before the element it shows is replaced.
        window.reset();
        element = std::make_unique<THomologationElement>(nullptr, "Officials");
        element->SetKind(kind);
        element->Lines() = lines;
        // The cast yields null when the kind's editor is not a TFormJury, and the next assertion
        // catches that.
        editor = dynamic_cast<TFormJury *>(
            ShowEditor(*element, window, {1100, 640}, {&ini, nullptr, &dialogs}));
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    std::vector<std::string> Saved()
    {
        std::vector<std::string> lines;
        editor->SaveToLines(lines);
        return lines;
    }

    int RowOf(const char *code) const
    {
        // Linear scan by the code in the ocCode cell; gives -1 when no row has that code.
        for (int row = 0; row < editor->Model()->rowCount(); ++row)
            if (editor->Model()->Row(row)[ocCode] == code)
                return row;
        return -1;
    }

    QString Cell(int row, TOfficialColumn column) const
    {
        // EditRole gives the cell's stored text, e.g. "FRA - France" for the country, not a
        // display form.
        return editor->Model()->index(row, column).data(Qt::EditRole).toString();
    }

    // Moves to the cell, which opens its editor.
    QWidget *EditCell(int row, TOfficialColumn column)
    {
        QTableView *grid = editor->TreeListJury();
        grid->setFocus();
        grid->setCurrentIndex(editor->Model()->index(row, column));
        // Lets the view open the cell editor for the new current index before OpenEditor is asked
        // for it.
        QApplication::processEvents();
        return editor->Delegate()->OpenEditor();
    }

    TMemorySettingsStore store;
    TIniHomologation ini{store};
    TScriptedDialogs dialogs;
    std::unique_ptr<THomologationElement> element;
    std::unique_ptr<QWidget> window;
    TFormJury *editor = nullptr;
};

TEST_F(OfficialsEditorTest, TypedFamilyNameSuggestsAndTheChoiceFillsTheRow)
{
    // The sixth field, "Yes", is the slalom cell, as the saved line below shows.
    Open(etOfficials, {"Judge1=;;;;;Yes;;;;"});
    // Loading lines alone does not mark the element modified.
    EXPECT_FALSE(element->IsModified());
    EXPECT_EQ(editor->LabelTitle()->text(), "Official list - Waterski");
    const int judge = RowOf("Judge1");
    auto *names = qobject_cast<TLastNameEditor *>(EditCell(judge, ocFamilyName));
    ASSERT_NE(names, nullptr);
    // The drop-down holds every judge of the file.
    EXPECT_GE(names->count(), 10);

    // Lowercase "arn" still matches the upper-case family name ARNAUD.
    QTest::keyClicks(names->lineEdit(), "arn");
    QApplication::processEvents();
    EXPECT_EQ(names->TypedSuggestions(), QStringList{"ARNAUD Jean-Pierre (FRA)"});
    QAbstractItemView *list = names->SuggestionList()->popup();
    ASSERT_TRUE(list->isVisible());
    SaveScreenshotWithPopup(window.get(), list, "officials-suggestions.png");

    // Choosing the suggestion puts only the family name in the combo's text; the other fields go
    // to their own cells.
    list->setCurrentIndex(list->model()->index(0, 0));
    QTest::keyClick(list, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(names->currentText(), "ARNAUD");
    EXPECT_EQ(Cell(judge, ocFamilyName), "ARNAUD");
    EXPECT_EQ(Cell(judge, ocFirstName), "Jean-Pierre");
    EXPECT_EQ(Cell(judge, ocCountry), "FRA - France");
    EXPECT_EQ(Cell(judge, ocQualification), "J3 -  Level 3 judge (National)");
    EXPECT_EQ(Cell(judge, ocRegion), "E");
    EXPECT_EQ(Cell(judge, ocOfficialId), "FR-0142");
    EXPECT_EQ(Cell(judge, ocSlalom), "Yes");
    EXPECT_TRUE(element->IsModified());

    // Saved and opened again, the rows are the same.
    const std::vector<std::string> lines = Saved();
    // Saved fields are codes, not the shown text: "FRA - France" saves as FRA, the qualification
    // as J3, and the id is the ninth field. Slalom's "Yes" is kept from the loaded line.
    EXPECT_EQ(lines, std::vector<std::string>{"Judge1=ARNAUD;Jean-Pierre;FRA;J3;E;Yes;;;FR-0142;"});
    // Copied before Open, which replaces the editor and its model.
    const std::vector<TOfficialRow> rows = editor->Model()->Rows();
    Open(etOfficials, lines);
    ASSERT_EQ(editor->Model()->Rows().size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(editor->Model()->Rows()[i].cells, rows[i].cells) << i;
}

// Enter moves on like Tab, across rows; the Edit menu's cut, copy and paste sent to the grid
// itself open the focused cell's editor and apply to its text.
TEST_F(OfficialsEditorTest, EnterMovesOnAndTextCommandsReachTheFocusedCell)
{
    Open(etOfficials, {"Judge1=;;;;;Yes;;;;"});
    QTableView *grid = editor->TreeListJury();
    const int judge = RowOf("Judge1");
    auto *first = qobject_cast<QLineEdit *>(EditCell(judge, ocFirstName));
    ASSERT_NE(first, nullptr);
    QTest::keyClicks(first, "Anna");
    // Return commits "Anna" and moves to the next column, country, like Tab.
    QTest::keyClick(first, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(Cell(judge, ocFirstName), "Anna");
    EXPECT_EQ(grid->currentIndex().row(), judge);
    EXPECT_EQ(grid->currentIndex().column(), ocCountry);
    // The grid alone has the focus, its cell editor closed.
    EditCell(judge, ocFirstName);
    // Escape closes the reopened editor without committing, so only the grid keeps focus.
    QTest::keyClick(editor->Delegate()->OpenEditor(), Qt::Key_Escape);
    grid->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), grid);
    QApplication::clipboard()->setText(QStringLiteral("Marta"));
    // The command is called by name on the grid, as the Edit menu would; it opens the focused
    // cell's editor first.
    QMetaObject::invokeMethod(grid, "paste");
    auto *opened = qobject_cast<QLineEdit *>(editor->Delegate()->OpenEditor());
    ASSERT_NE(opened, nullptr);
    // The cell's text comes selected, as when the cell is entered, and the paste replaces it.
    EXPECT_EQ(opened->text(), "Marta");
    opened->selectAll();
    QMetaObject::invokeMethod(grid, "cut");
    EXPECT_EQ(opened->text(), "");
    EXPECT_EQ(QApplication::clipboard()->text(), "Marta");
}

TEST_F(OfficialsEditorTest, CellsRefuseSeparatorsAndRowsWithoutQualificationsGetNoSuggestions)
{
    // Even with no lines, a cableski list has rows such as Judge2 and ComputerOp1.
    Open(etCableskiOfficials, {});
    auto *region = qobject_cast<QLineEdit *>(EditCell(RowOf("Judge2"), ocRegion));
    ASSERT_NE(region, nullptr);
    // The ';' is refused because it separates the fields of a saved line.
    QTest::keyClicks(region, "No;rth");
    EXPECT_EQ(region->text(), "North");
    auto *names = qobject_cast<TLastNameEditor *>(EditCell(RowOf("ComputerOp1"), ocFamilyName));
    ASSERT_NE(names, nullptr);
    // A row without qualifications gets no names in its drop-down.
    EXPECT_EQ(names->count(), 0);
    QTest::keyClicks(names->lineEdit(), "Ahl;g");
    QApplication::processEvents();
    EXPECT_EQ(names->lineEdit()->text(), "Ahlg");
    EXPECT_TRUE(names->TypedSuggestions().isEmpty());
    // The qualification list of the row offers only the empty entry.
    auto *qualification =
        qobject_cast<QComboBox *>(EditCell(RowOf("ComputerOp1"), ocQualification));
    ASSERT_NE(qualification, nullptr);
    EXPECT_EQ(qualification->count(), 1);
    // Each row saves ten fields, the unset ones empty, e.g. only the region "North" for Judge2.
    EXPECT_EQ(Saved(),
              (std::vector<std::string>{"Judge2=;;;;North;;;;;", "ComputerOp1=Ahlg;;;;;;;;;"}));
}

TEST_F(OfficialsEditorTest, DatabaseChoiceIsKeptPerKind)
{
    Open(etOfficials, {});
    // With the database in use, the officials list is loaded.
    ASSERT_TRUE(editor->CheckBoxUseOfficialList()->isChecked());
    EXPECT_FALSE(editor->Officials().Empty());
    editor->CheckBoxUseOfficialList()->click();
    EXPECT_TRUE(editor->Officials().Empty());
    EXPECT_TRUE(Saved().empty()); // an untouched list saves no lines; the settings are saved

    // The unchecked choice survives a new editor of the same kind through the settings store.
    Open(etOfficials, {});
    EXPECT_FALSE(editor->CheckBoxUseOfficialList()->isChecked());
    EXPECT_TRUE(editor->Officials().Empty());
    // Barefoot officials keep their own choice, still checked.
    Open(etBarefootOfficials, {});
    EXPECT_TRUE(editor->CheckBoxUseOfficialList()->isChecked());
    EXPECT_FALSE(editor->Officials().Empty());
}

} // namespace
} // namespace zandavo::test
