#include "httpanalyticsclient.h"
#include "atomicfile.h"
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

Q_LOGGING_CATEGORY(lcAnalytics, "lumora.analytics")

HttpAnalyticsClient::HttpAnalyticsClient(Options options, QObject *parent)
    : QObject(parent), m_opt(std::move(options)), m_network(new QNetworkAccessManager(this))
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &HttpAnalyticsClient::post);
    // Loaded signals are not scheduled here; they wait for configure().
    loadQueue();
}

HttpAnalyticsClient::~HttpAnalyticsClient()
{
    // Whatever was not delivered survives to the next start (flush() normally did this).
    if (m_sharing)
        saveQueue();
}

QUrl HttpAnalyticsClient::endpointFromEnvironment(const QProcessEnvironment &env)
{
    const QUrl url(env.value(endpointKey), QUrl::StrictMode);
    if (url.isValid() && (url.scheme() == u"http" || url.scheme() == u"https") && !url.host().isEmpty())
        return url;
    // A variable that is set but empty warns too; an unset one stays silent.
    if (env.contains(endpointKey))
        qCWarning(lcAnalytics) << "Ignoring" << endpointKey << "without an http(s) address";
    return {};
}

void HttpAnalyticsClient::configure(const QString &appId)
{
    m_appId = appId;
    qCDebug(lcAnalytics) << "Configured with application identifier" << appId;
    if (!m_queue.isEmpty())
        schedule(0);
}

void HttpAnalyticsClient::send(const QString &name, const QMap<QString, QString> &parameters)
{
    if (!m_sharing)
        return;
    if (m_appId.isEmpty()) {
        qCDebug(lcAnalytics) << "Not configured; dropping" << name;
        return;
    }
    // With nowhere to send them, signals would only pile up on disk.
    if (!m_opt.endpoint.isValid()) {
        qCDebug(lcAnalytics) << "No endpoint; dropping" << name;
        return;
    }
    QJsonObject params;
    for (auto it = parameters.cbegin(); it != parameters.cend(); ++it)
        params.insert(it.key(), it.value());
    m_queue.append(QJsonObject{
        {QStringLiteral("appId"), m_appId},
        {QStringLiteral("name"), name},
        {QStringLiteral("parameters"), params},
        {QStringLiteral("time"), QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)},
    });
    trimQueue();
    schedule(m_queue.size() - m_inFlight >= m_opt.maxBatch ? 0 : m_opt.batchDelayMs);
}

void HttpAnalyticsClient::setSharingEnabled(bool enabled)
{
    if (m_sharing == enabled)
        return;
    m_sharing = enabled;
    if (enabled) {
        // Switching sharing off and on again also lifts the give-up state, so sending can resume
        // without a restart.
        m_gaveUp = false;
        return;
    }
    // Turning sharing off withdraws everything not yet delivered, on disk too.
    m_timer.stop();
    m_queue = {};
    m_inFlight = 0;
    m_attempts = 0;
    if (m_reply) {
        QNetworkReply *r = m_reply;
        // Cleared before abort(), which emits finished() on the spot: finished() then sees a reply
        // other than m_reply and leaves the queue and counters alone.
        m_reply = nullptr;
        r->abort();
        r->deleteLater();
    }
    if (!m_opt.queueFile.isEmpty())
        QFile::remove(m_opt.queueFile);
}

bool HttpAnalyticsClient::canSend() const
{
    return m_sharing && !m_gaveUp && m_opt.endpoint.isValid() && !m_queue.isEmpty();
}

void HttpAnalyticsClient::schedule(int delayMs)
{
    if (!canSend() || m_reply)
        return;
    // An earlier post is kept, so a steady stream of signals cannot put it off: with 1500 ms left,
    // asking for 2000 changes nothing. A later one is brought forward.
    if (m_timer.isActive() && m_timer.remainingTime() <= delayMs)
        return;
    m_timer.start(delayMs);
}

