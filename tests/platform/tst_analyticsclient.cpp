#include "httpanalyticsclient.h"
#include "loopbackserver.h"
#include "usagesignals.h"
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {
HttpAnalyticsClient::Options fastOptions(const QUrl &endpoint, const QString &queueFile)
{
    HttpAnalyticsClient::Options o;
    o.endpoint = endpoint;
    o.queueFile = queueFile;
    o.batchDelayMs = 20;
    // Far beyond the loopback's answer however busy the machine; only a server that never
    // answers is meant to reach it (and sets a short one).
    o.timeoutMs = 30000;
    o.maxAttempts = 3;
    o.retryDelayMs = 10;
    return o;
}

// The system picks a free port for the probe; once the probe closes, nobody listens there, so a
// connection is refused rather than left hanging.
QUrl closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    // Read before close(), because serverPort() returns 0 once the server has stopped listening.
    const quint16 port = probe.serverPort();
    probe.close();
    return QUrl(QStringLiteral("http://127.0.0.1:%1/ingest").arg(port));
}

// An absent file, broken JSON and an empty list all come back as an empty array, so tests that
// need the file gone check QFile::exists instead.
QJsonArray readQueue(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(f.readAll()).array() : QJsonArray();
}
} // namespace

class TstAnalyticsClient : public QObject
{
    Q_OBJECT

private slots:
    // What each kind of reply does to the signals: delivered, dropped, or kept for the next start.
    void replies_data()
    {
        QTest::addColumn<QString>("server");  // "status", "hang" or "closed"
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("requests");    // requests the server sees
        QTest::addColumn<bool>("keptOnDisk");
        QTest::newRow("200 delivered") << "status" << 200 << 1 << false;
        QTest::newRow("400 refused, not retried") << "status" << 400 << 1 << false;
        // Three requests is maxAttempts from fastOptions; after the last one the signal is kept,
        // not dropped as it is for a 400.
        QTest::newRow("500 retried up to the cap") << "status" << 500 << 3 << true;
        QTest::newRow("hang past the time-out") << "hang" << 0 << 3 << true;
        // Zero requests, because the client is pointed at closedPort() and the loopback server
        // stays idle.
        QTest::newRow("closed port") << "closed" << 0 << 0 << true;
    }

    void replies()
    {
        QFETCH(QString, server);
        QFETCH(int, status);
        QFETCH(int, requests);
        QFETCH(bool, keptOnDisk);
        QTemporaryDir dir;
        const QString queueFile = dir.filePath(QStringLiteral("queue.json"));
        LoopbackServer loopback(server == u"hang" ? 0 : status);
        const QUrl endpoint = server == u"closed" ? closedPort() : loopback.url();

        auto options = fastOptions(endpoint, queueFile);
        if (server == u"hang")
            options.timeoutMs = 300;
        HttpAnalyticsClient client(options);
        QSignalSpy settled(&client, &HttpAnalyticsClient::settled);
        client.configure(QStringLiteral("app-1"));
        client.send(QStringLiteral("GalleryOpened"), {});
        QVERIFY(settled.wait(5000));

        QCOMPARE(loopback.bodies().size(), requests);
        QCOMPARE(client.pendingCount(), keptOnDisk ? 1 : 0);
        const QJsonArray onDisk = readQueue(queueFile);
        QCOMPARE(onDisk.size(), keptOnDisk ? 1 : 0);
        if (keptOnDisk) {
            QCOMPARE(onDisk.at(0)[QStringLiteral("name")].toString(), QStringLiteral("GalleryOpened"));
            QCOMPARE(QFile(queueFile).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
                     QFileDevice::Permissions());
        }
    }

    // An answer that never ends is cut short: the signals count as delivered and the client
    // stops reading long before the server stops sending.
    void endlessAnswerIsCut()
    {
        LoopbackServer loopback;
        loopback.setEndless(true);
        HttpAnalyticsClient client(fastOptions(loopback.url(), {}));
        QSignalSpy settled(&client, &HttpAnalyticsClient::settled);
        client.configure(QStringLiteral("app-1"));
        client.send(QStringLiteral("GalleryOpened"), {});
        QVERIFY(settled.wait(5000));
        QCOMPARE(client.pendingCount(), 0);
        QCOMPARE(loopback.bodies().size(), 1);
        // The limit equals 256 chunks of 64 KiB. The counter grows when a chunk is handed to the
        // socket, not when the client reads it, so buffered data counts too and the limit has to
        // be generous.
        QVERIFY2(loopback.bodyBytesSent() < 16 * 1024 * 1024, QByteArray::number(loopback.bodyBytesSent()));
    }

