#pragma once
// The one gate every usage signal goes through: sent only while shareAnalytics is on,
// dropped for good otherwise.
#include "analyticsclient.h"
#include "infodictionary.h"
#include <QObject>
#include <QProcessEnvironment>
#include <QStringList>
#include <QVariantMap>

class preferences;
struct Theme;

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
    // The gate does this itself when the preference turns on; screens need not call it.
    Q_INVOKABLE void reconfigureFromInfoDictionary();

    // Sends name with its parameters when shareAnalytics is on.
    void send(const QString &name, const QMap<QString, QString> &parameters = {});
    // QML face: values are turned into texts; a yes/no value becomes "true" or "false".
    Q_INVOKABLE void sendSignal(const QString &name, const QVariantMap &parameters = {});

    [[nodiscard]] AnalyticsClient *client() const { return m_client; }

    // The nineteen signal names, spelled as sent.
    [[nodiscard]] static const QStringList &signalNames();
    // A yes/no value as the signals carry it.
    [[nodiscard]] static QString flag(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }
    // "ThemeInstalled": title, custom flag and the two colour texts (an absent colour is
    // sent as an empty text).
    [[nodiscard]] static QMap<QString, QString> themeInstalledParameters(const Theme &theme);
    void themeInstalled(const Theme &theme);

private:
    void shareAnalyticsChanged();

private:
    preferences *m_prefs;
    AnalyticsClient *m_client;
    InfoDictionary m_info;
    bool m_sharing = true;
};
