#pragma once
// The judgement of a drawn card: a card whose tiles are all drawn has no patch of one
// colour as large as a tile's clear margin anywhere in its grid. A placeholder, a tile
// missing, a black or half-drawn card all leave such a patch.
#include <QImage>
#include <QRect>

namespace FlatPatch {
// The first square of `side` pixels inside `area` whose every pixel lies within
// `tolerance` of the others on each channel; a null rect when there is none.
[[nodiscard]] QRect find(const QImage &image, const QRect &area, int side, int tolerance);
} // namespace FlatPatch
