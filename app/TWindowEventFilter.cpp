#include "TWindowEventFilter.h"

#include "TCommandTable.h"
#include "TElementListView.h"
#include "TFormElement.h"
#include "TMainForm.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QStatusBar>
#include <QToolButton>

namespace zandavo {

TWindowEventFilter::TWindowEventFilter(TMainForm &window) : QObject(&window), m_window(window) {}

bool TWindowEventFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Leave)
        DropHintOf(qobject_cast<QWidget *>(watched));
    if (event->type() == QEvent::ShortcutOverride) {
        // Undo and redo keys reach the window's commands, which give a text box its own steps
        // first and then the document's.
        const auto *key = static_cast<QKeyEvent *>(event);
        auto *widget = qobject_cast<QWidget *>(watched);
        if (widget && widget->window() == &m_window
            && (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo)
                || m_window.Commands()
                       .Action("ActionRedo")
                       ->shortcuts()
                       .contains(QKeySequence(key->keyCombination()))))
            return true;
    }
    TElementListView *list = m_window.ElementList();
    if (watched == list && event->type() == QEvent::KeyPress) {
        // Tab goes from the list into the shown editor, whose controls were made after the rest
        // of the window.
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Tab && key->modifiers() == Qt::NoModifier
            && m_window.ShownEditor() && !list->IsEditing() && FocusIntoEditor())
            return true;
    }
    if (event->type() == QEvent::Wheel) {
        // A drop-down list without the focus keeps its value when the wheel turns over it (the
        // user is scrolling the form), and the turn goes no further.
        auto *widget = qobject_cast<QWidget *>(watched);
        QComboBox *combo = qobject_cast<QComboBox *>(widget);
        if (!combo && widget)
            combo = qobject_cast<QComboBox *>(widget->parentWidget());
        if (combo && combo->window() == &m_window) {
            QWidget *focus = QApplication::focusWidget();
            if (focus != combo && !combo->isAncestorOf(focus))
                return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

bool TWindowEventFilter::FocusIntoEditor()
{
    TFormElement *editor = m_window.ShownEditor();
    for (QWidget *w = editor->nextInFocusChain(); w && w != editor; w = w->nextInFocusChain()) {
        if (editor->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isVisible()
            && w->isEnabled()) {
            w->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return false;
}

void TWindowEventFilter::DropHintOf(const QWidget *widget)
{
    if (!widget || widget->window() != &m_window)
        return;
    QString hint = widget->statusTip();
    if (const auto *button = qobject_cast<const QToolButton *>(widget);
        hint.isEmpty() && button && button->defaultAction())
        hint = button->defaultAction()->statusTip();
    // Only the hint this control gave: a message shown since then stays.
    QStatusBar *bar = m_window.statusBar();
    if (!hint.isEmpty() && bar->currentMessage() == hint)
        bar->clearMessage();
}

} // namespace zandavo
