/*
 * Builds the main window's assistant, update-check and mail actions and runs them. Each action
 * comes from MakeAction, which parents it to the main window and asks the window to refresh its
 * commands after every trigger. The four mail actions share MailFile and differ only in the
 * recipients they pass. The start assistant is made on first use and held in a QPointer, because
 * it deletes itself when closed. m_keepStartOpen is true only while the new-file assistant creates
 * its document, so an OpenFlowStarting call in that span leaves the start assistant up. The update
 * dialog is destroyed before the main window is asked to close, and the installer starts only if
 * it did close.
 */
#include "TAssistantCommands.h"

#include "HomoDossier.h"
#include "IniHomologation.h"
#include "TElementListView.h"
#include "TFormCheckUpdate.h"
#include "TFormStart.h"
#include "TFormWizard.h"
#include "TMailSender.h"
#include "TMainForm.h"
#include "TSilentAbort.h"
#include "TUpdateInstaller.h"
#include "dialogs/TDialogs.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMenu>

#include <stdexcept>

namespace zandavo {

// m_net is built on the same settings store as m_ini. Its deployment settings, which hold the mail
// addresses and web pages used below, are read from that store here.
TAssistantCommands::TAssistantCommands(TMainForm &form, TIniHomologation &ini, TDialogs &dialogs)
    : QObject(&form), m_form(form), m_ini(ini), m_dialogs(dialogs),
      m_net(ini.Store(), TDeploymentSettings::Load(ini.Store()), DefaultUpdateFolder())
{
    // The dialogs call openUrl only when it is set, so this function can be replaced or cleared.
    m_net.openUrl = [](const QUrl &url) { QDesktopServices::openUrl(url); };
    // CreateForPlatform receives this object. SetMailSender deletes the current sender itself
    // before taking a replacement.
    m_mailer = TMailSender::CreateForPlatform(this);
    m_installer = TUpdateInstaller::CreateForPlatform(m_net);

    startAction =
        MakeAction("ActionStart", tr("S&tart assistant..."), tr("Show the start assistant"));
    connect(startAction, &QAction::triggered, this, &TAssistantCommands::ShowStartAssistant);
    newFileWizardAction = MakeAction("ActionNewFileWizard", tr("&New file assistant..."),
                                     tr("Create a new homologation file with the assistant"));
    // Ctrl+W opens the new-file assistant from anywhere in the main window.
    newFileWizardAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    connect(newFileWizardAction, &QAction::triggered, this, &TAssistantCommands::RunNewFileWizard);
    checkUpdateAction = MakeAction("ActionCheckUpdate", tr("Check for update..."),
                                   tr("Check online if an update is available"));
    connect(checkUpdateAction, &QAction::triggered, this, &TAssistantCommands::CheckForUpdate);

    // Each mail lambda captures `to` by copy, so the addresses stay the ones read when the
    // commands were built.
    const TDeploymentSettings &to = m_net.Deployment();
    mailToAction = MakeAction("ActionMailTo", tr("&Mail to ..."), tr("Mail this file to someone"));
    // The plain mail command passes an empty recipient list.
    connect(mailToAction, &QAction::triggered, this, [this] { MailFile({}); });
    mailToIwsfAction =
        MakeAction("ActionMailToIWSF", tr("Mail to &IWWF ..."), tr("Mail this file to IWWF"));
    connect(mailToIwsfAction, &QAction::triggered, this,
            [this, to] { MailFile({to.iwwfAddress}); });
    // In an action caption "&&" shows a single ampersand, so the caption reads "E&A" with "M" as
    // its shortcut letter. The tooltip needs no escaping.
    mailToEameAction = MakeAction("ActionMailToEAME", tr("Mail to &E&&A ..."),
                                  tr("Mail this file to E&A conf. ..."));
    connect(mailToEameAction, &QAction::triggered, this, [this, to] { MailFile({to.eaAddress}); });
    mailToIwsfAndEameAction =
        MakeAction("ActionMailToIwsfAndEame", tr("Mail to IWWF &and E&&A ..."),
                   tr("Mail this file to both IWWF and E&A"));
    connect(mailToIwsfAndEameAction, &QAction::triggered, this, [this, to] {
        MailFile({to.iwwfAddress, to.eaAddress});
    });

    // The sub-menu belongs to the main window. UpdateActions enables and disables it together with
    // its four actions.
    mailMenu = new QMenu(tr("&Mail this file to"), &m_form);
    mailMenu->setObjectName(QStringLiteral("MenuMail"));
    mailMenu->addAction(mailToAction);
    mailMenu->addSeparator();
    mailMenu->addAction(mailToIwsfAction);
    mailMenu->addAction(mailToEameAction);
    mailMenu->addAction(mailToIwsfAndEameAction);
}

TAssistantCommands::~TAssistantCommands() = default;

QAction *TAssistantCommands::MakeAction(const char *name, const QString &caption,
                                        const QString &hint)
{
    // Children of the main window, like its other commands.
    auto *action = new QAction(caption, &m_form);
    // The object name lets the main window and tests find the action with findChild.
    action->setObjectName(QLatin1String(name));
    action->setToolTip(hint);
    action->setStatusTip(hint);
    // The connection is queued, so the main window refreshes its commands after the triggered
    // handler has finished and its changes are in place.
    connect(action, &QAction::triggered, &m_form, &TMainForm::UpdateActions, Qt::QueuedConnection);
    return action;
}

// Only the mail commands and their menu follow fileOpen. The assistants and the update check stay
// enabled with no file open.
void TAssistantCommands::UpdateActions(bool fileOpen)
{
    for (QAction *action :
         {mailToAction, mailToIwsfAction, mailToEameAction, mailToIwsfAndEameAction})
        action->setEnabled(fileOpen);
    mailMenu->setEnabled(fileOpen);
}

// The current sender is deleted before the new one is stored. Passing null leaves no sender.
void TAssistantCommands::SetMailSender(TMailSender *sender)
{
    delete m_mailer;
    m_mailer = sender;
    if (m_mailer)
        m_mailer->setParent(this);
}

// The previous installer is destroyed here. CheckForUpdate uses whatever installer is current when
// it runs.
void TAssistantCommands::SetInstaller(std::unique_ptr<TUpdateInstaller> installer)
{
    m_installer = std::move(installer);
}

// ---------------------------------------------------------------------------------------------
// Start assistant

void TAssistantCommands::ShowStartAssistant()
{
    // WA_DeleteOnClose deletes the assistant when it closes, and the QPointer then reads null. A
    // later call therefore builds a new one with a fresh connection.
    if (!m_start) {
        TFormStart::TCommands commands;
        commands.checkUpdate = checkUpdateAction;
        commands.open = m_form.OpenAction();
        commands.newFileAssistant = newFileWizardAction;
        m_start = new TFormStart(m_form.ElementPane(), m_ini, m_net, commands);
        m_start->setAttribute(Qt::WA_DeleteOnClose);
        // The assistant sends back a position in the recent list as it was when shown. The list is
        // read again here, and a position past its current end is ignored.
        connect(m_start, &TFormStart::RecentFileChosen, this, [this](int position) {
            const QStringList files = m_form.RecentFiles();
            if (position < files.size())
                m_form.OpenFile(files[position]);
        });
    }
    // Show refills the recent-file buttons on every call, including when the assistant already
    // exists.
    m_start->Show(m_form.RecentFiles());
}

TFormStart *TAssistantCommands::StartAssistant() const { return m_start; }

void TAssistantCommands::CloseStartAssistant()
{
    if (m_start)
        m_start->close();
}

void TAssistantCommands::OpenFlowStarting()
{
    // m_keepStartOpen is set only by CreateWizardFile.
    if (!m_keepStartOpen)
        CloseStartAssistant();
}

// ---------------------------------------------------------------------------------------------
// New-file assistant

void TAssistantCommands::RunNewFileWizard()
{
    // The wizard gets a callback that creates the file. The start assistant closes only when the
    // wizard is accepted.
    TFormWizard wizard(
        m_ini, [this](const std::vector<TElementType> &kinds) { return CreateWizardFile(kinds); },
        &m_form);
    if (wizard.exec() == QDialog::Accepted)
        CloseStartAssistant();
}

bool TAssistantCommands::CreateWizardFile(const std::vector<TElementType> &kinds)
{
    // The flag is raised only for the NewFile call, then cleared at once, so other opens still
    // close the start assistant.
    m_keepStartOpen = true;
    const bool opened = m_form.NewFile();
    m_keepStartOpen = false;
    // Returns false when the save question was cancelled or no document exists afterwards.
    if (!opened || !m_form.Dossier())
        return false;
    // Every element is added inside one RunCommand call, in the order given. For example, kinds
    // {A, B} adds an A and then a B.
    m_form.RunCommand([&] {
        for (const TElementType kind : kinds)
            m_form.NewElement(kind);
    });
    TElementListView *list = m_form.ElementList();
    // With at least one element, the selection is cleared and row 0 becomes current, so the first
    // element is shown. An empty kinds list leaves the list untouched.
    if (list->model()->rowCount() > 0) {
        list->clearSelection();
        list->SetCurrentRow(0);
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Update check

void TAssistantCommands::CheckForUpdate()
{
    QString installer;
    {
        // The dialog lives in its own scope, so it is destroyed before the main window is asked to
        // close.
        TFormCheckUpdate dialog(m_ini, m_net, m_dialogs, *m_installer, &m_form);
        dialog.exec();
        installer = dialog.InstallerToStart();
    }
    // The path is empty unless the dialog's Install accepted with an installer that closes the
    // program.
    if (!installer.isEmpty())
        StartInstallerAfterClose(installer);
}

void TAssistantCommands::StartInstallerAfterClose(const QString &installer)
{
    // A Cancel in the main window's save question keeps the program and starts nothing.
    if (m_form.close())
        m_installer->Start(installer);
}

// ---------------------------------------------------------------------------------------------
// Mail

void TAssistantCommands::MailFile(const QStringList &recipients)
{
    // The exceptions thrown in this lambda leave through RunCommand. TSilentAbort ends the command
    // with no message.
    m_form.RunCommand([&] {
        THomologationDossier *dossier = m_form.Dossier();
        if (!dossier)
            return;
        // The shown editor is stored before IsModified is checked.
        m_form.StoreShownEditor();
        if (dossier->IsModified()) {
            // Yes saves first, and a failed save ends the command. Cancel, or any other answer,
            // ends it without mailing.
            switch (m_dialogs.AskYesNoCancel(m_form.ModifiedQuestion())) {
            case TDialogs::TAnswer::Yes:
                if (!m_form.Save())
                    throw TSilentAbort();
                break;
            case TDialogs::TAnswer::No:
                // The file as last saved goes; the changes stay, still marked modified.
                break;
            default:
                throw TSilentAbort();
            }
        }
        // A file that was never saved has no name. After a No answer it still has none, so mailing
        // stops here with a message.
        if (dossier->FileName().empty())
            throw std::runtime_error(
                tr("This file has never been saved. Save it before mailing it.").toStdString());

        TMailRequest request;
        // The attachment uses the absolute path. For a file saved as Lake.zdv, the subject is
        // "Homologation Dossier Lake.zdv".
        const QString path =
            QFileInfo(QString::fromStdString(dossier->FileName())).absoluteFilePath();
        request.subject = tr("Homologation Dossier %1").arg(QFileInfo(path).fileName());
        request.attachments = {path};
        request.recipients = recipients;
        // The window handle is 0 except on Windows, where the main window's native id is passed.
        quintptr window = 0;
#ifdef Q_OS_WIN
        window = quintptr(m_form.winId());
#endif
        // The callback may run after this object is gone. The QPointer makes it do nothing then,
        // and code 0 is not reported.
        QPointer<TAssistantCommands> self(this);
        m_mailer->Send(request, window, [self](int code) {
            if (!self || code == 0)
                return;
            QApplication::beep();
            self->m_dialogs.ShowError(MailErrorMessage(code));
        });
    });
}

} // namespace zandavo
