#pragma once

#include <QObject>

namespace zandavo {

// Ends the program once the watched window has painted for the first time. Used by start-up
// measurements and install checks (environment variable ZANDAVO_EXIT_AFTER_FIRST_PAINT=1).
class TExitAfterFirstPaint : public QObject
{
public:
    static bool Requested();
    // Watches `window` (not owned) and quits the application after its first paint.
    explicit TExitAfterFirstPaint(QObject *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_done = false;
};

} // namespace zandavo
