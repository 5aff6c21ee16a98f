/*
 * Checks that the main window's menus, tool bars, element pop-up and keys come from the command
 * table as expected. Menus are flattened into indented caption lines by Outline and compared as
 * whole texts. Tool bars are compared by the object names of their entries. Each command row must
 * be unique, must make an action that is placed somewhere and must have a run function. Enabled
 * rules are checked against hand-built window states, and a window whose menus are filled on first
 * opening is compared with the fixture's window.
 */
#include "MainFormFixture.h"
#include "TCommandTable.h"
#include "TMainCommands.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <set>
#include <string>

using namespace zandavo;
using namespace zandavo::test;

namespace {

// A menu as lines: "caption" per entry, "|" per separator, a sub-menu's entries indented below it.
void Outline(const QList<QAction *> &actions, const QString &indent, QStringList &lines)
{
    // Each action adds one line at the current indent, and a sub-menu's entries follow it two
    // spaces deeper. Menus whose object name starts with "MenuRecent" are not walked, so only
    // their caption appears and their changing entries never enter the comparison.
    for (const QAction *action : actions) {
        lines << indent + (action->isSeparator() ? QStringLiteral("|") : action->text());
        if (action->menu() && !action->menu()->objectName().startsWith("MenuRecent"))
            Outline(action->menu()->actions(), indent + "  ", lines);
    }
}

// Starts the recursion at no indent, so top-level menu titles such as "&File" have no leading
// spaces.
QStringList Outline(const QList<QAction *> &actions)
{
    QStringList lines;
    Outline(actions, QString(), lines);
    return lines;
}

// A button-backed entry such as the mail or print menu button is listed by the tool button's own
// name, e.g. "ButtonMail". Plain actions, and buttons without a name, fall back to the action's
// name, e.g. "ActionUndo".
QStringList ToolBarEntries(const QToolBar *bar)
{
    QStringList entries;
    for (QAction *action : bar->actions()) {
        const auto *button = qobject_cast<QToolButton *>(bar->widgetForAction(action));
        entries << (button && !button->objectName().isEmpty() ? button->objectName()
                                                              : action->objectName());
    }
    return entries;
}

// Joining with newlines makes a failed EXPECT_EQ print both outlines line by line, so the first
// differing entry is easy to find.
std::string Text(const QStringList &lines) { return lines.join('\n').toStdString(); }

// These lines are indented relative to the New element entry. The menu bar pushes them two spaces
// deeper, while the pop-up keeps this depth but renames the sub-menu titles.
const QStringList kNewElementMenu = {
    "  &Waterski",
    "    Waterski &homologation dossier",
    "    &Official List",
    "    |",
    "    Waterski &slalom course",
    "    &8 buoys waterski slalom course",
    "    Waterski &trick course",
    "    Waterski &jump course",
    "    Ski &flying course",
    "    |",
    "    &Video jump buoys",
    "  &Disabled",
    "    Disabled homologation dossier",
    "    &Official List",
    "    |",
    "    &Disabled slalom course",
    "    8 buoys disabled slalom course",
    "    &Audio slalom course",
    "    Disabled jump course",
    "    |",
    "    &Video jump buoys",
    "  &Cableski",
    "    Cableski homologation dossier",
    "    &Official List",
    "    |",
    "    &Cableski course",
    "    &4 buoys cableski course",
    "    &Video jump buoys",
    "  &Barefoot",
    "    &Official List",
    "    |",
    "    &Barefoot jump course",
    "    Barefoot video jump buoys",
    "  |",
    "  &Note",
};

} // namespace

