#pragma once
// The usage-analytics client the program hands signals to: configure once with the
// application identifier, then send named signals with text parameters.
#include <QMap>
#include <QString>

class AnalyticsClient
{
public:
    virtual ~AnalyticsClient() = default;
    virtual void configure(const QString &appId) = 0;
    virtual void send(const QString &name, const QMap<QString, QString> &parameters) = 0;
    [[nodiscard]] virtual bool isConfigured() const = 0;
    // Follows shareAnalytics: while off, a client that keeps signals for later must keep
    // none and send none.
    virtual void setSharingEnabled(bool) {}
    // At quit: deliver what can be delivered within waitMs, keep the rest for next time.
    virtual void flush(int waitMs) { Q_UNUSED(waitMs) }
};
