#pragma once
// The tilted grid of nine themed tiles that a theme card shows (one theme, or the themes
// of a category), drawn whole at the card's size: a screen of cards then moves one
// picture per card, on any scene-graph backend and display scale, with nothing for the
// scene graph to rotate or to keep in a layer. Safe to call from worker threads.
#include "rendercontext.h"
#include "theme.h"
#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSizeF>

namespace CardGrid {

inline constexpr int tileCount = 9;

struct Request {
    // Tile i shows themes[i mod n]; with no theme the card has no tiles.
    QList<Theme> themes;
    QSizeF card{170.0, 200.0}; // points
    double spacing = 8.0;      // between tiles, in points
};

// The symbol and the theme index of tile position `row`, `column`: rows hold indices
// 6–8, 0–2 and 3–5, so that a category's first three themes sit in the middle row.
[[nodiscard]] QString symbolAt(int row, int column);
[[nodiscard]] int indexAt(int row, int column);

// Identifies the picture: the tiles' own cache keys and the geometry.
[[nodiscard]] QByteArray cacheKey(const Request &request, const RenderContext &context);
// The grid over a transparent card of card × scale pixels (device pixel ratio = scale),
// centred 22 points above the card's middle and turned 20 degrees clockwise; tiles
// outside the card are cut.
[[nodiscard]] QImage draw(const Request &request, const RenderContext &context);

} // namespace CardGrid
