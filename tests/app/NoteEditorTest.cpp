#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

#include "HomoDossier.h"
#include "SurveyEditorFixture.h"
#include "TElementEditorFactory.h"
#include "dialogs/TScriptedDialogs.h"
#include "dossier/TFormNote.h"

namespace zandavo::test {
namespace {

class NoteEditorTest : public testing::Test
{
protected:
    void TearDown() override { window.reset(); }

    void Open(THomologationElement &element)
    {
        window.reset();
        editor = dynamic_cast<TFormNote *>(
            ShowEditor(element, window, {700, 420}, {nullptr, nullptr, &dialogs}));
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    TScriptedDialogs dialogs;
    std::unique_ptr<QWidget> window;
    TFormNote *editor = nullptr;
};

TEST_F(NoteEditorTest, TabsAndFormatLookalikesSurviveSaveAndReopen)
{
    const std::vector<std::string> lines = {
        "Site visit, day 1", "\tbuoys\t27 checked", "[Photos]", "Element = 3", "",
        "Caf\xE9 ferm\xE9"};
    THomologationDossier dossier;
    THomologationElement *note = dossier.AddElement("Remarks", etNote);
    note->Lines() = lines;
    note->SetModified(false);
    Open(*note);
    EXPECT_FALSE(note->IsModified());
    EXPECT_EQ(editor->LabelNoteName()->text(), "Remarks");
    EXPECT_EQ(editor->MemoNote()->toPlainText().split('\n').at(1), "\tbuoys\t27 checked");
    SaveScreenshot(window.get(), "note.png");

    // Typing one character marks the element modified.
    editor->MemoNote()->setFocus();
    QTest::keyClick(editor->MemoNote(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(editor->MemoNote(), Qt::Key_Tab);
    EXPECT_TRUE(note->IsModified());
    editor->SaveToLines(note->Lines());
    std::vector<std::string> typed = lines;
    typed.back() += '\t';
    EXPECT_EQ(note->Lines(), typed);
    // A character the file cannot hold is refused as typed, with the message naming it.
    QTest::sendKeyEvent(QTest::Click, editor->MemoNote(), Qt::Key_unknown, QStringLiteral("\u0141"),
                        Qt::NoModifier);
    QApplication::processEvents();
    ASSERT_EQ(dialogs.Texts(TScriptedDialogs::TKind::Error).size(), 1);
    EXPECT_TRUE(
        dialogs.Texts(TScriptedDialogs::TKind::Error)[0].contains(QStringLiteral("\u0141")));
    editor->SaveToLines(note->Lines());
    EXPECT_EQ(note->Lines(), typed);

    // Written to a file and read again: the tabs stay; "[Photos]" comes back with the blank the
    // file format gives a line that would read as a section header; "Element = 3" stays content.
    THomologationDossier reread;
    reread.ReadText(dossier.WriteText());
    ASSERT_EQ(reread.Count(), 1);
    THomologationElement &back = reread.Element(0);
    EXPECT_EQ(back.Kind(), etNote);
    std::vector<std::string> expected = typed;
    expected[2] = "[Photos] ";
    expected.push_back(""); // the blank line that ends a section reads as a last line
    EXPECT_EQ(back.Lines(), expected);
    Open(back);
    EXPECT_FALSE(back.IsModified());
    EXPECT_EQ(editor->TextLines().at(3), "Element = 3");
}

} // namespace
} // namespace zandavo::test
