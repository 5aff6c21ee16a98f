/*
 * Writes the open document's unsaved snapshot to a recovery file in a per-user folder, on a
 * repeating timer and shortly after undo steps. At start it offers the recovery files that runs
 * which ended without closing left behind. Each recovery file has a QLockFile at its path plus
 * ".lock". Holding that lock is what makes a file this instance's own, or an orphan taken for
 * offering, so m_lock and m_orphanLocks must stay in step with m_current. Encode and Decode fix
 * the file's form: header lines, then the raw text. A failed write becomes a problem text sent
 * through ProtectionChanged.
 */
#include "TRecoveryStore.h"

#include "TFileName.h"
#include "dialogs/TDialogs.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QLockFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <stdexcept>

namespace zandavo {

namespace {

// Form 2 adds the file's state on disk and the text's length and checksum; form 1 files (of an
// earlier version) are still read, as not complete.
const QByteArray kMagic = QByteArrayLiteral("Zandavo recovery 2");
const QByteArray kMagicForm1 = QByteArrayLiteral("Zandavo recovery 1");
// Unreadable files kept aside get this suffix, so TakeOrphans' "*.rec" listing no longer matches
// them.
const QString kKeptSuffix = QStringLiteral(".kept");
constexpr auto kUserOnly = QFile::ReadOwner | QFile::WriteOwner;
constexpr auto kUserOnlyFolder = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

// Five space-separated numbers, the hash in hexadecimal, or "-" when there is no identity;
// IdentityFrom reads back exactly this form.
QByteArray IdentityText(const std::optional<TFileIdentity> &disk)
{
    if (!disk)
        return QByteArrayLiteral("-");
    return QByteArray::number(qulonglong(disk->device)) + ' '
           + QByteArray::number(qulonglong(disk->inode)) + ' '
           + QByteArray::number(qulonglong(disk->size)) + ' '
           + QByteArray::number(qlonglong(disk->modifiedNs)) + ' '
           + QByteArray::number(qulonglong(disk->hash), 16);
}

// *ok turns false when there are other than five fields or any field fails to parse; "-" gives no
// identity with *ok true.
std::optional<TFileIdentity> IdentityFrom(const QByteArray &text, bool *ok)
{
    *ok = true;
    if (text == "-")
        return std::nullopt;
    const QList<QByteArray> parts = text.split(' ');
    bool each[5] = {};
    if (parts.size() != 5) {
        *ok = false;
        return std::nullopt;
    }
    TFileIdentity disk;
    disk.device = parts[0].toULongLong(&each[0]);
    disk.inode = parts[1].toULongLong(&each[1]);
    disk.size = parts[2].toULongLong(&each[2]);
    disk.modifiedNs = parts[3].toLongLong(&each[3]);
    disk.hash = parts[4].toULongLong(&each[4], 16);
    *ok = std::all_of(std::begin(each), std::end(each), [](bool b) { return b; });
    return disk;
}
const QString kSuffix = QStringLiteral(".rec");
// Enough for the same file open in many instances at once.
constexpr int kMaxNamesPerBase = 100;

std::shared_ptr<QLockFile> NewLock(const QString &lockPath)
{
    auto lock = std::make_shared<QLockFile>(lockPath);
    // A lock is stale only when its process is gone, however long it has been held.
    lock->setStaleLockTime(0);
    return lock;
}

} // namespace

// The repeating timer starts at once with the default interval, and the single-shot one runs only
// when WriteSoon starts it. Both go through WriteOrReport, so no exception leaves a timer slot.
TRecoveryStore::TRecoveryStore(QString folder, TSource source, QObject *parent)
    : QObject(parent), m_folder(std::move(folder)), m_source(std::move(source)),
      m_timer(new QTimer(this)), m_soon(new QTimer(this))
{
    m_timer->setInterval(kDefaultIntervalMs);
    connect(m_timer, &QTimer::timeout, this, &TRecoveryStore::WriteOrReport);
    m_timer->start();
    m_soon->setSingleShot(true);
    connect(m_soon, &QTimer::timeout, this, &TRecoveryStore::WriteOrReport);
}

void TRecoveryStore::WriteOrReport()
{
    try {
        WriteNow();
        // A success clears an earlier problem; SetProblem emits only on a change, so steady
        // successes send nothing.
        SetProblem(QString());
    } catch (const std::exception &error) {
        // The next tick tries again; the document itself is untouched. Until then the window
        // says that its work is not protected.
        qWarning("%s", error.what());
        SetProblem(QString::fromStdString(error.what()));
    }
}

void TRecoveryStore::WriteSoon()
{
    if (m_soon->isActive())
        return;
    // With 3 s since the last write, the shot waits 7 s; with no write yet, or 12 s since, it
    // fires at once because the delay clamps at 0. A pending shot is kept, so repeated steps never
    // push it later.
    const qint64 since = m_sinceWrite.isValid() ? m_sinceWrite.elapsed() : kStepDelayMs;
    m_soon->start(int(std::max<qint64>(0, kStepDelayMs - since)));
}

// The recovery file stays (the program ended without closing the document); its lock goes, so
// the next start offers it.
TRecoveryStore::~TRecoveryStore() = default;

QString TRecoveryStore::DefaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
           + QStringLiteral("/recovery");
}

