#pragma once

#include <QDateTime>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "FileIdentity.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

class QLockFile;
class QTimer;

namespace zandavo {

class TDialogs;

// Keeps the unsaved text of the open document in a recovery file of the per-user data folder, so
// that a crash, a killed process or a power cut loses at most one interval of work. The file is
// written whole through a temporary file, never beside the document, and is removed when the
// document is saved or closed. A lock file holding the process id marks a recovery file as in use,
// so a second running instance never offers or takes it.
class TRecoveryStore : public QObject
{
    Q_OBJECT

public:
    // What is kept: the document's file name (empty for a document never saved), its title, the
    // bytes a save would write, and the file on disk as the document knew it (nothing for a
    // document never read or written). A copy read back whose text is not whole (its length and
    // checksum disagree, or an older form without them) is not complete.
    struct TSnapshot {
        QString fileName;
        QString title;
        std::string text;
        std::optional<TFileIdentity> disk;
        bool complete = true;
    };
    // A recovery file left by a program that ended without closing its document.
    struct TOrphan {
        QString path;
        TSnapshot snapshot;
        QDateTime written;
    };
    // Gives the open document's snapshot while it has unsaved changes, nothing otherwise.
    using TSource = std::function<std::optional<TSnapshot>()>;

    static constexpr int kDefaultIntervalMs = 2 * 60 * 1000;
    static constexpr int kMinIntervalMs = 10 * 1000;
    static constexpr int kMaxIntervalMs = 60 * 60 * 1000;
    // Undo steps are kept this soon at the latest, and no more often.
    static constexpr int kStepDelayMs = 10 * 1000;

    TRecoveryStore(QString folder, TSource source, QObject *parent = nullptr);
    ~TRecoveryStore() override;

    // QStandardPaths::AppDataLocation + "/recovery".
    static QString DefaultFolder();

    QString Folder() const { return m_folder; }
    void SetInterval(int milliseconds);
    int Interval() const;
    // The stored interval setting in milliseconds: a whole number from kMinIntervalMs to
    // kMaxIntervalMs, anything else (a text, 0, a negative number) the default.
    static int IntervalFromSetting(const QVariant &setting);
    // Why no copy can be written now; empty while copies are written.
    QString Problem() const { return m_problem; }

    // Writes the snapshot now, or removes the recovery file when there is nothing unsaved. Throws
    // std::runtime_error when the file cannot be written.
    void WriteNow();
    // The same, a failure reported through ProtectionChanged (what the timers do).
    void WriteOrReport();
    // An undo step was taken or undone: writes within kStepDelayMs of the last write.
    void WriteSoon();
    // Removes the own recovery file (after a save, or a close without saving).
    void Discard();
    // The path of the own recovery file while one is kept.
    QString CurrentPath() const { return m_current; }

    // The recovery files no running instance holds, oldest first. Each one found is locked for
    // this instance until it is recovered, discarded or released.
    QList<TOrphan> TakeOrphans();
    // Recover: the orphan becomes the own recovery file. Discard: it is removed. Later: it is left
    // for the next start.
    void Adopt(const TOrphan &orphan);
    void RemoveOrphan(const TOrphan &orphan);
    void ReleaseOrphan(const TOrphan &orphan);
    // Offers each orphan: "Recover unsaved changes of %s from %s?" with Recover / Discard / Later
    // (the default), naming the file's own time, and saying when the file changed since the copy
    // or the copy is not complete. A Recover calls open, which returns true when the document is
    // open; the orphans after it wait for the next start. Recovery files that cannot be read are
    // listed once, to be deleted or kept aside. Returns whether one was recovered.
    bool Offer(TDialogs &dialogs, const std::function<bool(const TSnapshot &)> &open);
    // Whether the snapshot's file was changed on disk since the snapshot was taken (a file that is
    // gone is no change: nothing newer would be lost).
    static bool FileChangedSince(const TSnapshot &snapshot);
    // The recovery files found by TakeOrphans that cannot be read.
    QStringList Unreadable() const { return m_unreadable; }

    // The file's form: a first line naming it, the document's file name and title, then the text.
    static QByteArray Encode(const TSnapshot &snapshot);
    static std::optional<TSnapshot> Decode(const QByteArray &bytes);

signals:
    // Copies cannot be written (problem says why), or can again (problem empty).
    void ProtectionChanged(const QString &problem);

private:
    void SetProblem(const QString &problem);
    // Only the user may read the recovery folder and its files.
    void Tighten() const;
    QString BaseNameFor(const TSnapshot &snapshot) const;
    // Takes the lock of a recovery file name that holds no file yet.
    void TakeName(const QString &base);
    void DropCurrent(bool removeFile);
    static QString LockPathOf(const QString &path);

    QString m_folder;
    TSource m_source;
    QTimer *m_timer;
    QTimer *m_soon;
    QElapsedTimer m_sinceWrite;
    QString m_current;
    QString m_currentBase;
    std::shared_ptr<QLockFile> m_lock;
    QList<std::pair<QString, std::shared_ptr<QLockFile>>> m_orphanLocks;
    QStringList m_unreadable;
    QString m_problem;
};

} // namespace zandavo
