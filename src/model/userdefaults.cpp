#include "userdefaults.h"
#include "atomicfile.h"
#include "datafile.h"
#include "filewatch.h"
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <optional>

Q_LOGGING_CATEGORY(lcDefaults, "lumora.defaults")

namespace {
// The values before the point where a damaged file stops making sense: the longest prefix
// that, cut after a complete value and closed, parses as an object.
QJsonObject salvage(const QByteArray &text)
{
    constexpr qsizetype maxTries = 256; // the file holds a dozen values; never spin on garbage
    qsizetype tries = 0;
    for (qsizetype cut = text.size(); cut > 0 && tries < maxTries; cut = text.lastIndexOf(',', cut - 1), ++tries) {
        const QJsonDocument doc = datafile::parse(text.left(cut) + '}');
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
    // A link out of the folder (or to nowhere) is someone else's file: never read, and the
    // link itself is what gets moved aside.
    const bool ours = datafile::isOurs(m_path, info.absolutePath());
    bool read = ours && info.isFile() && f.open(QIODevice::ReadOnly);
    if (read) {
        text = f.readAll();
        read = f.error() == QFileDevice::NoError;
        f.close();
    }
    QJsonParseError err{};
    const QJsonDocument doc = datafile::parse(text, &err);
    if (read && err.error == QJsonParseError::NoError && doc.isObject()) {
        m_values = doc.object();
        m_lastSeen = text;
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
    update(key, [&v](const QJsonValue &) { return v; });
}

void UserDefaults::remove(const QString &key)
{
    update(key, [](const QJsonValue &) { return QJsonValue(QJsonValue::Undefined); });
}

void UserDefaults::update(const QString &key, const std::function<QJsonValue(const QJsonValue &)> &change)
{
    QStringList changed;
    QString failed;
    {
        // Another process on the same folder may have written since we read: start from
        // its values, so neither loses the other's settings or counts.
        std::optional<datafile::Lock> lock;
        if (!m_readOnly)
            lock.emplace(m_path);
        changed = refresh();
        const QJsonValue before = m_values.value(key);
        const QJsonValue after = change(before);
        // An absent key reads as undefined, so this also tells adding and removing apart.
        if (after != before) {
            if (after.isUndefined())
                m_values.remove(key);
            else
                m_values.insert(key, after);
            // A value that could not be saved still holds for this run: undoing it could
            // turn an opt-out back on. The file keeps what it held.
            if (const QString error = save(); !error.isEmpty()) {
                m_failedSaves << QStringLiteral("%1: %2").arg(m_path, error);
                failed = error;
            }
            if (!changed.contains(key))
                changed << key;
        }
    }
    for (const QString &k : std::as_const(changed))
        emit valueChanged(k);
    if (!failed.isEmpty())
        emit saveFailed(m_path, failed);
}

void UserDefaults::reload()
{
    for (const QString &k : refresh())
        emit valueChanged(k);
}

void UserDefaults::watchFiles()
{
    if (findChild<FileWatch *>())
        return;
    connect(new FileWatch({m_path}, this), &FileWatch::changed, this, &UserDefaults::reload);
}

QStringList UserDefaults::refresh()
{
    if (m_readOnly)
        return {};
    QFile f(m_path);
    if (!datafile::isOurs(m_path, QFileInfo(m_path).absolutePath()) || !f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray text = f.readAll();
    if (text == m_lastSeen)
        return {};
    const QJsonDocument doc = datafile::parse(text);
    // Something we cannot read was not written by a copy of us: ours stands.
    if (!doc.isObject())
        return {};
    m_lastSeen = text;
    const QJsonObject disk = doc.object();
    QStringList changed;
    for (auto it = disk.begin(); it != disk.end(); ++it) {
        if (m_values.value(it.key()) != it.value())
            changed << it.key();
    }
    for (auto it = m_values.begin(); it != m_values.end(); ++it) {
        if (!disk.contains(it.key()))
            changed << it.key();
    }
    m_values = disk;
    return changed;
}

QString UserDefaults::save()
{
    if (m_readOnly)
        return QStringLiteral("the settings file could not be read or moved aside, so it is not written over");
    const QString folder = QFileInfo(m_path).absolutePath();
    (void)AtomicFile::makeFolder(folder);
    const QByteArray text = datafile::serialize(QJsonDocument(m_values), QJsonDocument::Indented);
    QString error;
    if (datafile::save(m_path, folder, text, &error))
        m_lastSeen = text;
    else
        qCWarning(lcDefaults).noquote() << "Error saving user defaults:" << error;
    return error;
}
