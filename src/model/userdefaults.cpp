#include "userdefaults.h"
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QSaveFile>

Q_LOGGING_CATEGORY(lcDefaults, "lumora.defaults")

UserDefaults::UserDefaults(const QString &filePath, QObject *parent) : QObject(parent), m_path(filePath)
{
    QFile f(m_path);
    if (!f.exists())
        return;
    if (!f.open(QIODevice::ReadOnly)) {
        qCWarning(lcDefaults) << "Error reading user defaults:" << f.errorString();
        return;
    }
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &err);
    f.close();
    if (err.error == QJsonParseError::NoError && doc.isObject()) {
        m_values = doc.object();
        return;
    }
    // Keep the damaged file for inspection and start from the defaults.
    const QString aside = m_path + QStringLiteral(".unreadable-")
        + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmsszzz"));
    QFile::rename(m_path, aside);
    qCWarning(lcDefaults) << "Unreadable user defaults kept aside as" << aside;
}

QVariant UserDefaults::value(const QString &key) const
{
    const QJsonValue v = m_values.value(key);
    return v.isUndefined() ? QVariant() : v.toVariant();
}

void UserDefaults::setValue(const QString &key, const QVariant &value)
{
    const QJsonValue v = QJsonValue::fromVariant(value);
    if (m_values.value(key) == v && m_values.contains(key))
        return;
    m_values.insert(key, v);
    save();
    emit valueChanged(key);
}

void UserDefaults::remove(const QString &key)
{
    if (!m_values.contains(key))
        return;
    m_values.remove(key);
    save();
    emit valueChanged(key);
}

void UserDefaults::save() const
{
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QSaveFile f(m_path);
    if (!f.open(QIODevice::WriteOnly)) {
        qCWarning(lcDefaults) << "Error saving user defaults:" << f.errorString();
        return;
    }
    f.write(QJsonDocument(m_values).toJson(QJsonDocument::Indented));
    if (!f.commit())
        qCWarning(lcDefaults) << "Error saving user defaults:" << f.errorString();
}
