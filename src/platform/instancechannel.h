#pragma once
// One running app per data folder: a second launch hands its request ("open-themes",
// "activate") to the running instance over a local socket and ends. The socket lives in
// the user's private runtime folder and both ends check that the other is the same user.
#include <QObject>

class QLocalServer;

class InstanceChannel : public QObject
{
    Q_OBJECT
public:
    enum class Handover {
        Taken,      // the running instance took the request
        NoInstance, // nobody of ours is listening: start as the instance
        Unanswered, // an instance is there but did not answer in time (busy or hung)
    };

    explicit InstanceChannel(const QString &dataDir, QObject *parent = nullptr);

    // The socket's full path.
    [[nodiscard]] QString serverName() const { return m_name; }
    // Hands `message` to the running instance, waiting up to `timeoutMs` for its answer.
    Handover forward(const QString &message, int timeoutMs = 10000);
    // Becomes the instance that later launches talk to.
    bool listen();

signals:
    void messageReceived(const QString &message);

private:
    QString m_name;
    QLocalServer *m_server = nullptr;
};
