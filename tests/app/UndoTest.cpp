/*
 * Tests the main window's undo history on a file written and opened in SetUp, with one slalom
 * survey, one dossier, one note and one officials element. Each test edits through the real
 * widgets. Moving focus to the element list and calling Commit turns a pending edit into a step.
 * The tests then compare element lines, dossier snapshots, list names, the modified panel or the
 * saved file bytes before and after Undo and Redo. Element lines are read from the dossier, not
 * from the editors, so StoreShownEditor is called before the lines that are meant to reflect the
 * editor.
 */
#include "MainFormFixture.h"
#include "SurveyEditorFixture.h"

#include "DossierSnapshot.h"
#include "OfficialRows.h"
#include "TEditHistory.h"
#include "TFormH.h"
#include "dossier/TFormNote.h"
#include "officials/TFormJury.h"
#include "officials/TOfficialsDelegate.h"
#include "officials/TOfficialsModel.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>
#include <QUndoStack>

#include <functional>
#include <random>

namespace zandavo::test {
namespace {

using TAnswer = TDialogs::TAnswer;

// Builds one "[name]" section with an Element= line and the given lines, then adds one more CRLF
// at the end.
QByteArray Section(const char *name, const char *kind, const QByteArray &lines)
{
    return QByteArray("[") + name + "]\r\nElement=" + kind + "\r\n" + lines + "\r\n";
}

// Joins the fixture's lines, each ending in CRLF, as the file format uses.
QByteArray FixtureBytes(const char *fixture)
{
    QByteArray lines;
    for (const std::string &line : FixtureLines(fixture))
        lines += QByteArray::fromStdString(line) + "\r\n";
    return lines;
}

// A file of one element per editor kind, open in the main window.
class UndoTest : public MainFormTest
{
protected:
    // The four sections give rows 0 to 3 in this order. The random test treats only rows 4 and
    // beyond as elements it added, so these four are never renamed or deleted.
    void SetUp() override
    {
        MainFormTest::SetUp();
        WriteFile("lake.hom", Section("Slalom", "etClassicSlalomCourse",
                                      FixtureBytes("survey/classic-slalom-polar.lines"))
                                  + Section("Dossier", "etClassicDossier2026", "")
                                  + Section("Note", "etNote", "old text\r\nsecond line\r\n")
                                  + Section("Officials", "etOfficials", "Judge1=;;;;;Yes;;;;\r\n"));
        ASSERT_TRUE(form->OpenFile(Path("lake.hom")));
    }

