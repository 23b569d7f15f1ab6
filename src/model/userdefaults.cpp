#include "userdefaults.h"
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QSaveFile>

Q_LOGGING_CATEGORY(lcDefaults, "lumora.defaults")

namespace {
// The values before the point where a damaged file stops making sense: the longest prefix
// that, cut after a complete value and closed, parses as an object.
QJsonObject salvage(const QByteArray &text)
{
    constexpr qsizetype maxTries = 256; // the file holds a dozen values; never spin on garbage
    qsizetype tries = 0;
    for (qsizetype cut = text.size(); cut > 0 && tries < maxTries; cut = text.lastIndexOf(',', cut - 1), ++tries) {
        const QJsonDocument doc = QJsonDocument::fromJson(text.left(cut) + '}');
        if (doc.isObject())
            return doc.object();
    }
    return {};
}
} // namespace

UserDefaults::UserDefaults(const QString &filePath, QObject *parent) : QObject(parent), m_path(filePath)
{
    QFileInfo info(m_path);
    if (!info.exists() && !info.isSymLink())
        return;
    QFile f(m_path);
    QByteArray text;
    bool read = info.isFile() && f.open(QIODevice::ReadOnly);
    if (read) {
        text = f.readAll();
        read = f.error() == QFileDevice::NoError;
        f.close();
    }
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(text, &err);
    if (read && err.error == QJsonParseError::NoError && doc.isObject()) {
        m_values = doc.object();
        return;
    }
    // A file we cannot use is kept for inspection, never written over; what can still be
    // read of it is kept.
    m_damaged = true;
    if (read)
        m_values = salvage(text);
    const QString aside = m_path + QStringLiteral(".unreadable-")
        + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmsszzz"));
    if (QFile::rename(m_path, aside)) {
        qCWarning(lcDefaults) << "Unreadable user defaults kept aside as" << aside << "; salvaged"
                              << m_values.size() << "values";
    } else {
        m_readOnly = true;
        qCWarning(lcDefaults) << "Unreadable user defaults could not be moved aside; settings will not be saved:" << m_path;
    }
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
    if (m_readOnly)
        return;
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
