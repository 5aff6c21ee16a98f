/*
 * Turns a fixed table of command rows into the main window's actions, menus, tool bars and
 * pop-ups, and later enables or disables those actions from a window state. Build first makes an
 * action for each Command row and looks up the action or menu of each Outside row, storing them in
 * m_actions at the row's own index. Fill then places rows by TPlaceId and group, and AddRow
 * creates sub-menus through MakeMenu. Menu entries are deferred through FillLater until FillMenus
 * runs, which happens at the first aboutToShow of any pending menu. UpdateStates has to come after
 * Build, because it reads the action of every Command row.
 */
#include "TCommandTable.h"

#include "TElementIcons.h"
#include "TMainForm.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <cstring>
#include <utility>

namespace zandavo {

namespace {

// An empty text stays empty and is never looked up. Every other text is translated in TMainForm's
// context, so all table strings share that context's translations.
QString Translated(const char *text)
{
    return *text ? QCoreApplication::translate("zandavo::TMainForm", text) : QString();
}

void SetHint(QAction *action, const QString &hint)
{
    if (hint.isEmpty())
        return;
    // The text splits at the first bar: "Open|Opens a file" gives the tool tip "Open" and the
    // status text "Opens a file". Without a bar, both get the whole hint.
    const qsizetype bar = hint.indexOf(QLatin1Char('|'));
    action->setToolTip(bar < 0 ? hint : hint.left(bar));
    action->setStatusTip(bar < 0 ? hint : hint.mid(bar + 1));
}

// A named tool picture (with its theme name) takes precedence; otherwise the row's element kind
// supplies the picture; otherwise the icon is empty.
QIcon RowIcon(const TCommandRow &row)
{
    if (*row.icon)
        return TElementIcons::ToolIcon(QLatin1String(row.icon), QLatin1String(row.theme));
    if (row.kind != etUnknown)
        return TElementIcons::Icon(row.kind);
    return {};
}

} // namespace

// The rows are viewed, not copied, and m_actions holds one null slot per row. The table must
// outlive this object, because the actions' handlers keep references into it.
TCommandTable::TCommandTable(TMainForm &window, std::span<const TCommandRow> rows)
    : m_window(window), m_rows(rows), m_actions(rows.size(), nullptr)
{}

// Depends only on the row and the state. Combined rules need both flags: a Copyable row with
// copyable true but listCondition false is disabled.
bool TCommandTable::IsEnabled(const TCommandRow &row, const TWindowState &state)
{
    switch (row.enabled) {
    case TEnabledWhen::Always:
        return true;
    case TEnabledWhen::FileOpen:
        return state.fileOpen;
    case TEnabledWhen::ElementFocused:
        return state.elementFocused;
    case TEnabledWhen::ListCondition:
        return state.listCondition;
    case TEnabledWhen::Copyable:
        return state.listCondition && state.copyable;
    case TEnabledWhen::ClipboardHoldsElements:
        return state.fileOpen && state.clipboardHoldsElements;
    case TEnabledWhen::EditorShown:
        return state.editorShown;
    case TEnabledWhen::SurveyEditorShown:
        return state.surveyEditorShown;
    case TEnabledWhen::Sketch:
        return state.editorShown && state.hasSketch;
    case TEnabledWhen::BestStations:
        return state.editorShown && state.canCalcBestStations;
    case TEnabledWhen::CanUndo:
        return state.canUndo;
    case TEnabledWhen::CanRedo:
        return state.canRedo;
    case TEnabledWhen::NewKindOffered:
        return state.fileOpen && IsNewOffered(row.kind, state.kinds);
    }
    // A value outside the listed enumerators counts as enabled.
    return true;
}

void TCommandTable::Build(QWidget *elementList, std::function<void()> menusFilled)
{
    m_onMenusFilled = std::move(menusFilled);
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const TCommandRow &row = m_rows[i];
        if (row.type == TRowType::Command) {
            m_actions[i] = MakeAction(row);
            // The shortcut gets widget context and is added to the element list, so it fires only
            // while the list has focus. Such rows are also kept off the window itself below.
            if (row.flags & rfListKey) {
                m_actions[i]->setShortcutContext(Qt::WidgetShortcut);
                elementList->addAction(m_actions[i]);
            }
        } else if (row.type == TRowType::Outside) {
            // Searches first for an action named like the row among the window's direct children,
            // then for a menu of that name anywhere below it. If neither exists the slot stays
            // null, and the row is skipped wherever it is placed.
            m_actions[i] =
                m_window.findChild<QAction *>(QLatin1String(row.name), Qt::FindDirectChildrenOnly);
            if (!m_actions[i]) {
                if (auto *menu = m_window.findChild<QMenu *>(QLatin1String(row.name)))
                    m_actions[i] = menu->menuAction();
            }
        }
        // Its keys work before its menu has entries.
        if (m_actions[i] && !m_actions[i]->shortcuts().isEmpty() && !(row.flags & rfListKey))
            m_window.addAction(m_actions[i]);
    }
    // The menu bar gets its entries now, but its sub-menus are only queued until FillMenus runs.
    Fill(m_window.menuBar(), TPlaceId::MenuBar, false);
    for (const TCommandRow &row : m_rows) {
        if (row.type != TRowType::ToolBar)
            continue;
        // Each ToolBar row becomes a tool bar titled by the row's caption. Its object name is the
        // row's name, it cannot float, and it may only sit at the top.
        QToolBar *bar = m_window.addToolBar(Translated(row.caption));
        bar->setObjectName(QLatin1String(row.name));
        bar->setFloatable(false);
        bar->setAllowedAreas(Qt::TopToolBarArea);
        Fill(bar, row.holds, false);
    }
    // Both pop-ups are created now and filled later. The list pop-up is filled with popup set,
    // which leaves out rfNotInPopup rows and uses each sub-menu's popupCaption.
    m_listPopup = new QMenu(&m_window);
    m_listPopup->setObjectName(QStringLiteral("PopupMenuElements"));
    FillLater(m_listPopup, TPlaceId::ListPopup, true);
    m_listOptions = new QMenu(&m_window);
    FillLater(m_listOptions, TPlaceId::ListOptions, false);
}

