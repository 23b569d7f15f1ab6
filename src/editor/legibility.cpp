/*
 * Draws the theme's background and its glyph as two separate images, lays the glyph over the
 * middle of the background pixel by pixel, and compares the mean luminance seen there with that of
 * the bare background. The result runs from 1 for no difference to 21 for black against white, and
 * is also 1 when nothing could be drawn.
 */
#include "legibility.h"
#include "iconpainter.h"
#include <QImage>
#include <algorithm>
#include <cmath>

namespace {
// Measured on a small tile: enough pixels under the glyph for an average, cheap to draw.
constexpr double tilePoints = 100.0;
// The editor's preview proportions: a 104-point glyph on a 170-point tile.
constexpr double glyphShare = 104.0 / 170.0;

double linear(int channel)
{
    const double v = channel / 255.0;
    // The sRGB curve is straight near black: channel 10 (0.0392) takes the division, 11 (0.0431)
    // the power.
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}
} // namespace

double Legibility::luminance(QRgb c)
{
    return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
}

double Legibility::contrastRatio(const Theme &theme, const RenderContext &context, const QString &iconName)
{
    RenderContext ctx = context;
    // One pixel per point makes the tile 100 pixels wide, the `side` that bounds the loops below.
    ctx.scale = 1.0;
    Theme drawn = theme;
    drawn.shadow = false;
    const int side = int(tilePoints);
    const QImage background = IconPainter::background(drawn, QSize(side, side), ctx)
                                  .convertToFormat(QImage::Format_ARGB32);
    // ARGB32 is not premultiplied, as the mix below needs: it multiplies by alpha itself.
    const QImage glyph = IconPainter::universalIconRender(drawn, iconName, true, tilePoints * glyphShare, ctx)
                             .convertToFormat(QImage::Format_ARGB32);
    if (background.isNull() || glyph.isNull())
        return 1.0;
    // A glyph larger than the tile gets a negative offset; its overhang is skipped.
    const int offX = (side - glyph.width()) / 2;
    const int offY = (side - glyph.height()) / 2;
    // Coverage-weighted mean luminance of what is seen where the glyph is, and of the
    // background there without it.
    double weight = 0, glyphLum = 0, backLum = 0;
    for (int y = 0; y < glyph.height(); ++y) {
        const int by = y + offY;
        if (by < 0 || by >= side)
            continue;
        const auto *g = reinterpret_cast<const QRgb *>(glyph.constScanLine(y));
        const auto *b = reinterpret_cast<const QRgb *>(background.constScanLine(by));
        for (int x = 0; x < glyph.width(); ++x) {
            const int bx = x + offX;
            const int a = qAlpha(g[x]);
            if (a == 0 || bx < 0 || bx >= side)
                continue;
            const QRgb under = b[bx];
            const double k = a / 255.0;
            // White at alpha 51 over black: k is 0.2 and each channel 51.
            const QRgb seen = qRgb(int(qRed(g[x]) * k + qRed(under) * (1 - k)),
                                   int(qGreen(g[x]) * k + qGreen(under) * (1 - k)),
                                   int(qBlue(g[x]) * k + qBlue(under) * (1 - k)));
            weight += k;
            glyphLum += k * luminance(seen);
            backLum += k * luminance(under);
        }
    }
    if (weight <= 0)
        return 1.0;
    glyphLum /= weight;
    backLum /= weight;
    return (std::max(glyphLum, backLum) + 0.05) / (std::min(glyphLum, backLum) + 0.05);
}
