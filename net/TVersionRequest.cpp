/*
 * Fetches the update server's version file without blocking and turns the reply into a
 * TVersionAnswer. Start drops any running reply, then either queues a refusal answer or sends a
 * GET with a size guard. ReplyFinished parses the body only on a 200 answer and emits Finished.
 * Abort and ReplyFinished clear m_reply before touching the reply, so each reply is reported at
 * most once.
 */
#include "TVersionRequest.h"

#include "TNetSettings.h"

namespace zandavo {

QString TVersionAnswer::Problem() const
{
    // Unreadable implies Succeeded, so it must be tested first or a 200 answer without a version
    // would count as a success.
    if (Unreadable())
        return TVersionRequest::tr("The update server's answer could not be read.");
    if (Succeeded())
        return {};
    if (http.error == QNetworkReply::SslHandshakeFailedError)
        return TVersionRequest::tr("The secure connection to the update server was refused: %1")
            .arg(http.errorText);
    // Status 0 means no HTTP answer arrived, so only the network error text can explain it.
    if (http.status == 0)
        return http.errorText;
    return http.reason.isEmpty()
               ? TVersionRequest::tr("The update server answered %1.").arg(http.status)
               : http.reason;
}

TVersionRequest::TVersionRequest(TNetSettings &settings, QObject *parent)
    : QObject(parent), m_settings(settings), m_client(settings)
{}

TVersionRequest::~TVersionRequest() { Abort(); }

void TVersionRequest::Start()
{
    Abort();
    const QUrl url = m_settings.Deployment().VersionFileUrl();
    if (const QString refusal = THttpClient::Refusal(url); !refusal.isEmpty()) {
        TVersionAnswer answer;
        answer.http.error = QNetworkReply::ProtocolUnknownError;
        answer.http.errorText = refusal;
        // Reported as an answer would be: after Start has returned.
        QMetaObject::invokeMethod(
            this, [this, answer] { emit Finished(answer); }, Qt::QueuedConnection);
        return;
    }
    m_client.ApplyProxy();
    m_reply = m_client.Get(url);
    QNetworkReply *reply = m_reply;
    connect(reply, &QNetworkReply::downloadProgress, this, [reply](qint64 received, qint64) {
        // Aborting finishes the reply with an error, so an oversized answer reaches ReplyFinished
        // as a failure and its body is never parsed.
        if (received > kMaxVersionFileBytes)
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, &TVersionRequest::ReplyFinished);
}

void TVersionRequest::Abort()
{
    if (QNetworkReply *reply = m_reply) {
        // Cleared before abort(), which can emit finished at once; with the pointer null and the
        // signals disconnected, ReplyFinished cannot report the dropped request.
        m_reply = nullptr;
        disconnect(reply, nullptr, this, nullptr);
        reply->abort();
        reply->deleteLater();
    }
}

void TVersionRequest::ReplyFinished()
{
    QNetworkReply *reply = m_reply;
    if (!reply)
        return;
    m_reply = nullptr;
    reply->deleteLater();

    TVersionAnswer answer;
    answer.http = THttpAnswer::Of(*reply);
    if (answer.Succeeded()) {
        const QByteArray body = reply->readAll();
        answer.info = ParseVersionFile(std::string_view(body.constData(), size_t(body.size())));
    }
    emit Finished(answer);
}

} // namespace zandavo