void TCommandTable::FillLater(QMenu *menu, TPlaceId place, bool popup)
{
    // Once FillMenus has run, a newly made menu is filled immediately rather than queued.
    if (m_menusFilled) {
        Fill(menu, place, popup);
        return;
    }
    m_pendingMenus.push_back({menu, place, popup});
    // Every pending menu gets this connection, so whichever menu is shown first fills them all.
    // Later signals return early inside FillMenus.
    QObject::connect(menu, &QMenu::aboutToShow, menu, [this] { FillMenus(); });
}

void TCommandTable::FillMenus()
{
    if (m_menusFilled)
        return;
    // The sub-menus made meanwhile get their entries at once.
    m_menusFilled = true;
    // std::exchange empties the pending list before the loop. Sub-menus created while filling take
    // the immediate path in FillLater, because the flag is already set.
    for (const TPendingMenu &pending : std::exchange(m_pendingMenus, {}))
        Fill(pending.menu, pending.holds, pending.popup);
    if (m_onMenusFilled)
        m_onMenusFilled();
}

QAction *TCommandTable::MakeAction(const TCommandRow &row)
{
    // The window is the action's parent and owns it.
    auto *action = new QAction(Translated(row.caption), &m_window);
    action->setObjectName(QLatin1String(row.name));
    SetHint(action, Translated(row.hint));
    // A standard key (Quit) as the desktop names it; where it names none (Windows leaves Quit to
    // Alt+F4), the row's own keys.
    QList<QKeySequence> keys;
    // A standard key is used only when the desktop binds it. If it does not, the row's keys array
    // is used instead, skipping Key_unknown entries, which mark unused slots.
    if (row.standardKey != QKeySequence::UnknownKey)
        keys = QKeySequence::keyBindings(row.standardKey);
    if (keys.isEmpty()) {
        for (const QKeyCombination key : row.keys) {
            if (key.key() != Qt::Key_unknown)
                keys.append(QKeySequence(key));
        }
    }
    action->setShortcuts(keys);
    action->setIcon(RowIcon(row));
    if (row.kind != etUnknown)
        action->setIconVisibleInMenu(true);
    // All checkable rows share one exclusive group, created with the first of them, so checking
    // one command unchecks the rest.
    if (row.flags & rfCheckable) {
        action->setCheckable(true);
        if (!m_exclusive) {
            m_exclusive = new QActionGroup(&m_window);
            m_exclusive->setExclusive(true);
        }
        m_exclusive->addAction(action);
    }
    if (row.flags & rfQuitRole)
        action->setMenuRole(QAction::QuitRole);
    if (row.flags & rfAboutRole)
        action->setMenuRole(QAction::AboutRole);
    if (row.run) {
        // The row is captured by reference into the table. After the row's handler runs,
        // UpdateActions refreshes the enabled states, since the command may have changed them.
        QObject::connect(action, &QAction::triggered, &m_window, [this, &row] {
            row.run(m_window, row);
            m_window.UpdateActions();
        });
    }
    return action;
}