void HttpAnalyticsClient::post()
{
    if (!canSend() || m_reply)
        return;
    m_inFlight = int(qMin<qsizetype>(m_queue.size(), m_opt.maxBatch));
    QJsonArray batch;
    // Entries are copied, not taken: they leave the queue only when finished() knows the outcome.
    for (int i = 0; i < m_inFlight; ++i)
        batch.append(m_queue.at(i));
    QNetworkRequest request(m_opt.endpoint);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setTransferTimeout(m_opt.timeoutMs);
    // Signals go to the configured endpoint only; a redirect elsewhere is refused below.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    const QByteArray body = QJsonDocument(QJsonObject{{QStringLiteral("signals"), batch}}).toJson(QJsonDocument::Compact);
    QNetworkReply *reply = m_network->post(request, body);
    m_reply = reply;
    m_replyBytes = 0;
    m_cutStatus = 0;
    m_redirectRefused = false;
    // The answer's body means nothing to us: read it as it comes so it never piles up.
    reply->setReadBufferSize(16 * 1024);
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] { drain(reply); });
    connect(reply, &QNetworkReply::redirected, this, [this, reply](const QUrl &url) {
        // Under this policy the request waits for redirectAllowed() before it follows the new
        // address.
        if (sameOrigin(url)) {
            emit reply->redirectAllowed();
            return;
        }
        qCWarning(lcAnalytics) << "Ingest redirected to another host; not following" << url.host();
        // Set before abort(), because finished() runs inside that call and reads the flag to drop
        // the batch.
        m_redirectRefused = true;
        reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { finished(reply); });
}

bool HttpAnalyticsClient::sameOrigin(const QUrl &url) const
{
    // Resolving first lets a relative redirect such as "/v2" pass. Default ports are filled in, so
    // https with no port equals https with 443; a change from http to https is refused.
    const QUrl target = m_opt.endpoint.resolved(url);
    return target.scheme() == m_opt.endpoint.scheme() && target.host() == m_opt.endpoint.host()
        && target.port(target.scheme() == u"https" ? 443 : 80) == m_opt.endpoint.port(m_opt.endpoint.scheme() == u"https" ? 443 : 80);
}

void HttpAnalyticsClient::drain(QNetworkReply *reply)
{
    char sink[4096];
    qint64 n = 0;
    while ((n = reply->read(sink, sizeof sink)) > 0)
        m_replyBytes += n;
    // The running check keeps a reply that has already ended from being aborted.
    if (m_replyBytes > m_opt.maxReplyBytes && reply->isRunning()) {
        // An endless answer: the status line already said what we need.
        m_cutStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        qCWarning(lcAnalytics) << "Ingest answer longer than" << m_opt.maxReplyBytes << "bytes; dropped the rest";
        reply->abort();
    }
}

void HttpAnalyticsClient::finished(QNetworkReply *reply)
{
    reply->deleteLater();
    if (reply != m_reply) // aborted when sharing was turned off
        return;
    m_reply = nullptr;
    // The status saved by drain() wins, so an overlong answer that began with 200 still counts as
    // delivered.
    const int status = m_cutStatus ? m_cutStatus : reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool delivered = status >= 200 && status < 300 && !m_redirectRefused;
    // A redirect we will not follow would be the same next time: dropped like a refusal.
    const bool refused = (status >= 400 && status < 500) || m_redirectRefused;
    if (delivered || refused) {
        // A refused batch would be refused again: it is dropped, not retried.
        if (refused)
            qCWarning(lcAnalytics) << "Ingest refused" << m_inFlight << "signals with status" << status;
        // Signals added during the request lie behind these entries and stay.
        for (int i = 0; i < m_inFlight && !m_queue.isEmpty(); ++i)
            m_queue.removeFirst();
        m_inFlight = 0;
        m_attempts = 0;
        // The copy kept from an earlier run must not send these again.
        if (!m_opt.queueFile.isEmpty() && QFile::exists(m_opt.queueFile))
            saveQueue();
        emit requestFinished(status);
        if (m_queue.isEmpty())
            emit settled();
        else
            schedule(0);
        return;
    }
    // 5xx, a time-out or no connection: try again later, a limited number of times.
    m_inFlight = 0;
    ++m_attempts;
    qCDebug(lcAnalytics) << "Delivery failed:" << (status ? QString::number(status) : reply->errorString())
                         << "try" << m_attempts << "of" << m_opt.maxAttempts;
    emit requestFinished(status);
    if (m_attempts >= m_opt.maxAttempts) {
        // The signals stay queued, but canSend() is now false, so new ones only collect behind
        // them.
        m_gaveUp = true;
        m_attempts = 0;
        saveQueue();
        emit settled();
        return;
    }
    // With the defaults the waits are 1000, 2000 and 4000 ms; the fourth failure gives up above.
    schedule(m_opt.retryDelayMs << (m_attempts - 1));
}