void TRecoveryStore::SetInterval(int milliseconds)
{
    // start restarts the countdown with the clamped interval: 5000 becomes 10000, and 7200000
    // becomes 3600000.
    m_timer->start(std::clamp(milliseconds, kMinIntervalMs, kMaxIntervalMs));
}

int TRecoveryStore::IntervalFromSetting(const QVariant &setting)
{
    bool ok = false;
    // Read through toString, so a number stored as text such as " 30000 " is accepted. An
    // out-of-range value is not clamped but replaced by the default.
    const qlonglong value = setting.toString().trimmed().toLongLong(&ok);
    return ok && value >= kMinIntervalMs && value <= kMaxIntervalMs ? int(value)
                                                                    : kDefaultIntervalMs;
}

void TRecoveryStore::SetProblem(const QString &problem)
{
    if (problem == m_problem)
        return;
    m_problem = problem;
    emit ProtectionChanged(m_problem);
}

void TRecoveryStore::Tighten() const
{
    // Nothing happens while the folder does not exist; TakeName makes it and sets its permissions
    // itself.
    if (!QFileInfo(m_folder).isDir())
        return;
    QFile::setPermissions(m_folder, kUserOnlyFolder);
    for (const QFileInfo &info : QDir(m_folder).entryInfoList(QDir::Files | QDir::Hidden)) {
        if (info.permissions()
            & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther))
            QFile::setPermissions(info.absoluteFilePath(), kUserOnly);
    }
}

int TRecoveryStore::Interval() const { return m_timer->interval(); }

QString TRecoveryStore::LockPathOf(const QString &path) { return path + QStringLiteral(".lock"); }

QString TRecoveryStore::BaseNameFor(const TSnapshot &snapshot) const
{
    // A title without trailing digits gives "untitled-1". Untitled documents with equal numbers
    // share a base, and TakeName's suffixes keep their files apart.
    if (snapshot.fileName.isEmpty()) {
        // "Homologation 3" -> "untitled-3".
        const QRegularExpressionMatch number =
            QRegularExpression(QStringLiteral("(\\d+)$")).match(snapshot.title);
        return QStringLiteral("untitled-")
               + (number.hasMatch() ? number.captured(1) : QStringLiteral("1"));
    }
    // A saved document's base is the first 20 hex digits of the SHA-256 of its absolute path. The
    // same file gets the same base in every instance, and the path does not appear in the name.
    const QByteArray path = QFileInfo(snapshot.fileName).absoluteFilePath().toUtf8();
    return QString::fromLatin1(
        QCryptographicHash::hash(path, QCryptographicHash::Sha256).toHex().left(20));
}

