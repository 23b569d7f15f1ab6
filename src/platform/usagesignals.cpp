#include "usagesignals.h"
#include "preferences.h"
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcSignals, "lumora.signals")

UsageSignals::UsageSignals(preferences *prefs, AnalyticsClient *client, InfoDictionary info, QObject *parent)
    : QObject(parent), m_prefs(prefs), m_client(client), m_info(std::move(info))
{
}

void UsageSignals::configureAtStartup(const QProcessEnvironment &env)
{
    QString id = env.value(appIdKey);
    if (id.isEmpty()) {
        const QJsonValue v = m_info.value(appIdKey);
        if (v.isString())
            id = v.toString();
    }
    if (!id.isEmpty())
        m_client->configure(id);
    else
        qCInfo(lcSignals) << "No analytics application identifier; analytics left unconfigured";
}

void UsageSignals::reconfigureFromInfoDictionary()
{
    const QJsonValue v = m_info.value(appIdKey);
    if (v.isString())
        m_client->configure(v.toString());
}

void UsageSignals::send(const QString &name, const QMap<QString, QString> &parameters)
{
    if (!m_prefs->shareAnalytics())
        return;
    qCDebug(lcSignals) << "signal" << name << parameters;
    m_client->send(name, parameters);
}

void UsageSignals::sendSignal(const QString &name, const QVariantMap &parameters)
{
    QMap<QString, QString> texts;
    for (auto it = parameters.cbegin(); it != parameters.cend(); ++it) {
        const QVariant &v = it.value();
        texts.insert(it.key(), v.typeId() == QMetaType::Bool ? (v.toBool() ? QStringLiteral("true") : QStringLiteral("false"))
                                                             : v.toString());
    }
    send(name, texts);
}