void HttpAnalyticsClient::flush(int waitMs)
{
    if (!m_sharing)
        return;
    // Send batch after batch until all is delivered, a try fails (no retries at quit) or
    // the time is up; what is left is kept on disk.
    const QDeadlineTimer deadline(waitMs);
    m_timer.stop();
    bool failed = false;
    while (!failed && !deadline.hasExpired() && (m_reply || canSend())) {
        if (!m_reply)
            post();
        QEventLoop loop;
        QTimer guard;
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
        connect(this, &HttpAnalyticsClient::requestFinished, &loop, [&](int status) {
            // A 4xx does not end the loop: finished() has dropped that batch, so the next one can
            // go. Status 0 and 5xx do.
            failed = status < 200 || status >= 500;
            loop.quit();
        });
        guard.start(int(qMax<qint64>(1, deadline.remainingTime())));
        loop.exec();
        // finished() may arm the timer after emitting requestFinished; the loop posts the next
        // batch itself.
        m_timer.stop();
    }
    if (m_reply) {
        QNetworkReply *r = m_reply;
        // Cleared first so that finished() ignores the abort. The batch is still in the queue and
        // is saved below.
        m_reply = nullptr;
        m_inFlight = 0;
        r->abort();
        r->deleteLater();
    }
    saveQueue();
}

void HttpAnalyticsClient::trimQueue()
{
    // Entries before m_inFlight are spared because finished() removes that many from the head.
    // With 501 queued, a cap of 500 and 50 in flight, index 50 goes.
    while (m_queue.size() > m_opt.queueCap && m_queue.size() > m_inFlight)
        m_queue.removeAt(m_inFlight); // the oldest not in flight
}

void HttpAnalyticsClient::loadQueue()
{
    if (m_opt.queueFile.isEmpty() || !m_opt.endpoint.isValid())
        return;
    QFile f(m_opt.queueFile);
    if (!AtomicFile::followsLinkRule(m_opt.queueFile) || !f.open(QIODevice::ReadOnly))
        return;
    for (const QJsonValue &v : QJsonDocument::fromJson(f.readAll()).array()) {
        const QJsonObject o = v.toObject();
        if (o.value(QStringLiteral("name")).isString() && o.value(QStringLiteral("appId")).isString())
            m_queue.append(o);
    }
    trimQueue();
}

void HttpAnalyticsClient::saveQueue() const
{
    // Without an endpoint the queue is never used: a file kept from a run that had one is
    // left for the next such run.
    if (m_opt.queueFile.isEmpty() || !m_opt.endpoint.isValid())
        return;
    if (m_queue.isEmpty()) {
        QFile::remove(m_opt.queueFile);
        return;
    }
    (void)AtomicFile::makeFolder(QFileInfo(m_opt.queueFile).absolutePath());
    // The queue is the client's own store of what it still owes; a failure is logged, and
    // the file keeps the queue as last saved.
    const QString error = AtomicFile::write(m_opt.queueFile, QJsonDocument(m_queue).toJson(QJsonDocument::Compact),
                                            QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (!error.isEmpty())
        qCWarning(lcAnalytics).noquote() << "Error saving analytics queue:" << error;
}