void TRecoveryStore::TakeName(const QString &base)
{
    // mkpath also succeeds when the folder already exists; it is made and restricted on each
    // search.
    if (!QDir().mkpath(m_folder))
        throw std::runtime_error(tr("The recovery folder %1 cannot be made.")
                                     .arg(QDir::toNativeSeparators(m_folder))
                                     .toStdString());
    QFile::setPermissions(m_folder, kUserOnlyFolder);
    for (int i = 1; i <= kMaxNamesPerBase; ++i) {
        // The candidates are base.rec, base-2.rec, up to base-100.rec; the first one with neither
        // a file nor a held lock is taken.
        const QString name = i == 1 ? base : base + QStringLiteral("-%1").arg(i);
        const QString path = QDir(m_folder).filePath(name + kSuffix);
        if (QFileInfo::exists(path))
            continue; // another instance's, or one left to offer at the next start
        auto lock = NewLock(LockPathOf(path));
        // tryLock(0) does not wait. LockFailedError means a live process holds the lock, since a
        // lock whose process is gone is taken over.
        if (!lock->tryLock(0)) {
            if (lock->error() == QLockFile::LockFailedError)
                continue; // a running instance's
            // Not a name taken: the folder takes no file at all.
            throw std::runtime_error(
                (lock->error() == QLockFile::PermissionError
                     ? tr("No copy of your changes can be written: the recovery folder %1 may not "
                          "be written to.")
                     : tr("No copy of your changes can be written in the recovery folder %1 (is "
                          "the disk full?)."))
                    .arg(QDir::toNativeSeparators(m_folder))
                    .toStdString());
        }
        if (QFileInfo::exists(path))
            continue; // written between the look and the lock
        // The name is now owned: the lock is held, with no file yet, until WriteNow commits the
        // first copy.
        m_lock = std::move(lock);
        m_current = path;
        m_currentBase = base;
        return;
    }
    throw std::runtime_error(tr("No free recovery file name in %1.")
                                 .arg(QDir::toNativeSeparators(m_folder))
                                 .toStdString());
}

void TRecoveryStore::WriteNow()
{
    // The clock restarts before the write, so a failed attempt also counts toward WriteSoon's
    // delay.
    m_sinceWrite.start();
    // No source is treated as no unsaved changes: the own recovery file and its lock go.
    const std::optional<TSnapshot> snapshot = m_source ? m_source() : std::nullopt;
    if (!snapshot) {
        Discard();
        return;
    }
    // After a Save As to another name the file is kept under the new name; the old one goes once
    // the new one is written.
    const QString base = BaseNameFor(*snapshot);
    QString oldPath;
    std::shared_ptr<QLockFile> oldLock;
    // The old path and its lock are set aside, not dropped, so the old copy stays guarded until
    // the new one commits. If the write throws, the old file stays on disk, and its lock is
    // released when oldLock leaves scope.
    if (!m_current.isEmpty() && base != m_currentBase) {
        oldPath = std::exchange(m_current, QString());
        oldLock = std::move(m_lock);
    }
    if (m_current.isEmpty())
        TakeName(base);
    // QSaveFile writes a temporary file and replaces the target only at commit, so a reader never
    // finds half a copy.
    QSaveFile file(m_current);
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(kUserOnly)
        || file.write(Encode(*snapshot)) < 0 || !file.commit())
        throw std::runtime_error(tr("No copy of your changes can be written: %1: %2")
                                     .arg(QDir::toNativeSeparators(m_current), file.errorString())
                                     .toStdString());
    if (!oldPath.isEmpty()) {
        // The old file is removed before its lock is released, so no other instance can take it as
        // an orphan in between.
        QFile::remove(oldPath);
        oldLock->unlock();
    }
}

void TRecoveryStore::DropCurrent(bool removeFile)
{
    if (m_current.isEmpty())
        return;
    if (removeFile)
        QFile::remove(m_current);
    m_current.clear();
    m_currentBase.clear();
    m_lock.reset(); // unlocks
}

// The next write that has unsaved changes takes a fresh name through TakeName.
void TRecoveryStore::Discard() { DropCurrent(true); }

QList<TRecoveryStore::TOrphan> TRecoveryStore::TakeOrphans()
{
    // Permissions are tightened first, and each call starts with an empty unreadable list.
    Tighten();
    m_unreadable.clear();
    QList<TOrphan> orphans;
    const QFileInfoList files =
        QDir(m_folder).entryInfoList({QStringLiteral("*") + kSuffix}, QDir::Files,
                                     QDir::Time | QDir::Reversed);
    for (const QFileInfo &info : files) {
        const QString path = info.absoluteFilePath();
        // The own current file is never offered as an orphan.
        if (path == QFileInfo(m_current).absoluteFilePath())
            continue;
        auto lock = NewLock(LockPathOf(path));
        if (!lock->tryLock(0))
            continue; // a running instance keeps it
        QFile file(path);
        std::optional<TSnapshot> snapshot;
        if (file.open(QIODevice::ReadOnly))
            snapshot = Decode(file.readAll());
        // A file that cannot be opened also counts as unreadable. Its local lock goes out of scope
        // here, so only readable orphans stay locked.
        if (!snapshot) {
            // Not ours, or of another version: never offered as a document, but listed.
            m_unreadable << path;
            continue;
        }
        orphans.append({path, *snapshot, info.lastModified()});
        // The lock stays under its path until Adopt, RemoveOrphan or ReleaseOrphan lets it go.
        m_orphanLocks.append({path, std::move(lock)});
    }
    return orphans;
}

