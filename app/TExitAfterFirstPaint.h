#pragma once

#include <QObject>

namespace zandavo {

// Ends the program once the watched window has painted for the first time. Used by start-up
// measurements and install checks:
//   ZANDAVO_EXIT_AFTER_FIRST_PAINT=1  ends right after the first paint; what the window put off
//                                     until then (the start assistant, the file's first element)
//                                     is not done;
//   ZANDAVO_EXIT_AFTER_START=1        ends once that put-off work is done as well.
class TExitAfterFirstPaint : public QObject
{
public:
    enum class TWhen { FirstPaint, StartDone };

    // The moment asked for by the environment, if any.
    static bool Requested(TWhen *when);
    // Watches `window` (not owned) and ends the application's event loop at `when`.
    TExitAfterFirstPaint(QObject *window, TWhen when);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Exit();

    QObject *m_window;
    TWhen m_when;
    bool m_painted = false;
};

} // namespace zandavo