    void Show(const char *name)
    {
        // Rows are found by name, so a duplicate name resolves to its first row.
        const int row = Dossier().IndexOfName(name);
        ASSERT_GE(row, 0) << name;
        form->ElementList()->SetCurrentRow(row);
        // The event loop runs so the list's row change reaches the main window before the shown
        // element is checked.
        QApplication::processEvents();
        ASSERT_EQ(form->ShownElement(), &Dossier().Element(row));
    }
    std::vector<std::string> Lines(const char *name) const
    {
        // These are the stored lines of the element, not the editor's current text. An edit not
        // yet stored or committed does not appear here.
        return Dossier().Element(Dossier().IndexOfName(name)).Lines();
    }
    TDossierSnapshot Snapshot() const { return TDossierSnapshot::Take(Dossier()); }
    // The user leaves the box: the edit becomes a step.
    void Leave()
    {
        // Focus leaves the edited box first and then the pending edit is committed, as when the
        // user clicks elsewhere.
        form->ElementList()->setFocus();
        form->History().Commit();
    }
    bool Undo() { return form->Undo(); }
    bool Redo() { return form->Redo(); }
    QStringList MesuresTexts() const
    {
        QStringList texts;
        auto *survey = qobject_cast<TFormH *>(form->ShownEditor());
        // A shown editor that is not a survey gives an empty list, so the non-survey cases compare
        // two empty lists.
        if (!survey)
            return texts;
        const TzqStringGrid *grid = survey->MesuresGrid();
        for (int row = 0; row < grid->RowCount(); ++row)
            for (int col = 0; col < grid->ColCount(); ++col)
                texts << grid->Cells(col, row);
        return texts;
    }
    void EditNote(const QString &typed)
    {
        auto *note = qobject_cast<TFormNote *>(form->ShownEditor());
        ASSERT_NE(note, nullptr);
        note->MemoNote()->setFocus();
        // The cursor moves to the end, so the typed text is appended to what is already there.
        note->MemoNote()->moveCursor(QTextCursor::End);
        QTest::keyClicks(note->MemoNote(), typed);
        Leave();
    }
};

// A typed survey cell, a dossier field, a note and an officials cell: each undo gives the lines
// (and the survey's results) back byte for byte, each redo the edited ones.
TEST_F(UndoTest, EachEditorsEditIsUndoneAndRedone)
{
    struct TCase {
        const char *element;
        std::function<void(TFormElement *)> edit;
    };
    const TCase cases[] = {
        {"Slalom",
         [](TFormElement *editor) {
             TzqStringGrid *grid = static_cast<TFormH *>(editor)->PointsGrid();
             grid->setFocus();
             // The first key is sent to the grid, which opens a cell editor. The rest is typed
             // into that line edit, found under the viewport.
             grid->SetCurrentCell(2, 2);
             QTest::keyClicks(grid, "1");
             auto *cell = grid->viewport()->findChild<QLineEdit *>();
             ASSERT_NE(cell, nullptr);
             // The comma is typed as the decimal separator.
             QTest::keyClicks(cell, "7,5");
             QTest::keyClick(cell, Qt::Key_Return);
         }},
        {"Dossier",
         [](TFormElement *editor) {
             auto *name = editor->findChild<QLineEdit *>("EditCompetitionName");
             ASSERT_NE(name, nullptr);
             name->setFocus();
             QTest::keyClicks(name, "Lake cup");
         }},
        {"Note",
         [](TFormElement *editor) {
             QPlainTextEdit *memo = static_cast<TFormNote *>(editor)->MemoNote();
             memo->setFocus();
             QTest::keyClicks(memo, "new ");
         }},
        {"Officials",
         [](TFormElement *editor) {
             auto *jury = static_cast<TFormJury *>(editor);
             jury->TreeListJury()->setFocus();
             // Row 0 is the Judge1 line written in SetUp, and ocRegion selects its region column.
             jury->TreeListJury()->setCurrentIndex(jury->Model()->index(0, ocRegion));
             QApplication::processEvents();
             auto *cell = qobject_cast<QLineEdit *>(jury->Delegate()->OpenEditor());
             ASSERT_NE(cell, nullptr);
             QTest::keyClicks(cell, "North");
             QTest::keyClick(cell, Qt::Key_Return);
         }},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.element);
        Show(c.element);
        // What a save without the edit writes: the lines as the editor reads them.
        form->StoreShownEditor();
        const std::vector<std::string> before = Lines(c.element);
        const QStringList resultsBefore = MesuresTexts();
        c.edit(form->ShownEditor());
        Leave();
        const std::vector<std::string> edited = Lines(c.element);
        const QStringList resultsEdited = MesuresTexts();
        // The edit must change the lines; otherwise the undo and redo checks below would pass
        // without testing anything.
        ASSERT_NE(edited, before);
        EXPECT_EQ(form->ModifiedPanelText(), "Modified");
        EXPECT_TRUE(Action("ActionUndo")->isEnabled());
        // The undo text names the element the step belongs to.
        EXPECT_EQ(Action("ActionUndo")->text(), "&Undo Edit '" + QString(c.element) + "'");

        ASSERT_TRUE(Undo());
        EXPECT_EQ(Lines(c.element), before);
        EXPECT_EQ(MesuresTexts(), resultsBefore);
        EXPECT_EQ(form->ModifiedPanelText(), "") << "back at the state as opened";
        // The editor shows the step: storing it changes nothing.
        form->StoreShownEditor();
        EXPECT_EQ(Lines(c.element), before);

        ASSERT_TRUE(Redo());
        EXPECT_EQ(Lines(c.element), edited);
        EXPECT_EQ(MesuresTexts(), resultsEdited);
        EXPECT_EQ(form->ModifiedPanelText(), "Modified");
        // This final undo leaves the element as it was opened, before the next case takes its own
        // "before".
        ASSERT_TRUE(Undo());
    }
}

// New, rename, duplicate, paste, delete and the view style: each undo puts the list back exactly.
TEST_F(UndoTest, ListCommandsAreUndoneAndRedoneExactly)
{
    struct TCase {
        const char *label;
        const char *shown; // the element the command acts on
        std::function<void()> run;
    };
    const TCase cases[] = {
        {"New element", "Note", [&] { ASSERT_TRUE(form->AddElement(etNote)); }},
        {"Rename element", "Note", [&] { Rename(Dossier().IndexOfName("Note"), "Renamed note"); }},
        {"Duplicate element", "Slalom",
         [&] {
             // Ok answers the dialog this command shows.
             dialogs.QueueAnswer(TAnswer::Ok);
             ASSERT_TRUE(form->DuplicateElement());
         }},
        {"Paste element", "Slalom",
         [&] {
             // The clipboard holds a whole section, with header, Element= line and content.
             QApplication::clipboard()->setText("[Pasted]\r\nElement=etNote\r\npasted text\r\n");
             ASSERT_TRUE(form->PasteElement());
         }},
        {"Delete element", "Dossier",
         [&] {
             dialogs.QueueAnswer(TAnswer::Ok);
             ASSERT_TRUE(form->DeleteElement());
         }},
        {"Element list display", "Officials", [&] { ASSERT_TRUE(form->SetViewStyle(1)); }},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.label);
        Show(c.shown);
        // Focus moves to the list and the shown editor is stored, so no pending editor edit gets
        // mixed into the command's step.
        form->ElementList()->setFocus();
        form->StoreShownEditor();
        const TDossierSnapshot before = Snapshot();
        const QStringList namesBefore = ListNames();
        c.run();
        const TDossierSnapshot after = Snapshot();
        const QStringList namesAfter = ListNames();
        ASSERT_NE(after, before);
        // Each command's undo text is its case label.
        EXPECT_EQ(form->History().Stack().undoText(), c.label);

        ASSERT_TRUE(Undo());
        EXPECT_EQ(Snapshot().elements, before.elements);
        EXPECT_EQ(Snapshot().viewStyle, before.viewStyle);
        EXPECT_EQ(ListNames(), namesBefore);
        // After an undo removes or restores an element, some element is still shown.
        EXPECT_NE(form->ShownElement(), nullptr);
        ASSERT_TRUE(Redo());
        EXPECT_EQ(Snapshot().elements, after.elements);
        EXPECT_EQ(ListNames(), namesAfter);
        // After a redo, the list's icon style follows the dossier's view style.
        EXPECT_EQ(form->ElementList()->IconStyle(), Dossier().ViewStyle());
    }
}

