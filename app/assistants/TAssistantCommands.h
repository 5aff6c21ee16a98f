#pragma once

#include "ElementType.h"
#include "TNetSettings.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <memory>
#include <vector>

class QAction;
class QMenu;

namespace zandavo {

class TDialogs;
class TFormStart;
class TIniHomologation;
class TMailSender;
class TMainForm;
class TUpdateInstaller;

// The main window's assistants, update check and mail commands: "S&tart assistant...", "&New
// file assistant...", "Check for update..." and the "&Mail this file to" sub-menu. The main window
// puts the actions in its menus and enables the mail commands while a file is open.
class TAssistantCommands : public QObject
{
    Q_OBJECT

public:
    TAssistantCommands(TMainForm &form, TIniHomologation &ini, TDialogs &dialogs);
    ~TAssistantCommands() override;

    QAction *startAction = nullptr;
    QAction *newFileWizardAction = nullptr;
    QAction *checkUpdateAction = nullptr;
    QAction *mailToAction = nullptr;
    QAction *mailToIwsfAction = nullptr;
    QAction *mailToEameAction = nullptr;
    QAction *mailToIwsfAndEameAction = nullptr;
    QMenu *mailMenu = nullptr;

    // The start assistant in the element pane (made on first use), and closing it.
    void ShowStartAssistant();
    void CloseStartAssistant();
    TFormStart *StartAssistant() const;
    // Called when the main window's Open flow begins: a command's open closes the start
    // assistant, the new-file assistant's does not.
    void OpenFlowStarting();

    void RunNewFileWizard();
    // The new-file assistant's "Create file": a new document (the save question of the open one
    // first; false after a Cancel) holding one element of each kind, the first one shown.
    bool CreateWizardFile(const std::vector<TElementType> &kinds);
    void CheckForUpdate();
    // After the check dialog asked for an installer: closes the main window and, only when it
    // really closed, starts the installer.
    void StartInstallerAfterClose(const QString &installer);
    // Mails the open file: the save question (No mails the file as last saved), then the mail
    // program with the subject "Homologation Dossier <file name>".
    void MailFile(const QStringList &recipients);

    void UpdateActions(bool fileOpen);

    TNetSettings &Net() { return m_net; }
    // For tests: a recorded mail program or installer.
    void SetMailSender(TMailSender *sender);
    void SetInstaller(std::unique_ptr<TUpdateInstaller> installer);

private:
    QAction *MakeAction(const char *name, const QString &caption, const QString &hint);

    TMainForm &m_form;
    TIniHomologation &m_ini;
    TDialogs &m_dialogs;
    TNetSettings m_net;
    TMailSender *m_mailer = nullptr;
    std::unique_ptr<TUpdateInstaller> m_installer;
    QPointer<TFormStart> m_start;
    bool m_keepStartOpen = false;
};

} // namespace zandavo
