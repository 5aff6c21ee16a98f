/*
 * Drives the main form from the shared fixture with simulated keys, clicks and pointer moves, then
 * checks focus, the dossier's elements, menu and tool bar texts, status bar hints and the file
 * names handed to the scripted dialogs. The fixture class adds helpers: OpenCourses loads the
 * courses fixture, Click selects a list row the way a user would, and Texts turns action lists
 * into strings so a whole menu compares as one list. Many steps call processEvents after input
 * because the window reacts only when queued events are handled.
 */
#include "MainFormFixture.h"

#include "ProductInfo.h"
#include "TFormDraw.h"
#include "TFormH.h"

#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

// The main window's keyboard and mouse flow: the list keeps the keys after an element is shown, the
// print entries of the menus, the tool bar and the list's pop-up, hints that go with the pointer,
// the PDF name of the open file, and the sketch window.

namespace zandavo::test {
namespace {

using TKind = TScriptedDialogs::TKind;
using TAnswer = TDialogs::TAnswer;

class MainWindowFlowTest : public MainFormTest
{
protected:
    // Copies the fixture file into the test folder under the given name, with "@VERSION@" replaced
    // by the product version, opens it and requires the five elements in a fixed order; the tests
    // index rows by that order, e.g. row 1 is "Slalom 3 stations" and row 2 "Slalom 8 buoys". A
    // failed ASSERT here returns only from this helper, not from the calling test.
    void OpenCourses(const QString &name = QStringLiteral("courses.hom"))
    {
        QFile source(QStringLiteral(ZANDAVO_TEST_FIXTURES "/print/courses.hom"));
        ASSERT_TRUE(source.open(QIODevice::ReadOnly));
        QByteArray bytes = source.readAll();
        bytes.replace("@VERSION@", QByteArray::fromStdString(ProductVersion()));
        WriteFile(name, bytes);
        ASSERT_TRUE(form->OpenFile(Path(name)));
        ASSERT_EQ(ListNames(), QStringList({"About", "Slalom 3 stations", "Slalom 8 buoys", "Jump",
                                            "Cableski"}));
    }
    // Clicks the centre of the row's rectangle in the viewport, so the list takes the same path as
    // a real click, then lets pending events run so the shown element and editor are up to date
    // before the caller checks them.
    void Click(int row)
    {
        TElementListView *list = form->ElementList();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list->visualRect(Item(row)).center());
        QCoreApplication::processEvents();
    }
    // Separators have no text, so each becomes "|"; a menu of two entries split by a separator
    // reads {"A", "|", "B"}.
    static QStringList Texts(const QList<QAction *> &actions)
    {
        QStringList texts;
        for (const QAction *action : actions)
            texts << (action->isSeparator() ? QStringLiteral("|") : action->text());
        return texts;
    }
    // Matches the menu bar entry's exact text, ampersand included, so "&File" matches and "File"
    // does not; returns null when nothing matches, which callers assert against.
    QMenu *MenuBarMenu(const QString &title) const
    {
        for (QAction *action : form->menuBar()->actions()) {
            if (action->text() == title)
                return action->menu();
        }
        return nullptr;
    }
};

// Row 2 is "Slalom 8 buoys", shown in a TFormH editor while the focus stays on the list, so that
// F2, Del and the arrows reach the list.
TEST_F(MainWindowFlowTest, ClickedSurveyElementLeavesTheKeysToTheList)
{
    OpenCourses();
    Click(2);
    ASSERT_EQ(form->ShownElement(), &Dossier().Element(2));
    ASSERT_NE(qobject_cast<TFormH *>(form->ShownEditor()), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), form->ElementList());

    // F2 renames the clicked element in place.
    QTest::keyClick(form->ElementList(), Qt::Key_F2);
    // While renaming, the focus moves to the in-place editor, so it must differ from the list.
    QWidget *edit = QApplication::focusWidget();
    ASSERT_NE(edit, form->ElementList());
    QTest::keyClicks(edit, "Slalom 8");
    QTest::keyClick(edit, Qt::Key_Return);
    QCoreApplication::processEvents(); // the edit is committed when the events are next handled
    EXPECT_EQ(ListNames()[2], "Slalom 8");
    EXPECT_EQ(Dossier().Element(2).Name(), "Slalom 8");