TEST_F(UndoTest, CleanStateFollowsTheSave)
{
    Show("Note");
    // The save after "A" becomes the clean point the later checks compare against.
    EditNote("A");
    ASSERT_TRUE(form->Save());
    EXPECT_EQ(form->ModifiedPanelText(), "");
    EditNote("B");
    EXPECT_EQ(form->ModifiedPanelText(), "Modified");
    // Undoing "B" returns to the saved state, so the dossier is unmodified even though the history
    // is not empty.
    ASSERT_TRUE(Undo());
    EXPECT_EQ(form->ModifiedPanelText(), "") << "save, edit, undo: unmodified";
    EXPECT_FALSE(Dossier().IsModified());
    // Closing asks nothing.
    ASSERT_TRUE(form->Undo());
    EXPECT_EQ(form->ModifiedPanelText(), "Modified") << "undone past the save";
    EXPECT_TRUE(Dossier().IsModified());
    // Redoing "A" returns to the clean point, so closing the file asks no question.
    ASSERT_TRUE(Redo());
    EXPECT_FALSE(Dossier().IsModified());
    ASSERT_TRUE(form->CloseFile());
    EXPECT_TRUE(dialogs.Shown().isEmpty());
    EXPECT_FALSE(Action("ActionUndo")->isEnabled()) << "closing clears the steps";
}

