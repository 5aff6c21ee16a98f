/*
 * Runs the window's document life cycle: opening, recovering, closing and saving a homologation
 * dossier, watching its file for outside changes, and keeping the recent-file list. The dossier
 * pointer is shared with the caller, and the view is told at each step: OpenStarting,
 * ReleaseDocument before the dossier goes, then DocumentGone, ShowDocument, DocumentSaved and
 * RefreshCaptions. A TDocumentLock records which instance has a file open. A taken lock leads to a
 * three-way question, and the answer can switch to the other window. A user's Cancel ends the
 * whole command by throwing TSilentAbort; read and write errors propagate as exceptions. A
 * TRecoveryStore takes periodic snapshots of a modified dossier, and each close or save discards
 * them.
 */
#include "TDocumentController.h"

#include "AppSettingsKeys.h"
#include "AtomicFileWriter.h"
#include "DamagedCopy.h"
#include "FileBytes.h"
#include "HomoDossier.h"
#include "IniHomologation.h"
#include "TFileName.h"
#include "TSilentAbort.h"
#include "TUserTexts.h"
#include "dialogs/TDialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QSettings>

#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace zandavo {

namespace {

QString Utf8(const std::string &text) { return QString::fromStdString(text); }

std::string ToUtf8(const QString &text) { return text.toStdString(); }

// Whether a file of that name exists; names are bytes (see TFileName).
bool FileExists(const QString &fileName)
{
    // The error_code form does not throw; a file that cannot be checked counts as missing.
    std::error_code ec;
    return std::filesystem::exists(PathFromUtf8(TFileName::ToBytes(fileName)), ec);
}

bool SameFile(const QString &a, const QString &b)
{
    // std::filesystem::equivalent fails when either path does not exist yet, as with a new Save As
    // name. The absolute-path comparison then decides.
    std::error_code ec;
    if (std::filesystem::equivalent(PathFromUtf8(TFileName::ToBytes(a)),
                                    PathFromUtf8(TFileName::ToBytes(b)), ec))
        return true;
    return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

bool AskInstanceToShow(qint64 pid)
{
    // Asks the instance that serves this pid's socket to show itself. Connecting and writing each
    // get one second, and false means that window did not answer in time.
    QLocalSocket socket;
    socket.connectToServer(TDocumentController::InstanceServerName(pid));
    if (!socket.waitForConnected(1000))
        return false;
    socket.write("show\n");
    return socket.waitForBytesWritten(1000);
}

} // namespace

TDocumentController::TDocumentController(TDocumentView &view,
                                         std::unique_ptr<THomologationDossier> &dossier,
                                         TDialogs &dialogs, TIniHomologation &ini,
                                         QSettings &places, QObject *parent)
    : QObject(parent), m_view(view), m_dossier(dossier), m_dialogs(dialogs), m_ini(ini),
      m_switchTo(AskInstanceToShow)
{
    // The snapshot callback stores the shown editor first, so edits still in the editor are part
    // of the snapshot. An absent or unmodified dossier gives no snapshot.
    m_recovery = std::make_unique<TRecoveryStore>(
        TRecoveryStore::DefaultFolder(), [this]() -> std::optional<TRecoveryStore::TSnapshot> {
            if (!m_dossier || !m_dossier->IsModified())
                return std::nullopt;
            m_view.StoreShownEditor();
            return TRecoveryStore::TSnapshot{TFileName::FromBytes(m_dossier->FileName()),
                                             Utf8(m_dossier->FileTitle()), m_dossier->WriteText(),
                                             m_dossier->DiskIdentity(), true};
        });
    m_recovery->SetInterval(
        TRecoveryStore::IntervalFromSetting(places.value(kSettingRecoveryInterval)));
}

TDocumentController::~TDocumentController() = default;

QString TDocumentController::InstanceServerName(qint64 pid)
{
    // The server name holds the user name as well as the pid, so the same pid under another
    // account names a different server.
    return QStringLiteral("zandavo-%1-%2").arg(qEnvironmentVariable("USER")).arg(pid);
}

QString TDocumentController::BackupFolder() const
{
    return m_recovery->Folder() + QStringLiteral("/backups");
}

// ---------------------------------------------------------------------------------------------
// Open and close

void TDocumentController::OpenFlow(const QString &fileName)
{
    // A missing file is said before anything else happens: the open file stays open.
    if (!fileName.isEmpty() && !FileExists(fileName))
        throw std::runtime_error(
            ToUtf8(tr("%1\r\n\r\nFile not found.").arg(QDir::toNativeSeparators(fileName))));
    // Another instance's file is asked about first too: a Cancel keeps the open file open.
    const bool reopening = m_dossier && !fileName.isEmpty() && !m_dossier->FileName().empty()
                           && SameFile(fileName, TFileName::FromBytes(m_dossier->FileName()));
    // When the current file is reopened, this window already holds its lock, so the lock is tried
    // only after CloseFlow has released it. If it still fails then, the earlier read-only choice
    // is kept.
    const bool wasReadOnly = m_openedReadOnly;
    TDocumentLock lock;
    bool readOnly = false;
    // An empty name opens a new untitled dossier and takes no lock.
    if (!fileName.isEmpty() && !reopening && !lock.TryLock(fileName))
        readOnly = AskAboutOtherInstance(fileName, lock.HolderPid());
    // CloseFlow may throw TSilentAbort from its save question, which leaves the current document
    // open.
    m_view.OpenStarting();
    CloseFlow();
    if (reopening && !lock.TryLock(fileName))
        readOnly = wasReadOnly;
    // The document is read completely before the window takes it, so a file that cannot be read
    // leaves no half-open document.
    auto dossier =
        std::make_unique<THomologationDossier>(TFileName::ToBytes(fileName), &m_newFiles);
    // The lock moves into place only after the new dossier has been read in full.
    m_lock = std::move(lock);
    m_openedReadOnly = readOnly;
    Open(fileName, std::move(dossier), false);
}

bool TDocumentController::AskAboutOtherInstance(const QString &fileName, qint64 pid)
{
    // Loops until the user picks read-only or open anyway, or until the other window shows itself.
    // If that window does not answer, an error is shown and the question is asked again. Closing
    // the dialog (any other answer) aborts the command.
    for (;;) {
        const int choice = m_dialogs.AskChoice(
            tr("%1 is open in another window of this program (process %2).\r\n\r\nChanges "
               "saved from two windows overwrite each other.")
                .arg(QDir::toNativeSeparators(fileName))
                .arg(pid),
            {tr("&Switch to that window"), tr("Open &read-only"), tr("Open &anyway")});
        switch (choice) {
        case 0:
            if (m_switchTo && m_switchTo(pid))
                throw TSilentAbort();
            m_dialogs.ShowError(tr("That window does not answer."));
            continue;
        case 1:
            return true;
        case 2:
            return false;
        default:
            throw TSilentAbort();
        }
    }
}

void TDocumentController::OpenRecovered(const TRecoveryStore::TSnapshot &snapshot)
{
    m_view.OpenStarting();
    CloseFlow();
    m_openedReadOnly = false;
    // A file saved since the copy was made keeps its newer content: the copy becomes a document
    // of its own, which Save asks a name for.
    const bool separate = TRecoveryStore::FileChangedSince(snapshot);
    // A file saved since the copy was made leaves the name empty, so the recovered copy opens as
    // an untitled document and takes no lock.
    const QString fileName = separate ? QString() : snapshot.fileName;
    if (!fileName.isEmpty() && !m_lock.TryLock(fileName))
        m_openedReadOnly = AskAboutOtherInstance(fileName, m_lock.HolderPid());
    auto dossier = std::make_unique<THomologationDossier>(TFileName::ToBytes(fileName),
                                                          snapshot.text, &m_newFiles);
    if (separate) {
        const QFileInfo file(snapshot.fileName);
        // The untitled document is titled after the original, in the same folder, with "
        // (recovered).hom" added: "track.hom" becomes "track (recovered).hom".
        dossier->SetUntitledTitle(TFileName::ToBytes(
            file.dir().filePath(file.completeBaseName() + tr(" (recovered).hom"))));
    } else {
        // The copy's disk identity is restored, so change checks and the unchanged-save shortcut
        // compare against the file as it was when the copy was taken.
        dossier->SetDiskIdentity(snapshot.disk);
    }
    // An incomplete copy is marked as read incompletely, so saving over the original asks whether
    // to keep a copy of it.
    if (!snapshot.complete)
        dossier->MarkReadIncompletely();
    Open(fileName, std::move(dossier), true);
    if (!snapshot.complete)
        m_dialogs.ShowWarning(
            tr("The recovered copy was not written completely: part of your changes may be "
               "missing.\r\n\r\nSaving over %1 will ask whether to keep a copy of it.")
                .arg(Utf8(m_dossier->FileTitleName())));
}

void TDocumentController::Open(const QString &fileName,
                               std::unique_ptr<THomologationDossier> dossier, bool recovered)
{
    // The dossier is handed to the shared pointer first, because ShowDocument reads it there.
    m_dossier = std::move(dossier);
    m_declinedReload.reset();
    try {
        m_view.ShowDocument(recovered);
        if (!fileName.isEmpty())
            AddRecentFile(fileName);
        m_view.RefreshCaptions();
    } catch (...) {
        // On any failure the document, its lock and its read-only mark are dropped in the same
        // order CloseFlow uses, and the exception continues to the caller.
        m_view.ReleaseDocument();
        m_dossier.reset();
        m_lock.Unlock();
        m_openedReadOnly = false;
        m_view.DocumentGone();
        throw;
    }
    // Warnings come only after the document is fully shown.
    ShowReadWarnings();
}

void TDocumentController::ShowReadWarnings()
{
    if (m_dossier->Warnings().empty())
        return;
    QStringList warnings;
    // The file name in a warning is UTF-8.
    for (const TText &warning : m_dossier->WarningTexts())
        warnings << TUserTexts::Utf8Text(warning);
    QString text = warnings.join(QStringLiteral("\r\n"));
    if (m_dossier->WasReadIncompletely())
        text += tr("\r\n\r\nThe file was not read completely: saving over it "
                   "will ask whether to keep a copy of the original.");
    m_dialogs.ShowWarning(text);
}

QString TDocumentController::ModifiedQuestion() const
{
    // Without a dossier, the question names no file.
    return tr("File '%1' has been modified.\r\n\r\nDo you want to save the "
              "modifications ?")
        .arg(m_dossier ? Utf8(m_dossier->FileTitleName()) : QString());
}

void TDocumentController::CloseFlow()
{
    if (m_dossier) {
        m_view.StoreShownEditor();
        if (m_dossier->IsModified()) {
            // Answering No clears both modified flags before the dossier is dropped.
            switch (m_dialogs.AskYesNoCancel(ModifiedQuestion())) {
            case TDialogs::TAnswer::Yes:
                // A Cancel in the Save As dialog or a failed save ends the calling command too,
                // so the changes are never lost without the user choosing so.
                SaveFlow();
                break;
            case TDialogs::TAnswer::No:
                m_dossier->SetModified(false);
                m_dossier->SetElementsModified(false);
                break;
            default:
                throw TSilentAbort();
            }
        }
    }
    // The list and the editor read the elements: they let go before the document does.
    m_view.ReleaseDocument();
    if (m_dossier) {
        m_dossier->Clear();
        m_dossier.reset();
    }
    m_lock.Unlock();
    m_openedReadOnly = false;
    m_declinedReload.reset();
    m_view.DocumentGone();
    // Discarding the recovery snapshots keeps a closed document from being offered as recoverable
    // later.
    m_recovery->Discard();
}

// ---------------------------------------------------------------------------------------------
// Save

bool TDocumentController::IsReadOnly() const
{
    // An untitled dossier is never read-only; a titled one is read-only when opened that way or
    // when its existing file cannot be written.
    if (!m_dossier || m_dossier->FileName().empty())
        return false;
    if (m_openedReadOnly)
        return true;
    const QFileInfo file(TFileName::FromBytes(m_dossier->FileName()));
    return file.exists() && !file.isWritable();
}

void TDocumentController::SaveFlow()
{
    if (!m_dossier)
        return;
    m_view.StoreShownEditor();
    // A file that cannot be written over is saved under another name.
    if (m_dossier->FileName().empty() || IsReadOnly()) {
        SaveAsFlow();
        return;
    }
    // Nothing to write: the file on disk holds exactly what a save would write, and stays
    // untouched (its time too, and whatever another window saved since is never undone by a
    // save without changes).
    if (!m_dossier->WasReadIncompletely() && m_dossier->DiskIdentity()
        && m_dossier->DiskChange() == TDiskChange::dcNone) {
        // Size is compared before the hash, so the hash only runs when the sizes match.
        const std::string text = m_dossier->WriteText();
        if (text.size() == m_dossier->DiskIdentity()->size
            && HashBytes(text) == m_dossier->DiskIdentity()->hash) {
            m_dossier->SetModified(false);
            m_dossier->SetElementsModified(false);
            m_view.DocumentSaved();
            m_recovery->Discard();
            m_view.RefreshCaptions();
            return;
        }
    }
    WriteDossier(TFileName::FromBytes(m_dossier->FileName()));
    m_view.RefreshCaptions();
}

void TDocumentController::WriteDossier(const QString &fileName)
{
    const QString current = TFileName::FromBytes(m_dossier->FileName());
    // The extra questions below apply only when writing over the file the dossier came from.
    const bool overOriginal = !current.isEmpty() && SameFile(fileName, current);
    if (overOriginal && m_dossier->DiskChange() == TDiskChange::dcChanged) {
        const int choice =
            m_dialogs.AskChoice(tr("%1 was changed by another program since you opened it.")
                                    .arg(QDir::toNativeSeparators(current)),
                                {tr("&Overwrite"), tr("Save &as...")});
        // Choice 1 goes to Save As, choice 0 overwrites, and any other answer aborts.
        if (choice == 1) {
            SaveAsFlow();
            return;
        }
        if (choice != 0)
            throw TSilentAbort();
    }
    if (overOriginal && m_dossier->WasReadIncompletely()) {
        const QString question =
            tr("%1 was not read completely. Saving will replace it with what was read. "
               "Keep a copy of the original?")
                .arg(Utf8(m_dossier->FileTitleName()));
        switch (m_dialogs.AskYesNoCancel(question)) {
        case TDialogs::TAnswer::Yes: {
            // The copy is complete before the file is replaced; a copy that fails stops the save.
            const std::string copy = KeepDamagedCopy(TFileName::ToBytes(fileName));
            // An empty name from KeepDamagedCopy means no copy was made, so no status is shown.
            if (!copy.empty())
                m_view.ShowStatus(
                    tr("The original was kept as %1.").arg(QDir::toNativeSeparators(Utf8(copy))));
            break;
        }
        case TDialogs::TAnswer::No:
            break;
        default:
            throw TSilentAbort();
        }
    }
    // The writer is given the backup folder under the recovery folder.
    m_dossier->SaveToFile(TFileName::ToBytes(fileName),
                          TAtomicFileWriter(TFileName::ToBytes(BackupFolder())));
    if (!overOriginal) {
        // The document now is that file: it is marked as this window's.
        m_openedReadOnly = false;
        // If the new name's lock is taken, the save still stands; the user only sees a status
        // line.
        if (!m_lock.TryLock(fileName))
            m_view.ShowStatus(tr("%1 is open in another window of this program too.")
                                  .arg(QDir::toNativeSeparators(fileName)));
    }
    // A save clears any declined reload, so a later change on disk is asked about again.
    m_declinedReload.reset();
    m_view.DocumentSaved();
    m_recovery->Discard();
}

void TDocumentController::SaveAsFlow()
{
    if (!m_dossier)
        return;
    TFileDialogOptions options;
    options.title = tr("Save As");
    options.filter = tr("Homologation Files (*.hom)");
    options.defaultSuffix = QStringLiteral("hom");
    options.initialPath = TFileName::FromBytes(m_dossier->FileTitle());
    QString fileName = m_dialogs.AskSaveFileName(options);
    // An empty name means the dialog was cancelled, and that ends the calling command.
    if (fileName.isEmpty())
        throw TSilentAbort();
    // A name without a suffix gets ".hom": "track" becomes "track.hom", while "track.v2" is kept
    // as typed.
    if (QFileInfo(fileName).suffix().isEmpty())
        fileName += QStringLiteral(".hom");
    m_view.StoreShownEditor();
    WriteDossier(fileName);
    m_view.RefreshCaptions();
    AddRecentFile(fileName);
}

// ---------------------------------------------------------------------------------------------
// Changes on disk, recovery

void TDocumentController::CheckDiskChange()
{
    // m_checkingDisk is set while the reload question is open, so a call made meanwhile returns at
    // once.
    if (!m_dossier || m_dossier->FileName().empty() || m_checkingDisk)
        return;
    if (m_dossier->DiskChange() != TDiskChange::dcChanged)
        return;
    const auto now = StatFile(m_dossier->FileName());
    // m_declinedReload holds the file's stat when the user last declined a reload or was told of
    // the change. The same stat stays quiet; a newer change asks again.
    if (!now || (m_declinedReload && now->SameStat(*m_declinedReload)))
        return;
    if (m_dossier->IsModified()) {
        // Saving asks what to do; until then the user is told.
        m_view.ShowStatus(tr("%1 was changed by another program since you opened it.")
                              .arg(QDir::toNativeSeparators(Utf8(m_dossier->FileTitle()))));
        m_declinedReload = now;
        return;
    }
    m_checkingDisk = true;
    const int choice =
        m_dialogs.AskChoice(tr("%1 was changed by another program since you opened it. Reload it?")
                                .arg(QDir::toNativeSeparators(Utf8(m_dossier->FileTitle()))),
                            {tr("&Reload"), tr("&Keep this version")});
    m_checkingDisk = false;
    if (choice == 0) {
        const QString fileName = TFileName::FromBytes(m_dossier->FileName());
        // Reloads through OpenFlow with the same name, which takes the reopening path for the
        // lock.
        OpenFlow(fileName);
    } else {
        m_declinedReload = now;
    }
}

bool TDocumentController::OfferRecovery(
    const std::function<bool(const std::function<void()> &)> &run)
{
    // The caller's run wraps the opening, so it decides how errors and aborts from OpenRecovered
    // are handled, and its result is returned.
    return m_recovery->Offer(m_dialogs, [&](const TRecoveryStore::TSnapshot &snapshot) {
        return run([&] { OpenRecovered(snapshot); });
    });
}

// ---------------------------------------------------------------------------------------------
// Recent files

void TDocumentController::AddRecentFile(const QString &fileName)
{
    // The list stores absolute paths, compared without regard to case. Adding an entry already in
    // the list moves it to the front, and the list is cut back to kRecentFileCount.
    const QString full = QFileInfo(fileName).absoluteFilePath();
    m_recentFiles.removeIf(
        [&](const QString &file) { return file.compare(full, Qt::CaseInsensitive) == 0; });
    m_recentFiles.prepend(full);
    while (m_recentFiles.size() > TIniHomologation::kRecentFileCount)
        m_recentFiles.removeLast();
    emit RecentFilesChanged();
}

void TDocumentController::RemoveRecentFile(const QString &fileName)
{
    // The given name is compared as it is, without being made absolute, so it has to match an
    // entry as stored.
    m_recentFiles.removeIf(
        [&](const QString &file) { return file.compare(fileName, Qt::CaseInsensitive) == 0; });
    emit RecentFilesChanged();
}

void TDocumentController::LoadRecentFiles()
{
    m_recentFiles.clear();
    for (const std::string &file : m_ini.LoadRecentFiles()) {
        // Empty stored entries are skipped, and the list stops at kRecentFileCount.
        if (!file.empty() && m_recentFiles.size() < TIniHomologation::kRecentFileCount)
            m_recentFiles << Utf8(file);
    }
    emit RecentFilesChanged();
}

void TDocumentController::SaveRecentFiles()
{
    std::vector<std::string> files;
    for (const QString &file : m_recentFiles)
        files.push_back(ToUtf8(file));
    m_ini.SaveRecentFiles(files);
}

} // namespace zandavo
