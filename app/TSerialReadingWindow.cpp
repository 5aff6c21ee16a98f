#include "TSerialReadingWindow.h"

#include "IniHomologation.h"
#include "TFormElement.h"
#include "TFormSerialReading.h"
#include "dialogs/TDialogs.h"

namespace zandavo {

TSerialReadingWindow::TSerialReadingWindow(QWidget *mainWindow, TIniHomologation &ini,
                                           QSettings &places, TDialogs &dialogs,
                                           std::function<TFormElement *()> shownEditor)
    : m_mainWindow(mainWindow), m_ini(ini), m_places(places), m_dialogs(dialogs),
      m_shownEditor(std::move(shownEditor))
{
}

TSerialReadingWindow::~TSerialReadingWindow()
{
    delete m_window.data();
}

TSerialReadingPrompts TSerialReadingWindow::PromptsFrom(TDialogs &dialogs, QWidget *parent)
{
    TSerialReadingPrompts prompts = TSerialReadingPrompts::Standard(parent);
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
        QObject::connect(m_window, &TFormSerialReading::ReadingReceived, m_window,
                         [this](const TTheoReading &r) {
                             if (TFormElement *editor = m_shownEditor())
                                 editor->ReceiveReading(r.pointNumber, r.verticalMode,
                                                        r.horizontalAngle, r.verticalAngle,
                                                        r.slopeDistance, r.horizontalDistance);
                         });
    }
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
    return m_window;
}

} // namespace zandavo
