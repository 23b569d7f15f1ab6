#pragma once
// What the theme editor holds while the user designs a theme, and the Theme it builds.
// A plain value, so that undo can keep whole copies of it.
#include "theme.h"
#include <QColor>
#include <QString>
#include <QStringList>
#include <optional>

struct CustomThemeDraft {
    QString customThemeName;
    bool backgroundImage = false;
    QColor backgroundColor = platformGray();
    QString imageName;
    // Absent only when a starting theme had none; the editor never adds or drops entries.
    std::optional<QStringList> stripeHexes = QStringList{};
    QColor iconColor = QColor(Qt::white);
    std::optional<QString> maskedImage = QString();
    std::optional<bool> hasForeground = false;
    std::optional<QString> foregroundName = QString();
    bool shadow = false;
    double opacity = 1.0;
    // The shared icon-size preference as the editor last set it; kept here so that undo
    // can put it back.
    double iconSize = 100.0;

    [[nodiscard]] static QColor platformGray() { return QColor(0x8E, 0x8E, 0x93); }

    // A remix of `start`: its values under "<title> Remix". Values it lacks take the
    // reading an absent value has everywhere else.
    [[nodiscard]] static CustomThemeDraft remixOf(const Theme &start);

    [[nodiscard]] bool hasStripes() const { return stripeHexes && !stripeHexes->isEmpty(); }
    [[nodiscard]] bool hasMask() const { return maskedImage && !maskedImage->isEmpty(); }
    [[nodiscard]] bool hasForegroundPicture() const { return foregroundName && !foregroundName->isEmpty(); }

    // The theme the draft describes, with a fresh id on every call.
    [[nodiscard]] Theme build() const;

    friend bool operator==(const CustomThemeDraft &, const CustomThemeDraft &) = default;
};
