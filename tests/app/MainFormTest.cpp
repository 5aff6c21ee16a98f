/*
 * Drives TMainForm through the fixture: each test writes .hom files into the temporary folder,
 * queues dialog answers or file names on the scripted dialogs before the call that asks, then
 * checks the list, titles, command states, dialog texts and the bytes written. Files are CRLF text
 * in sections: a bracketed name, an Element= line with the kind, then content lines, followed by
 * the Software and Options sections. Tests that cast the shown editor to TTestEditor first call
 * UseTestEditorFor for that kind, so editor content is a '|'-joined line edit and its loads, saves
 * and drops are counted.
 */
#include "MainFormFixture.h"

#include "ProductInfo.h"
#include "TAboutBox.h"
#include "TFileText.h"
#include "assistants/TAssistantCommands.h"
#include "assistants/TFormStart.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSplitter>
#include <QTest>
#include <QWheelEvent>

namespace zandavo::test {

namespace {

using TKind = TScriptedDialogs::TKind;
using TAnswer = TDialogs::TAnswer;

// Read from ProductVersion each time, so expected captions and trailers follow the product version
// without edits here.
QByteArray Version() { return QByteArray::fromStdString(ProductVersion()); }

// The header sections every saved file ends with.
QByteArray Trailer(const QByteArray &activeElement, int viewStyle = 0)
{
    // Example: Trailer("Note", 1) gives the Software section with the version line, then
    // "[Options]\r\nViewStyle=1\r\nActiveElement=Note\r\n\r\n"; each section ends in a blank line.
    return "[Software]\r\nSoftware=Zandavo\r\nVersion=" + Version()
           + "\r\n\r\n[Options]\r\nViewStyle=" + QByteArray::number(viewStyle)
           + "\r\nActiveElement=" + activeElement + "\r\n\r\n";
}

TEST_F(MainFormTest, StartsEmptyAndANewFileGetsItsTitle)
{
    // Before any file the title is the bare base caption, the list panel is hidden and Save is
    // off.
    EXPECT_EQ(form->windowTitle(), form->BaseCaption());
    EXPECT_EQ(form->BaseCaption(), "Zandavo " + QString::fromLatin1(Version()));
    EXPECT_EQ(form->ApplicationTitle(), "Homologation");
    EXPECT_FALSE(form->findChild<QWidget *>("PanelListView")->isVisible());
    EXPECT_FALSE(Action("ActionSaveDossier")->isEnabled());

    ASSERT_TRUE(form->NewFile());
    // A new file's title is numbered, and the same name heads the list.
    EXPECT_EQ(form->windowTitle(), form->BaseCaption() + " - Homologation 1");
    EXPECT_EQ(form->ApplicationTitle(), "Homologation 1 - Homologation");
    EXPECT_EQ(form->ListHeaderText(), "Homologation 1");
    EXPECT_TRUE(form->findChild<QWidget *>("PanelListView")->isVisible());
    EXPECT_TRUE(Action("ActionSaveDossier")->isEnabled());
    EXPECT_TRUE(ListNames().isEmpty());
}

TEST_F(MainFormTest, NewElementsGetUniqueNamesAndOnePerFileIsRefused)
{
    // Needed for the cast further down: the shown editor is a TTestEditor only for kinds replaced
    // this way.
    UseTestEditorFor(etClassicSlalomCourse);
    ASSERT_TRUE(form->NewFile());
    ASSERT_TRUE(form->AddElement(etClassicSlalomCourse));
    ASSERT_TRUE(form->AddElement(etClassicSlalomCourse));
    // The second element of a kind gets its name with " 2" added.
    EXPECT_EQ(ListNames(), QStringList({"Waterski Slalom Course", "Waterski Slalom Course 2"}));
    // The new element is focused, alone selected and shown with its editor's empty content.
    EXPECT_EQ(CurrentRow(), 1);
    EXPECT_EQ(form->ElementList()->SelectedRows(), QList<int>{1});
    ASSERT_NE(form->ShownEditor(), nullptr);
    EXPECT_EQ(form->ShownElement(), &Dossier().Element(1));
    EXPECT_TRUE(static_cast<TTestEditor *>(form->ShownEditor())->edit->text().isEmpty());

    ASSERT_TRUE(form->AddElement(etClassicDossier2026));
    // The command stays enabled with a dossier present, so the one-dossier rule shows as
    // AddElement's error, not as the command's state as with officials below.
    EXPECT_TRUE(Action("ActionNewClassicDossier")->isEnabled());
    EXPECT_FALSE(form->AddElement(etClassicDossier2026));
    EXPECT_EQ(Errors(), QStringList{"Only one Waterski Dossier is allowed."});
    EXPECT_EQ(ListNames().size(), 3);
    // The refused add leaves the current row on the existing dossier.
    EXPECT_EQ(CurrentRow(), 2);

    // Officials lists are one per file: their command is disabled once one exists.
    EXPECT_TRUE(Action("ActionNewClassicOfficialList")->isEnabled());
    ASSERT_TRUE(form->AddElement(etOfficials));
    EXPECT_FALSE(Action("ActionNewClassicOfficialList")->isEnabled());
    EXPECT_EQ(ListNames().back(), "Officials");
}

TEST_F(MainFormTest, RenameTakesRealChangesAndRefusesUnstorableNames)
{
    ASSERT_TRUE(form->NewFile());
    ASSERT_TRUE(form->AddElement(etNote));
    Dossier().SetElementsModified(false);
    struct Case {
        const char *typed;
        const char *storedName; // UTF-8 of the name afterwards
        bool modified;
        bool error;
    };
    // storedName is compared through TFileText::ToDisplay; a refused name keeps the name from the
    // last accepted case, so the cases depend on their order.
    const Case cases[] = {
        {"  Note  ", "Note", false, false}, // blanks around the same name change nothing
        {"Course notes", "Course notes", true, false},
        {" options ", "Course notes", false, true}, // the file's own section names
        {"SOFTWARE", "Course notes", false, true},
        {"two\nlines", "Course notes", false, true},
        {"\u03A9 buoys", "Course notes", false, true}, // no place in Windows-1252
        {"", "Course notes", false, true},             // no name at all
        {"   ", "Course notes", false, true},
        {"\u00D8 buoys", "\u00D8 buoys", true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        dialogs.ClearShown();
        // Each case starts unmodified and with no shown dialogs, so the checks see only this
        // rename.
        Dossier().SetElementsModified(false);
        Rename(0, QString::fromUtf8(c.typed));
        EXPECT_EQ(TFileText::ToDisplay(Dossier().Element(0).Name()),
                  QString::fromUtf8(c.storedName));
        EXPECT_EQ(Item(0).data().toString(), QString::fromUtf8(c.storedName));
        EXPECT_EQ(Dossier().Element(0).IsModified(), c.modified);
        EXPECT_EQ(Errors().size(), c.error ? 1 : 0);
    }
    // Name holds the file's one-byte text: Ø is the single byte 0xD8, not its two UTF-8 bytes.
    EXPECT_EQ(Dossier().Element(0).Name(), "\xD8 buoys");

    // F2 in the list edits the caption in place.
    form->ElementList()->setFocus();
    QTest::keyClick(form->ElementList(), Qt::Key_F2);
    QWidget *editor = QApplication::focusWidget();
    // F2 opened an in-place editor, which now holds the focus instead of the list.
    ASSERT_NE(editor, form->ElementList());
    // A character the file cannot hold is refused as it is typed, with the message naming it.
    dialogs.ClearShown();
    // The character arrives only as the event's text, with Qt::Key_unknown, so it is the text that
    // the editor must check.
    QTest::sendKeyEvent(QTest::Click, editor, Qt::Key_unknown, QStringLiteral("\u03A9"),
                        Qt::NoModifier);
    // Lets the key's handling finish, error message included, before the checks.
    QApplication::processEvents();
    ASSERT_EQ(Errors().size(), 1);
    EXPECT_TRUE(Errors()[0].contains(QStringLiteral("\"\u03A9\""))) << Errors()[0].toStdString();
    QTest::keyClicks(editor, "Typed");
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    // The name being exactly "Typed" shows that Ω was not inserted and that typing replaced the
    // whole starting text.
    EXPECT_EQ(Dossier().Element(0).Name(), "Typed");
}

TEST_F(MainFormTest, DuplicateCountsUpTheNumberAndCopiesTheContent)
{
    UseTestEditorFor(etClassicSlalomCourse);
    // "Course 2" carries two content lines and "Course 3" none, so both the copy's content and its
    // number can be checked.
    WriteFile("courses.hom", "[Course 2]\r\nElement=etClassicSlalomCourse\r\nline a\r\nline b\r\n"
                             "[Course 3]\r\nElement=etClassicSlalomCourse\r\n"
                             "[Officials]\r\nElement=etOfficials\r\n");
    ASSERT_TRUE(form->OpenFile(Path("courses.hom")));
    form->ElementList()->SetCurrentRow(0);
    // Called directly so the command states reflect the row just made current before they are
    // read.
    form->UpdateActions();
    ASSERT_TRUE(Action("ActionDuplicateElement")->isEnabled());

    // Queued answers are consumed in order by the next question, here the duplicate confirmation;
    // Cancel leaves three rows.
    dialogs.QueueAnswer(TAnswer::Cancel);
    EXPECT_FALSE(form->DuplicateElement());
    EXPECT_EQ(ListNames().size(), 3);

    dialogs.QueueAnswer(TAnswer::Ok);
    ASSERT_TRUE(form->DuplicateElement());
    EXPECT_EQ(dialogs.Texts(TKind::OkCancel).back(), "Do you want to duplicate 'Course 2' ?");
    // "Course 2" and "Course 3" are taken, so the copy becomes "Course 4".
    EXPECT_EQ(ListNames().back(), "Course 4");
    EXPECT_EQ(Dossier().Element(3).Kind(), etClassicSlalomCourse);
    // The copy keeps the kind and the content lines; the Element= line is not part of Lines.
    EXPECT_EQ(Dossier().Element(3).Lines(), (std::vector<std::string>{"line a", "line b"}));
    EXPECT_EQ(form->ShownElement(), &Dossier().Element(3));

    // Officials lists cannot be duplicated or copied.
    form->ElementList()->SetCurrentRow(2);
    form->UpdateActions();
    EXPECT_FALSE(Action("ActionDuplicateElement")->isEnabled());
    EXPECT_FALSE(Action("ActionCopyElement")->isEnabled());
}

TEST_F(MainFormTest, CopiedNotePastesAsTwoThenThree)
{
    UseTestEditorFor(etNote);
    ASSERT_TRUE(form->NewFile());
    ASSERT_TRUE(form->AddElement(etNote));
    // Copy reads the editor through SaveToLines, so this text becomes the lines "first" and
    // "second".
    static_cast<TTestEditor *>(form->ShownEditor())->edit->setText("first|second");
    EXPECT_FALSE(Action("ActionPasteElement")->isEnabled());

    ASSERT_TRUE(form->CopyElement());
    // A copied section is its bracketed name, the kind line, the content lines and a closing blank
    // line, all ending in CRLF.
    EXPECT_EQ(QApplication::clipboard()->text(),
              "[Note]\r\nElement=etNote\r\nfirst\r\nsecond\r\n\r\n");
    form->UpdateActions();
    EXPECT_TRUE(Action("ActionPasteElement")->isEnabled());

    // Flags cleared so the modified checks after the pastes see only what pasting sets.
    Dossier().SetModified(false);
    Dossier().SetElementsModified(false);
    // Pasting "[Note]" into a file that already has a Note adds "Note 2", which the Ctrl+C below
    // then copies.
    ASSERT_TRUE(form->PasteElement());
    // Ctrl+V in the element list is Paste element.
    QApplication::clipboard()->clear();
    form->ElementList()->setFocus();
    QTest::keyClick(form->ElementList(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith("[Note 2]\r\nElement=etNote\r\n"));
    // Row 0 is copied again and pasted, giving "Note 3" with the original content.
    form->ElementList()->SetCurrentRow(0);
    QTest::keyClick(form->ElementList(), Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(form->ElementList(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(ListNames(), QStringList({"Note", "Note 2", "Note 3"}));
    // The pasted lines keep the empty line that ends the clipboard section; TTestEditor drops it
    // on load, so the shown text below is unchanged.
    EXPECT_EQ(Dossier().Element(2).Lines(), (std::vector<std::string>{"first", "second", ""}));
    EXPECT_TRUE(Dossier().Element(2).IsModified());
    EXPECT_FALSE(Dossier().Element(0).IsModified());
    EXPECT_EQ(form->ShownElement(), &Dossier().Element(2));
    EXPECT_EQ(static_cast<TTestEditor *>(form->ShownEditor())->edit->text(), "first|second");
}

TEST_F(MainFormTest, PasteTakesOnlyCopyableSectionsAndIgnoresOptionLines)
{
    ASSERT_TRUE(form->NewFile());
    ASSERT_TRUE(form->AddElement(etClassicDossier2026));
    const std::string active = Dossier().ActiveElement();
    // Of the four sections only the Note is added: not the Waterski Dossier, not "[No kind]"
    // without an Element line, and the Options lines change neither the view style, the icon style
    // nor the active element.
    QApplication::clipboard()->setText("[Note]\r\nElement=etNote\r\ntext\r\n"
                                       "[Waterski Dossier]\r\nElement=etClassicDossier2026\r\n"
                                       "[No kind]\r\nplain\r\n"
                                       "[Options]\r\nViewStyle=1\r\nActiveElement=Note\r\n");
    ASSERT_TRUE(form->PasteElement());
    EXPECT_EQ(ListNames(), QStringList({"Waterski Dossier", "Note"}));
    EXPECT_EQ(Dossier().ViewStyle(), 0);
    EXPECT_EQ(form->ElementList()->IconStyle(), 0);
    EXPECT_EQ(Dossier().ActiveElement(), "Waterski Dossier");
}

TEST_F(MainFormTest, DeletingAsksAndTheLastOneClearsTheActiveElement)
{
    UseTestEditorFor(etNote);
    ASSERT_TRUE(form->NewFile());
    ASSERT_TRUE(form->AddElement(etNote));
    ASSERT_TRUE(form->AddElement(etNote));
    ASSERT_TRUE(form->AddElement(etNote));

    // Two selected: one question with their number; Cancel keeps them.
    form->ElementList()->clearSelection();
    Select(0);
    Select(2);
    form->ElementList()->setFocus();
    dialogs.QueueAnswer(TAnswer::Cancel);
    EXPECT_FALSE(form->DeleteElement());
    EXPECT_EQ(dialogs.Texts(TKind::OkCancel).back(),
              "Do you want to remove 2 elements from the dossier ?");
    EXPECT_EQ(ListNames().size(), 3);

    dialogs.QueueAnswer(TAnswer::Ok);
    const int savesBefore = TTestEditor::saves;
    ASSERT_TRUE(form->DeleteElement());
    // Only the middle note, "Note 2", remains.
    EXPECT_EQ(ListNames(), QStringList{"Note 2"});
    // The editor shown next is read once for what it holds; the deleted one is not stored.
    EXPECT_EQ(TTestEditor::saves, savesBefore + 1) << "a deleted element's editor is not stored";
    EXPECT_EQ(form->ShownElement(), &Dossier().Element(0));

    dialogs.QueueAnswer(TAnswer::Ok);
    // With one element the question names it instead of counting.
    ASSERT_TRUE(form->DeleteElement());
    EXPECT_EQ(dialogs.Texts(TKind::OkCancel).back(),
              "Do you want to remove 'Note 2' from the dossier ?");
    EXPECT_TRUE(ListNames().isEmpty());
    EXPECT_EQ(form->ShownEditor(), nullptr);
    EXPECT_EQ(form->ShownElement(), nullptr);
    EXPECT_EQ(Dossier().ActiveElement(), "");

    // A file never saved asks for a name; the queued name answers that dialog.
    dialogs.QueueFileName(Path("empty.hom"));
    ASSERT_TRUE(form->Save());
    // An empty dossier saves as the trailer alone, with an empty ActiveElement.
    EXPECT_EQ(ReadFile("empty.hom"), Trailer(""));
}

TEST_F(MainFormTest, SaveWritesTheFileAndReopeningShowsTheActiveElement)
{
    UseTestEditorFor(etNote);
    UseTestEditorFor(etClassicSlalomCourse);
    ASSERT_TRUE(form->NewFile());
    ASSERT_TRUE(form->AddElement(etNote));
    static_cast<TTestEditor *>(form->ShownEditor())->edit->setText("first|\u00E9t\u00E9");
    ASSERT_TRUE(form->AddElement(etClassicSlalomCourse));
    ASSERT_TRUE(form->SetViewStyle(1));
    // The element current when saving is written as ActiveElement, here "Note".
    form->ElementList()->SetCurrentRow(0);

    // The chosen name has no extension; the file is written as saved.hom.
    dialogs.QueueFileName(Path("saved"));
    ASSERT_TRUE(form->Save());
    const QList<TScriptedDialogs::TShown> &shown = dialogs.Shown();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].kind, TKind::SaveFile);
    // The save dialog proposes the dossier's name and filters for .hom files.
    EXPECT_EQ(shown[0].text, "Homologation 1");
    EXPECT_EQ(shown[0].options.filter, "Homologation Files (*.hom)");
    // Text is written in Windows-1252, so "été" becomes "\xE9t\xE9"; the active element and the
    // view style go into the Options trailer.
    EXPECT_EQ(ReadFile("saved.hom"),
              "[Waterski Slalom Course]\r\nElement=etClassicSlalomCourse\r\n\r\n"
              "[Note]\r\nElement=etNote\r\nfirst\r\n\xE9t\xE9\r\n\r\n"
                  + Trailer("Note", 1));
    EXPECT_EQ(form->windowTitle(), form->BaseCaption() + " - saved.hom");
    EXPECT_EQ(form->ListHeaderText(), "saved");
    // The saved file enters the recent list by its absolute path.
    EXPECT_EQ(form->RecentFiles(), QStringList{QFileInfo(Path("saved.hom")).absoluteFilePath()});
    EXPECT_EQ(form->ModifiedPanelText(), "");

    ASSERT_TRUE(form->CloseFile());
    // A just-saved file closes without the save question.
    EXPECT_TRUE(dialogs.Texts(TKind::YesNoCancel).isEmpty());
    ASSERT_TRUE(form->OpenFile(Path("saved.hom")));
    EXPECT_EQ(ListNames(), QStringList({"Waterski Slalom Course", "Note"}));
    // Reopening makes the stored active element current again and loads its editor, whose text
    // came back through the file.
    EXPECT_EQ(CurrentRow(), 1);
    EXPECT_EQ(static_cast<TTestEditor *>(form->ShownEditor())->edit->text(), "first|\u00E9t\u00E9");
    EXPECT_EQ(form->ElementList()->IconStyle(), 1);
    EXPECT_TRUE(Action("ActionDisplaySmallIcons")->isChecked());
    EXPECT_FALSE(Dossier().IsModified());
}

TEST_F(MainFormTest, TextAFileCannotHoldIsReportedBeforeSaving)
{
    UseTestEditorFor(etNote);
    WriteFile("note.hom", "[Note]\r\nElement=etNote\r\nold\r\n");
    ASSERT_TRUE(form->OpenFile(Path("note.hom")));
    // The ohm sign has no Windows-1252 byte, unlike the euro sign, so the message is checked for
    // the ohm sign.
    static_cast<TTestEditor *>(form->ShownEditor())->edit->setText("\u2126 and \u20AC");
    // Marked modified so that Save takes the editor's text into the file.
    form->ShownEditor()->SetModified(true);
    EXPECT_FALSE(form->Save());
    ASSERT_EQ(Errors().size(), 1);
    EXPECT_TRUE(Errors()[0].contains("\u2126")) << Errors()[0].toStdString();
    // The refusal comes before writing: the file keeps its old bytes.
    EXPECT_EQ(ReadFile("note.hom"), "[Note]\r\nElement=etNote\r\nold\r\n");
}

// A close that arrives while the first element's editor loads (the system's, or a quit from a
// message box's event loop) waits until the open has finished with the list and the document.
TEST_F(MainFormTest, CloseAskedWhileAnEditorLoadsWaitsForTheOpenToEnd)
{
    UseTestEditorFor(etNote);
    WriteFile("note.hom", "[Note]\r\nElement=etNote\r\nold\r\n");
    // Starts true so that a hook that never ran fails the check below.
    bool closedDuringLoad = true;
    TTestEditor::whileLoading = [&] {
        form->close();
        // Records whether the close tore down the dossier while the load was still running.
        closedDuringLoad = form->Dossier() == nullptr;
    };
    ASSERT_TRUE(form->OpenFile(Path("note.hom")));
    TTestEditor::whileLoading = nullptr;
    EXPECT_FALSE(closedDuringLoad);
    ASSERT_NE(form->Dossier(), nullptr);
    // The open finishes normally and shows its element before the deferred close acts.
    EXPECT_EQ(form->ShownElement(), &Dossier().Element(0));
    QCoreApplication::processEvents(); // the close, once the open has returned
    EXPECT_EQ(form->Dossier(), nullptr);
    EXPECT_TRUE(Errors().isEmpty()) << Errors().join(QLatin1Char('\n')).toStdString();
}

TEST_F(MainFormTest, SaveQuestionOnClose)
{
    struct Case {
        const char *name;
        QList<TAnswer> answers;
        bool neverSaved; // a new file: Yes goes through Save As, whose dialog is cancelled
        bool closed;
        bool written;
    };
    const Case cases[] = {
        {"Yes", {TAnswer::Yes}, false, true, true},
        {"No", {TAnswer::No}, false, true, false},
        {"Cancel", {TAnswer::Cancel}, false, false, false},
        {"YesThenSaveAsCancelled", {TAnswer::Yes}, true, false, false},
    };
    // All cases share one window; each ends with the file closed, so the next starts from a fresh
    // open.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.ClearShown();
        if (c.neverSaved) {
            ASSERT_TRUE(form->NewFile());
        } else {
            // Rewritten every case because the Yes case saves "Note 2" into it.
            WriteFile("q.hom", "[Note]\r\nElement=etNote\r\n");
            ASSERT_TRUE(form->OpenFile(Path("q.hom")));
        }
        // Adding an element is what makes the question appear on close.
        ASSERT_TRUE(form->AddElement(etNote));
        EXPECT_EQ(form->ModifiedPanelText(), "Modified");
        for (TAnswer answer : c.answers)
            dialogs.QueueAnswer(answer);
        EXPECT_EQ(form->CloseFile(), c.closed);
        ASSERT_EQ(dialogs.Texts(TKind::YesNoCancel).size(), 1);
        // A never-saved file is named "Homologation 1", so only the start of the question is
        // compared.
        const QString title = c.neverSaved ? "Homologation" : "q.hom";
        EXPECT_TRUE(dialogs.Texts(TKind::YesNoCancel)[0].startsWith("File '" + title));
        // section('\'', 2) takes everything after the second quote: for "File 'q.hom' has been
        // modified..." it yields " has been modified...", so the rest of the text is checked
        // without the name.
        EXPECT_EQ(dialogs.Texts(TKind::YesNoCancel)[0].section('\'', 2),
                  " has been modified.\r\n\r\nDo you want to save the modifications ?");
        EXPECT_EQ(form->Dossier() != nullptr, !c.closed);
        if (!c.closed) {
            EXPECT_TRUE(Dossier().IsModified());
        }
        if (!c.neverSaved) {
            // Only Yes writes the added "Note 2"; No and Cancel leave the file as written above.
            EXPECT_EQ(ReadFile("q.hom").contains("[Note 2]"), c.written);
        }
        if (form->Dossier()) {
            // A file still open is discarded with No so the next case starts with none.
            dialogs.QueueAnswer(TAnswer::No);
            ASSERT_TRUE(form->CloseFile());
        }
    }
}

TEST_F(MainFormTest, AFailedSaveKeepsTheFileOpenWhenClosing)
{
    ASSERT_TRUE(QDir().mkpath(Path("gone")));
    WriteFile("gone/f.hom", "[Note]\r\nElement=etNote\r\n");
    ASSERT_TRUE(form->OpenFile(Path("gone/f.hom")));
    ASSERT_TRUE(form->AddElement(etNote));
    // The folder is removed after opening, so saving back to the file can only fail.
    ASSERT_TRUE(QDir(Path("gone")).removeRecursively());

    dialogs.QueueAnswer(TAnswer::Yes);
    // Yes tries to save; the failure is reported and the close is refused, keeping the changes.
    EXPECT_FALSE(form->CloseFile());
    EXPECT_EQ(Errors().size(), 1);
    ASSERT_NE(form->Dossier(), nullptr);
    EXPECT_TRUE(Dossier().IsModified());

    // Quitting asks again; Cancel keeps the program and the file.
    dialogs.QueueAnswer(TAnswer::Cancel);
    // close returns false because the cancelled question ignores the close.
    EXPECT_FALSE(form->close());
    EXPECT_TRUE(form->isVisible());
    EXPECT_NE(form->Dossier(), nullptr);
}

TEST_F(MainFormTest, RecentFilesKeepTheNewestFourAcrossRestarts)
{
    for (const char *name : {"a.hom", "b.hom", "c.hom", "d.hom", "e.hom"}) {
        // Empty files still open and enter the recent list.
        WriteFile(name, "");
        ASSERT_TRUE(form->OpenFile(Path(name)));
    }
    ASSERT_TRUE(form->OpenFile(Path("c.hom")));
    auto full = [this](const char *name) { return QFileInfo(Path(name)).absoluteFilePath(); };
    // Reopening c.hom moves it to the front; a.hom, the oldest, is dropped to keep four.
    const QStringList expected = {full("c.hom"), full("e.hom"), full("d.hom"), full("b.hom")};
    EXPECT_EQ(form->RecentFiles(), expected);
    auto *menu = form->findChild<QMenu *>("MenuRecentFiles");
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 4);
    // Menu entries are numbered with an accelerator and show the base name without folder or
    // extension.
    EXPECT_EQ(menu->actions()[1]->text(), "&2 e");

    Restart();
    // The list was stored in the settings file and comes back after the restart.
    EXPECT_EQ(form->RecentFiles(), expected);

    // A recent file that was deleted: "File not found." before anything else; the open file
    // stays open and the dead entry leaves the list.
    ASSERT_TRUE(form->OpenFile(Path("c.hom")));
    QFile::remove(Path("b.hom"));
    // The fourth entry is b.hom, deleted just above.
    form->findChild<QMenu *>("MenuRecentFiles")->actions()[3]->trigger();
    // The message gives the path with native separators, a blank line, then the text.
    EXPECT_EQ(Errors().back(), QDir::toNativeSeparators(full("b.hom")) + "\r\n\r\nFile not found.");
    ASSERT_NE(form->Dossier(), nullptr);
    EXPECT_EQ(form->Dossier()->FileName(), Path("c.hom").toStdString());
    EXPECT_EQ(form->RecentFiles(), QStringList({full("c.hom"), full("e.hom"), full("d.hom")}));
    EXPECT_EQ(form->findChild<QMenu *>("MenuRecentFiles")->actions().size(), 3);
}

TEST_F(MainFormTest, DroppedHomFileOpensAndOtherFilesGoToTheEditor)
{
    UseTestEditorFor(etNote);
    // The upper-case extension is still taken as a .hom file.
    WriteFile("DROPPED.HOM", "[Dropped note]\r\nElement=etNote\r\n");
    WriteFile("points.txt", "1 2 3\r\n");
    // A folder named like a .hom file, dropped first, is passed over without an error.
    ASSERT_TRUE(QDir().mkpath(Path("folder.hom")));

    auto drop = [this](const QStringList &files) {
        QMimeData data;
        QList<QUrl> urls;
        for (const QString &file : files)
            urls << QUrl::fromLocalFile(Path(file));
        data.setUrls(urls);
        // A drop reaches the widget that accepted the drag's entry.
        QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(form.get(), &enter);
        ASSERT_TRUE(enter.isAccepted());
        QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form.get(), &drop);
    };
    drop({"folder.hom", "DROPPED.HOM"});
    ASSERT_NE(form->Dossier(), nullptr);
    EXPECT_EQ(ListNames(), QStringList{"Dropped note"});
    drop({"points.txt"});
    // Other files go to the shown editor's DropFile with their full path.
    EXPECT_EQ(TTestEditor::dropped, QStringList{Path("points.txt")});
    EXPECT_TRUE(Errors().isEmpty());
}

TEST_F(MainFormTest, CommandLineOpensTheArgumentOrWithSwitchOneTheNewestRecentFile)
{
    WriteFile("old.hom", "[Old]\r\nElement=etNote\r\n");
    WriteFile("new.hom", "[New]\r\nElement=etNote\r\n");
    WriteFile("arg.hom", "[Arg]\r\nElement=etNote\r\n");
    ASSERT_TRUE(form->OpenFile(Path("old.hom")));
    // Opened last, new.hom is the newest recent file, the one "-1" opens.
    ASSERT_TRUE(form->OpenFile(Path("new.hom")));
    struct Case {
        QStringList arguments;
        QStringList names; // of the opened file's elements; empty when nothing opens
    };
    // An explicit file wins over -1 in either order; a missing file, a blank argument or no
    // argument opens nothing and shows no error.
    const Case cases[] = {
        {{"-1"}, {"New"}},
        {{"-1", Path("arg.hom")}, {"Arg"}},
        {{Path("arg.hom"), "-1"}, {"Arg"}},
        {{Path("missing.hom")}, {}},
        {{"-1", Path("missing.hom")}, {}},
        {{"  "}, {}},
        {{}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        // Each case restarts so its command line runs on a new window; the recent list carries
        // over through the settings.
        Restart();
        form->SetCommandLine(c.arguments);
        form->RunCommandLine();
        EXPECT_EQ(ListNames(), c.names);
        EXPECT_EQ(form->Dossier() != nullptr, !c.names.isEmpty());
        EXPECT_TRUE(Errors().isEmpty());
    }
}

// Started from the desktop, the window paints first; the file's first element, or without a
// file the start assistant, shows right after, without an hourglass; later opens have one.
TEST_F(MainFormTest, StartUpShowsTheFileOrTheAssistantOnceTheWindowHasPainted)
{
    UseTestEditorFor(etNote);
    WriteFile("arg.hom", "[Arg]\r\nElement=etNote\r\n");
    WriteFile("later.hom", "[Later]\r\nElement=etNote\r\n");
    // Filled by the hook with one entry per editor load: whether the wait cursor was set at that
    // moment.
    QList<bool> hourglass; // per editor load
    TTestEditor::whileLoading = [&] {
        const QCursor *cursor = QGuiApplication::overrideCursor();
        hourglass.append(cursor && cursor->shape() == Qt::WaitCursor);
    };
    // Shown again with a command line set, so the start-up opening runs.
    form->hide(); // shown by the fixture: shown again as at start-up
    form->SetCommandLine({Path("arg.hom")});
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    // The opening comes after painting, so the test waits for the editor instead of expecting it
    // at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return form->ShownEditor() != nullptr; }));
    EXPECT_EQ(ListNames(), QStringList({"Arg"}));
    ASSERT_TRUE(form->OpenFile(Path("later.hom")));
    TTestEditor::whileLoading = nullptr;
    // The start-up load ran without the wait cursor, the later open with it, and none is left
    // afterwards.
    EXPECT_EQ(hourglass, QList<bool>({false, true}));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    Restart();
    form->hide();
    // With no arguments the start assistant appears instead of a file.
    form->SetCommandLine({});
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return form->Assistants().StartAssistant()
               && form->Assistants().StartAssistant()->isVisible();
    }));
    EXPECT_TRUE(Errors().isEmpty());
}

