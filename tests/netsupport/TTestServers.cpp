#include "TTestServers.h"

#include <QSslConfiguration>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>

namespace zandavo::test {

namespace {

// The request head, once complete: method, target and headers; the rest stays in the buffer.
bool TakeHead(QByteArray &buffer, TTestRequest &request)
{
    // Until the blank line ending the head arrives, the buffer is left untouched so the next read
    // can append to it.
    const qsizetype end = buffer.indexOf("\r\n\r\n");
    if (end < 0)
        return false;
    // Splitting on '\n' alone leaves a '\r' on each line, which the trimmed calls remove; "GET
    // /a?b HTTP/1.1" gives method GET and target /a?b.
    const QList<QByteArray> lines = buffer.left(end).split('\n');
    // Drops the head and its separator, leaving any following bytes in the buffer.
    buffer.remove(0, end + 4);
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    request.method = first.value(0);
    request.target = first.value(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        // colon > 0 skips lines with no name; only the first colon splits, so values keep their
        // own colons.
        if (colon > 0)
            request.headers.append(
                {lines[i].left(colon).trimmed(), lines[i].mid(colon + 1).trimmed()});
    }
    return true;
}

} // namespace

bool TTestRequest::HasHeader(const QByteArray &name) const
{
    for (const auto &header : headers) {
        if (header.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// Returns the first case-insensitive match, or empty when absent, so an empty value and a missing
// header look alike here; HasHeader tells them apart.
QByteArray TTestRequest::Header(const QByteArray &name) const
{
    for (const auto &header : headers) {
        if (header.first.compare(name, Qt::CaseInsensitive) == 0)
            return header.second;
    }
    return {};
}

// A 302 with only a Location header; the body and other fields keep their defaults.
TTestResponse TTestResponse::Redirect(const QByteArray &location)
{
    TTestResponse response;
    response.status = 302;
    response.reason = "Found";
    response.headers.append({"Location", location});
    return response;
}

TLoopbackServer::~TLoopbackServer() { Stop(); }

// The owner lives on the worker thread, so its deletion, which also destroys the server and its
// sockets, is queued to that thread before the loop quits and wait joins it. When the thread is
// not running this does nothing, so the second call from the base destructor is harmless.
void TLoopbackServer::Stop()
{
    if (m_thread.isRunning()) {
        QMetaObject::invokeMethod(m_owner, [this] {
            delete m_owner;
            m_thread.quit();
        });
        m_thread.wait();
    }
}

// started is emitted on the new thread, so the owner and the server get that thread's affinity;
// the semaphore holds the caller until m_port is set, and it stays 0 if listening failed.
void TLoopbackServer::Start()
{
    QSemaphore ready;
    QObject::connect(&m_thread, &QThread::started, [this, &ready] {
        m_owner = new QObject;
        m_port = Listen(m_owner);
        ready.release();
    });
    m_thread.start();
    ready.acquire();
}

// Returns a copy, so the caller can iterate without holding the lock.
QList<TTestRequest> TLoopbackServer::Requests() const
{
    QMutexLocker lock(&m_mutex);
    return m_requests;
}

void TLoopbackServer::ClearRequests()
{
    QMutexLocker lock(&m_mutex);
    m_requests.clear();
}

void TLoopbackServer::Record(const TTestRequest &request)
{
    QMutexLocker lock(&m_mutex);
    m_requests.append(request);
}

// ---------------------------------------------------------------------------------------------

TTestHttpsServer::TTestHttpsServer(const TTestCertificates::TPair &identity) : m_identity(identity)
{
    // Called after m_identity is set, because Listen reads it on the worker thread.
    Start();
}

TTestHttpsServer::~TTestHttpsServer() { Stop(); }

QUrl TTestHttpsServer::Url(const QString &path) const
{
    return QUrl(QStringLiteral("https://127.0.0.1:%1%2").arg(Port()).arg(path));
}

// Locked because Answer reads the routes on the worker thread; a later route for the same path
// replaces the earlier one.
void TTestHttpsServer::Route(const QByteArray &path, const TTestResponse &response)
{
    QMutexLocker lock(&m_mutex);
    m_routes.insert(path, response);
}

TTestResponse TTestHttpsServer::Answer(const TTestRequest &request) const
{
    // Routes match on the path without its query, so "/page?x=1" looks up "/page".
    const QByteArray path = request.target.left(
        request.target.indexOf('?') < 0 ? request.target.size() : request.target.indexOf('?'));
    QMutexLocker lock(&m_mutex);
    if (m_routes.contains(path))
        return m_routes.value(path);
    // Any unrouted path gets a 404 with a small HTML body.
    TTestResponse missing;
    missing.status = 404;
    missing.reason = "Not Found";
    missing.body = "<html>missing</html>";
    return missing;
}

quint16 TTestHttpsServer::Listen(QObject *owner)
{
    // Parented to owner, so Stop deletes it on the worker thread.
    auto *server = new QSslServer(owner);
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(m_identity.certificate);
    tls.setPrivateKey(m_identity.key);
    // Clients are not asked for certificates.
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    server->setSslConfiguration(tls);
    QObject::connect(server, &QTcpServer::pendingConnectionAvailable, server, [this, server] {
        while (QTcpSocket *socket = server->nextPendingConnection()) {
            // Each connection gets its own buffer, kept alive by the handler that captures it.
            auto buffer = std::make_shared<QByteArray>();
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
                buffer->append(socket->readAll());
                TTestRequest request;
                // Only the head is awaited; any request body is not read, and each connection
                // answers exactly one request.
                if (!TakeHead(*buffer, request))
                    return;
                Record(request);
                const TTestResponse response = Answer(request);
                QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + ' '
                                  + response.reason + "\r\nConnection: close\r\n";
                for (const auto &header : response.headers)
                    head += header.first + ": " + header.second + "\r\n";
                // withoutLength leaves the body to end at the close; announcedLength lets a
                // response claim a size other than the real one, e.g. 100 for a 10-byte body.
                if (!response.withoutLength) {
                    const qint64 length = response.announcedLength >= 0 ? response.announcedLength
                                                                        : response.body.size();
                    head += "Content-Length: " + QByteArray::number(length) + "\r\n";
                }
                socket->write(head + "\r\n" + response.body);
                // The connection is closed after the answer is written, matching the Connection:
                // close header.
                socket->disconnectFromHost();
            });
        }
    });
    // Port 0 lets the system choose a free port; 0 is returned when listening fails.
    return server->listen(QHostAddress::LocalHost, 0) ? server->serverPort() : 0;
}

// ---------------------------------------------------------------------------------------------

TTestProxy::TTestProxy(const QByteArray &user, const QByteArray &password)
{
    // Empty user means no proxy authentication is required; user "u" and password "p" give "Basic
    // dTpw".
    if (!user.isEmpty())
        m_expected = "Basic " + (user + ':' + password).toBase64();
    Start();
}

TTestProxy::~TTestProxy() { Stop(); }

// Counts the CONNECT requests that were accepted and tunnelled.
int TTestProxy::Tunnels() const
{
    QMutexLocker lock(&m_mutex);
    return m_tunnels;
}

quint16 TTestProxy::Listen(QObject *owner)
{
    auto *server = new QTcpServer(owner);
    QObject::connect(server, &QTcpServer::newConnection, server, [this, server] {
        while (QTcpSocket *client = server->nextPendingConnection()) {
            auto buffer = std::make_shared<QByteArray>();
            QObject::connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
            QObject::connect(client, &QTcpSocket::readyRead, client, [this, client, buffer] {
                // Once a tunnel is set up, the forwarding handler reads the client's data, so this
                // one must not consume it.
                if (client->property("tunnel").toBool())
                    return; // the tunnel's own connection forwards
                buffer->append(client->readAll());
                TTestRequest request;
                if (!TakeHead(*buffer, request))
                    return;
                Record(request);
                const QByteArray target = request.target;
                const qsizetype colon = target.lastIndexOf(':');
                const bool allowed =
                    request.method == "CONNECT" && colon > 0 && target.left(colon) == "127.0.0.1";
                if (!allowed) {
                    client->write("HTTP/1.1 403 Forbidden\r\nConnection: close\r\n"
                                  "Content-Length: 0\r\n\r\n");
                    client->disconnectFromHost();
                    return;
                }
                // Compares the exact header value with the precomputed one.
                if (!m_expected.isEmpty() && request.Header("Proxy-Authorization") != m_expected) {
                    client->write("HTTP/1.1 407 Proxy Authentication Required\r\n"
                                  "Proxy-Authenticate: Basic realm=\"test proxy\"\r\n"
                                  "Connection: close\r\nContent-Length: 0\r\n\r\n");
                    client->disconnectFromHost();
                    return;
                }
                {
                    QMutexLocker lock(&m_mutex);
                    ++m_tunnels;
                }
                client->setProperty("tunnel", true);
                // A child of client, so it is deleted along with the client socket.
                auto *upstream = new QTcpSocket(client);
                QObject::connect(upstream, &QTcpSocket::connected, client,
                                 [client, upstream, buffer] {
                                     client->write("HTTP/1.1 200 Connection established\r\n\r\n");
                                     // Bytes that came after the CONNECT head, such as an early
                                     // TLS hello, are sent upstream before anything else, keeping
                                     // their order.
                                     if (!buffer->isEmpty())
                                         upstream->write(*buffer);
                                     QObject::connect(client, &QTcpSocket::readyRead, upstream,
                                                      [client, upstream] {
                                                          upstream->write(client->readAll());
                                                      });
                                     QObject::connect(upstream, &QTcpSocket::readyRead, client,
                                                      [client, upstream] {
                                                          client->write(upstream->readAll());
                                                      });
                                     // Closing either end closes the other, so the tunnel ends as
                                     // a whole.
                                     QObject::connect(upstream, &QTcpSocket::disconnected, client,
                                                      [client] { client->disconnectFromHost(); });
                                     QObject::connect(client, &QTcpSocket::disconnected, upstream,
                                                      [upstream] {
                                                          upstream->disconnectFromHost();
                                                      });
                                 });
                // The host was already checked, so only the port is taken from the target; a port
                // that does not parse becomes 0.
                upstream->connectToHost(QHostAddress::LocalHost, target.mid(colon + 1).toUShort());
            });
        }
    });
    return server->listen(QHostAddress::LocalHost, 0) ? server->serverPort() : 0;
}

} // namespace zandavo::test
