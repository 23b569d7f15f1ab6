/*
 * Loads a table of addresses once, from a file or a ready object, and looks them up by key. A file
 * that cannot be opened is logged; malformed JSON leaves the table empty without a message.
 */
#include "linkaddresses.h"
#include <QFile>
#include <QJsonDocument>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcAddresses, "lumora.addresses")

LinkAddresses::LinkAddresses(const QString &path, QObject *parent) : QObject(parent)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        qCWarning(lcAddresses) << "Error reading addresses: " << f.errorString();
        return;
    }
    m_values = QJsonDocument::fromJson(f.readAll()).object();
}

LinkAddresses::LinkAddresses(const QJsonObject &values, QObject *parent) : QObject(parent), m_values(values) {}

QString LinkAddresses::value(const QString &key) const
{
    return m_values.value(key).toString();
}
