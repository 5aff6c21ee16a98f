/*
 * Builds and sends the update check's GET requests and reads back how each ended. The constructor
 * fixes the manager's redirect policy and time-out. ApplyProxy must run before Get for the stored
 * proxy to apply, and Get sets the same limits again on each request together with its cache,
 * HTTP/2, cookie and TLS choices. THttpAnswer::Of reads a finished reply's error, status, reason
 * and announced length.
 */
#include "THttpClient.h"

#include "TNetSettings.h"
#include "TzqProxySettings.h"

#include <QNetworkRequest>
#include <QSslConfiguration>

namespace zandavo {

THttpAnswer THttpAnswer::Of(const QNetworkReply &reply)
{
    THttpAnswer answer;
    answer.error = reply.error();
    // errorText stays empty on success; a missing status attribute reads as 0 and a missing
    // Content-Length leaves -1.
    if (answer.error != QNetworkReply::NoError)
        answer.errorText = reply.errorString();
    answer.status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    answer.reason = reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    const QVariant length = reply.header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid())
        answer.announcedLength = length.toLongLong();
    return answer;
}

THttpClient::THttpClient(TNetSettings &settings, QObject *parent)
    : QObject(parent), m_settings(settings)
{
    m_manager.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    m_manager.setTransferTimeout(kTransferTimeoutMs);
    // A server asking for credentials gets none: authenticationRequired stays unanswered.
}

QString THttpClient::Refusal(const QUrl &url)
{
    if (url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0)
        return {};
    return tr("The update address %1 is refused: only https:// addresses are used.")
        .arg(url.toDisplayString());
}

// Qualified because the member of the same name would hide the free function.
void THttpClient::ApplyProxy() { zandavo::ApplyProxy(m_manager, m_settings.Proxy()); }

QNetworkReply *THttpClient::Get(const QUrl &url)
{
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Mozilla/5.0 (compatible)"));
    request.setRawHeader("Accept", "image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, */*");
    request.setRawHeader("Cache-Control", "no-cache");
    request.setRawHeader("Pragma", "no-cache");
    // Nothing is loaded from or saved to a cache, so each check sees the server's current answer.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(kMaxRedirects);
    request.setTransferTimeout(kTransferTimeoutMs);

    // A copy of the default configuration: the extra authorities join the system ones for this
    // request only.
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (!m_settings.extraAuthorities.isEmpty())
        tls.addCaCertificates(m_settings.extraAuthorities);
    request.setSslConfiguration(tls);

    return m_manager.get(request);
}

} // namespace zandavo
