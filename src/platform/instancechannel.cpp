#include "instancechannel.h"
#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLoggingCategory>
#include <QStandardPaths>
#ifdef Q_OS_LINUX
#include <sys/socket.h>
#include <unistd.h>
#endif

Q_LOGGING_CATEGORY(lcInstance, "lumora.instance")

namespace {
// Whether the process at the other end of a connected local socket runs as this user.
bool peerIsThisUser(qintptr descriptor)
{
#ifdef Q_OS_LINUX
    ucred cred{};
    socklen_t length = sizeof cred;
    if (getsockopt(int(descriptor), SOL_SOCKET, SO_PEERCRED, &cred, &length) != 0)
        return false;
    return cred.uid == getuid();
#else
    Q_UNUSED(descriptor);
    return true;
#endif
}
} // namespace

InstanceChannel::InstanceChannel(const QString &dataDir, QObject *parent) : QObject(parent)
{
    // Per data folder, so test runs on their own folders never meet the app; in the user's
    // own runtime folder (owner-only), so no other account can sit on the name.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = dataDir;
    const QByteArray key = QDir(dataDir).absolutePath().toUtf8();
    m_name = QDir(folder).filePath(QStringLiteral("lumora-")
        + QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex().left(16)));
}

InstanceChannel::Handover InstanceChannel::forward(const QString &message, int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(m_name);
    // Connecting to a local socket is immediate when someone listens.
    if (!socket.waitForConnected(qMin(timeoutMs, 1000)))
        return Handover::NoInstance;
    if (!peerIsThisUser(socket.socketDescriptor())) {
        qCWarning(lcInstance) << "Ignoring a listener of another user at" << m_name;
        return Handover::NoInstance;
    }
    socket.write(message.toUtf8() + '\n');
    // The running instance answers once it has taken the message; a busy one may take a while.
    const bool taken = socket.waitForBytesWritten(timeoutMs) && socket.waitForReadyRead(timeoutMs)
        && socket.readLine().trimmed() == "ok";
    socket.disconnectFromServer();
    return taken ? Handover::Taken : Handover::Unanswered;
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
            if (!peerIsThisUser(socket->socketDescriptor())) {
                qCWarning(lcInstance) << "Refused a launch request from another user";
                socket->abort();
                continue;
            }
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
