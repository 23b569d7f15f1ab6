#pragma once
// The application's information dictionary (Info.json in resources): version string,
// analytics application identifier key and the like.
#include <QJsonObject>
#include <QString>

class InfoDictionary
{
public:
    explicit InfoDictionary(const QString &path = QStringLiteral(":/lumora/Info.json"));
    explicit InfoDictionary(const QJsonObject &values) : m_values(values) {}

    [[nodiscard]] QJsonValue value(const QString &key) const { return m_values.value(key); }
    [[nodiscard]] QString shortVersionString() const;

private:
    QJsonObject m_values;
};
