#pragma once

#include <QCursor>
#include <QGuiApplication>

namespace zandavo {

// The hourglass for the lifetime of the object; nested ones restore the cursor at the last exit.
class TBusyCursor
{
public:
    TBusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TBusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    TBusyCursor(const TBusyCursor &) = delete;
    TBusyCursor &operator=(const TBusyCursor &) = delete;
};

} // namespace zandavo
