/*
 * Turns an app record into its JSON object and back, and hashes it. Reading passes every field
 * through one Reader and tests its ok flag once at the end, so a record comes out whole or not at
 * all.
 */
#include "customapp.h"
#include "jsonfields.h"
#include <QHashFunctions>

using namespace jsonfields;

QJsonObject CustomApp::toJson() const
{
    QJsonObject o;
    o.insert(QStringLiteral("id"), uuidText(id));
    o.insert(QStringLiteral("iconName"), iconName);
    o.insert(QStringLiteral("isSystemIcon"), isSystemIcon);
    o.insert(QStringLiteral("appName"), appName);
    putOptional(o, QStringLiteral("isExtraLarge"), isExtraLarge);
    putOptional(o, QStringLiteral("desktopEntry"), desktopEntry);
    return o;
}

std::optional<CustomApp> CustomApp::fromJson(const QJsonObject &obj)
{
    Reader r{obj};
    CustomApp a;
    a.id = r.requiredUuid(QStringLiteral("id"));
    a.iconName = r.requiredString(QStringLiteral("iconName"));
    a.isSystemIcon = r.requiredBool(QStringLiteral("isSystemIcon"));
    a.appName = r.requiredName(QStringLiteral("appName"));
    a.isExtraLarge = r.optionalBool(QStringLiteral("isExtraLarge"));
    a.desktopEntry = r.optionalString(QStringLiteral("desktopEntry"));
    // A missing required field or a value of the wrong type rejects the record; an absent or null
    // optional does not.
    if (!r.ok)
        return std::nullopt;
    return a;
}

std::optional<CustomApp> CustomApp::fromVariant(const QVariant &v)
{
    // A variant already holding the record skips the JSON checks and length cuts.
    if (v.metaType() == QMetaType::fromType<CustomApp>())
        return v.value<CustomApp>();
    return fromJson(QJsonObject::fromVariantMap(v.toMap()));
}

size_t qHash(const CustomApp &a, size_t seed) noexcept
{
    // Presence is hashed beside the value, so unset and false feed different input.
    return qHashMulti(seed, a.id, a.iconName, a.isSystemIcon, a.appName, a.isExtraLarge.has_value(),
                      a.isExtraLarge.value_or(false), a.desktopEntry.has_value(), a.desktopEntry.value_or(QString()));
}