    // Del asks to delete it (Cancel keeps it).
    form->ElementList()->setFocus();
    QTest::keyClick(form->ElementList(), Qt::Key_Delete);
    // The scripted dialogs record the question's text; the count staying at 5 shows the element
    // was kept.
    EXPECT_EQ(dialogs.Texts(TKind::OkCancel),
              QStringList{"Do you want to remove 'Slalom 8' from the dossier ?"});
    EXPECT_EQ(ListNames().size(), 5);

    // The arrows move through the elements (the next one is to the right in the icon view), the
    // keys staying with the list.
    QTest::keyClick(form->ElementList(), Qt::Key_Right);
    // From row 2, the Right key selects and shows row 3, "Jump".
    EXPECT_EQ(form->ShownElement(), &Dossier().Element(3));
    EXPECT_EQ(QApplication::focusWidget(), form->ElementList());
    // Tab moves into the editor.
    QTest::keyClick(form->ElementList(), Qt::Key_Tab);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_TRUE(form->ShownEditor()->isAncestorOf(QApplication::focusWidget()));
    // None of the steps above may have produced an error message.
    EXPECT_TRUE(Errors().isEmpty());
}

TEST_F(MainWindowFlowTest, PrintEntriesOfTheMenusToolBarAndPopUp)
{
    // The expected Print submenu, shared by File > Print and the tool bar button's drop-down; "|"
    // marks separators as Texts writes them.
    const QStringList printMenu = {"Print &element...",        "Print s&ketch...",
                                   "&Print file...",           "|",
                                   "Print element to PDF...",  "Print sketch to PDF...",
                                   "Print file to PDF...",     "|",
                                   "Printer config&uration..."};
    QMenu *file = MenuBarMenu("&File");
    ASSERT_NE(file, nullptr);
    QMenu *print = nullptr;
    for (QAction *action : file->actions()) {
        if (action->text() == "Print")
            print = action->menu();
    }
    ASSERT_NE(print, nullptr);
    EXPECT_EQ(Texts(print->actions()), printMenu);
    const QStringList fileTexts = Texts(file->actions());
    // The configuration entry must come right after the Print submenu in File; with Print at index
    // 7 it must be at 8.
    EXPECT_EQ(fileTexts.indexOf("Printer config&uration..."), fileTexts.indexOf("Print") + 1);

    // The Standard tool bar: New, Open, Save, then the mail and print commands as drop-downs;
    // the mail drop-down is enabled once a file is open.
    auto *standard = form->findChild<QToolBar *>("ToolBarStandard");
    QStringList standardTexts;
    for (QAction *action : standard->actions())
        standardTexts << action->text();
    // Only the first four actions are compared; the print drop-down after them is checked through
    // its button below.
    EXPECT_EQ(standardTexts.mid(0, 4),
              QStringList({"New &empty file...", "&Open...", "&Save", "&Mail this file to"}));
    auto *mail = standard->findChild<QToolButton *>("ButtonMail");
    ASSERT_NE(mail, nullptr);
    EXPECT_EQ(mail->popupMode(), QToolButton::InstantPopup);
    // With no file open the mail button is disabled; opening the courses file enables it.
    EXPECT_FALSE(mail->isEnabled());
    OpenCourses();
    EXPECT_TRUE(mail->isEnabled());

    auto *button = standard->findChild<QToolButton *>("ButtonPrint");
    ASSERT_NE(button, nullptr);
    // The button's own text has no ellipsis, unlike the menu entry "Print &element...".
    EXPECT_EQ(button->text(), "Print &element");
    ASSERT_NE(button->menu(), nullptr);
    EXPECT_EQ(Texts(button->menu()->actions()), printMenu);

    QMenu *element = MenuBarMenu("E&lement");
    ASSERT_NE(element, nullptr);
    const QStringList elementTexts = Texts(element->actions());
    const qsizetype at = elementTexts.indexOf("Print &element...");
    ASSERT_GE(at, 0);
    // The window runs from four entries before the print entry to the separator after its PDF
    // entry, pinning both neighbours and both separators.
    EXPECT_EQ(elementTexts.mid(at - 4, 7),
              QStringList({"Paste element", "|", "&Import readings...", "|", "Print &element...",
                           "Print element to PDF...", "|"}));

    auto *popup = form->findChild<QMenu *>("PopupMenuElements");
    ASSERT_NE(popup, nullptr);
    const QStringList popupTexts = Texts(popup->actions());
    const qsizetype first = popupTexts.indexOf("Print &element");
    ASSERT_GE(first, 0);
    // In the pop-up the element entry has no ellipsis while the sketch entry has one, and deleting
    // stays the last entry.
    EXPECT_EQ(popupTexts.mid(first, 6),
              QStringList({"Print &element", "Print s&ketch...", "|", "Print element to PDF...",
                           "Print sketch to PDF...", "|"}));
    EXPECT_EQ(popupTexts.last(), "&Delete element...");
}

