#include "instancechannel.h"
#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcInstance, "lumora.instance")

InstanceChannel::InstanceChannel(const QString &dataDir, QObject *parent) : QObject(parent)
{
    // Per user and data folder, so test runs on their own folders never meet the app.
    const QByteArray key = qgetenv("USER") + '\n' + QDir(dataDir).absolutePath().toUtf8();
    m_name = QStringLiteral("lumora-")
        + QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex().left(16));
}

bool InstanceChannel::forward(const QString &message, int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(m_name);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(message.toUtf8() + '\n');
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    // The running instance answers once it has taken the message.
    const bool taken = socket.waitForReadyRead(timeoutMs) && socket.readLine().trimmed() == "ok";
    socket.disconnectFromServer();
    return taken;
}

bool InstanceChannel::listen()
{
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_name)) {
        // A socket file left by an instance that crashed: nobody answered forward().
        QLocalServer::removeServer(m_name);
        if (!m_server->listen(m_name)) {
            qCWarning(lcInstance) << "Cannot listen for other launches:" << m_server->errorString();
            return false;
        }
    }
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                if (!socket->canReadLine())
                    return;
                const QString message = QString::fromUtf8(socket->readLine().trimmed());
                socket->write("ok\n");
                socket->flush();
                qCDebug(lcInstance) << "Another launch asked for" << message;
                emit messageReceived(message);
            });
        }
    });
    return true;
}
