/*
 * Appends each configured id and each sent signal to its own list, in call order, so a test can
 * run the code that uses the client and then read both lists back.
 */
#pragma once
// An analytics client that only remembers what it was given, for tests.
#include "analyticsclient.h"
#include <QList>

class RecordingAnalyticsClient : public AnalyticsClient
{
public:
    struct Sent {
        QString name;
        QMap<QString, QString> parameters;
    };

    void configure(const QString &appId) override { m_configurations.append(appId); }
    void send(const QString &name, const QMap<QString, QString> &parameters) override { m_sent.append({name, parameters}); }
    // Any configure() call counts, even one with an empty id, until clear() empties the list.
    [[nodiscard]] bool isConfigured() const override { return !m_configurations.isEmpty(); }

    [[nodiscard]] const QList<Sent> &sent() const { return m_sent; }
    [[nodiscard]] const QStringList &configurations() const { return m_configurations; }
    void clear() { m_sent.clear(); m_configurations.clear(); }

private:
    QList<Sent> m_sent;
    QStringList m_configurations;
};
