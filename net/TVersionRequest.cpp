#include "TVersionRequest.h"

#include "TNetSettings.h"

namespace zandavo {

TVersionRequest::TVersionRequest(TNetSettings &settings, QObject *parent)
    : QObject(parent), m_settings(settings), m_client(settings)
{
}

TVersionRequest::~TVersionRequest()
{
    Abort();
}

void TVersionRequest::Start()
{
    Abort();
    m_client.ApplyProxy();
    m_reply = m_client.Get(m_settings.Deployment().VersionFileUrl());
    QNetworkReply *reply = m_reply;
    connect(reply, &QNetworkReply::downloadProgress, this, [reply](qint64 received, qint64) {
        if (received > kMaxVersionFileBytes)
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, &TVersionRequest::ReplyFinished);
}

void TVersionRequest::Abort()
{
    if (QNetworkReply *reply = m_reply) {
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
