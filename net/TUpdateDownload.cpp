/*
 * Runs one installer download at a time. Start checks the address, prepares the folder and a
 * QSaveFile, and sends the request. ReadAvailable then feeds every piece of the body to the file
 * and the SHA-256 hash, while StopWhenTooLarge aborts once the size limit is passed. ReplyFinished
 * judges the answer with Check, then commits or discards the file before emitting Finished. Cancel
 * and the size limit both abort the reply, which still ends in ReplyFinished; m_tooLarge tells the
 * two apart.
 */
#include "TUpdateDownload.h"

#include "TNetSettings.h"

#include <QDir>
#include <QFileInfo>

namespace zandavo {

QString TUpdateDownload::NotAvailable()
{
    return tr("Update is not available.\r\nPlease download the full latest version to update.");
}

TUpdateDownload::TUpdateDownload(TNetSettings &settings, QObject *parent)
    : QObject(parent), m_settings(settings), m_client(settings)
{}

TUpdateDownload::~TUpdateDownload()
{
    if (QNetworkReply *reply = m_reply) {
        // Disconnected first: abort emits finished, which would otherwise run ReplyFinished during
        // destruction. A reply already deleted leaves the QPointer null.
        disconnect(reply, nullptr, this, nullptr);
        reply->abort();
        reply->deleteLater();
    }
    // The uncommitted save file is discarded and the target stays untouched.
    if (m_file)
        m_file->cancelWriting();
}

QString TUpdateDownload::TooLarge(qint64 maxBytes)
{
    // Whole megabytes, rounded down: the default 200 * 1024 * 1024 shows as 200.
    return tr("The update is larger than %1 MB: the download was stopped.")
        .arg(maxBytes / (1024 * 1024));
}

QString TUpdateDownload::Start(const QString &installerName, const QString &sha256Hex)
{
    const QUrl url = m_settings.Deployment().DownloadUrl(installerName);
    // Refused before the folder or any file is touched.
    if (const QString refusal = THttpClient::Refusal(url); !refusal.isEmpty())
        return refusal;
    const QString folder = m_settings.updateFolder;
    if (!QFileInfo(folder).isDir() && !QDir().mkpath(folder))
        return tr("Cannot create directory %1").arg(QDir::toNativeSeparators(folder));

    // Only the program's own earlier download of this installer goes; whatever else the folder
    // holds is the user's.
    const QString target = QDir(folder).filePath(installerName);
    if (QFileInfo(target).isFile())
        QFile::remove(target);
    // Writes go to a temporary file beside the target until commit.
    m_file = std::make_unique<QSaveFile>(target);
    if (!m_file->open(QIODevice::WriteOnly)) {
        const QString message = m_file->errorString();
        m_file.reset();
        return message;
    }
    m_hash.reset();
    // 64 hex digits give the 32 bytes of a SHA-256. An empty digest leaves m_expectedHash empty,
    // which turns the check off.
    m_expectedHash = QByteArray::fromHex(sha256Hex.toLatin1());
    if (!sha256Hex.isEmpty() && m_expectedHash.size() != 32)
        m_expectedHash = QByteArray(1, '\0'); // an unreadable digest matches nothing
    m_received = 0;
    m_writeFailed = false;
    m_tooLarge = false;

    // Applied before each request, so a SetProxy between downloads takes effect.
    m_client.ApplyProxy();
    m_reply = m_client.Get(url);
    QNetworkReply *reply = m_reply;
    connect(reply, &QNetworkReply::metaDataChanged, this, &TUpdateDownload::StopWhenTooLarge);
    connect(reply, &QNetworkReply::readyRead, this, &TUpdateDownload::ReadAvailable);
    connect(reply, &QNetworkReply::finished, this, &TUpdateDownload::ReplyFinished);
    emit Progress(0, 0);
    return {};
}

void TUpdateDownload::Cancel()
{
    if (m_reply)
        m_reply->abort();
}

void TUpdateDownload::StopWhenTooLarge()
{
    if (!m_reply || m_tooLarge)
        return;
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    // Runs on new headers and after each read, so either the announced length or the bytes already
    // received can trip it. m_tooLarge is set before abort so Check reports the size rather than a
    // cancellation.
    if (m_received > maxBytes || (length.isValid() && length.toLongLong() > maxBytes)) {
        m_tooLarge = true;
        m_reply->abort();
    }
}

void TUpdateDownload::ReadAvailable()
{
    if (!m_reply || !m_file || !m_reply->isOpen() || m_tooLarge)
        return;
    // At most one byte past the limit: with maxBytes 100 and 100 received, one more byte makes
    // 101, and StopWhenTooLarge then stops the reply.
    const QByteArray piece = m_reply->read(maxBytes - m_received + 1);
    if (piece.isEmpty())
        return;
    // Only the final answer's body is the installer; redirect answers carry none of it.
    m_received += piece.size();
    m_hash.addData(piece);
    // A failed write is only noted; reading goes on and Check reports it at the end.
    if (m_file->write(piece) != piece.size())
        m_writeFailed = true;
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    emit Progress(m_received, length.isValid() ? std::max<qint64>(0, length.toLongLong()) : 0);
    StopWhenTooLarge();
}

TDownloadResult TUpdateDownload::Check(const THttpAnswer &answer)
{
    TDownloadResult result;
    // The size comes first, since the abort also leaves a cancelled error.
    if (m_tooLarge) {
        result.message = TooLarge(maxBytes);
        return result;
    }
    if (answer.Cancelled()) {
        result.cancelled = true;
        return result;
    }
    const bool large =
        answer.announcedLength > kMinInstallerBytes || m_received > kMinInstallerBytes;
    // A small answer, an error page for example, reads as no update whatever its status.
    if (!large) {
        result.message = NotAvailable();
    } else if (answer.status != 0 && answer.status != 200) {
        result.message =
            answer.reason.isEmpty() ? tr("Error %1").arg(answer.status) : answer.reason;
    } else if (answer.error != QNetworkReply::NoError) {
        result.message = answer.errorText;
    } else if (answer.announcedLength >= 0 && answer.announcedLength != m_received) {
        result.message = tr("The update was not downloaded completely.");
    } else if (m_writeFailed) {
        result.message = m_file->errorString();
    } else if (!m_expectedHash.isEmpty() && m_hash.result() != m_expectedHash) {
        result.message = tr("The downloaded update does not match its published checksum.");
    } else {
        result.succeeded = true;
    }
    return result;
}

void TUpdateDownload::ReplyFinished()
{
    QNetworkReply *reply = m_reply;
    if (!reply)
        return;
    ReadAvailable();
    // Cleared before Check and Finished, so IsRunning is false for receivers; deleteLater keeps
    // the reply readable for THttpAnswer::Of below.
    m_reply = nullptr;
    reply->deleteLater();

    TDownloadResult result = Check(THttpAnswer::Of(*reply));
    if (result.succeeded) {
        // The name is taken before commit renames the file.
        const QString path = m_file->fileName();
        if (m_file->commit()) {
            result.path = path;
        } else {
            result.succeeded = false;
            result.message = m_file->errorString();
        }
    } else {
        // After cancelWriting, commit renames nothing and reports failure.
        m_file->cancelWriting();
        m_file->commit(); // removes the temporary file
    }
    // Reset before Finished, so a receiver may Start again with a fresh file.
    m_file.reset();
    emit Finished(result);
}

} // namespace zandavo
