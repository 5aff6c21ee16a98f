#pragma once

#include "ElementType.h"

#include <QKeyCombination>
#include <QKeySequence>

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

class QAction;
class QActionGroup;
class QMenu;
class QWidget;

namespace zandavo {

class TMainForm;

// The menus, tool bars and pop-ups of the main window: where a row of the command table appears.
enum class TPlaceId : std::uint8_t {
    None,
    MenuBar,
    FileMenu,
    PrintMenu,
    EditMenu,
    ElementMenu,
    NewMenu,
    NewClassicMenu,
    NewDisabledMenu,
    NewCableskiMenu,
    NewBarefootMenu,
    DisplayMenu,
    HelpMenu,
    ListPopup,
    ListOptions,
    ToolBars,
    StandardBar,
    EditBar,
    DossierBar,
    DisplayBar,
};

// One place of a row: the menu or tool bar and the group in it. Groups are shown in their order,
// separated in menus; rows of one group in the order of the table.
struct TPlace {
    TPlaceId at = TPlaceId::None;
    std::uint8_t group = 0;
};

// What decides whether a command is enabled.
enum class TEnabledWhen : std::uint8_t {
    Always,
    FileOpen,
    ElementFocused,
    // An element is focused and, with the keyboard in the element list, one is selected.
    ListCondition,
    // The list condition, and the focused element may be copied.
    Copyable,
    ClipboardHoldsElements,
    EditorShown,
    SurveyEditorShown,
    Sketch,
    BestStations,
    CanUndo,
    CanRedo,
    // A file is open and the document offers a new element of the row's kind.
    NewKindOffered,
};

// The state of the window the enabled rules read.
struct TWindowState {
    bool fileOpen = false;
    bool elementFocused = false;
    bool listCondition = false;
    bool copyable = false;
    bool clipboardHoldsElements = false;
    bool editorShown = false;
    bool surveyEditorShown = false;
    bool hasSketch = false;
    bool canCalcBestStations = false;
    bool canUndo = false;
    bool canRedo = false;
    TElementKinds kinds; // the kinds the document holds
};

enum class TRowType : std::uint8_t {
    Command, // an action made from the row
    SubMenu, // a menu holding the rows placed at `holds` (a tool bar button where placed on one)
    ToolBar, // a tool bar holding the rows placed at `holds`
    Outside, // an action or menu made elsewhere, found by its object name
};

enum TRowFlag : std::uint8_t {
    rfNone = 0,
    rfListKey = 1,     // the shortcut acts in the element list only
    rfCheckable = 2,   // one of the exclusive checkable commands
    rfQuitRole = 4,    // the platform's Quit place
    rfAboutRole = 8,   // the platform's About place
    rfNotInPopup = 16, // left out of the element list's pop-up menu
};

// One row of the command table. Captions and hints are translated in the context
// "zandavo::TMainForm"; a hint "Short|Long" gives the tool tip and the status text.
struct TCommandRow {
    TRowType type = TRowType::Command;
    const char *name = "";    // object name, the key of tests and stored tool bar places
    const char *caption = ""; // the menu title for menus, the window title for tool bars
    const char *hint = "";
    std::array<QKeyCombination, 2> keys{};
    QKeySequence::StandardKey standardKey = QKeySequence::UnknownKey;
    const char *icon = ""; // a picture of TElementIcons::ToolIcon, with its desktop theme name
    const char *theme = "";
    TElementType kind = etUnknown; // of a new-element command; its picture for a sub-menu
    TEnabledWhen enabled = TEnabledWhen::Always;
    std::array<TPlace, 4> places{};
    std::uint8_t flags = rfNone;
    TPlaceId holds = TPlaceId::None; // a sub-menu's or tool bar's content
    const char *popupCaption = "";   // a sub-menu's title in the element list's pop-up
    const char *buttonName = "";     // a sub-menu on a tool bar: its button's object name,
    const char *buttonCaption = "";  // text
    const char *buttonHint = "";     // and hint
    void (*run)(TMainForm &window, const TCommandRow &row) = nullptr;
};

// Builds the window's actions, menus and tool bars from the rows and keeps the actions' states.
class TCommandTable
{
public:
    TCommandTable(TMainForm &window, std::span<const TCommandRow> rows);

    // The actions, then the menu bar's menus, the tool bars and the pop-ups; the element list gets
    // the keys that act in it only. The menus' entries are made by FillMenus, at the latest when
    // a menu is about to show: making them all took longer than the tool bars and the list, and
    // they are not seen before the first element. The keys work before: every command with keys
    // is the window's too.
    void Build(QWidget *elementList, std::function<void()> menusFilled);
    // Makes the entries of every menu, once; then calls `menusFilled`.
    void FillMenus();
    // The action of a command row or of an outside row; nullptr for an unknown name.
    QAction *Action(const char *name) const;
    // The pop-up menus the window shows itself (ListPopup, ListOptions).
    QMenu *Menu(TPlaceId place) const;
    void UpdateStates(const TWindowState &state);

    static bool IsEnabled(const TCommandRow &row, const TWindowState &state);

private:
    QAction *MakeAction(const TCommandRow &row);
    QMenu *MakeMenu(const TCommandRow &row, bool popup);
    // Fills the menu now once the menus are filled, else with the others.
    void FillLater(QMenu *menu, TPlaceId place, bool popup);
    // Adds the rows placed at `place` to a menu (separating groups) or to a tool bar.
    void Fill(QWidget *target, TPlaceId place, bool popup);
    void AddRow(QWidget *target, const TCommandRow &row, bool popup);

    TMainForm &m_window;
    std::span<const TCommandRow> m_rows;
    std::vector<QAction *> m_actions; // by row; null for rows without action of their own
    QActionGroup *m_exclusive = nullptr;
    QMenu *m_listPopup = nullptr;
    QMenu *m_listOptions = nullptr;
    // Menus made without their entries yet: the place each holds, and whether in the pop-up.
    struct TPendingMenu {
        QMenu *menu;
        TPlaceId holds;
        bool popup;
    };
    std::vector<TPendingMenu> m_pendingMenus;
    bool m_menusFilled = false;
    std::function<void()> m_onMenusFilled;
};

} // namespace zandavo
