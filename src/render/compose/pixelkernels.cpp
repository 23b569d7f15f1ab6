/*
 * Runs the compositor's loops over premultiplied ARGB pixels and 8-bit coverage, a row or an image
 * at a time. The glyph loops share one formula for coverage plus shadow, so the tinted row and the
 * alpha-only row agree byte for byte. A black shadow adds to alpha and nothing to colour, while a
 * coloured one is laid beneath finished pixels. Callers must pass buffers of matching size; the
 * copy of alpha clips to its target.
 */
#include "pixelkernels.h"
#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// The glyph's coverage and its shadow's together: the styled glyph's alpha.
inline uint coverWithShadow(uint glyph, uint shadow)
{
    // The shadow where the glyph leaves room, (shadow × (255 − glyph) + 127) / 255, in a
    // form that vectorizes (exact for every pair of bytes).
    const uint v = shadow * (255 - glyph) + 127;
    // Glyph 128 over shadow 100: v = 100 × 127 + 127 = 12827, which comes down to 50, so the alpha
    // is 178. The sum cannot pass 255, since the shadow fills at most the 255 − glyph that is
    // left.
    return glyph + ((v + 1 + (v >> 8)) >> 8);
}

// Branch-free, so that it runs on whole vectors.
template<bool withShadow>
__attribute__((target_clones("avx2", "default"))) void tintedPixels(const uchar *cover, const uchar *shadow, int n,
                                                                   QRgb tint, QRgb *out)
{
    for (int x = 0; x < n; ++x) {
        const uint ga = cover[x];
        const uint total = withShadow ? coverWithShadow(ga, shadow[x]) : ga;
        // The product's own alpha is masked off and replaced by the total. Opaque red at coverage
        // 128 with a total of 178 gives 0xB2800000, still premultiplied because the total is never
        // below the coverage.
        const QRgb colour = PixelKernels::byteMul(tint, ga) & 0x00ffffff;
        out[x] = total ? colour | (total << 24) : 0;
    }
}

} // namespace

void PixelKernels::multiplyAlpha(QImage &layer, const QImage &mask)
{
    const int w = layer.width();
    for (int y = 0; y < layer.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(layer.scanLine(y));
        const uchar *m = mask.constScanLine(y);
        for (int x = 0; x < w; ++x)
            row[x] = m[x] == 255 ? row[x] : byteMul(row[x], m[x]);
    }
}

QRect PixelKernels::coverageBounds(const QImage &alpha)
{
    const int w = alpha.width();
    int top = -1, bottom = -1, left = w, right = -1;
    for (int y = 0; y < alpha.height(); ++y) {
        const uchar *row = alpha.constScanLine(y);
        int x0 = 0;
        // Eight pixels at a time through the empty start of the row (most rows are).
        for (quint64 eight = 0; x0 + 8 <= w; x0 += 8) {
            std::memcpy(&eight, row + x0, 8);
            if (eight)
                break;
        }
        // Goes on from the block that stopped the loop above, or through the last bytes of a width
        // not divisible by 8: a first pixel at 13 is found from 8 on.
        while (x0 < w && row[x0] == 0)
            ++x0;
        if (x0 == w)
            continue;
        int x1 = w - 1;
        while (row[x1] == 0)
            --x1;
        if (top < 0)
            top = y;
        bottom = y;
        left = std::min(left, x0);
        right = std::max(right, x1);
    }
    return top < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

void PixelKernels::blitAlpha(QImage &dst, const QImage &src, const QPoint &at, double factor)
{
    // Premultiplied ARGB is read in place: its alpha byte is what a conversion would give.
    const bool argb = src.format() == QImage::Format_ARGB32_Premultiplied;
    const QImage a = argb || src.format() == QImage::Format_Alpha8 ? src : src.convertToFormat(QImage::Format_Alpha8);
    // Scaled to 256 rather than 255 so that a factor of 1 copies alpha exactly: v × 256 >> 8 = v.
    // A factor of 0.3 gives 77, and 255 becomes 76.
    const uint k = uint(std::clamp(int(std::lround(factor * 256.0)), 0, 256));
    // Only the overlap is written, replacing what was there; with `at.x()` at −5 the first column
    // read from the source is 5.
    const QRect r = QRect(at, a.size()).intersected(dst.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        uchar *d = dst.scanLine(y) + r.left();
        if (argb) {
            const auto *s = reinterpret_cast<const QRgb *>(a.constScanLine(y - at.y())) + (r.left() - at.x());
            for (int x = 0; x < r.width(); ++x)
                d[x] = uchar((qAlpha(s[x]) * k) >> 8);
        } else {
            const uchar *s = a.constScanLine(y - at.y()) + (r.left() - at.x());
            for (int x = 0; x < r.width(); ++x)
                d[x] = uchar((s[x] * k) >> 8);
        }
    }
}

// Branch-free: a zero alpha, or no room left under the pixel, adds nothing.
__attribute__((target_clones("avx2", "default"))) void PixelKernels::colourUnderRow(QRgb *row, const uchar *alpha, int n,
                                                                                   QRgb colour)
{
    for (int x = 0; x < n; ++x) {
        const QRgb o = row[x];
        // The addition cannot carry between channels while the pixel is premultiplied: over an
        // alpha of 178, at most 77 is left to add.
        row[x] = o + byteMul(byteMul(colour, alpha[x]), 255 - qAlpha(o));
    }
}

void PixelKernels::colourUnder(QImage &layer, const QImage &alpha, QRgb colour)
{
    for (int y = 0; y < layer.height(); ++y)
        colourUnderRow(reinterpret_cast<QRgb *>(layer.scanLine(y)), alpha.constScanLine(y), layer.width(), colour);
}

void PixelKernels::tintedRow(const uchar *cover, const uchar *shadow, int n, QRgb tint, QRgb *out)
{
    if (shadow)
        tintedPixels<true>(cover, shadow, n, tint, out);
    else
        tintedPixels<false>(cover, nullptr, n, tint, out);
}

__attribute__((target_clones("avx2", "default"))) void PixelKernels::tintedAlphaRow(const uchar *cover, const uchar *shadow,
                                                                                   int n, uchar *out)
{
    for (int x = 0; x < n; ++x)
        out[x] = uchar(shadow ? coverWithShadow(cover[x], shadow[x]) : cover[x]);
}

void PixelKernels::cutOutRow(const uchar *cover, const uchar *shadow, const QRgb *fill, int fillX, int fillWidth, int x0,
                             int x1, QRgb *out)
{
    for (int x = x0; x < x1; ++x) {
        const uint ga = cover[x];
        const uint total = shadow ? coverWithShadow(ga, shadow[x]) : ga;
        // Three origins are in play: for x0 = 10 and fillX = 4, column 10 reads cover[10] and
        // fill[6] and writes out[0]. The shadow's share shows the picture too, and outside the
        // picture the pixel is 0.
        const int fx = x - fillX;
        out[x - x0] = total && fill && fx >= 0 && fx < fillWidth ? byteMul(fill[fx], total) : 0;
    }
}

void PixelKernels::alphaRow(const QRgb *in, int n, uchar *out)
{
    for (int x = 0; x < n; ++x)
        out[x] = uchar(qAlpha(in[x]));
}
