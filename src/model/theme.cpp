/*
 * Converts themes to and from JSON, builds variations of them and hashes them. Strict reading goes
 * through fromJson(); fromLooseJson() fills gaps first and then calls it, and fromVariant() uses
 * it for maps. The with… methods leave the original alone and return a changed copy that keeps its
 * id, so they can be chained after made().
 */
#include "theme.h"
#include "jsonfields.h"
#include <QHashFunctions>

using namespace jsonfields;

QJsonObject Theme::toJson() const
{
    QJsonObject o;
    o.insert(QStringLiteral("id"), uuidText(id));
    o.insert(QStringLiteral("title"), title);
    putOptional(o, QStringLiteral("iconColor"), iconColor);
    putOptional(o, QStringLiteral("backgroundColor"), backgroundColor);
    putOptional(o, QStringLiteral("backgroundImage"), backgroundImage);
    o.insert(QStringLiteral("imageName"), imageName);
    putOptional(o, QStringLiteral("isCustomTheme"), isCustomTheme);
    putOptional(o, QStringLiteral("hasForeground"), hasForeground);
    putOptional(o, QStringLiteral("foregroundName"), foregroundName);
    putOptional(o, QStringLiteral("stripeColorHexes"), stripeColorHexes);
    putOptional(o, QStringLiteral("angle"), angle);
    putOptional(o, QStringLiteral("maskedImage"), maskedImage);
    putOptional(o, QStringLiteral("shadow"), shadow);
    putOptional(o, QStringLiteral("opacity"), opacity);
    return o;
}

// Reads all fields before checking r.ok once, so a failed read gives no theme at all rather than a
// partly filled one. The keys must match those toJson() writes.
std::optional<Theme> Theme::fromJson(const QJsonObject &obj)
{
    Reader r{obj};
    Theme t;
    t.id = r.requiredUuid(QStringLiteral("id"));
    t.title = r.requiredName(QStringLiteral("title"));
    t.iconColor = r.optionalString(QStringLiteral("iconColor"));
    t.backgroundColor = r.optionalString(QStringLiteral("backgroundColor"));
    t.backgroundImage = r.optionalBool(QStringLiteral("backgroundImage"));
    t.imageName = r.requiredString(QStringLiteral("imageName"));
    t.isCustomTheme = r.optionalBool(QStringLiteral("isCustomTheme"));
    t.hasForeground = r.optionalBool(QStringLiteral("hasForeground"));
    t.foregroundName = r.optionalString(QStringLiteral("foregroundName"));
    t.stripeColorHexes = r.optionalStringList(QStringLiteral("stripeColorHexes"));
    t.angle = r.optionalDouble(QStringLiteral("angle"));
    t.maskedImage = r.optionalString(QStringLiteral("maskedImage"));
    t.shadow = r.optionalBool(QStringLiteral("shadow"));
    t.opacity = r.optionalDouble(QStringLiteral("opacity"));
    if (!r.ok)
        return std::nullopt;
    return t;
}

// Fills in only what is absent: {"title": "Sea"} gets a new id and an empty imageName. A value
// that is present but malformed is passed on unchanged to fromJson(). Reading the same object
// without an id twice gives two different ids.
std::optional<Theme> Theme::fromLooseJson(const QJsonObject &obj)
{
    // Null reads as absent here too, as it does for the optional fields.
    QJsonObject o = obj;
    const auto absent = [&o](const QString &key) { return o.value(key).isUndefined() || o.value(key).isNull(); };
    if (absent(QStringLiteral("id")))
        o.insert(QStringLiteral("id"), uuidText(QUuid::createUuid()));
    for (const QString &key : {QStringLiteral("title"), QStringLiteral("imageName")}) {
        if (absent(key))
            o.insert(key, QString());
    }
    return fromJson(o);
}

std::optional<Theme> Theme::fromVariant(const QVariant &v)
{
    // The exact type is compared because canConvert() alone also accepts types that merely have a
    // conversion to Theme. Other variants are read as a map, strictly, so a missing id is not made
    // up.
    if (v.canConvert<Theme>() && v.metaType() == QMetaType::fromType<Theme>())
        return v.value<Theme>();
    return fromJson(QJsonObject::fromVariantMap(v.toMap()));
}

// Same text form as the "id" that toJson() writes, so the two can be compared.
QString Theme::idText() const
{
    return uuidText(id);
}

Theme Theme::withBackgroundPicture(const QString &name) const
{
    Theme t = *this;
    t.backgroundImage = !name.isEmpty();
    t.imageName = name;
    return t;
}

// An empty name switches the foreground off, but foregroundName then holds an empty string rather
// than no value, which hashes differently from an absent one.
Theme Theme::withForeground(const QString &name) const
{
    Theme t = *this;
    t.hasForeground = !name.isEmpty();
    t.foregroundName = name;
    return t;
}

Theme Theme::withMaskedImage(const QString &name) const
{
    Theme t = *this;
    t.maskedImage = name;
    return t;
}

// Gives most optional fields a present, neutral value instead of leaving them absent. The id,
// imageName, foregroundName and maskedImage are not touched and keep what Theme's own
// initialisation gives them.
Theme Theme::made(const QString &title, const QString &iconColor, const QString &backgroundColor)
{
    Theme t;
    t.title = title;
    t.iconColor = iconColor;
    t.backgroundColor = backgroundColor;
    t.backgroundImage = false;
    t.isCustomTheme = false;
    t.hasForeground = false;
    t.stripeColorHexes = QStringList{};
    t.angle = 0.0;
    t.shadow = false;
    t.opacity = 1.0;
    return t;
}

namespace {
// Mixes in whether a value is present, so that an absent flag and a stored false take different
// paths.
template<typename T>
size_t hashOpt(const std::optional<T> &v, size_t seed)
{
    return v ? qHashMulti(seed, true, *v) : qHash(false, seed);
}
} // namespace

size_t qHash(const Theme &t, size_t seed) noexcept
{
    seed = qHashMulti(seed, t.id, t.title, t.imageName);
    // Each optional field has its own fixed seed, 1 to 11, so the same colour as iconColor or as
    // backgroundColor contributes differently. The caller's seed enters through the line above.
    // Equal themes must hash equally, so a field may be added here only if equality compares it.
    for (size_t h : {hashOpt(t.iconColor, 1), hashOpt(t.backgroundColor, 2), hashOpt(t.backgroundImage, 3),
                     hashOpt(t.isCustomTheme, 4), hashOpt(t.hasForeground, 5), hashOpt(t.foregroundName, 6),
                     hashOpt(t.stripeColorHexes, 7), hashOpt(t.angle, 8), hashOpt(t.maskedImage, 9),
                     hashOpt(t.shadow, 10), hashOpt(t.opacity, 11)})
        seed = qHashMulti(seed, h);
    return seed;
}
