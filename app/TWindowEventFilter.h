#pragma once

#include <QObject>

class QWidget;

namespace zandavo {

class TMainForm;

// The main window's application event filter, for every widget of the window, including the ones
// an editor makes later: it drops the status hint a control gave when the pointer leaves it, hands
// the undo and redo keys to the window's commands, moves Tab from the element list into the shown
// editor, and keeps the mouse wheel off drop-down lists without the focus.
class TWindowEventFilter : public QObject
{
public:
    explicit TWindowEventFilter(TMainForm &window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Gives the keyboard to the shown editor's first control; false when it has none.
    bool FocusIntoEditor();
    // The pointer left a control: the hint it put in the status bar goes.
    void DropHintOf(const QWidget *widget);

    TMainForm &m_window;
};

} // namespace zandavo
