/*
 * Turns one library icon into a JSON object and back, so that what toJson writes fromJson accepts,
 * and hashes it over the same fields that equality compares.
 */
#include "icon.h"
#include "jsonfields.h"
#include <QHashFunctions>

using namespace jsonfields;

QJsonObject Icon::toJson() const
{
    QJsonObject o;
    o.insert(QStringLiteral("id"), uuidText(id));
    o.insert(QStringLiteral("iconName"), iconName);
    o.insert(QStringLiteral("displayName"), displayName);
    o.insert(QStringLiteral("isSystemIcon"), isSystemIcon);
    return o;
}

std::optional<Icon> Icon::fromJson(const QJsonObject &obj)
{
    Reader r{obj};
    Icon i;
    i.id = r.requiredUuid(QStringLiteral("id"));
    i.iconName = r.requiredString(QStringLiteral("iconName"));
    i.displayName = r.requiredString(QStringLiteral("displayName"));
    i.isSystemIcon = r.requiredBool(QStringLiteral("isSystemIcon"));
    // A failed read only clears ok, so one test after the four reads covers them all.
    if (!r.ok)
        return std::nullopt;
    return i;
}

size_t qHash(const Icon &i, size_t seed) noexcept
{
    return qHashMulti(seed, i.id, i.iconName, i.displayName, i.isSystemIcon);
}
