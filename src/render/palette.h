#pragma once
// The six colour roles of a picture (vibrant, muted and their dark and light forms),
// found in a quantised, downsampled copy. Deterministic: the same pixels always give
// the same swatches.
#include <QColor>
#include <QFuture>
#include <QImage>
#include <QJsonObject>
#include <QString>
#include <array>
#include <optional>

struct Palette {
    enum Role { Vibrant, Muted, DarkVibrant, DarkMuted, LightVibrant, LightMuted };
    static constexpr int roleCount = 6;

    struct Swatch {
        QColor color;
        int population = 0; // sampled pixels in the swatch's colour box
    };

    std::array<std::optional<Swatch>, roleCount> swatches;

    [[nodiscard]] const std::optional<Swatch> &swatch(Role role) const { return swatches.at(role); }
    // "#RRGGBB" (upper case), or nullopt when no colour of the picture fits the role.
    [[nodiscard]] std::optional<QString> hex(Role role) const;
    // role name → "#RRGGBB" or null.
    [[nodiscard]] QJsonObject toJson() const;
    // "vibrant", "muted", "darkVibrant", "darkMuted", "lightVibrant", "lightMuted".
    [[nodiscard]] static QString roleName(Role role);

    // Pictures are sampled at most this many pixels a side; callers that decode may
    // decode at about this size to begin with.
    static constexpr int sampleSide = 256;

    [[nodiscard]] static Palette extract(const QImage &image);
    // The same on the shared worker pool.
    [[nodiscard]] static QFuture<Palette> extractAsync(const QImage &image);
};
