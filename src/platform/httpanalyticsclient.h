#pragma once
// The analytics client: signals as JSON batches posted to an ingest endpoint. Never
// blocks the caller; batches what arrives close together; retries only server errors
// (5xx) and network failures, a limited number of times; keeps what could not be sent
// in a small file for the next start, at most queueCap of them. With no endpoint it keeps
// nothing: signals are dropped and the queue file is neither read nor written.
#include "analyticsclient.h"
#include <QJsonArray>
#include <QObject>
#include <QPointer>
#include <QProcessEnvironment>
#include <QTimer>
#include <QUrl>

class QNetworkAccessManager;
#include <QNetworkReply>

class HttpAnalyticsClient : public QObject, public AnalyticsClient
{
    Q_OBJECT
public:
    static inline const QString endpointKey = QStringLiteral("LUMORA_ANALYTICS_ENDPOINT");

    struct Options {
        QUrl endpoint;             // empty: nothing goes over the network
        QString queueFile;         // unsent signals between runs; empty: none kept
        int batchDelayMs = 2000;   // how long a signal waits for company
        int maxBatch = 50;
        int timeoutMs = 10000;     // per request
        int maxAttempts = 4;       // per batch, the first try included
        int retryDelayMs = 1000;   // doubled after each failed try
        int queueCap = 500;        // oldest signals are dropped beyond this
        qint64 maxReplyBytes = 64 * 1024; // what is read of any answer; the rest is dropped
    };

    explicit HttpAnalyticsClient(Options options, QObject *parent = nullptr);
    ~HttpAnalyticsClient() override;

    // LUMORA_ANALYTICS_ENDPOINT when it holds an http(s) address; empty otherwise.
    [[nodiscard]] static QUrl endpointFromEnvironment(const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment());

    void configure(const QString &appId) override;
    void send(const QString &name, const QMap<QString, QString> &parameters) override;
    [[nodiscard]] bool isConfigured() const override { return !m_appId.isEmpty(); }
    void setSharingEnabled(bool enabled) override;
    void flush(int waitMs) override;

    [[nodiscard]] int pendingCount() const { return int(m_queue.size()); }
    [[nodiscard]] bool isBusy() const { return m_reply != nullptr; }
    // Writes the queue to the queue file (removes the file when the queue is empty).
    void saveQueue() const;

signals:
    // One request came back: the HTTP status, or 0 for a network failure or time-out.
    void requestFinished(int httpStatus);
    // Nothing in flight and nothing that will be tried without new signals.
    void settled();

private:
    void schedule(int delayMs);
    void post();
    void finished(QNetworkReply *reply);
    void drain(QNetworkReply *reply);
    [[nodiscard]] bool sameOrigin(const QUrl &url) const;
    void loadQueue();
    void trimQueue();
    [[nodiscard]] bool canSend() const;

    Options m_opt;
    QString m_appId;
    bool m_sharing = true;
    QJsonArray m_queue;
    QNetworkAccessManager *m_network = nullptr;
    QPointer<QNetworkReply> m_reply;
    int m_inFlight = 0;   // signals at the head of the queue that the current request carries
    int m_attempts = 0;   // failed tries of the head batch
    qint64 m_replyBytes = 0; // read of the current answer so far
    int m_cutStatus = 0;     // status of an answer cut short for its size
    bool m_redirectRefused = false;
    bool m_gaveUp = false; // retries used up: wait for the next start
    QTimer m_timer;
};