TEST_F(UndoTest, StepsOfTheSameFieldMergeAndUndoShowsTheirElement)
{
    Show("Note");
    const std::vector<std::string> original = Lines("Note");
    EditNote("one");
    EditNote(" two"); // the same box: one step
    const std::vector<std::string> edited = Lines("Note");
    // The two edits of the same box merged into one step.
    EXPECT_EQ(form->History().Stack().count(), 1);

    // Undone from another element, the step is not made unseen: its element is shown first.
    const QString editedText =
        static_cast<TFormNote *>(form->ShownEditor())->MemoNote()->toPlainText();
    Show("Slalom");
    const auto memoText = [this] {
        auto *note = qobject_cast<TFormNote *>(form->ShownEditor());
        return note ? note->MemoNote()->toPlainText() : QString();
    };
    // The undo runs while Slalom is shown, and it brings the note's element back into view.
    ASSERT_TRUE(Undo());
    EXPECT_EQ(Lines("Note"), original);
    EXPECT_EQ(form->ShownElement(), &Dossier().Element(Dossier().IndexOfName("Note")));
    // Undoing the merged step removes both appended pieces together.
    EXPECT_EQ(memoText() + "one two", editedText);
    Show("Slalom");
    ASSERT_TRUE(Redo());
    EXPECT_EQ(Lines("Note"), edited);
    EXPECT_EQ(memoText(), editedText);
}