// The whole menu bar, tool bars and pop-ups as the window shows them, built from the table.
TEST_F(MainFormTest, CommandTableBuildsTheMenusToolBarsAndPopUps)
{
    QStringList expected = {
        "&File",
        "  S&tart assistant...",
        "  |",
        "  &New file assistant...",
        "  New &empty file...",
        "  &Open...",
        "  Open recent file",
        "  |",
        "  &Close",
        "  &Save",
        "  Save &as...",
        "  |",
        "  &Mail this file to",
        "    &Mail to ...",
        "    |",
        "    Mail to &IWWF ...",
        "    Mail to &E&&A ...",
        "    Mail to IWWF &and E&&A ...",
        "  |",
        "  Print",
        "    Print &element...",
        "    Print s&ketch...",
        "    &Print file...",
        "    |",
        "    Print element to PDF...",
        "    Print sketch to PDF...",
        "    Print file to PDF...",
        "    |",
        "    Printer config&uration...",
        "  Printer config&uration...",
        "  |",
        "  &Quit",
        "&Edit",
        "  &Undo",
        "  &Redo",
        "  |",
        "  &Cut",
        "  C&opy",
        "  &Paste",
        "E&lement",
        "  &Rename element",
        "  |",
        "  &New element",
    };
    // The extra two spaces put the entries under "  &New element": for example "  &Waterski"
    // becomes "    &Waterski" and its courses move to six spaces.
    for (const QString &line : kNewElementMenu)
        expected << "  " + line;
    expected << QStringList{
        "  |",
        "  Dupli&cate element...",
        "  Copy element",
        "  Paste element",
        "  |",
        "  &Import readings...",
        "  |",
        "  Print &element...",
        "  Print element to PDF...",
        "  |",
        "  &Delete element...",
        "&Display",
        "  &Sketch",
        "  |",
        "  Stations",
        "  Rs232c",
        "  |",
        "  Zoom in",
        "  Zoom out",
        "  Zoom 100%",
        "  |",
        "  Reset window panel sizes...",
        "&Help",
        "  Check for update...",
        "  &Language",
        "    System default",
        "    |",
        "    English",
        "  |",
        "  &User guide",
        "  |",
        "  &About...",
    };
    const QStringList menus = Outline(form->menuBar()->actions());
    EXPECT_EQ(Text(menus), Text(expected));

    // The pop-up: other sub-menu titles, no 4 buoys cableski course, printing without a dialog.
    QStringList popup = {"&Rename element", "|", "New element"};
    // Only lines with less than four spaces of indent and not "  &Note" are rewritten. "
    // &Waterski" becomes "  Classic" and "  &Disabled" becomes "  Disabled", while "  |" passes
    // through unchanged because it holds neither text. Lines containing "&4 buoys" are skipped
    // before this rewrite.
    for (QString line : kNewElementMenu) {
        if (line.contains("&4 buoys"))
            continue;
        // The sub-menus' own titles, without access keys.
        if (!line.startsWith("    ") && line != "  &Note")
            line.replace("&Waterski", "Classic").remove('&');
        popup << line;
    }
    popup << QStringList{"|",
                         "Dupli&cate element...",
                         "Copy element",
                         "Paste element",
                         "|",
                         "Print &element",
                         "Print s&ketch...",
                         "|",
                         "Print element to PDF...",
                         "Print sketch to PDF...",
                         "|",
                         "&Delete element..."};
    // findChild returns null if no menu has this name, and the test would then crash here instead
    // of failing cleanly.
    const QStringList popupMenu = Outline(form->findChild<QMenu *>("PopupMenuElements")->actions());
    EXPECT_EQ(Text(popupMenu), Text(popup));

    const std::pair<const char *, QStringList> bars[] = {
        {"ToolBarStandard",
         {"ActionNewDossier", "ActionOpenDossier", "ActionSaveDossier", "ButtonMail",
          "ButtonPrint"}},
        {"ToolBarEdit", {"ActionUndo", "ActionRedo", "ActionCut", "ActionCopy", "ActionPaste"}},
        {"ToolBarDossier", {"ButtonNewElement", "ActionDeleteElement"}},
        {"ToolBarDisplay",
         {"ActionZoomIn", "ActionZoomOut", "ActionDisplaySketch", "ActionCalcBestStations",
          "ActionSerialReading"}},
    };
    // ASSERT_NE ends the test at the first missing bar, which keeps ToolBarEntries from reading a
    // null pointer.
    for (const auto &[name, entries] : bars) {
        const auto *bar = form->findChild<QToolBar *>(name);
        ASSERT_NE(bar, nullptr) << name;
        EXPECT_EQ(Text(ToolBarEntries(bar)), Text(entries)) << name;
    }
}

// Every command row makes one action that some menu, tool bar or key reaches.
TEST_F(MainFormTest, EveryCommandRowIsAnActionInAPlace)
{
    std::set<std::string> names;
    for (const TCommandRow &row : MainCommands()) {
        // The name is recorded before the type check, so separators and sub-menu rows are also
        // caught if their name repeats.
        EXPECT_TRUE(names.insert(row.name).second) << "twice: " << row.name;
        if (row.type != TRowType::Command)
            continue;
        QAction *action = Action(row.name);
        ASSERT_NE(action, nullptr) << row.name;
        // An action with no associated objects was added to no menu, tool bar or widget, so no
        // user could reach it.
        EXPECT_FALSE(action->associatedObjects().isEmpty()) << "placed nowhere: " << row.name;
        EXPECT_NE(row.run, nullptr) << row.name;
    }
    // The order matters: Ctrl+Y comes first, so it is the one shortcut() returns and menus
    // display.
    EXPECT_EQ(Action("ActionRedo")->shortcuts(),
              QList<QKeySequence>({QKeySequence("Ctrl+Y"), QKeySequence("Ctrl+Shift+Z")}));
    EXPECT_EQ(Action("ActionPrintFile")->shortcut(), QKeySequence("Ctrl+P"));
    EXPECT_EQ(Action("ActionCalcBestStations")->toolTip(), "Display best stations");
    EXPECT_EQ(Action("ActionCalcBestStations")->statusTip(),
              "Determine and display the best stations when the inscribe circle is more than "
              "10cm.");
    // With a widget-scoped shortcut, the delete key acts only where the action is added, here the
    // element list.
    EXPECT_EQ(Action("ActionDeleteElement")->shortcutContext(), Qt::WidgetShortcut);
    EXPECT_TRUE(form->ElementList()->actions().contains(Action("ActionDeleteElement")));
    EXPECT_FALSE(Action("ActionQuit")->shortcuts().isEmpty());
}

