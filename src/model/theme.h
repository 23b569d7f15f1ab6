#pragma once
// How a set of home-screen icons looks; a plain value with a JSON form.
#include <QJsonObject>
#include <QMetaType>
#include <QStringList>
#include <QUuid>
#include <QVariantMap>
#include <optional>

struct Theme {
    QUuid id = QUuid::createUuid();
    QString title;
    std::optional<QString> iconColor;
    std::optional<QString> backgroundColor;
    std::optional<bool> backgroundImage;
    QString imageName;
    std::optional<bool> isCustomTheme;
    std::optional<bool> hasForeground;
    std::optional<QString> foregroundName;
    std::optional<QStringList> stripeColorHexes;
    std::optional<double> angle;
    std::optional<QString> maskedImage;
    std::optional<bool> shadow;
    std::optional<double> opacity;

    // Readings of absent values, as every drawer must see them.
    [[nodiscard]] QString iconColorOrWhite() const { return iconColor.value_or(QStringLiteral("FFFFFF")); }
    [[nodiscard]] QString backgroundColorOrWhite() const { return backgroundColor.value_or(QStringLiteral("FFFFFF")); }
    [[nodiscard]] bool usesBackgroundImage() const { return backgroundImage.value_or(false); }
    [[nodiscard]] bool isCustom() const { return isCustomTheme.value_or(false); }
    [[nodiscard]] bool usesForeground() const { return hasForeground.value_or(false); }
    [[nodiscard]] bool hasStripes() const { return stripeColorHexes && !stripeColorHexes->isEmpty(); }
    [[nodiscard]] bool hasMaskedImage() const { return maskedImage && !maskedImage->isEmpty(); }
    [[nodiscard]] bool castsShadow() const { return shadow.value_or(false); }
    [[nodiscard]] double glyphOpacity() const { return opacity.value_or(1.0); }

    [[nodiscard]] QJsonObject toJson() const;
    // Returns nullopt when a required key is missing or a value has the wrong type.
    [[nodiscard]] static std::optional<Theme> fromJson(const QJsonObject &obj);

    // A theme as people and screens write one by hand (a --theme-json file, an object
    // built in QML): the id, title and imageName may be left out or null (a fresh id,
    // empty texts); every other rule of fromJson holds, so a field of the wrong type
    // refuses the whole object. Saved lists never come through here: their records must
    // be complete.
    [[nodiscard]] static std::optional<Theme> fromLooseJson(const QJsonObject &obj);
    // The same for a theme value or its JSON object as a variant map.
    [[nodiscard]] static std::optional<Theme> fromLooseVariant(const QVariant &v);

    // QML sees a theme as its JSON object; these convert both ways.
    [[nodiscard]] QVariantMap toVariantMap() const { return toJson().toVariantMap(); }
    [[nodiscard]] static std::optional<Theme> fromVariant(const QVariant &v);

    // Theme made in code: every optional field set, as the catalogue does.
    [[nodiscard]] static Theme made(const QString &title, const QString &iconColor, const QString &backgroundColor);

    friend bool operator==(const Theme &, const Theme &) = default;
};

size_t qHash(const Theme &t, size_t seed = 0) noexcept;
Q_DECLARE_METATYPE(Theme)
