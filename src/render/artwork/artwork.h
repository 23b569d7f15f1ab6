#pragma once
// Our own procedural artwork: every picture name the catalogue, the previews and the
// renderer use, generated at the size asked for, deterministic, cached.
#include <QImage>
#include <QStringList>

class QPainter;

namespace Artwork {
// True when `name` is one of our generated pictures.
[[nodiscard]] bool has(const QString &name);
// The picture at exactly `pixelSize`; a null image for an unknown name. Thread-safe.
[[nodiscard]] QImage image(const QString &name, const QSize &pixelSize);
[[nodiscard]] QStringList names();
// The picture's own shape (most are square; the phone outline, the promotion card and
// the placeholder wallpaper are not). An invalid size for an unknown name.
[[nodiscard]] QSize naturalSize(const QString &name);
// Draws the "forceFlatFrame" picture's lines for a square of `size` straight onto `p`:
// the same pixels as drawing the picture there with source-over, with no picture-sized
// layer to fill and blend.
void paintFlatFrame(QPainter &p, const QSize &size);
// Forgets every cached picture (benchmarks measure cold generation with it).
void clearCache();
} // namespace Artwork