    // Signals go only to the configured endpoint: a redirect to another host is not followed
    // and the batch is dropped; a redirect on the same host is followed.
    void redirects_data()
    {
        QTest::addColumn<bool>("sameHost");
        QTest::newRow("to another host") << false;
        QTest::newRow("on the same host") << true;
    }

    // The first request gets a 307, and the server then forgets the redirect and answers 200. On
    // the same host that makes two bodies, the original and the followed one; for another host the
    // count stays at 1.
    void redirects()
    {
        QFETCH(bool, sameHost);
        LoopbackServer endpoint;
        LoopbackServer elsewhere;
        QUrl target = elsewhere.url();
        if (sameHost) {
            target = endpoint.url();
            // Host and port stay the same and just the path changes; the server ignores paths, so
            // the followed request lands in the same list of bodies.
            target.setPath(QStringLiteral("/ingest-v2"));
        } else {
            // The name still leads to this machine, so a client that did follow the redirect could
            // reach the second server and leave a body there.
            target.setHost(QStringLiteral("localhost")); // another host name, same machine
        }
        // Without the `once` argument the same-host case would be redirected again on each request
        // and never reach a 200.
        endpoint.setRedirect(target, true);
        HttpAnalyticsClient client(fastOptions(endpoint.url(), {}));
        QSignalSpy settled(&client, &HttpAnalyticsClient::settled);
        client.configure(QStringLiteral("app-1"));
        client.send(QStringLiteral("GalleryOpened"), {});
        QVERIFY(settled.wait(5000));
        QCOMPARE(client.pendingCount(), 0);
        QCOMPARE(elsewhere.bodies().size(), 0);
        QCOMPARE(endpoint.bodies().size(), sameHost ? 2 : 1);
        if (sameHost)
            QCOMPARE(endpoint.signalsReceived().last()[QStringLiteral("name")].toString(), QStringLiteral("GalleryOpened"));
    }

    // Signals sent close together travel in one request, with their names and texts intact.
    void batchesAndKeepsExactTexts()
    {
        LoopbackServer loopback;
        HttpAnalyticsClient client(fastOptions(loopback.url(), {}));
        QSignalSpy settled(&client, &HttpAnalyticsClient::settled);
        client.configure(QStringLiteral("app-1"));
        // No event loop runs between these three calls, so the batch timer cannot fire before the
        // last signal is queued.
        client.send(QStringLiteral("compactGallerySettingsChanged"), {{QStringLiteral("isCompact"), QStringLiteral("true")}});
        client.send(QStringLiteral("compactGallerySettingsChanged"), {{QStringLiteral("isCompact"), QStringLiteral("false")}});
        client.send(QStringLiteral("SettingsOpened"), {});
        QVERIFY(settled.wait(5000));
        QCOMPARE(loopback.bodies().size(), 1);
        const QJsonArray got = loopback.signalsReceived();
        QCOMPARE(got.size(), 3);
        QCOMPARE(got.at(0)[QStringLiteral("name")].toString(), QStringLiteral("compactGallerySettingsChanged"));
        QCOMPARE(got.at(0)[QStringLiteral("parameters")][QStringLiteral("isCompact")].toString(), QStringLiteral("true"));
        QCOMPARE(got.at(1)[QStringLiteral("parameters")][QStringLiteral("isCompact")].toString(), QStringLiteral("false"));
        QCOMPARE(got.at(2)[QStringLiteral("name")].toString(), QStringLiteral("SettingsOpened"));
        QCOMPARE(got.at(2)[QStringLiteral("appId")].toString(), QStringLiteral("app-1"));
    }

