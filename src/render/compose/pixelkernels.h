#pragma once
// The per-pixel loops of the compositor: masks, coverage, tinting, cut-out fills and
// shadows laid under. Built with the vectorizing options the renderer's hot loops need.
#include <QImage>
#include <QRect>
#include <QRgb>

namespace PixelKernels {

// Qt's classic per-channel multiply of a premultiplied pixel by a / 255.
inline QRgb byteMul(QRgb x, uint a)
{
    quint32 t = (x & 0xff00ff) * a;
    t = (t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8;
    t &= 0xff00ff;
    x = ((x >> 8) & 0xff00ff) * a;
    x = (x + ((x >> 8) & 0xff00ff) + 0x800080);
    x &= 0xff00ff00;
    return x | t;
}

// Keeps `layer` (premultiplied ARGB) only where `mask` (Alpha8, same size) is opaque,
// weighted by its alpha.
void multiplyAlpha(QImage &layer, const QImage &mask);
// The smallest rectangle holding every non-zero pixel of an Alpha8 image.
[[nodiscard]] QRect coverageBounds(const QImage &alpha);
// Copies the alpha of `src` (any format) into `dst` (Alpha8) at `at`, times `factor` (0…1).
void blitAlpha(QImage &dst, const QImage &src, const QPoint &at, double factor = 1.0);
// `colour` (premultiplied) × alpha, laid under whatever `layer` already holds
// (destination over); `alpha` is Alpha8 of the layer's size.
void colourUnder(QImage &layer, const QImage &alpha, QRgb colour);
// The same for one row of n pixels.
void colourUnderRow(QRgb *row, const uchar *alpha, int n, QRgb colour);

// A tinted glyph's n pixels over its black shadow (null: none): `tint` (opaque) ×
// coverage, with the alpha of both.
void tintedRow(const uchar *cover, const uchar *shadow, int n, QRgb tint, QRgb *out);
// The alpha of tintedRow's pixels.
void tintedAlphaRow(const uchar *cover, const uchar *shadow, int n, uchar *out);
// A glyph cutting out its fill picture, columns [x0, x1) of a row, over its shadow (null:
// none): the fill row's pixels (null: none on this row; `fillX` is the fill's left edge
// in the row, `fillWidth` its width) × the coverage with the shadow's.
void cutOutRow(const uchar *cover, const uchar *shadow, const QRgb *fill, int fillX, int fillWidth, int x0, int x1,
               QRgb *out);

// The alpha bytes of n premultiplied pixels.
void alphaRow(const QRgb *in, int n, uchar *out);

} // namespace PixelKernels
