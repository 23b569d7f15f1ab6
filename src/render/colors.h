#pragma once
// Hexadecimal colour strings both ways, and the named colours of the resource catalogue.
#include <QColor>
#include <QString>
#include <optional>

// Reads 3 (RGB), 6 (RRGGBB) or 8 (AARRGGBB) digits between any surrounding punctuation;
// anything else gives the practically transparent fallback (1, 1, 0, 1)/255. Never fails.
[[nodiscard]] QColor colorFromHex(const QString &text);

// RRGGBB for an opaque colour, RRGGBBAA for a translucent one, upper case, no "#".
// Components are clamped to 0…1 first (wide-gamut colours would not read back otherwise).
// An invalid colour has no components to write and gives no string.
[[nodiscard]] std::optional<QString> hexFromColor(const QColor &color);

namespace NamedColors {
// "Alternative", "SecondColor", "TextColor", "FirstColor", "LogoOrange", "LogoPink" and
// "AccentColor", in the light or the dark appearance. An unknown name gives an invalid colour.
[[nodiscard]] QColor color(const QString &name, bool dark);
[[nodiscard]] QColor accent(bool dark);
[[nodiscard]] QStringList names();
} // namespace NamedColors
