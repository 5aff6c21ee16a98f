#pragma once

#include "THttpClient.h"

#include <QCryptographicHash>
#include <QObject>
#include <QPointer>
#include <QSaveFile>

#include <memory>

namespace zandavo {

// How a download ended.
struct TDownloadResult {
    bool succeeded = false;
    bool cancelled = false; // "Cancel": no message
    QString message;        // what to show when it failed
    QString path;           // the installer, when it succeeded
};

// Downloads the installer into the update folder: an earlier download of the same name is removed
// first (nothing else in the folder is touched), the body goes to a temporary name and is renamed
// when complete. It succeeds only with status 200, no error, more than 262144 bytes and at most
// maxBytes, exactly the announced length when one was announced and, when the version file gave
// one, the published SHA-256; otherwise no file is left. An answer announced or grown beyond
// maxBytes is stopped at once.
class TUpdateDownload : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 kMinInstallerBytes = 262144;
    // An installer is some tens of megabytes: an answer beyond this is no installer, and would
    // fill the user's disk.
    static constexpr qint64 kMaxInstallerBytes = 200 * 1024 * 1024;
    static QString NotAvailable();
    static QString TooLarge(qint64 maxBytes);

    qint64 maxBytes = kMaxInstallerBytes;

    explicit TUpdateDownload(TNetSettings &settings, QObject *parent = nullptr);
    ~TUpdateDownload() override;

    // Starts the download of the named installer (a plain file name, checked by the caller) with
    // the digest of the version file (empty when none). Returns an error message when it could not
    // start (the folder cannot be made), otherwise an empty text; Finished follows.
    QString Start(const QString &installerName, const QString &sha256Hex);
    void Cancel();
    bool IsRunning() const { return !m_reply.isNull(); }

signals:
    // maximum: the announced length, 0 while unknown.
    void Progress(qint64 received, qint64 maximum);
    void Finished(const zandavo::TDownloadResult &result);

private:
    void ReadAvailable();
    void ReplyFinished();
    TDownloadResult Check(const THttpAnswer &answer);
    void StopWhenTooLarge();

    TNetSettings &m_settings;
    THttpClient m_client;
    QPointer<QNetworkReply> m_reply;
    std::unique_ptr<QSaveFile> m_file;
    QCryptographicHash m_hash{QCryptographicHash::Sha256};
    QByteArray m_expectedHash;
    qint64 m_received = 0;
    bool m_writeFailed = false;
    bool m_tooLarge = false;
};

} // namespace zandavo
