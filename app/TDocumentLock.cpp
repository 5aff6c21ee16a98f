#include "TDocumentLock.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

namespace zandavo {

TDocumentLock::~TDocumentLock() = default;

QString TDocumentLock::LockFolder()
{
#ifdef Q_OS_LINUX
    // Without a runtime folder Qt would warn at every look and make one in /tmp: the user's own
    // data folder holds the marks instead.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
               + QStringLiteral("/open");
#endif
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)
           + QStringLiteral("/zandavo-open");
}

QString TDocumentLock::LockPathOf(const QString &fileName)
{
    // The same file by any name: links and "." resolved where the file exists.
    const QFileInfo info(fileName);
    QString path = info.canonicalFilePath();
    if (path.isEmpty())
        path = info.absoluteFilePath();
    const QByteArray hash =
        QCryptographicHash::hash(QFile::encodeName(path), QCryptographicHash::Sha256).toHex();
    return LockFolder() + QLatin1Char('/') + QString::fromLatin1(hash.left(32))
           + QStringLiteral(".lock");
}

bool TDocumentLock::TryLock(const QString &fileName)
{
    Unlock();
    m_holderPid = 0;
    const QString folder = LockFolder();
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    auto lock = std::make_unique<QLockFile>(LockPathOf(fileName));
    // Stale only when its process is gone, however long it was held.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        m_lock = std::move(lock);
        return true;
    }
    if (lock->error() != QLockFile::LockFailedError)
        return true; // no runtime folder to mark in: nothing to say either
    QString host;
    QString application;
    lock->getLockInfo(&m_holderPid, &host, &application);
    return false;
}

void TDocumentLock::Unlock() { m_lock.reset(); }

} // namespace zandavo