TEST_F(MainFormTest, ZoomStepsThroughTheFontSizesAndBack)
{
    UseTestEditorFor(etNote);
    ASSERT_TRUE(form->NewFile());
    ASSERT_TRUE(form->AddElement(etNote));
    auto *editor = static_cast<TTestEditor *>(form->ShownEditor());
    ASSERT_NE(editor, nullptr);
    // The default size is 8, and zooming out from it changes nothing.
    EXPECT_EQ(editor->FontSize(), 8);
    Action("ActionZoomOut")->trigger();
    EXPECT_EQ(editor->FontSize(), 8);

    QList<int> sizes;
    for (int i = 0; i < 4; ++i) {
        Action("ActionZoomIn")->trigger();
        sizes << editor->FontSize();
    }
    // Three steps reach 16; the fourth stays there.
    EXPECT_EQ(sizes, QList<int>({10, 13, 16, 16}));
    EXPECT_EQ(editor->fixedBox->width(), 79);        // 40, 50, 63, 79: each step rounded
    EXPECT_EQ(editor->edit->font().pointSize(), 18); // its own 9 points, scaled with the rest
    Action("ActionZoomOut")->trigger();
    // Zoom out from 16 steps back to 13.
    EXPECT_EQ(editor->FontSize(), 13);

    // Ctrl with the keypad's 0 in the editor is Zoom 100%.
    QTest::keyClick(editor->edit, Qt::Key_0, Qt::ControlModifier | Qt::KeypadModifier);
    // The reset returns the 8-point size and the constructor's 9-point font and 40-pixel box.
    EXPECT_EQ(editor->FontSize(), 8);
    EXPECT_EQ(double(editor->Zoom()), 1.0);
    // Within 1 pixel, since scaling back from rounded widths may not land exactly on 40.
    EXPECT_NEAR(editor->fixedBox->width(), 40, 1);
    EXPECT_EQ(editor->edit->font().pointSize(), 9);
}

