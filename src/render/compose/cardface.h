#pragma once
// The face of a theme card (one theme, or the themes of a category): its fill, the tilted
// grid of nine themed tiles, and the band under its title, in the card's rounded shape,
// drawn whole at the card's size. A screen of cards then moves one picture per card, on
// any scene-graph backend and display scale, with nothing for the scene graph to rotate,
// clip or keep in a layer, and the corners show what lies behind. Safe to call from
// worker threads.
#include "rendercontext.h"
#include "theme.h"
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QSizeF>

namespace CardFace {

inline constexpr int tileCount = 9;

struct Request {
    // Tile i shows themes[i mod n]; with no theme the card has no tiles.
    QList<Theme> themes;
    QSizeF card{170.0, 200.0}; // points
    double spacing = 8.0;      // between tiles, in points
    QColor fill = Qt::transparent;  // under the tiles
    QColor band = Qt::transparent;  // the title's band, over the tiles
    double bandHeight = 50.0;
    double radius = 15.0;      // of the card's continuous corners
};

// The symbol and the theme index of tile position `row`, `column`: rows hold indices
// 6–8, 0–2 and 3–5, so that a category's first three themes sit in the middle row.
[[nodiscard]] QString symbolAt(int row, int column);
[[nodiscard]] int indexAt(int row, int column);

// Identifies the picture: the tiles' own cache keys, the colours and the geometry.
[[nodiscard]] QByteArray cacheKey(const Request &request, const RenderContext &context);
// The face at card × scale pixels (device pixel ratio = scale): the grid centred 22
// points above the card's middle and turned 20 degrees clockwise, tiles outside the card
// cut, transparent outside the rounded shape.
[[nodiscard]] QImage draw(const Request &request, const RenderContext &context);

} // namespace CardFace
