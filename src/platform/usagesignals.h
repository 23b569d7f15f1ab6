#pragma once
// The one gate every usage signal goes through: sent only while shareAnalytics is on,
// dropped for good otherwise.
#include "analyticsclient.h"
#include "infodictionary.h"
#include <QObject>
#include <QProcessEnvironment>
#include <QVariantMap>

class preferences;

class UsageSignals : public QObject
{
    Q_OBJECT
public:
    // The key, in the environment and in the information dictionary, that holds the
    // analytics application identifier.
    static inline const QString appIdKey = QStringLiteral("LUMORA_ANALYTICS_APP_ID");

    UsageSignals(preferences *prefs, AnalyticsClient *client, InfoDictionary info, QObject *parent = nullptr);

    // Start-up: environment first, then the information dictionary.
    void configureAtStartup(const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment());
    // Turning shareAnalytics on: the information dictionary only; nothing when it holds no text.
    Q_INVOKABLE void reconfigureFromInfoDictionary();

    // Sends name with its parameters when shareAnalytics is on.
    void send(const QString &name, const QMap<QString, QString> &parameters = {});
    // QML face: values are turned into texts; a yes/no value becomes "true" or "false".
    Q_INVOKABLE void sendSignal(const QString &name, const QVariantMap &parameters = {});

    [[nodiscard]] AnalyticsClient *client() const { return m_client; }

private:
    preferences *m_prefs;
    AnalyticsClient *m_client;
    InfoDictionary m_info;
};
