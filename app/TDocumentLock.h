#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

namespace zandavo {

// Marks a file as open in this running program, so that another instance (of the same user)
// opening it is told. The mark is a lock file in the user's runtime folder (never beside the
// document, whose folder may be read-only or shared), named after the file's full path; it goes
// when the file is closed, and a mark whose process is gone counts for nothing.
class TDocumentLock
{
public:
    // Takes the mark of fileName; false when a running process holds it (its id in HolderPid).
    bool TryLock(const QString &fileName);
    void Unlock();
    qint64 HolderPid() const { return m_holderPid; }

    TDocumentLock() = default;
    TDocumentLock(TDocumentLock &&) = default;
    TDocumentLock &operator=(TDocumentLock &&) = default;
    ~TDocumentLock();

    static QString LockFolder();
    static QString LockPathOf(const QString &fileName);

private:
    std::unique_ptr<QLockFile> m_lock;
    qint64 m_holderPid = 0;
};

} // namespace zandavo
