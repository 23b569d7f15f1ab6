#pragma once
// A tiny HTTP server on 127.0.0.1 for the analytics tests: records each request body and
// answers with a chosen status, or not at all ("hang"); or misbehaves: an answer whose body
// never ends, or a redirect.
#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <optional>

class LoopbackServer : public QObject
{
    Q_OBJECT
public:
    // status 0: read the request and never answer.
    explicit LoopbackServer(int status = 200, QObject *parent = nullptr) : QObject(parent), m_status(status)
    {
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *s = m_server.nextPendingConnection()) {
                m_open.append(s);
                connect(s, &QTcpSocket::readyRead, this, [this, s] { read(s); });
            }
        });
        m_server.listen(QHostAddress::LocalHost);
    }
    [[nodiscard]] QUrl url() const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1/ingest").arg(m_server.serverPort()));
    }
    void setStatus(int status) { m_status = status; }
    // Answers 200 and then sends body bytes for as long as the client reads them.
    void setEndless(bool endless) { m_endless = endless; }
    // Answers 307 to this address (the first request only when `once`).
    void setRedirect(const QUrl &to, bool once = false) { m_redirect = to; m_redirectOnce = once; }
    // Answers with exactly these bytes, whatever they are, and hangs up (the fuzzer's mode).
    void setRawAnswer(const QByteArray &answer) { m_raw = answer; }
    [[nodiscard]] qint64 bodyBytesSent() const { return m_bodyBytesSent; }
    [[nodiscard]] const QList<QByteArray> &bodies() const { return m_bodies; }
    // Every signal of every request, in arrival order.
    [[nodiscard]] QJsonArray signalsReceived() const
    {
        QJsonArray all;
        for (const QByteArray &b : m_bodies) {
            for (const QJsonValue &v : QJsonDocument::fromJson(b).object().value(QStringLiteral("signals")).toArray())
                all.append(v);
        }
        return all;
    }

signals:
    void requestReceived();

private:
    void read(QTcpSocket *s)
    {
        QByteArray &buf = m_buffers[s];
        buf += s->readAll();
        const int end = int(buf.indexOf("\r\n\r\n"));
        if (end < 0)
            return;
        int length = 0;
        for (const QByteArray &line : buf.left(end).split('\n')) {
            if (line.toLower().startsWith("content-length:"))
                length = line.mid(15).trimmed().toInt();
        }
        if (buf.size() < end + 4 + length)
            return;
        m_bodies.append(buf.mid(end + 4, length));
        buf.clear();
        if (m_raw) {
            s->write(*m_raw);
            s->disconnectFromHost();
        } else if (m_redirect.isValid()) {
            s->write("HTTP/1.1 307 Temporary Redirect\r\nLocation: " + m_redirect.toEncoded()
                     + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            s->disconnectFromHost();
            if (m_redirectOnce)
                m_redirect = QUrl();
        } else if (m_endless) {
            s->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n\r\n");
            const QByteArray chunk(64 * 1024, ' ');
            const auto more = [this, s, chunk] {
                if (s->state() == QAbstractSocket::ConnectedState && s->bytesToWrite() < chunk.size()) {
                    s->write(chunk);
                    m_bodyBytesSent += chunk.size();
                }
            };
            connect(s, &QTcpSocket::bytesWritten, this, more);
            more();
        } else if (m_status > 0) {
            const QByteArray body = "{}";
            s->write("HTTP/1.1 " + QByteArray::number(m_status) + " X\r\nContent-Type: application/json\r\n"
                     "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
            s->disconnectFromHost();
        }
        emit requestReceived();
    }

    QTcpServer m_server;
    int m_status;
    bool m_endless = false;
    std::optional<QByteArray> m_raw;
    QUrl m_redirect;
    bool m_redirectOnce = false;
    qint64 m_bodyBytesSent = 0;
    QList<QTcpSocket *> m_open;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    QList<QByteArray> m_bodies;
};
