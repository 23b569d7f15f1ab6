#pragma once
// The one gate every usage signal goes through: sent only while shareAnalytics is on,
// dropped for good otherwise.
#include "analyticsclient.h"
#include "infodictionary.h"
#include <QObject>
#include <QProcessEnvironment>
#include <QStringList>
#include <QVariantMap>
#include <functional>

class UsageSignals : public QObject
{
    Q_OBJECT
public:
    // The key, in the environment and in the information dictionary, that holds the
    // analytics application identifier.
    static inline const QString appIdKey = QStringLiteral("LUMORA_ANALYTICS_APP_ID");

    // The user's shareAnalytics choice as the gate reads it, at each signal. The choice
    // is kept a layer up; whoever keeps it calls sharingChanged() after it turns.
    using SharingSetting = std::function<bool()>;

    // A "ThemeInstalled" signal's values, taken from the theme by the caller.
    struct InstalledTheme {
        QString title;
        bool isCustom = false;
        QString iconColor;       // empty for an absent colour
        QString backgroundColor; // empty for an absent colour
    };

    UsageSignals(SharingSetting sharing, AnalyticsClient *client, InfoDictionary info, QObject *parent = nullptr);

    // Start-up: environment first, then the information dictionary.
    void configureAtStartup(const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment());
    // Turning shareAnalytics on: the information dictionary only; nothing when it holds no text.
    // The gate does this itself when the setting turns on; screens need not call it.
    Q_INVOKABLE void reconfigureFromInfoDictionary();
    // The sharing setting may have changed: the client follows it, and turning it on
    // configures the client again.
    void sharingChanged();

    // Sends name with its parameters when shareAnalytics is on.
    void send(const QString &name, const QMap<QString, QString> &parameters = {});
    // QML face: values are turned into texts; a yes/no value becomes "true" or "false".
    Q_INVOKABLE void sendSignal(const QString &name, const QVariantMap &parameters = {});

    [[nodiscard]] AnalyticsClient *client() const { return m_client; }

    // The nineteen signal names, spelled as sent.
    [[nodiscard]] static const QStringList &signalNames();
    // A yes/no value as the signals carry it.
    [[nodiscard]] static QString flag(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }
    // "ThemeInstalled": title, custom flag and the two colour texts.
    void themeInstalled(const InstalledTheme &theme);

private:
    SharingSetting m_sharingSetting;
    AnalyticsClient *m_client;
    InfoDictionary m_info;
    bool m_sharing = true;
};