// Readings typed one after the other, however fast, are one step each, undone by the keys one
// by one.
TEST_F(UndoTest, EachTypedCellIsOneStep)
{
    Show("Slalom");
    auto *survey = qobject_cast<TFormH *>(form->ShownEditor());
    ASSERT_NE(survey, nullptr);
    TzqStringGrid *grid = survey->PointsGrid();
    const int row = survey->RowOfPoint(survey->Survey().FindPoint("B6"));
    QStringList before;
    // These are B6's three reading columns, 1 to 3, before any typing.
    for (int c = 1; c <= 3; ++c)
        before << grid->Cells(c, row);
    const QStringList typed{"11", "22", "33"};
    for (int c = 1; c <= 3; ++c) {
        grid->setFocus();
        grid->SetCurrentCell(c, row);
        // The first character goes to the grid, which opens the cell editor. The rest goes to
        // whatever widget then has focus.
        QTest::keyClicks(grid, typed[c - 1].left(1));
        QTest::keyClicks(QApplication::focusWidget(), typed[c - 1].mid(1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
        QApplication::processEvents(); // the commit the cell's change posted
    }
    // Three cells typed one after another gave three separate steps.
    EXPECT_EQ(form->History().Stack().count(), 3);
    for (int c = 3; c >= 1; --c) {
        // Each Ctrl+Z goes to the focused widget and undoes one cell, last typed first.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        QApplication::processEvents();
        // The grid is looked up again from the shown editor after each undo instead of reusing the
        // old pointer.
        grid = qobject_cast<TFormH *>(form->ShownEditor())->PointsGrid();
        EXPECT_EQ(grid->Cells(c, row), before[c - 1]) << c;
        if (c > 1) {
            // The cell to the left still holds its typed value. It is compared as a number, not as
            // text.
            EXPECT_EQ(grid->Cells(c - 1, row).toDouble(), typed[c - 2].toDouble()) << c;
        }
    }
}

TEST_F(UndoTest, TextBoxUndoesItsOwnTypingFirst)
{
    Show("Note");
    QPlainTextEdit *memo = static_cast<TFormNote *>(form->ShownEditor())->MemoNote();
    memo->setFocus();
    memo->moveCursor(QTextCursor::End);
    QTest::keyClicks(memo, "xyz");
    // Inside the memo, Ctrl+Z undoes the box's own typing. That typing never became a document
    // step, so the stack stays empty.
    QTest::keyClick(memo, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(memo->toPlainText(), "old text\nsecond line\n") << "the box's own step";
    EXPECT_EQ(form->History().Stack().count(), 0);

    // Out of the box, the keys undo and redo the document's steps.
    const std::vector<std::string> original = Lines("Note");
    EditNote("abc");
    const std::vector<std::string> edited = Lines("Note");
    // With the element list focused, Ctrl+Z undoes the committed step, and the memo's text reverts
    // too.
    QTest::keyClick(form->ElementList(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Lines("Note"), original);
    EXPECT_EQ(memo->toPlainText(), "old text\nsecond line\n");
    QTest::keyClick(form->ElementList(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Lines("Note"), edited);
    QTest::keyClick(form->ElementList(), Qt::Key_Z, Qt::ControlModifier);
    // Ctrl+Shift+Z redoes just as Ctrl+Y does, so this undo and redo pair ends on the edited
    // lines.
    QTest::keyClick(form->ElementList(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Lines("Note"), edited);
}

// The undo keys keep working after a list command redone by the keys, whose editor went away.
TEST_F(UndoTest, KeysUndoAndRedoADeletedElementOverAndOver)
{
    Show("Note");
    form->ElementList()->setFocus();
    dialogs.QueueAnswer(TAnswer::Ok);
    // The Delete key on the list deletes the shown element once the queued Ok answers the dialog.
    QTest::keyClick(form->ElementList(), Qt::Key_Delete);
    ASSERT_EQ(Dossier().IndexOfName("Note"), -1);
    // Each key goes to whatever widget has focus at that moment, because the editor that had focus
    // went away with its element.
    const auto key = [](Qt::Key k) {
        QWidget *focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr) << "the keys need a focused widget";
        QTest::keyClick(focus, k, Qt::ControlModifier);
        QApplication::processEvents();
    };
    // Two rounds show that the keys keep working after each redo of the delete.
    for (int round = 0; round < 2; ++round) {
        key(Qt::Key_Z);
        EXPECT_GE(Dossier().IndexOfName("Note"), 0) << round;
        key(Qt::Key_Y);
        EXPECT_EQ(Dossier().IndexOfName("Note"), -1) << round;
    }
}

// After many mixed steps, undoing them all saves the original bytes, redoing them all the edited
// bytes.
TEST_F(UndoTest, TwoHundredMixedStepsUndoneAndRedoneSaveTheSameBytes)
{
    Show("Slalom");
    // Saving first means "original" is the file exactly as the program writes it, not as SetUp
    // wrote it.
    ASSERT_TRUE(form->Save());
    const QByteArray original = ReadFile("lake.hom");
    // The fixed seed makes the 200 drawn steps the same on every run.
    std::mt19937 random(19);
    for (int step = 0; step < 200; ++step) {
        const int count = Dossier().Count();
        switch (random() % 6) {
        case 0: // a new note, edited
            ASSERT_TRUE(form->AddElement(etNote));
            EditNote(QStringLiteral("n%1").arg(step));
            break;
        case 1: // an edit of the first note
            Show("Note");
            EditNote(QStringLiteral(" e%1").arg(step));
            break;
        case 2: // a rename of an added element
            // While nothing has been added (count is 4), a rename draw does nothing.
            if (count > 4)
                Rename(4 + int(random() % unsigned(count - 4)),
                       QStringLiteral("Renamed %1").arg(step));
            break;
        case 3: // a duplicate of the note
            Show("Note");
            form->ElementList()->setFocus();
            dialogs.QueueAnswer(TAnswer::Ok);
            ASSERT_TRUE(form->DuplicateElement());
            break;
        case 4: // a delete of an added element
            if (count > 4) {
                // The row is chosen only from the added elements, which start at row 4.
                form->ElementList()->SetCurrentRow(4 + int(random() % unsigned(count - 4)));
                form->ElementList()->setFocus();
                dialogs.QueueAnswer(TAnswer::Ok);
                ASSERT_TRUE(form->DeleteElement());
            }
            break;
        default:
            // Sets view style 0 or 1, so a draw can repeat the style already in use.
            ASSERT_TRUE(form->SetViewStyle(int(random() % 2)));
        }
    }
    // Every save is made with Slalom shown, so the three saved files differ only by the steps.
    Show("Slalom");
    ASSERT_TRUE(form->Save());
    const QByteArray edited = ReadFile("lake.hom");
    ASSERT_NE(edited, original);
    const int steps = form->History().Stack().count();
    // Some draws add no step, so the count is only bounded from below.
    EXPECT_GT(steps, 100);

    while (form->History().Stack().canUndo())
        ASSERT_TRUE(Undo());
    Show("Slalom");
    ASSERT_TRUE(form->Save());
    // Undoing every step gives back the original bytes, byte for byte.
    EXPECT_EQ(ReadFile("lake.hom"), original);

    while (form->History().Stack().canRedo())
        ASSERT_TRUE(Redo());
    Show("Slalom");
    ASSERT_TRUE(form->Save());
    EXPECT_EQ(ReadFile("lake.hom"), edited);
}

} // namespace
} // namespace zandavo::test
