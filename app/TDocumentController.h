#pragma once

#include "NewFileCounter.h"
#include "TDocumentLock.h"
#include "TRecoveryStore.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QSettings;

namespace zandavo {

class TDialogs;
class THomologationDossier;
class TIniHomologation;

// What the document controller asks of the window around it, in the order of a flow.
class TDocumentView
{
public:
    virtual ~TDocumentView() = default;
    // The shown editor's changes go into its element.
    virtual void StoreShownEditor() = 0;
    // An open flow begins (the start assistant goes).
    virtual void OpenStarting() = 0;
    // The list, the editor and the undo steps let go of the document, which is about to go.
    virtual void ReleaseDocument() = 0;
    // The window shows the new document (recovered: it opens with unsaved changes).
    virtual void ShowDocument(bool recovered) = 0;
    // No document is open any more.
    virtual void DocumentGone() = 0;
    // The document was written: its undo steps count as saved.
    virtual void DocumentSaved() = 0;
    // The file name, its state on disk or its read-only mark changed.
    virtual void RefreshCaptions() = 0;
    virtual void ShowStatus(const QString &text) = 0;
};

// The file flows of the main window: new, open, close, save, save as, the recent files and the
// recovery of unsaved changes. It knows the file behind the open document: whether another program
// changed it since it was read or written (asked before a save, offered for reload when the window
// comes back), whether another running instance has it open, and whether it is open read-only.
// Commands throw (TSilentAbort for a Cancel); the window runs them and shows the errors.
class TDocumentController : public QObject
{
    Q_OBJECT

public:
    // The window owns the open document (dossier); the controller replaces and writes it.
    TDocumentController(TDocumentView &view, std::unique_ptr<THomologationDossier> &dossier,
                        TDialogs &dialogs, TIniHomologation &ini, QSettings &places,
                        QObject *parent = nullptr);
    ~TDocumentController() override;

    THomologationDossier *Dossier() const { return m_dossier.get(); }
    TRecoveryStore &Recovery() const { return *m_recovery; }

    // The flows. A recovered snapshot opens modified, as the file (when it did not change on disk
    // since) or as a separate unsaved document.
    void OpenFlow(const QString &fileName);
    void OpenRecovered(const TRecoveryStore::TSnapshot &snapshot);
    void CloseFlow();
    void SaveFlow();
    void SaveAsFlow();
    // Offers what a program that ended without closing its document left; true when a document
    // was recovered.
    bool OfferRecovery(const std::function<bool(const std::function<void()> &)> &run);

    // The open file was changed on disk by someone else: an unmodified document is offered for
    // reload (once per change). Called when the window comes back to the front.
    void CheckDiskChange();

    // Whether the open document cannot be written over (a read-only file, or opened read-only
    // because another instance has it): Save asks for another name.
    bool IsReadOnly() const;
    bool OpenedReadOnly() const { return m_openedReadOnly; }

    // The save question for the modified open file.
    QString ModifiedQuestion() const;

    QStringList RecentFiles() const { return m_recentFiles; }
    void AddRecentFile(const QString &fileName);
    void RemoveRecentFile(const QString &fileName);
    void LoadRecentFiles();
    void SaveRecentFiles();

    // The local socket name an instance answers "come to the front" on.
    static QString InstanceServerName(qint64 pid);

signals:
    void RecentFilesChanged();

private:
    // Reads the file (or the recovered text) completely before the window takes it.
    void Open(const QString &fileName, std::unique_ptr<THomologationDossier> dossier,
              bool recovered);
    // Another instance (process pid) has the file: switch to it or cancel (throws), open
    // read-only (true) or anyway (false).
    bool AskAboutOtherInstance(const QString &fileName, qint64 pid);
    // Saves the document; over a file that was not read completely, asks first whether to keep a
    // copy of the original; over a file changed on disk, whether to overwrite it.
    void WriteDossier(const QString &fileName);
    void ShowReadWarnings();
    QString BackupFolder() const;

    TDocumentView &m_view;
    std::unique_ptr<THomologationDossier> &m_dossier;
    TDialogs &m_dialogs;
    TIniHomologation &m_ini;
    TNewFileCounter m_newFiles; // numbers the files started without a name in this run
    std::unique_ptr<TRecoveryStore> m_recovery;
    TDocumentLock m_lock;
    bool m_openedReadOnly = false;
    // The change on disk the user chose to keep their version over; not asked again.
    std::optional<TFileIdentity> m_declinedReload;
    bool m_checkingDisk = false;
    QStringList m_recentFiles;
    std::function<bool(qint64)> m_switchTo;
};

} // namespace zandavo
