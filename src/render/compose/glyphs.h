#pragma once
// Glyph masks by name: the system symbols (resources/symbols.json) and the icon library's
// template image assets (resources/assetmarks.json). Masks are 8-bit alpha, rendered from
// vectors at the exact pixel size asked for, and cached. Safe to call from any thread.
#include <QImage>
#include <QStringList>

namespace Glyphs {
[[nodiscard]] bool hasSystemSymbol(const QString &name);
// The symbol fitted into `box` (aspect ratio kept, tight to its drawn shape); the image is
// the fitted size, at most `box`. Null for a name not in the map.
[[nodiscard]] QImage systemSymbol(const QString &name, const QSize &box);
[[nodiscard]] QStringList systemSymbolNames();

[[nodiscard]] bool hasAssetMark(const QString &name);
[[nodiscard]] QImage assetMark(const QString &name, const QSize &box);
[[nodiscard]] QStringList assetMarkNames();
} // namespace Glyphs
