#pragma once
// Fast Gaussian blur of an alpha mask, for shadows: three box blurs per axis, whose
// repeated convolution comes within a few per cent of a true Gaussian at any sigma, in
// time independent of the sigma.
#include <QColor>
#include <QImage>
#include <array>
#include <cmath>

namespace Blur {
// The room a Gaussian of `sigma` pixels spreads beyond what it blurs: 3 sigma, rounded
// up, and one more pixel.
[[nodiscard]] inline int reach(double sigma) { return int(std::ceil(3.0 * sigma)) + 1; }
// Widths (odd) of the three boxes whose sum of variances matches sigma².
[[nodiscard]] std::array<int, 3> boxWidths(double sigma);
// Blurs an 8-bit alpha image (Format_Alpha8) in place with Gaussian `sigma` in pixels.
// Beyond the edges counts as transparent, so leave room for the blur to spread.
void gaussianAlpha(QImage &alpha, double sigma);
// A blurred copy suited to drop shadows: big sigmas are computed on a reduced copy and
// scaled back, which looks the same and costs a fraction.
[[nodiscard]] QImage shadowAlpha(const QImage &alpha, double sigma);
// The soft shadow of a rounded rectangle of `shape` pixels in `color`, with `spread`
// pixels of room on every side for the blur (premultiplied ARGB).
// A blurred copy of a colour picture (premultiplied ARGB), as frosted glass shows what
// lies under it: the edges are extended outward first, so the blur does not darken them.
[[nodiscard]] QImage frosted(const QImage &picture, double sigma);
[[nodiscard]] QImage roundedRectShadow(QSize shape, qreal cornerRadius, qreal sigma, qreal spread, const QColor &color);
} // namespace Blur
