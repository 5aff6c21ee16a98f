#include "TExitAfterFirstPaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

namespace zandavo {

bool TExitAfterFirstPaint::Requested(TWhen *when)
{
    if (qEnvironmentVariableIntValue("ZANDAVO_EXIT_AFTER_FIRST_PAINT") == 1)
        *when = TWhen::FirstPaint;
    else if (qEnvironmentVariableIntValue("ZANDAVO_EXIT_AFTER_START") == 1)
        *when = TWhen::StartDone;
    else
        return false;
    return true;
}

TExitAfterFirstPaint::TExitAfterFirstPaint(QObject *window, TWhen when)
    : QObject(window), m_window(window), m_when(when)
{
    window->installEventFilter(this);
}

bool TExitAfterFirstPaint::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_painted && event->type() == QEvent::Paint) {
        m_painted = true;
        // Queued, so the paint that was asked for completes first. The window queues its put-off
        // start work while it paints, after this call.
        if (m_when == TWhen::FirstPaint)
            QTimer::singleShot(0, this, [this] {
                QCoreApplication::removePostedEvents(m_window, QEvent::MetaCall);
                Exit();
            });
        else
            QTimer::singleShot(0, this, [this] {
                QTimer::singleShot(0, this, &TExitAfterFirstPaint::Exit);
            });
    }
    return QObject::eventFilter(watched, event);
}

void TExitAfterFirstPaint::Exit()
{
    // Leaves every running event loop (a dialog shown by the start work included) without closing
    // the windows first: nothing of the session is stored by a measurement run.
    QCoreApplication::exit(0);
}

} // namespace zandavo
