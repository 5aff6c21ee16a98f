#pragma once

#include "TFormSerialReading.h"

#include <QPointer>

#include <deque>
#include <functional>

class QSettings;
class QWidget;

namespace zandavo {

class TDialogs;
class TFormElement;
class TIniHomologation;

// The main window's serial reading window: created on first use and shown in front of the main
// window, else brought to the front; closing it destroys it. Each reading goes to the editor shown
// at that moment (editors that take no readings ignore it), as one undo step of its own.
class TSerialReadingWindow
{
public:
    // Runs the delivery of one reading as an undo step.
    using TAsStep = std::function<void(const std::function<void()> &deliver)>;

    TSerialReadingWindow(QWidget *mainWindow, TIniHomologation &ini, QSettings &places,
                         TDialogs &dialogs, std::function<TFormElement *()> shownEditor,
                         TAsStep asStep = {});
    // An open window goes with it (its port closed), before the main window's parts go.
    ~TSerialReadingWindow();

    TFormSerialReading *Show();
    // The window's messages, questions and file names through the program's dialogs; the desktop
    // services are the system's.
    static TSerialReadingPrompts PromptsFrom(TDialogs &dialogs, QWidget *parent);
    // The open window, or null.
    TFormSerialReading *Window() const { return m_window; }

private:
    void Deliver(const TTheoReading &reading);
    void Place(const TTheoReading &reading);

    QWidget *m_mainWindow;
    TIniHomologation &m_ini;
    QSettings &m_places;
    TDialogs &m_dialogs;
    std::function<TFormElement *()> m_shownEditor;
    TAsStep m_asStep;
    // Readings that arrive while one is being placed (its question open) wait their turn.
    std::deque<TTheoReading> m_waiting;
    bool m_delivering = false;
    QPointer<TFormSerialReading> m_window;
};

} // namespace zandavo