void TRecoveryStore::Adopt(const TOrphan &orphan)
{
    // The own file is removed first, then the orphan's file and lock become the own ones; the next
    // write with the same base overwrites it in place. An orphan not in m_orphanLocks leaves the
    // store with no current file.
    DropCurrent(true);
    for (qsizetype i = 0; i < m_orphanLocks.size(); ++i) {
        if (m_orphanLocks[i].first == orphan.path) {
            m_lock = m_orphanLocks.takeAt(i).second;
            m_current = orphan.path;
            m_currentBase = BaseNameFor(orphan.snapshot);
            return;
        }
    }
}

void TRecoveryStore::RemoveOrphan(const TOrphan &orphan)
{
    // The file goes before its lock is released.
    QFile::remove(orphan.path);
    ReleaseOrphan(orphan);
}

void TRecoveryStore::ReleaseOrphan(const TOrphan &orphan)
{
    // Dropping the shared_ptr unlocks and leaves the file for the next start.
    m_orphanLocks.removeIf([&](const auto &entry) { return entry.first == orphan.path; });
}

bool TRecoveryStore::FileChangedSince(const TSnapshot &snapshot)
{
    if (snapshot.fileName.isEmpty())
        return false;
    const std::string fileName = TFileName::ToBytes(snapshot.fileName);
    if (!snapshot.disk) // a copy that does not say: any file there may be newer
        return StatFile(fileName).has_value();
    TFileIdentity known = *snapshot.disk;
    // The stored identity is copied for DiskChangeOf, and only dcChanged counts as a change.
    return DiskChangeOf(fileName, known) == TDiskChange::dcChanged;
}

bool TRecoveryStore::Offer(TDialogs &dialogs, const std::function<bool(const TSnapshot &)> &open)
{
    bool recovered = false;
    const QList<TOrphan> orphans = TakeOrphans();
    // One question covers all unreadable files together. An answer other than 0 or 1 leaves them
    // in place, so they are listed again at the next start.
    if (!m_unreadable.isEmpty()) {
        QStringList names;
        for (const QString &path : std::as_const(m_unreadable))
            names << QDir::toNativeSeparators(path);
        const int choice = dialogs.AskChoice(
            tr("These recovery files cannot be read (they were written by another version of "
               "the program, or are damaged):\r\n\r\n%1\r\n\r\nDelete them, or keep them "
               "aside (they are not offered again)?")
                .arg(names.join(QStringLiteral("\r\n"))),
            {tr("&Delete"), tr("&Keep aside")});
        for (const QString &path : std::as_const(m_unreadable)) {
            if (choice == 0)
                QFile::remove(path);
            else if (choice == 1)
                QFile::rename(path, path + kKeptSuffix);
        }
    }
    for (const TOrphan &orphan : orphans) {
        // One document is open at a time: the others wait for the next start.
        if (recovered) {
            ReleaseOrphan(orphan);
            continue;
        }
        const QString name = orphan.snapshot.fileName.isEmpty()
                                 ? orphan.snapshot.title
                                 : QDir::toNativeSeparators(orphan.snapshot.fileName);
        QString question = tr("Recover unsaved changes of %1 from %2?")
                               .arg(name, QLocale().toString(orphan.written, QLocale::ShortFormat));
        if (!orphan.snapshot.fileName.isEmpty()) {
            const auto now = StatFile(TFileName::ToBytes(orphan.snapshot.fileName));
            if (now)
                question += tr("\r\n\r\nThe file was last saved %1.")
                                .arg(QLocale().toString(QDateTime::fromMSecsSinceEpoch(
                                                            now->modifiedNs / 1000000),
                                                        QLocale::ShortFormat));
        }
        if (FileChangedSince(orphan.snapshot))
            question += tr("\r\n\r\nThe file was changed since this copy was made: the copy "
                           "opens as a separate unsaved document, and the file stays as it is.");
        if (!orphan.snapshot.complete)
            question += tr("\r\n\r\nThis copy was not written completely: part of your "
                           "changes may be missing.");
        switch (dialogs.AskRecoverDiscardLater(question)) {
        case TDialogs::TAnswer::Yes:
            // An open that fails releases the orphan for the next start instead of removing it.
            recovered = open(orphan.snapshot);
            if (recovered)
                Adopt(orphan);
            else
                ReleaseOrphan(orphan);
            break;
        // The Discard answer deletes the file.
        case TDialogs::TAnswer::No:
            RemoveOrphan(orphan);
            break;
        // Later, or any other answer, leaves the file for the next start.
        default:
            ReleaseOrphan(orphan);
            break;
        }
    }
    return recovered;
}

