#pragma once

#include "TTestCertificates.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QPair>
#include <QSemaphore>
#include <QThread>
#include <QUrl>

#include <functional>

namespace zandavo::test {

using THeaders = QList<QPair<QByteArray, QByteArray>>;

struct TTestRequest {
    QByteArray method;
    QByteArray target; // "/download/download.php3?Fichier=a%20b.exe", or "host:port" of a CONNECT
    THeaders headers;

    bool HasHeader(const QByteArray &name) const;
    QByteArray Header(const QByteArray &name) const;
};

struct TTestResponse {
    int status = 200;
    QByteArray reason = "OK";
    THeaders headers;
    QByteArray body;
    // The Content-Length sent: the body's size when negative; a larger one makes a cut answer.
    qint64 announcedLength = -1;
    // No Content-Length at all: the body ends when the connection closes.
    bool withoutLength = false;

    static TTestResponse Redirect(const QByteArray &location);
};

// A server on 127.0.0.1 that runs in its own thread, so that a client on the test's thread can
// wait for it in any way. Subclasses make their listening objects in Listen, inside the thread.
class TLoopbackServer
{
public:
    virtual ~TLoopbackServer();
    quint16 Port() const { return m_port; }
    QList<TTestRequest> Requests() const;
    void ClearRequests();

protected:
    // Called on the server's thread with an object living there; returns the port (0 on failure).
    virtual quint16 Listen(QObject *owner) = 0;
    void Start();
    // Ends the thread; every subclass calls it first in its destructor.
    void Stop();
    void Record(const TTestRequest &request);

    mutable QMutex m_mutex;

private:
    QThread m_thread;
    QObject *m_owner = nullptr;
    QList<TTestRequest> m_requests;
    quint16 m_port = 0;
};

// An HTTPS server with a fixed identity and a table of answers by path (without the query); any
// other path gets 404. Every request is kept with its headers.
class TTestHttpsServer final : public TLoopbackServer
{
public:
    explicit TTestHttpsServer(const TTestCertificates::TPair &identity);
    ~TTestHttpsServer() override;

    QUrl Url(const QString &path = QString()) const;
    void Route(const QByteArray &path, const TTestResponse &response);

protected:
    quint16 Listen(QObject *owner) override;

private:
    TTestResponse Answer(const TTestRequest &request) const;

    TTestCertificates::TPair m_identity;
    QMap<QByteArray, TTestResponse> m_routes;
};

// An HTTP proxy for CONNECT tunnels to 127.0.0.1 only, demanding Basic credentials (when a user is
// given): without them it answers 407. Every CONNECT is kept with its headers.
class TTestProxy final : public TLoopbackServer
{
public:
    TTestProxy(const QByteArray &user, const QByteArray &password);
    ~TTestProxy() override;

    int Tunnels() const;

protected:
    quint16 Listen(QObject *owner) override;

private:
    QByteArray m_expected; // "Basic ..." or empty
    int m_tunnels = 0;
};

} // namespace zandavo::test