TEST(CommandTable, EnabledRulesReadTheWindowState)
{
    // One row is reused across cases; only its enabled rule and element kind are changed before
    // each call.
    TCommandRow row;
    TWindowState open;
    open.fileOpen = true;
    TWindowState focused = open;
    // Both flags are needed for the ListCondition rule: the "nothing focused" case has neither set
    // and is disabled.
    focused.elementFocused = focused.listCondition = true;
    struct Case {
        const char *situation;
        TEnabledWhen rule;
        TElementType kind;
        TWindowState state;
        bool enabled;
    };
    TWindowState copyable = focused;
    copyable.copyable = true;
    TWindowState sketchless = focused;
    sketchless.editorShown = true;
    TWindowState sketch = sketchless;
    sketch.hasSketch = true;
    TWindowState clipboardClosed;
    // No file is open here, so clipboard elements alone are not enough: the case expects the
    // command to be disabled.
    clipboardClosed.clipboardHoldsElements = true;
    TWindowState clipboardOpen = open;
    clipboardOpen.clipboardHoldsElements = true;
    TWindowState officials = open;
    // The "officials" cases show that holding etOfficials turns off offering another etOfficials,
    // but not offering etBarefootOfficials.
    officials.kinds.set(etOfficials);
    const Case cases[] = {
        {"always", TEnabledWhen::Always, etUnknown, {}, true},
        {"no file", TEnabledWhen::FileOpen, etUnknown, {}, false},
        {"a file", TEnabledWhen::FileOpen, etUnknown, open, true},
        {"nothing focused", TEnabledWhen::ListCondition, etUnknown, open, false},
        {"focused", TEnabledWhen::ListCondition, etUnknown, focused, true},
        {"focused, not copyable", TEnabledWhen::Copyable, etUnknown, focused, false},
        {"focused, copyable", TEnabledWhen::Copyable, etUnknown, copyable, true},
        {"editor without sketch", TEnabledWhen::Sketch, etUnknown, sketchless, false},
        {"editor with sketch", TEnabledWhen::Sketch, etUnknown, sketch, true},
        {"elements, no file", TEnabledWhen::ClipboardHoldsElements, etUnknown, clipboardClosed,
         false},
        {"elements, a file", TEnabledWhen::ClipboardHoldsElements, etUnknown, clipboardOpen, true},
        {"new note, no file", TEnabledWhen::NewKindOffered, etNote, {}, false},
        {"new officials beside one", TEnabledWhen::NewKindOffered, etOfficials, officials, false},
        {"new barefoot officials", TEnabledWhen::NewKindOffered, etBarefootOfficials, officials,
         true},
    };
    for (const Case &c : cases) {
        row.enabled = c.rule;
        row.kind = c.kind;
        EXPECT_EQ(TCommandTable::IsEnabled(row, c.state), c.enabled) << c.situation;
    }
}

// At a start-up the menus get their entries when one is first opened (after the first element):
// the keys of commands that are only in menus work before, and the entries then made are those
// of a window that had them at once (the fixture's window, shown without a start-up).
TEST_F(MainFormTest, MenusMadeWhenFirstOpenedMatchAndTheirKeysWorkBefore)
{
    // A second window is built on the same settings. Unlike the fixture's window, it goes through
    // SetCommandLine with empty arguments, so its menus are still unfilled.
    TMainForm late(*ini, store->Settings(), &dialogs);
    late.SetCommandLine({});
    late.show();
    late.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&late));
    QMenu *file = late.menuBar()->actions().constFirst()->menu();
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->title(), "&File");
    // Only the menu title exists at this point; its entries have not been created yet.
    EXPECT_TRUE(file->actions().isEmpty());
    // Ctrl+Q must close the window even though the Quit action is not yet in any menu, so the key
    // has to be bound elsewhere.
    QTest::keyClick(&late, Qt::Key_Q, Qt::ControlModifier); // Quit, in the File menu only
    EXPECT_TRUE(QTest::qWaitFor([&] { return !late.isVisible(); }));
    // Using the key did not fill the menu; only opening it does.
    EXPECT_TRUE(file->actions().isEmpty());

    // Opening and closing the File menu at the origin fills the menus, so the whole menu bar can
    // then be compared with the fixture window's.
    file->popup(QPoint());
    file->close();
    EXPECT_EQ(Text(Outline(late.menuBar()->actions())), Text(Outline(form->menuBar()->actions())));
    const auto menuOf = [](const QMainWindow &window, const char *name) {
        return Outline(window.findChild<QMenu *>(name)->actions());
    };
    EXPECT_EQ(Text(menuOf(late, "PopupMenuElements")), Text(menuOf(*form, "PopupMenuElements")));
    // The drop-down menus of the Print and New element tool buttons must match as well, not just
    // the menu bar and pop-up.
    for (const char *name : {"ButtonPrint", "ButtonNewElement"}) {
        const auto buttonMenu = [&](const QMainWindow &window) {
            return Outline(window.findChild<QToolButton *>(name)->menu()->actions());
        };
        EXPECT_EQ(Text(buttonMenu(late)), Text(buttonMenu(*form))) << name;
    }
}
