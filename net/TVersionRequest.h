#pragma once

#include "THttpClient.h"
#include "VersionFile.h"

#include <QObject>
#include <QPointer>

namespace zandavo {

// What the update server said about the latest version.
struct TVersionAnswer {
    THttpAnswer http;
    TVersionInfo info; // read only from a complete answer with status 200

    bool Succeeded() const { return http.error == QNetworkReply::NoError && http.status == 200; }
    // A complete 200 answer that holds no version: an error page, a login page of a network.
    bool Unreadable() const { return Succeeded() && info.lastVersion.empty(); }
    // Why the answer gives no version, as the user reads it (the server's words as plain text);
    // empty when it gives one.
    QString Problem() const;
};

// Asks the update server for its version file, without waiting; Finished reports the answer once.
class TVersionRequest : public QObject
{
    Q_OBJECT

public:
    // A version file is a few lines: a longer answer is cut off and fails.
    static constexpr qint64 kMaxVersionFileBytes = 64 * 1024;

    explicit TVersionRequest(TNetSettings &settings, QObject *parent = nullptr);
    ~TVersionRequest() override;

    // Applies the stored proxy and sends the request; a running request is dropped first.
    void Start();
    void Abort();
    bool IsRunning() const { return !m_reply.isNull(); }

signals:
    void Finished(const zandavo::TVersionAnswer &answer);

private:
    void ReplyFinished();

    TNetSettings &m_settings;
    THttpClient m_client;
    QPointer<QNetworkReply> m_reply;
};

} // namespace zandavo
