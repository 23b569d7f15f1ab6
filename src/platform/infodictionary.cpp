/*
 * Reads a JSON object once, at construction; an unreadable or malformed file leaves it empty, and
 * so the version string.
 */
#include "infodictionary.h"
#include <QFile>
#include <QJsonDocument>

InfoDictionary::InfoDictionary(const QString &path)
{
    QFile f(path);
    if (f.open(QIODevice::ReadOnly))
        m_values = QJsonDocument::fromJson(f.readAll()).object();
}

QString InfoDictionary::shortVersionString() const
{
    return m_values.value(QStringLiteral("CFBundleShortVersionString")).toString();
}