// The keypad zoom keys are the editor's own shortcuts: they act on the editor holding the focus
// and leave another editor of the same window as it is.
TEST(EditorZoomKeys, CtrlKeypadKeysZoomOnlyTheEditorWithTheFocus)
{
    QWidget window;
    auto *layout = new QHBoxLayout(&window);
    auto *paneA = new QWidget(&window);
    auto *paneB = new QWidget(&window);
    layout->addWidget(paneA);
    layout->addWidget(paneB);
    // Editors built without an element or main window, so the zoom keys are tested on the editors
    // alone.
    auto *a = new TTestEditor(nullptr, paneA);
    auto *b = new TTestEditor(nullptr, paneB);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    // Keypad Insert (0 with Num Lock off) zooms where the focused control does not take
    // Ctrl+Insert as its own Copy, as a text field does.
    a->fixedBox->setFocusPolicy(Qt::StrongFocus);
    struct Step {
        QWidget *focused;
        Qt::Key key;
        int sizeA, sizeB; // font sizes after the key
    };
    // Trace: a + gives 10, then 13; b + gives b 10; a - gives a 10; b 0 resets b to 8; Insert in
    // a's line edit changes nothing; Insert on a's box resets a to 8.
    const Step steps[] = {
        {a->edit, Qt::Key_Plus, 10, 8},      {a->edit, Qt::Key_Plus, 13, 8},
        {b->edit, Qt::Key_Plus, 13, 10},     {a->edit, Qt::Key_Minus, 10, 10},
        {b->edit, Qt::Key_0, 10, 8},         {a->edit, Qt::Key_Insert, 10, 8},
        {a->fixedBox, Qt::Key_Insert, 8, 8},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(QKeySequence(step.key).toString().toStdString());
        step.focused->setFocus();
        // Asserted so each step's key goes to the widget the step names as focused.
        ASSERT_TRUE(step.focused->hasFocus());
        QTest::keyClick(step.focused, step.key, Qt::ControlModifier | Qt::KeypadModifier);
        EXPECT_EQ(a->FontSize(), step.sizeA);
        EXPECT_EQ(b->FontSize(), step.sizeB);
    }
    // Without Ctrl the keypad keys are typing.
    a->edit->setFocus();
    QTest::keyClick(a->edit, Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(a->FontSize(), 8);
    // The keypad plus is typed into the field instead.
    EXPECT_EQ(a->edit->text(), "+");
}

TEST_F(MainFormTest, UnreadableFileLeavesTheWindowUsable)
{
    // A folder cannot be read as a file, which makes the open fail.
    ASSERT_TRUE(QDir().mkpath(Path("damaged.hom")));
    EXPECT_FALSE(form->OpenFile(Path("damaged.hom")));
    EXPECT_EQ(Errors().size(), 1);
    EXPECT_EQ(form->Dossier(), nullptr);
    EXPECT_FALSE(form->findChild<QWidget *>("PanelListView")->isVisible());
    EXPECT_EQ(form->windowTitle(), form->BaseCaption());
    // A file that failed to open is not added to the recent list.
    EXPECT_TRUE(form->RecentFiles().isEmpty());

    // Text after a NUL byte is not read; the user is told.
    WriteFile("nul.hom", QByteArray("[Note]\r\nElement=etNote\r\nkept\r\n\0[Lost]\r\n", 40));
    ASSERT_TRUE(form->OpenFile(Path("nul.hom")));
    EXPECT_EQ(ListNames(), QStringList{"Note"});
    // The open still succeeds with what came before the NUL, and a warning, not an error, tells
    // the user.
    EXPECT_EQ(dialogs.Texts(TKind::Warning).size(), 1);
}

TEST_F(MainFormTest, ViewStyleChangeMarksModifiedUntilSaved)
{
    WriteFile("style.hom", "[Note]\r\nElement=etNote\r\n");
    ASSERT_TRUE(form->OpenFile(Path("style.hom")));
    EXPECT_EQ(form->ModifiedPanelText(), "");
    Action("ActionDisplaySmallIcons")->trigger();
    // Changing the icon style alone marks the dossier modified.
    EXPECT_EQ(form->ModifiedPanelText(), "Modified");
    EXPECT_EQ(form->ElementList()->IconStyle(), 1);
    // The file was opened from disk, so Save writes it back without a dialog.
    ASSERT_TRUE(form->Save());
    EXPECT_EQ(form->ModifiedPanelText(), "");
    EXPECT_TRUE(ReadFile("style.hom").contains("ViewStyle=1\r\n"));
}

TEST_F(MainFormTest, WheelOverAnUnfocusedDropDownChangesNothing)
{
    ASSERT_TRUE(form->NewFile());
    auto *combo = new QComboBox(form->ElementPane());
    combo->addItems({"a", "b", "c"});
    combo->show();
    auto turn = [combo] {
        const QPointF at(5, 5);
        // One notch downwards, which on a focused drop-down moves to the next item.
        QWheelEvent wheel(at, combo->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(combo, &wheel);
    };
    form->ElementList()->setFocus();
    turn();
    // With the list focused, the wheel leaves the drop-down's choice alone.
    EXPECT_EQ(combo->currentIndex(), 0);
    combo->setFocus();
    turn();
    EXPECT_EQ(combo->currentIndex(), 1);
}

// No event loop runs here, so the periodic update cannot be what sets the states.
TEST_F(MainFormTest, CommandStatesFollowFocusSelectionAndTheKindsPresent)
{
    UseTestEditorFor(etNote);
    WriteFile("kinds.hom", "[Note]\r\nElement=etNote\r\n[Officials]\r\nElement=etOfficials\r\n");
    ASSERT_TRUE(form->OpenFile(Path("kinds.hom")));
    QAction *rename = Action("ActionRenameElement");
    QAction *newOfficials = Action("ActionNewClassicOfficialList");
    // An officials list is already in the file, so a new one is refused.
    EXPECT_FALSE(newOfficials->isEnabled());

    // In the list without a selection the list's commands have nothing to act on; in the editor
    // they act on the shown element.
    form->ElementList()->SetCurrentRow(0);
    form->ElementList()->setFocus();
    form->ElementList()->clearSelection();
    EXPECT_FALSE(rename->isEnabled());
    static_cast<TTestEditor *>(form->ShownEditor())->edit->setFocus();
    EXPECT_TRUE(rename->isEnabled());
    form->ElementList()->setFocus();
    EXPECT_FALSE(rename->isEnabled());
    Select(0);
    // Selecting the row in the focused list brings the command back.
    EXPECT_TRUE(rename->isEnabled());

    // The officials list goes: a new one may be made.
    form->ElementList()->clearSelection();
    form->ElementList()->SetCurrentRow(1);
    dialogs.QueueAnswer(TAnswer::Ok);
    ASSERT_TRUE(form->DeleteElement());
    // Deleting the officials list re-enables its command without a periodic update.
    EXPECT_TRUE(newOfficials->isEnabled());
}

TEST_F(MainFormTest, DelAndF2WorkInTheListOnly)
{
    UseTestEditorFor(etNote);
    ASSERT_TRUE(form->NewFile());
    ASSERT_TRUE(form->AddElement(etNote));
    auto *editor = static_cast<TTestEditor *>(form->ShownEditor());
    editor->edit->setFocus();
    QTest::keyClick(editor->edit, Qt::Key_Delete);
    QTest::keyClick(editor->edit, Qt::Key_F2);
    // Delete and F2 in the editor's field open neither the delete question nor a rename.
    EXPECT_TRUE(dialogs.Shown().isEmpty());

    form->ElementList()->setFocus();
    // Called so the list's commands are enabled for the focused list before the key.
    form->UpdateActions();
    dialogs.QueueAnswer(TAnswer::Ok);
    QTest::keyClick(form->ElementList(), Qt::Key_Delete);
    EXPECT_EQ(dialogs.Texts(TKind::OkCancel),
              QStringList{"Do you want to remove 'Note' from the dossier ?"});
    EXPECT_TRUE(ListNames().isEmpty());
}

// Clicking the selected element starts no rename; in a rename started by F2, Del edits the text
// and an emptied name is refused with the old name kept.
TEST_F(MainFormTest, RenameStartsOnlyByF2AndAnEmptyNameIsRefused)
{
    UseTestEditorFor(etNote);
    ASSERT_TRUE(form->NewFile());
    ASSERT_TRUE(form->AddElement(etNote));
    TElementListView *list = form->ElementList();
    const QPoint centre = list->visualRect(Item(0)).center();
    // The clicks are spaced beyond the double-click interval, so the second is a single click on
    // the already selected row.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
    QTest::qWait(50);
    EXPECT_FALSE(list->IsEditing());
    // Typing goes to the focused widget, and the name stays unchanged.
    QTest::keyClicks(QApplication::focusWidget(), "123");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(ListNames(), QStringList{"Note"});

    list->setFocus();
    QTest::keyClick(list, Qt::Key_F2);
    ASSERT_TRUE(list->IsEditing());
    // Delete empties the in-place editor, so the whole name was selected when the rename started.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    EXPECT_EQ(qobject_cast<QLineEdit *>(QApplication::focusWidget())->text(), "");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // Committing the empty name keeps the old one and the row.
    EXPECT_EQ(ListNames(), QStringList{"Note"});
    EXPECT_EQ(RowCount(), 1);
    EXPECT_TRUE(dialogs.Texts(TKind::OkCancel).isEmpty()); // nothing asked to delete it
}

// A file that cannot be written over says so in the window at once, and Save offers Save As.
TEST_F(MainFormTest, ReadOnlyFileShowsANoticeAndSaveOffersSaveAs)
{
    WriteFile("locked.hom", "[Note]\r\nElement=etNote\r\ntext\r\n\r\n");
    QFile::setPermissions(Path("locked.hom"), QFileDevice::ReadOwner | QFileDevice::ReadUser);
    // A user who can still write the file cannot show the read-only state, so the test is skipped.
    if (QFileInfo(Path("locked.hom")).isWritable())
        GTEST_SKIP() << "this user writes read-only files";
    ASSERT_TRUE(form->OpenFile(Path("locked.hom")));
    auto *notice = form->findChild<QLabel *>("ReadOnlyNotice");
    ASSERT_NE(notice, nullptr);
    EXPECT_FALSE(notice->isHidden());
    EXPECT_TRUE(notice->text().contains("read-only"));
    EXPECT_TRUE(dialogs.Shown().isEmpty()); // no box
    dialogs.QueueFileName(Path("copy.hom"));
    // Save on the read-only file asks for a new name; the queued one answers, and the copy is
    // written.
    ASSERT_TRUE(form->Save());
    EXPECT_EQ(dialogs.Texts(TKind::SaveFile).size(), 1);
    EXPECT_TRUE(QFileInfo::exists(Path("copy.hom")));
    // Once saved to a writable copy, the notice is hidden again.
    EXPECT_TRUE(notice->isHidden());
}

TEST(AboutBox, ShowsProductVersionAndNotice)
{
    // Built alone, with no main window or fixture.
    TAboutBox box;
    EXPECT_EQ(box.windowTitle(), "A propos...");
    EXPECT_EQ(box.findChild<QLabel *>("ProductName")->text(), "Zandavo");
    EXPECT_EQ(box.findChild<QLabel *>("Version")->text(),
              "Version " + QString::fromLatin1(Version()));
    EXPECT_FALSE(box.findChild<QLabel *>("LegalNotice")->text().isEmpty());
    auto *buttons = box.findChild<QDialogButtonBox *>();
    ASSERT_EQ(buttons->buttons().size(), 1);
    EXPECT_EQ(buttons->buttons()[0]->text(), "Ok");
}

TEST_F(MainFormTest, ResetPanelSizesAsksThenStoresTheDesignedSizes)
{
    ASSERT_TRUE(form->NewFile());
    auto *splitter = form->findChild<QSplitter *>("Splitter");
    // Sizes unlike the designed ones, so a reset is visible.
    splitter->setSizes({300, 400});
    dialogs.QueueAnswer(TAnswer::Cancel);
    EXPECT_FALSE(form->ResetPanelSizes());
    // Cancel leaves the panels as they were.
    EXPECT_EQ(splitter->sizes().front(), 300);
    dialogs.QueueAnswer(TAnswer::Ok);
    ASSERT_TRUE(form->ResetPanelSizes());
    EXPECT_EQ(dialogs.Texts(TKind::OkCancel).back(), "Do you want to reset the panel size ?");
    EXPECT_EQ(splitter->sizes().front(), 196);
    // 196 and "320" are the values this test pins; the width is written to the settings store at
    // once, before any shut-down.
    EXPECT_EQ(store->ReadString("Window/StringGridPoints_Width", ""), "320");
}

} // namespace
} // namespace zandavo::test
