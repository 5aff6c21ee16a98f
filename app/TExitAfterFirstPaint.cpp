#include "TExitAfterFirstPaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

namespace zandavo {

bool TExitAfterFirstPaint::Requested()
{
    return qEnvironmentVariableIntValue("ZANDAVO_EXIT_AFTER_FIRST_PAINT") == 1;
}

TExitAfterFirstPaint::TExitAfterFirstPaint(QObject *window) : QObject(window)
{
    window->installEventFilter(this);
}

bool TExitAfterFirstPaint::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_done && event->type() == QEvent::Paint) {
        m_done = true;
        // Queued, so the paint that was asked for still completes.
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace zandavo
