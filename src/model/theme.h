#pragma once
// How a set of home-screen icons looks; a plain value with a JSON form. QML holds it as
// the value type `theme` (registered by Lumora.Common): the properties below read it, the
// with… methods make changed copies, so a screen can neither mistype a field nor lose one.
#include <QJsonObject>
#include <QMetaType>
#include <QStringList>
#include <QUuid>
#include <QVariantMap>
#include <optional>

struct Theme {
    Q_GADGET
    Q_PROPERTY(QString id READ idText)
    Q_PROPERTY(QString title READ titleText)
    Q_PROPERTY(QString iconColor READ iconColorOrWhite)
    Q_PROPERTY(QString backgroundColor READ backgroundColorOrWhite)
    Q_PROPERTY(bool backgroundImage READ usesBackgroundImage)
    Q_PROPERTY(QString imageName READ imageNameText)
    Q_PROPERTY(bool isCustomTheme READ isCustom)
    // Made by the app (catalogue, wallpaper), not the user: isCustomTheme present and false.
    Q_PROPERTY(bool isReadyMade READ isReadyMade)
    Q_PROPERTY(bool hasForeground READ usesForeground)
    Q_PROPERTY(QString foregroundName READ foregroundNameText)
    Q_PROPERTY(QStringList stripeColorHexes READ stripeColorHexesList)
    Q_PROPERTY(double angle READ angleDegrees)
    Q_PROPERTY(QString maskedImage READ maskedImageName)
    Q_PROPERTY(bool shadow READ castsShadow)
    Q_PROPERTY(double opacity READ glyphOpacity)

public:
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
    [[nodiscard]] bool isReadyMade() const { return isCustomTheme == false; }
    [[nodiscard]] QString idText() const;
    [[nodiscard]] QString titleText() const { return title; }
    [[nodiscard]] QString imageNameText() const { return imageName; }
    [[nodiscard]] QString foregroundNameText() const { return foregroundName.value_or(QString()); }
    [[nodiscard]] QStringList stripeColorHexesList() const { return stripeColorHexes.value_or(QStringList()); }
    [[nodiscard]] double angleDegrees() const { return angle.value_or(0.0); }
    [[nodiscard]] QString maskedImageName() const { return maskedImage.value_or(QString()); }

    // Changed copies, for the sample tiles screens make (an empty name takes the layer off).
    Q_INVOKABLE [[nodiscard]] Theme withBackgroundPicture(const QString &name) const;
    Q_INVOKABLE [[nodiscard]] Theme withForeground(const QString &name) const;
    Q_INVOKABLE [[nodiscard]] Theme withMaskedImage(const QString &name) const;

    [[nodiscard]] QJsonObject toJson() const;
    // Returns nullopt when a required key is missing or a value has the wrong type.
    [[nodiscard]] static std::optional<Theme> fromJson(const QJsonObject &obj);

    // A theme as people write one by hand (a --theme-json file): the id, title and
    // imageName may be left out or null (a fresh id, empty texts); every other rule of
    // fromJson holds, so a field of the wrong type refuses the whole object. Saved lists
    // never come through here: their records must be complete.
    [[nodiscard]] static std::optional<Theme> fromLooseJson(const QJsonObject &obj);

    // A theme handed over as a variant: the value itself, or (from a test or a tool) its
    // JSON object as a map.
    [[nodiscard]] static std::optional<Theme> fromVariant(const QVariant &v);

    // Theme made in code: every optional field set, as the catalogue does.
    [[nodiscard]] static Theme made(const QString &title, const QString &iconColor, const QString &backgroundColor);

    friend bool operator==(const Theme &, const Theme &) = default;
};

size_t qHash(const Theme &t, size_t seed = 0) noexcept;
Q_DECLARE_METATYPE(Theme)