TEST_F(MainWindowFlowTest, HintGoesWhenThePointerLeavesItsControl)
{
    ASSERT_TRUE(form->NewFile());
    form->UpdateActions();
    QToolBar *standard = form->findChild<QToolBar *>("ToolBarStandard");
    QWidget *save = standard->widgetForAction(Action("ActionSaveDossier"));
    ASSERT_NE(save, nullptr);
    // Hovering the Save button puts its status tip in the status bar; moving onto the element pane
    // must clear it rather than leave the last hint.
    QTest::mouseMove(save);
    QCoreApplication::processEvents();
    EXPECT_EQ(form->statusBar()->currentMessage(), "Save current homologation file");
    QTest::mouseMove(form->ElementPane());
    QCoreApplication::processEvents();
    EXPECT_EQ(form->statusBar()->currentMessage(), "");

    // The list's own hint goes the same way.
    QTest::mouseMove(form->ElementList()->viewport());
    QCoreApplication::processEvents();
    EXPECT_EQ(form->statusBar()->currentMessage(), "Click to show an element");
    QTest::mouseMove(form->ElementPane());
    QCoreApplication::processEvents();
    EXPECT_EQ(form->statusBar()->currentMessage(), "");
}

TEST_F(MainWindowFlowTest, PdfNameBelongsToTheOpenFile)
{
    OpenCourses();
    Click(0);
    // The name is queued before the print is triggered, so the scripted save dialog returns it.
    dialogs.QueueFileName(Path("chosen.pdf"));
    Action("ActionPrintElementToPdf")->trigger();
    ASSERT_TRUE(Errors().isEmpty()) << Errors().join('\n').toStdString();
    // Within the same file the chosen name comes back.
    Action("ActionPrintFileToPdf")->trigger();
    // The dialog is offered the name picked earlier in this file, not one built from the file's
    // own name.
    EXPECT_EQ(dialogs.Texts(TKind::SaveFile).back(), Path("chosen.pdf"));

    // Closing the file forgets it: the next file's own name is offered, in its folder.
    ASSERT_TRUE(form->CloseFile());
    ASSERT_TRUE(QDir(dir.path()).mkdir("other"));
    OpenCourses("other/site.hom");
    Action("ActionPrintFileToPdf")->trigger();
    // The file opened from "other" gets "site.pdf" in that same folder, from its own name with the
    // .pdf suffix.
    EXPECT_EQ(dialogs.Texts(TKind::SaveFile).back(), Path("other/site.pdf"));
}

TEST_F(MainWindowFlowTest, SketchWindowNamesTheElementSitsBesideOrCentredAndEscCloses)
{
    OpenCourses();
    // Row 1 is "Slalom 3 stations", whose name the sketch window's title ends with.
    Click(1);
    auto *editor = qobject_cast<TFormH *>(form->ShownEditor());
    ASSERT_NE(editor, nullptr);
    Action("ActionDisplaySketch")->trigger();
    // Of returns the sketch window tied to the editor, or null when there is none, which the end
    // of the test uses to see it closed.
    TFormDraw *window = TFormDraw::Of(*editor);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_EQ(window->windowTitle(), "Homologation - Schema - Slalom 3 stations");

    const QRect main = form->frameGeometry();
    const QRect sketch = window->frameGeometry();
    // Beside means the frames do not overlap horizontally; otherwise the centres must be within 2
    // pixels in Manhattan distance, e.g. an offset of (1,1) passes and (2,1) fails.
    const bool beside = sketch.left() > main.right() || sketch.right() < main.left();
    const QPoint offset = sketch.center() - main.center();
    EXPECT_TRUE(beside || offset.manhattanLength() <= 2)
        << "main " << main.x() << "," << main.y() << " " << main.width() << "x" << main.height()
        << "; sketch " << sketch.x() << "," << sketch.y() << " " << sketch.width() << "x"
        << sketch.height();

    QTest::keyClick(window, Qt::Key_Escape);
    QCoreApplication::processEvents();
    // Esc closes the sketch window, so the editor has none left.
    EXPECT_EQ(TFormDraw::Of(*editor), nullptr);
}

} // namespace
} // namespace zandavo::test
