#pragma once

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QString>

namespace zandavo {

class TNetSettings;

// How one request ended, as the update check reads it.
struct THttpAnswer {
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QString errorText;           // the client's description of the error
    int status = 0;              // the HTTP status, 0 when none arrived
    QString reason;              // the server's reason phrase: plain text, as sent
    qint64 announcedLength = -1; // Content-Length, -1 when none was announced

    bool Cancelled() const { return error == QNetworkReply::OperationCanceledError; }
    static THttpAnswer Of(const QNetworkReply &reply);
};

// The update check's HTTP client: HTTPS with the certificate chain and host name checked (the
// system's authorities and the settings' extra ones), HTTP/1.1 without HTTP/2, no cache, at most
// five redirects and never from https to http, a 30 s transfer time-out, the proxy of the stored
// settings. Replies belong to the client's manager; their users delete them with deleteLater().
class THttpClient : public QObject
{
    Q_OBJECT

public:
    static constexpr int kMaxRedirects = 5;
    static constexpr int kTransferTimeoutMs = 30000;

    explicit THttpClient(TNetSettings &settings, QObject *parent = nullptr);

    // Why the address is not asked at all: only https:// addresses are, so that what the update
    // check reads and downloads comes from the server it names. Empty when the address is usable.
    static QString Refusal(const QUrl &url);

    // Sets the proxy from the stored settings (read at the first use).
    void ApplyProxy();
    QNetworkReply *Get(const QUrl &url);

private:
    TNetSettings &m_settings;
    QNetworkAccessManager m_manager;
};

} // namespace zandavo