QByteArray TRecoveryStore::Encode(const TSnapshot &snapshot)
{
    // Each header field is one line, so the name and title are percent-encoded and cannot hold a
    // newline. The text follows unencoded to the end, with its byte length and hexadecimal hash on
    // the line before it.
    QByteArray bytes = kMagic + '\n';
    // The file name as its bytes, so that a name that is not UTF-8 comes back the same.
    bytes +=
        QByteArray::fromStdString(TFileName::ToBytes(snapshot.fileName)).toPercentEncoding() + '\n';
    bytes += QUrl::toPercentEncoding(snapshot.title) + '\n';
    bytes += IdentityText(snapshot.disk) + '\n';
    bytes += QByteArray::number(qulonglong(snapshot.text.size())) + ' '
             + QByteArray::number(qulonglong(HashBytes(snapshot.text)), 16) + '\n';
    bytes.append(snapshot.text.data(), qsizetype(snapshot.text.size()));
    return bytes;
}

std::optional<TRecoveryStore::TSnapshot> TRecoveryStore::Decode(const QByteArray &bytes)
{
    qsizetype at = 0;
    // Returns the bytes up to the next newline and moves past it; with no newline left it returns
    // nothing.
    const auto nextLine = [&]() -> std::optional<QByteArray> {
        const qsizetype end = bytes.indexOf('\n', at);
        if (end < 0)
            return std::nullopt;
        QByteArray line = bytes.mid(at, end - at);
        at = end + 1;
        return line;
    };
    const auto magic = nextLine();
    const bool form1 = magic == kMagicForm1;
    if (!magic || (*magic != kMagic && !form1))
        return std::nullopt;
    const auto fileName = nextLine();
    const auto title = nextLine();
    if (!fileName || !title)
        return std::nullopt;
    TSnapshot snapshot;
    // Form 1 holds the name as percent-encoded UTF-8, and form 2 holds the name's raw bytes.
    snapshot.fileName = form1 ? QUrl::fromPercentEncoding(*fileName)
                              : TFileName::FromBytes(QByteArray::fromPercentEncoding(*fileName));
    snapshot.title = QUrl::fromPercentEncoding(*title);
    qulonglong length = 0;
    qulonglong checksum = 0;
    if (form1) {
        snapshot.complete = false; // nothing to check it against
    } else {
        const auto disk = nextLine();
        const auto sums = nextLine();
        if (!disk || !sums)
            return std::nullopt;
        bool ok = false;
        snapshot.disk = IdentityFrom(*disk, &ok);
        const QList<QByteArray> parts = sums->split(' ');
        bool lengthOk = false;
        bool checksumOk = false;
        if (parts.size() == 2) {
            length = parts[0].toULongLong(&lengthOk);
            checksum = parts[1].toULongLong(&checksumOk, 16);
        }
        // A damaged identity or sums line rejects the whole file, which TakeOrphans then lists as
        // unreadable.
        if (!ok || !lengthOk || !checksumOk)
            return std::nullopt;
    }
    // Everything after the header is taken as the text, whatever its length. A file cut after 400
    // of 1000 bytes gives 400 bytes and complete false.
    snapshot.text.assign(bytes.constData() + at, std::size_t(bytes.size() - at));
    if (!form1)
        snapshot.complete = snapshot.text.size() == length && HashBytes(snapshot.text) == checksum;
    return snapshot;
}

} // namespace zandavo
