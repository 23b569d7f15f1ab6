#pragma once
// One app of the user's app list: its name and the icon drawn for it.
#include <QJsonObject>
#include <QMetaType>
#include <QUuid>
#include <QVariantMap>
#include <optional>

struct CustomApp {
    QUuid id = QUuid::createUuid();
    QString iconName;
    bool isSystemIcon = true;
    QString appName;
    std::optional<bool> isExtraLarge;
    // The desktop-file ID of the installed app this one stands for ("org.gnome.Maps.desktop"),
    // when it was added from this desktop. Readers that do not know the key ignore it.
    std::optional<QString> desktopEntry;

    [[nodiscard]] QJsonObject toJson() const;
    [[nodiscard]] static std::optional<CustomApp> fromJson(const QJsonObject &obj);
    [[nodiscard]] QVariantMap toVariantMap() const { return toJson().toVariantMap(); }
    [[nodiscard]] static std::optional<CustomApp> fromVariant(const QVariant &v);

    friend bool operator==(const CustomApp &, const CustomApp &) = default;
};

size_t qHash(const CustomApp &a, size_t seed = 0) noexcept;
Q_DECLARE_METATYPE(CustomApp)
