/*
 * Plain value type whose equality and hash cover the identifier too, so two icons made separately
 * with the same names differ.
 */
#pragma once
// One entry of the built-in icon library.
#include <QJsonObject>
#include <QMetaType>
#include <QUuid>
#include <optional>

struct Icon {
    QUuid id = QUuid::createUuid();
    QString iconName;
    QString displayName;
    bool isSystemIcon = true;

    [[nodiscard]] QJsonObject toJson() const;
    [[nodiscard]] static std::optional<Icon> fromJson(const QJsonObject &obj);

    friend bool operator==(const Icon &, const Icon &) = default;
};

size_t qHash(const Icon &i, size_t seed = 0) noexcept;
Q_DECLARE_METATYPE(Icon)
