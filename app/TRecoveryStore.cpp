#include "TRecoveryStore.h"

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

const QByteArray kMagic = QByteArrayLiteral("Zandavo recovery 1");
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

TRecoveryStore::TRecoveryStore(QString folder, TSource source, QObject *parent)
    : QObject(parent), m_folder(std::move(folder)), m_source(std::move(source)),
      m_timer(new QTimer(this)), m_soon(new QTimer(this))
{
    auto write = [this] {
        try {
            WriteNow();
        } catch (const std::exception &error) {
            // The next tick tries again; the document itself is untouched.
            qWarning("%s", error.what());
        }
    };
    m_timer->setInterval(kDefaultIntervalMs);
    connect(m_timer, &QTimer::timeout, this, write);
    m_timer->start();
    m_soon->setSingleShot(true);
    connect(m_soon, &QTimer::timeout, this, write);
}

void TRecoveryStore::WriteSoon()
{
    if (m_soon->isActive())
        return;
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

void TRecoveryStore::SetInterval(int milliseconds) { m_timer->start(std::max(1, milliseconds)); }

int TRecoveryStore::Interval() const { return m_timer->interval(); }

QString TRecoveryStore::LockPathOf(const QString &path) { return path + QStringLiteral(".lock"); }

QString TRecoveryStore::BaseNameFor(const TSnapshot &snapshot) const
{
    if (snapshot.fileName.isEmpty()) {
        // "Homologation 3" -> "untitled-3".
        const QRegularExpressionMatch number =
            QRegularExpression(QStringLiteral("(\\d+)$")).match(snapshot.title);
        return QStringLiteral("untitled-")
               + (number.hasMatch() ? number.captured(1) : QStringLiteral("1"));
    }
    const QByteArray path = QFileInfo(snapshot.fileName).absoluteFilePath().toUtf8();
    return QString::fromLatin1(
        QCryptographicHash::hash(path, QCryptographicHash::Sha256).toHex().left(20));
}

void TRecoveryStore::TakeName(const QString &base)
{
    if (!QDir().mkpath(m_folder))
        throw std::runtime_error(tr("The recovery folder %1 cannot be made.")
                                     .arg(QDir::toNativeSeparators(m_folder))
                                     .toStdString());
    for (int i = 1; i <= kMaxNamesPerBase; ++i) {
        const QString name = i == 1 ? base : base + QStringLiteral("-%1").arg(i);
        const QString path = QDir(m_folder).filePath(name + kSuffix);
        if (QFileInfo::exists(path))
            continue; // another instance's, or one left to offer at the next start
        auto lock = NewLock(LockPathOf(path));
        if (!lock->tryLock(0))
            continue;
        if (QFileInfo::exists(path))
            continue; // written between the look and the lock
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
    m_sinceWrite.start();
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
    if (!m_current.isEmpty() && base != m_currentBase) {
        oldPath = std::exchange(m_current, QString());
        oldLock = std::move(m_lock);
    }
    if (m_current.isEmpty())
        TakeName(base);
    QSaveFile file(m_current);
    if (!file.open(QIODevice::WriteOnly) || file.write(Encode(*snapshot)) < 0 || !file.commit())
        throw std::runtime_error(tr("The recovery file %1 cannot be written: %2")
                                     .arg(QDir::toNativeSeparators(m_current), file.errorString())
                                     .toStdString());
    if (!oldPath.isEmpty()) {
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

void TRecoveryStore::Discard() { DropCurrent(true); }

QList<TRecoveryStore::TOrphan> TRecoveryStore::TakeOrphans()
{
    QList<TOrphan> orphans;
    const QFileInfoList files =
        QDir(m_folder).entryInfoList({QStringLiteral("*") + kSuffix}, QDir::Files,
                                     QDir::Time | QDir::Reversed);
    for (const QFileInfo &info : files) {
        const QString path = info.absoluteFilePath();
        if (path == QFileInfo(m_current).absoluteFilePath())
            continue;
        auto lock = NewLock(LockPathOf(path));
        if (!lock->tryLock(0))
            continue; // a running instance keeps it
        QFile file(path);
        std::optional<TSnapshot> snapshot;
        if (file.open(QIODevice::ReadOnly))
            snapshot = Decode(file.readAll());
        if (!snapshot) {
            // Not ours, or cut short: left where it is, never offered as a document.
            qWarning("%s is no recovery file.", qPrintable(QDir::toNativeSeparators(path)));
            continue;
        }
        orphans.append({path, *snapshot, info.lastModified()});
        m_orphanLocks.append({path, std::move(lock)});
    }
    return orphans;
}

void TRecoveryStore::Adopt(const TOrphan &orphan)
{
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
    QFile::remove(orphan.path);
    ReleaseOrphan(orphan);
}

void TRecoveryStore::ReleaseOrphan(const TOrphan &orphan)
{
    m_orphanLocks.removeIf([&](const auto &entry) { return entry.first == orphan.path; });
}

bool TRecoveryStore::Offer(TDialogs &dialogs, const std::function<bool(const TSnapshot &)> &open)
{
    bool recovered = false;
    for (const TOrphan &orphan : TakeOrphans()) {
        // One document is open at a time: the others wait for the next start.
        if (recovered) {
            ReleaseOrphan(orphan);
            continue;
        }
        const QString name = orphan.snapshot.fileName.isEmpty()
                                 ? orphan.snapshot.title
                                 : QDir::toNativeSeparators(orphan.snapshot.fileName);
        const QString question =
            tr("Recover unsaved changes of %1 from %2?")
                .arg(name, QLocale().toString(orphan.written, QLocale::ShortFormat));
        switch (dialogs.AskRecoverDiscardLater(question)) {
        case TDialogs::TAnswer::Yes:
            recovered = open(orphan.snapshot);
            if (recovered)
                Adopt(orphan);
            else
                ReleaseOrphan(orphan);
            break;
        case TDialogs::TAnswer::No:
            RemoveOrphan(orphan);
            break;
        default:
            ReleaseOrphan(orphan);
            break;
        }
    }
    return recovered;
}

QByteArray TRecoveryStore::Encode(const TSnapshot &snapshot)
{
    QByteArray bytes = kMagic + '\n';
    bytes += QUrl::toPercentEncoding(snapshot.fileName) + '\n';
    bytes += QUrl::toPercentEncoding(snapshot.title) + '\n';
    bytes.append(snapshot.text.data(), qsizetype(snapshot.text.size()));
    return bytes;
}

std::optional<TRecoveryStore::TSnapshot> TRecoveryStore::Decode(const QByteArray &bytes)
{
    qsizetype at = 0;
    QByteArray lines[3];
    for (QByteArray &line : lines) {
        const qsizetype end = bytes.indexOf('\n', at);
        if (end < 0)
            return std::nullopt;
        line = bytes.mid(at, end - at);
        at = end + 1;
    }
    if (lines[0] != kMagic)
        return std::nullopt;
    TSnapshot snapshot;
    snapshot.fileName = QUrl::fromPercentEncoding(lines[1]);
    snapshot.title = QUrl::fromPercentEncoding(lines[2]);
    snapshot.text.assign(bytes.constData() + at, std::size_t(bytes.size() - at));
    return snapshot;
}

} // namespace zandavo
