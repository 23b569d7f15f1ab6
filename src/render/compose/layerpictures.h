#pragma once
// The pictures a plan's layers are made of, at the size they are drawn: artwork, a
// theme's background, overlays, and the rounded tile's mask. Safe from any thread.
#include "iconplan.h"
#include <QImage>

class QPainter;

namespace LayerPictures {
// A transparent premultiplied ARGB picture of `size` pixels.
[[nodiscard]] QImage transparent(const QSize &size);
// A named artwork at `size` pixels, premultiplied; null when unknown.
[[nodiscard]] QImage artwork(const QString &name, const QSize &size);
// `img` inside `box`, proportions kept, premultiplied.
[[nodiscard]] QImage fitted(const QImage &img, const QSize &box);
// `img` filling `rect` (aspect ratio kept, overflow cut), or fitted into it, centred.
void drawPicture(QPainter &p, const QImage &img, const QRect &rect, bool fill);
// The background exactly as the tiles and pictures have it, at `size` pixels and not yet
// rounded: its picture filling the square (an unknown name, or one that left its folder,
// shows "missingTexture"), its stripes with band edges on whole pixels, or its colour.
[[nodiscard]] QImage background(const BackgroundPlan &plan, const QSize &size);
// A full-bleed overlay: the artwork filling `size`.
[[nodiscard]] QImage overlay(const QString &name, const QSize &size);
// The rounded tile's coverage (Alpha8), cached.
[[nodiscard]] QImage tileMask(const QSize &size, double radiusPx);
} // namespace LayerPictures
