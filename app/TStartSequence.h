#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace zandavo {

class TMainForm;

// The main window's start-up once it is shown: the unsaved changes a program that ended without
// closing its document left are offered first, then the command line decides what opens (a file
// it names, or the newest recent file with the switch "-1"; else the start assistant). What shows
// an element editor or the start assistant waits for the window's first paint, so that the window
// appears without waiting for them.
class TStartSequence
{
public:
    explicit TStartSequence(TMainForm &window);

    // The command line: file names and the switch "-1" (also "/1" on Windows). It is acted on
    // once the window is shown.
    void SetCommandLine(const QStringList &arguments);
    // How a file named on the command line opens when a recovered document holds the window.
    void SetOpenElsewhere(std::function<void(const QString &)> open)
    {
        m_openElsewhere = std::move(open);
    }
    // The window's show and paint events.
    void WindowShown();
    void WindowPainted();
    // Acts on the command line now.
    void Run();
    // Whether the command line is being acted on before the window's first paint.
    bool StartingUp() const { return m_startingUp; }
    // Runs `show` once the window has painted (only while starting up).
    void AfterFirstPaint(std::function<void()> show) { m_afterFirstPaint = std::move(show); }

    // The file the command line asks for, or empty: the last argument that is not a switch, else
    // the newest recent file when "-1" is given; a name that is no existing file is dropped.
    static QString FileToOpen(const QStringList &arguments, const QStringList &recentFiles);

private:
    TMainForm &m_window;
    QStringList m_commandLine;
    std::function<void(const QString &)> m_openElsewhere;
    bool m_pending = false;
    bool m_startingUp = false;
    std::function<void()> m_afterFirstPaint;
};

} // namespace zandavo