    // What one run could not deliver goes out at the next start, once configured.
    void sendsKeptSignalsAtNextStart()
    {
        QTemporaryDir dir;
        const QString queueFile = dir.filePath(QStringLiteral("queue.json"));
        {
            // The inner scope destroys this client before the next one opens the same queue file,
            // as a restart would.
            HttpAnalyticsClient offline(fastOptions(closedPort(), queueFile));
            QSignalSpy settled(&offline, &HttpAnalyticsClient::settled);
            offline.configure(QStringLiteral("app-1"));
            offline.send(QStringLiteral("GalleryOpened"), {});
            QVERIFY(settled.wait(5000));
        }
        QCOMPARE(readQueue(queueFile).size(), 1);

        LoopbackServer loopback;
        HttpAnalyticsClient client(fastOptions(loopback.url(), queueFile));
        // The count is already 1 before configure(), so the constructor itself has to load the
        // file.
        QCOMPARE(client.pendingCount(), 1);
        // Attached before configure(), which is enough to set the kept signal going; no send()
        // follows here.
        QSignalSpy settled(&client, &HttpAnalyticsClient::settled);
        client.configure(QStringLiteral("app-1"));
        QVERIFY(settled.wait(5000));
        QCOMPARE(loopback.signalsReceived().size(), 1);
        // Delivery must remove the file, or the signal would be sent again at the following start.
        QVERIFY(!QFile::exists(queueFile));
    }

