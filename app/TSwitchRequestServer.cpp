/*
 * Listens on a local socket named for this process and brings the window to the front when a
 * connected client sends data starting with "show".
 */
#include "TSwitchRequestServer.h"

#include "TDocumentController.h"

#include <QCoreApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QWidget>

namespace zandavo {

TSwitchRequestServer::TSwitchRequestServer(QWidget &window) : QObject(&window), m_window(window)
{
    auto *server = new QLocalServer(this);
    // Only the same user may connect.
    server->setSocketOptions(QLocalServer::UserAccessOption);
    const QString name =
        TDocumentController::InstanceServerName(QCoreApplication::applicationPid());
    // An existing server under this name would make listen fail, so it is removed first.
    QLocalServer::removeServer(name);
    // If listening fails, nothing answers requests, but the object stays alive.
    if (!server->listen(name))
        return;
    connect(server, &QLocalServer::newConnection, this, [this, server] {
        while (QLocalSocket *socket = server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                if (socket->readAll().startsWith("show"))
                    Raise();
            });
        }
    });
}

void TSwitchRequestServer::Raise()
{
    // Clears the minimized flag and keeps any maximized or full-screen state.
    m_window.setWindowState((m_window.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    m_window.show();
    m_window.raise();
    m_window.activateWindow();
}

} // namespace zandavo