QMenu *TCommandTable::MakeMenu(const TCommandRow &row, bool popup)
{
    // In the pop-up a row's popupCaption wins over its caption, but only when it is non-empty.
    auto *menu = new QMenu(Translated(popup && *row.popupCaption ? row.popupCaption : row.caption),
                           &m_window);
    menu->setObjectName(QLatin1String(row.name));
    // The pop-up's own sub-menus go without pictures, but the kinds' ones.
    if (!popup || row.kind != etUnknown)
        menu->setIcon(RowIcon(row));
    // A new sub-menu is queued like any other menu, unless the menus are already filled.
    FillLater(menu, row.holds, popup);
    return menu;
}

void TCommandTable::Fill(QWidget *target, TPlaceId place, bool popup)
{
    // A menu filled elsewhere (the recent files).
    if (place == TPlaceId::None)
        return;
    // The rows placed here by group, in table order within a group.
    std::vector<std::pair<std::uint8_t, const TCommandRow *>> placed;
    // Rows are collected for every TPlace entry that matches, so a row with two places at the same
    // menu appears twice.
    for (const TCommandRow &row : m_rows) {
        if (popup && (row.flags & rfNotInPopup))
            continue;
        for (const TPlace &p : row.places) {
            if (p.at == place)
                placed.emplace_back(p.group, &row);
        }
    }
    // The sort is stable, so table order survives within each group. Rows A (group 1), B (group 0)
    // and C (group 1) come out as B, then a separator, then A and C.
    std::stable_sort(placed.begin(), placed.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    auto *menu = qobject_cast<QMenu *>(target);
    for (std::size_t i = 0; i < placed.size(); ++i) {
        // Separators go only into menus, and only where the group number changes from the previous
        // row.
        if (menu && i > 0 && placed[i].first != placed[i - 1].first)
            menu->addSeparator();
        AddRow(target, *placed[i].second, popup);
    }
}

void TCommandTable::AddRow(QWidget *target, const TCommandRow &row, bool popup)
{
    // The index comes from pointer arithmetic, so the row has to be an element of m_rows itself,
    // not a copy.
    const std::size_t index = std::size_t(&row - m_rows.data());
    auto *bar = qobject_cast<QToolBar *>(target);
    auto *menuBar = qobject_cast<QMenuBar *>(target);
    // A new QMenu is made each time a sub-menu row is placed, so a row placed both in the menu bar
    // and in the pop-up yields two separate menus.
    if (row.type == TRowType::SubMenu) {
        QMenu *menu = MakeMenu(row, popup);
        if (menuBar) {
            menuBar->addMenu(menu);
        } else if (bar) {
            auto *button = new QToolButton(bar);
            button->setObjectName(QLatin1String(row.buttonName));
            button->setText(Translated(row.buttonCaption));
            button->setToolTip(Translated(row.buttonHint));
            button->setStatusTip(Translated(row.buttonHint));
            button->setIcon(RowIcon(row));
            button->setPopupMode(QToolButton::InstantPopup);
            button->setMenu(menu);
            bar->addWidget(button);
        } else {
            static_cast<QMenu *>(target)->addMenu(menu);
        }
        return;
    }
    QAction *action = m_actions[index];
    // The slot is null for rows that have no action, such as an Outside row that was not found or
    // a ToolBar row.
    if (!action)
        return;
    target->addAction(action);
    if (bar && action->menu()) {
        // A menu made elsewhere (mail) is a drop-down button, enabled with its menu.
        action->setIcon(RowIcon(row));
        if (auto *button = qobject_cast<QToolButton *>(bar->widgetForAction(action))) {
            button->setObjectName(QLatin1String(row.buttonName));
            button->setPopupMode(QToolButton::InstantPopup);
        }
    }
}

// A linear search by name that returns the first row with an action. Sub-menu and tool bar rows
// never match, because their slots are null.
QAction *TCommandTable::Action(const char *name) const
{
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        if (m_actions[i] && std::strcmp(m_rows[i].name, name) == 0)
            return m_actions[i];
    }
    return nullptr;
}

QMenu *TCommandTable::Menu(TPlaceId place) const
{
    return place == TPlaceId::ListPopup     ? m_listPopup
           : place == TPlaceId::ListOptions ? m_listOptions
                                            : nullptr;
}

void TCommandTable::UpdateStates(const TWindowState &state)
{
    // Only Command rows are updated. Outside actions keep whatever state their owner gives them.
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].type == TRowType::Command)
            m_actions[i]->setEnabled(IsEnabled(m_rows[i], state));
    }
}

} // namespace zandavo