    // Without an endpoint nothing is kept: no queue in memory, no file written, and a
    // file left by a run that had one is neither read nor removed.
    void noEndpointQueuesNothing()
    {
        QTemporaryDir dir;
        const QString queueFile = dir.filePath(QStringLiteral("queue.json"));
        {
            HttpAnalyticsClient client(fastOptions(QUrl(), queueFile));
            client.configure(QStringLiteral("app-1"));
            for (int i = 0; i < 8; ++i)
                client.send(QStringLiteral("IconSelected"), {});
            QCOMPARE(client.pendingCount(), 0);
            client.flush(100);
        }
        QVERIFY(!QFile::exists(queueFile));

        const QByteArray kept = R"([{"appId":"app-1","name":"GalleryOpened","parameters":{}}])";
        QFile f(queueFile);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(kept) == kept.size());
        f.close();
        {
            HttpAnalyticsClient client(fastOptions(QUrl(), queueFile));
            QCOMPARE(client.pendingCount(), 0);
            client.configure(QStringLiteral("app-1"));
            client.send(QStringLiteral("IconSelected"), {});
            client.flush(100);
        }
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), kept);
    }

    // With an endpoint that cannot be reached the queue is kept for the next start, capped:
    // the oldest go first.
    void unreachableEndpointKeepsCappedQueue()
    {
        QTemporaryDir dir;
        const QString queueFile = dir.filePath(QStringLiteral("queue.json"));
        auto options = fastOptions(closedPort(), queueFile);
        options.queueCap = 5;
        HttpAnalyticsClient client(options);
        QSignalSpy settled(&client, &HttpAnalyticsClient::settled);
        client.configure(QStringLiteral("app-1"));
        for (int i = 0; i < 8; ++i)
            client.send(QStringLiteral("IconSelected"), {{QStringLiteral("iconName"), QString::number(i)}});
        QCOMPARE(client.pendingCount(), 5);
        QVERIFY(settled.wait(5000));
        client.flush(100);
        const QJsonArray onDisk = readQueue(queueFile);
        QCOMPARE(onDisk.size(), 5);
        QCOMPARE(onDisk.at(0)[QStringLiteral("parameters")][QStringLiteral("iconName")].toString(), QStringLiteral("3"));
    }

    // At quit the wait is bounded: a server that never answers does not hold the app.
    void flushWaitIsBounded()
    {
        QTemporaryDir dir;
        const QString queueFile = dir.filePath(QStringLiteral("queue.json"));
        LoopbackServer loopback(0);
        auto options = fastOptions(loopback.url(), queueFile);
        options.timeoutMs = 60000;
        // A batch delay of a minute means nothing leaves by itself, so the one recorded body
        // proves that flush() sent the batch at once.
        options.batchDelayMs = 60000;
        HttpAnalyticsClient client(options);
        client.configure(QStringLiteral("app-1"));
        client.send(QStringLiteral("GalleryOpened"), {});
        QElapsedTimer t;
        t.start();
        client.flush(200);
        // The allowed wait is 200 ms and the request's time-out 60000 ms; 30000 tells the two
        // apart even on a slow machine.
        QVERIFY2(t.elapsed() < 30000, "flush waited for the request's own time-out");
        QCOMPARE(loopback.bodies().size(), 1);
        // The request went out but was never answered, so the signal must still be on disk for the
        // next start.
        QCOMPARE(readQueue(queueFile).size(), 1);
    }

    // shareAnalytics off: nothing reaches the server, nothing is kept; on: the signal
    // arrives with its exact name and "true"/"false" texts.
    void gateOverRealClient()
    {
        QTemporaryDir dir;
        const QString queueFile = dir.filePath(QStringLiteral("queue.json"));
        bool sharing = false;
        LoopbackServer loopback;
        HttpAnalyticsClient client(fastOptions(loopback.url(), queueFile));
        UsageSignals gate([&sharing] { return sharing; }, &client, InfoDictionary(QJsonObject{{UsageSignals::appIdKey, QStringLiteral("dict-id")}}));
        gate.configureAtStartup(QProcessEnvironment());

        gate.sendSignal(QStringLiteral("hapticFeedbackToggled"), {{QStringLiteral("isEnabled"), false}});
        // Nothing waits to be sent, so nothing can reach the server later either.
        QCOMPARE(client.pendingCount(), 0);
        client.flush(100);
        QVERIFY(loopback.bodies().isEmpty());
        QVERIFY(!QFile::exists(queueFile));

        sharing = true;
        gate.sharingChanged();
        QSignalSpy settled(&client, &HttpAnalyticsClient::settled);
        gate.sendSignal(QStringLiteral("hapticFeedbackToggled"), {{QStringLiteral("isEnabled"), true}});
        gate.sendSignal(QStringLiteral("AntiMaskingFrameToggled"), {{QStringLiteral("isEnabled"), false}});
        QVERIFY(settled.wait(5000));
        const QJsonArray got = loopback.signalsReceived();
        QCOMPARE(got.size(), 2);
        QCOMPARE(got.at(0)[QStringLiteral("name")].toString(), QStringLiteral("hapticFeedbackToggled"));
        QCOMPARE(got.at(0)[QStringLiteral("parameters")].toObject(), QJsonObject({{QStringLiteral("isEnabled"), QStringLiteral("true")}}));
        QCOMPARE(got.at(1)[QStringLiteral("name")].toString(), QStringLiteral("AntiMaskingFrameToggled"));
        QCOMPARE(got.at(1)[QStringLiteral("parameters")].toObject(), QJsonObject({{QStringLiteral("isEnabled"), QStringLiteral("false")}}));
    }

    // Turning sharing off withdraws what was waiting, in memory and on disk.
    void turningSharingOffDropsTheQueue()
    {
        QTemporaryDir dir;
        const QString queueFile = dir.filePath(QStringLiteral("queue.json"));
        // Held by the batch delay, so the signal is still queued when sharing goes off.
        auto options = fastOptions(closedPort(), queueFile);
        options.batchDelayMs = 60000;
        HttpAnalyticsClient client(options);
        client.configure(QStringLiteral("app-1"));
        client.send(QStringLiteral("GalleryOpened"), {});
        client.saveQueue();
        QVERIFY(QFile::exists(queueFile));
        client.setSharingEnabled(false);
        QCOMPARE(client.pendingCount(), 0);
        QVERIFY(!QFile::exists(queueFile));
        client.send(QStringLiteral("GalleryOpened"), {});
        QCOMPARE(client.pendingCount(), 0);
    }

    void endpointFromEnvironment_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("loopback http") << "http://127.0.0.1:9/x" << true;
        QTest::newRow("https") << "https://ingest.invalid/v1" << true;
        // QUrl itself accepts this address, so turning it down is up to the client's own check of
        // the scheme.
        QTest::newRow("not http") << "ftp://127.0.0.1/x" << false;
        QTest::newRow("no host") << "http:///x" << false;
        QTest::newRow("garbage") << "not a url" << false;
    }

    void endpointFromEnvironment()
    {
        QFETCH(QString, value);
        QFETCH(bool, accepted);
        QProcessEnvironment env;
        env.insert(HttpAnalyticsClient::endpointKey, value);
        // A refused value is reported as an invalid QUrl, the same kind of value that
        // noEndpointKeepsCappedQueue passes to mean no endpoint.
        QCOMPARE(HttpAnalyticsClient::endpointFromEnvironment(env).isValid(), accepted);
    }
};

QTEST_MAIN(TstAnalyticsClient)
#include "tst_analyticsclient.moc"
