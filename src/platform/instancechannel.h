#pragma once
// One running app per data folder: a second launch hands its request ("open-themes",
// "activate") to the running instance over a local socket and ends.
#include <QObject>

class QLocalServer;

class InstanceChannel : public QObject
{
    Q_OBJECT
public:
    explicit InstanceChannel(const QString &dataDir, QObject *parent = nullptr);

    [[nodiscard]] QString serverName() const { return m_name; }
    // Hands `message` to the running instance; true when one took it.
    bool forward(const QString &message, int timeoutMs = 1000);
    // Becomes the instance that later launches talk to.
    bool listen();

signals:
    void messageReceived(const QString &message);

private:
    QString m_name;
    QLocalServer *m_server = nullptr;
};
