/*
 * Owns the serial reading form for the main window. Show creates the form on first use, wiring its
 * needs to the editor shown at the time and its received readings to Deliver. Deliver queues
 * readings and places each one into the shown editor, wrapped by the asStep callback when there is
 * one. It then tells the form where the reading went. The QPointer lets the form be closed and
 * destroyed while this object lives on.
 */
#include "TSerialReadingWindow.h"

#include "IniHomologation.h"
#include "TFormElement.h"
#include "TFormSerialReading.h"
#include "dialogs/TDialogs.h"

#include <memory>

namespace zandavo {

TSerialReadingWindow::TSerialReadingWindow(QWidget *mainWindow, TIniHomologation &ini,
                                           QSettings &places, TDialogs &dialogs,
                                           std::function<TFormElement *()> shownEditor,
                                           TAsStep asStep)
    : m_mainWindow(mainWindow), m_ini(ini), m_places(places), m_dialogs(dialogs),
      m_shownEditor(std::move(shownEditor)), m_asStep(std::move(asStep))
{}

// data() is null once the form is gone, and deleting null does nothing.
TSerialReadingWindow::~TSerialReadingWindow() { delete m_window.data(); }

TSerialReadingPrompts TSerialReadingWindow::PromptsFrom(TDialogs &dialogs, QWidget *parent)
{
    TSerialReadingPrompts prompts = TSerialReadingPrompts::Standard(parent);
    // Each lambda captures dialogs by reference, so dialogs must outlive the prompts.
    prompts.showError = [&dialogs](const QString &message) { dialogs.ShowError(message); };
    prompts.showInformation = [&dialogs](const QString &message) {
        dialogs.ShowInformation(message);
    };
    prompts.askOkCancel = [&dialogs](const QString &question) {
        return dialogs.AskOkCancel(question);
    };
    prompts.askSaveFileName = [&dialogs](const QString &title, const QString &filter) {
        return dialogs.AskSaveFileName({title, filter, QStringLiteral("txt"), QString()});
    };
    return prompts;
}

void TSerialReadingWindow::Deliver(const TTheoReading &reading)
{
    m_waiting.push_back(reading);
    // A reading that arrives during a placement, for example while a question is open, only joins
    // the queue; the outer call places it next, in arrival order.
    if (m_delivering)
        return;
    m_delivering = true;
    // The deleter clears the flag on every way out, including a throw from Place. Readings still
    // queued then wait for the next Deliver.
    const std::unique_ptr<bool, void (*)(bool *)> done(&m_delivering,
                                                       [](bool *flag) { *flag = false; });
    while (!m_waiting.empty()) {
        // The reading is copied before pop_front destroys the front element.
        const TTheoReading next = m_waiting.front();
        m_waiting.pop_front();
        Place(next);
    }
}

void TSerialReadingWindow::Place(const TTheoReading &r)
{
    QString where;
    const auto deliver = [&] {
        if (TFormElement *editor = m_shownEditor()) {
            where = editor->ReceiveReading(r.pointNumber, r.verticalMode, r.horizontalAngle,
                                           r.verticalAngle, r.slopeDistance, r.horizontalDistance);
            // A non-empty where means the editor took the reading; only then, and only if the form
            // asks, does the editor move to its next row.
            if (!where.isEmpty() && m_window && m_window->MovesToNextRow())
                editor->MoveToNextReadingRow();
        }
    };
    if (m_asStep)
        m_asStep(deliver);
    else
        deliver();
    // The question before replacing a reading may have let the user close the window.
    if (m_window)
        m_window->ShowPlacedReading(r, where);
}

TFormSerialReading *TSerialReadingWindow::Show()
{
    if (!m_window) {
        // Profiles the user adds or edits live in the per-user data folder and win over the
        // shipped ones of the same name.
        const std::string userFolder = m_ini.UserDataFolder();
        TTheodoliteFiles files(
            QString::fromStdString(m_ini.ShippedDataFolders().Find("Theodolites")),
            userFolder.empty() ? QString() : QString::fromStdString(userFolder + "Theodolites"));
        m_window = new TFormSerialReading(std::move(files), m_places,
                                          PromptsFrom(m_dialogs, m_mainWindow), m_mainWindow);
        // The needs are asked each time, so they follow whichever editor is shown; with none, they
        // are the defaults.
        m_window->Driver().SetNeeds([this] {
            const TFormElement *editor = m_shownEditor();
            return editor ? editor->ReadingNeeds() : TTheoNeeds();
        });
        // The form is the context, so this connection ends with the form.
        QObject::connect(m_window, &TFormSerialReading::ReadingReceived, m_window,
                         [this](const TTheoReading &r) { Deliver(r); });
    }
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
    return m_window;
}

} // namespace zandavo
