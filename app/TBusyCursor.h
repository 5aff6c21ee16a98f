#pragma once

#include <QCursor>
#include <QGuiApplication>

namespace zandavo {

// The hourglass for the lifetime of the object; nested ones restore the cursor at the last exit.
class TBusyCursor
{
public:
    TBusyCursor() : m_shown(!s_quiet)
    {
        if (m_shown)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~TBusyCursor()
    {
        if (m_shown)
            QGuiApplication::restoreOverrideCursor();
    }
    TBusyCursor(const TBusyCursor &) = delete;
    TBusyCursor &operator=(const TBusyCursor &) = delete;

    // No hourglass while one lives. For the start-up's first element: it shows right after the
    // window's first paint and mostly within a fraction of a second, where an hourglass only
    // flickers, and loading the cursor theme for it delayed that element as much as building a
    // tab of an editor. Later commands keep their hourglass.
    class TQuiet
    {
    public:
        TQuiet() : m_was(s_quiet) { s_quiet = true; }
        ~TQuiet() { s_quiet = m_was; }
        TQuiet(const TQuiet &) = delete;
        TQuiet &operator=(const TQuiet &) = delete;

    private:
        bool m_was;
    };

private:
    inline static bool s_quiet = false;
    bool m_shown;
};

} // namespace zandavo
