#include "glyphlayer.h"
#include "blur.h"
#include "glyphs.h"
#include "layerpictures.h"
#include "pixelkernels.h"
#include "pngencoder.h"
#include <QPainter>
#include <cmath>
#include <mutex>
#include <vector>

namespace {

const QString kFallbackSymbol = QStringLiteral("questionmark.diamond.fill");

int px(double v) { return int(std::lround(v)); }

QImage alphaLayer(const QSize &size)
{
    QImage img(size, QImage::Format_Alpha8);
    img.fill(0);
    return img;
}

// The glyph's alpha fitted into the plan's box; an imported file that does not decode
// turns `kind` into the fallback.
QImage glyphMask(const GlyphPlan &plan, GlyphKind &kind)
{
    const GlyphSource &src = plan.source;
    switch (kind) {
    case GlyphKind::None:
        return {};
    case GlyphKind::System:
        return Glyphs::systemSymbol(plan.name, plan.box);
    case GlyphKind::Image: {
        if (src.assetMark)
            return Glyphs::assetMark(plan.name, plan.box);
        QImage picture = src.file.exists() ? PictureFiles::load(src.folder, plan.name)
                                           : LayerPictures::artwork(plan.name, plan.box);
        if (!picture.isNull())
            return LayerPictures::fitted(picture, plan.box).convertToFormat(QImage::Format_Alpha8);
        kind = GlyphKind::Fallback;
        [[fallthrough]];
    }
    case GlyphKind::Fallback:
        return Glyphs::systemSymbol(kFallbackSymbol, plan.box);
    }
    return {};
}

// What the styled glyph is made of, in pixels of its own rectangle.
struct GlyphPlanes {
    QRect rect;    // canvas pixels of the planes
    QImage cover;  // the glyph's coverage (Alpha8, rect's size)
    QImage shadow; // its shadow, blurred (Alpha8), or null
    bool masked = false;
    QImage fill;    // masked: the picture it cuts out
    QPoint fillPos; // the picture's top-left in rect's pixels
    QRgb tint = 0;  // otherwise its colour, opaque
};

// Row y (rect's pixels), columns [x0, x1), of the styled glyph, into out[0 … x1 - x0).
void styledRow(const GlyphPlanes &g, int y, int x0, int x1, QRgb *out)
{
    const uchar *ar = g.cover.constScanLine(y);
    const uchar *sr = g.shadow.isNull() ? nullptr : g.shadow.constScanLine(y);
    if (!g.masked) {
        PixelKernels::tintedRow(ar + x0, sr ? sr + x0 : nullptr, x1 - x0, g.tint, out);
        return;
    }
    const int fy = y - g.fillPos.y();
    const QRgb *frow = fy >= 0 && fy < g.fill.height() ? reinterpret_cast<const QRgb *>(g.fill.constScanLine(fy)) : nullptr;
    PixelKernels::cutOutRow(ar, sr, frow, g.fillPos.x(), g.fill.width(), x0, x1, out);
}

// The alpha of styledRow's pixels, the whole row.
void styledAlphaRow(const GlyphPlanes &g, int y, uchar *out, std::vector<QRgb> &spare)
{
    const int w = g.rect.width();
    if (!g.masked) {
        PixelKernels::tintedAlphaRow(g.cover.constScanLine(y), g.shadow.isNull() ? nullptr : g.shadow.constScanLine(y), w,
                                     out);
        return;
    }
    spare.resize(size_t(w));
    styledRow(g, y, 0, w, spare.data());
    PixelKernels::alphaRow(spare.data(), w, out);
}

// The planes of the plan's glyph; null planes: nothing to draw.
GlyphPlanes glyphPlanes(const GlyphPlan &plan)
{
    GlyphKind kind = plan.source.kind;
    const QImage mask = glyphMask(plan, kind);
    if (mask.isNull())
        return {};

    GlyphPlanes g;
    g.masked = !plan.fill.isEmpty();
    if (g.masked) {
        g.fill = LayerPictures::fitted(LayerPictures::artwork(plan.fill, plan.box), plan.box);
        if (g.fill.isNull())
            return {}; // a fill picture that does not exist draws nothing
    }
    const double sigma = kind == plan.source.kind ? plan.shadowSigma : plan.fallbackShadowSigma;
    const int offset = plan.shadow ? plan.shadowOffset : 0;
    const int pad = plan.shadow ? Blur::reach(sigma) : 0;

    const QPointF &centre = plan.centre;
    const QPoint maskPos(px(centre.x() - mask.width() / 2.0), px(centre.y() - mask.height() / 2.0));
    g.rect = QRect(maskPos, mask.size()).adjusted(-pad, -pad, pad, pad + offset);

    // The glyph's coverage with its opacity (and, when tinted, the colour's own alpha).
    g.cover = alphaLayer(g.rect.size());
    PixelKernels::blitAlpha(g.cover, mask, QPoint(pad, pad), plan.opacity * (g.masked ? 1.0 : plan.colour.alphaF()));
    if (plan.shadow) {
        QImage sh = alphaLayer(g.rect.size());
        PixelKernels::blitAlpha(sh, g.cover, QPoint(0, offset));
        g.shadow = Blur::shadowAlpha(sh, sigma);
    }
    g.tint = qRgba(plan.colour.red(), plan.colour.green(), plan.colour.blue(), 255);
    g.fillPos = QPoint(px(centre.x() - g.fill.width() / 2.0), px(centre.y() - g.fill.height() / 2.0)) - g.rect.topLeft();
    return g;
}

} // namespace

// The styled glyph with room around it, and under it the gray shadow, whose coverage is
// kept whole because its blur reads the whole glyph.
struct GlyphLayer::Data {
    GlyphPlanes glyph;
    QMargins room;
    QRect layer;    // canvas pixels
    QImage gray;    // Alpha8 at the layer's size; null: no gray shadow
    QRgb shade = 0; // its colour, premultiplied
    // Canvas pixels; found when first asked for, since only an export batch asks.
    mutable std::once_flag boundsFound;
    mutable QRect bounds;
};

namespace {

// Row y of the layer (layer pixels), columns [x0, x1), into out[0 … x1 - x0).
void layerRow(const GlyphLayer::Data &d, int y, int x0, int x1, QRgb *out)
{
    std::fill(out, out + (x1 - x0), QRgb(0));
    const int gy = y - d.room.top();
    if (gy >= 0 && gy < d.glyph.rect.height()) {
        const int gx0 = std::max(x0 - d.room.left(), 0), gx1 = std::min(x1 - d.room.left(), d.glyph.rect.width());
        if (gx0 < gx1)
            styledRow(d.glyph, gy, gx0, gx1, out + (gx0 + d.room.left() - x0));
    }
    if (!d.gray.isNull())
        PixelKernels::colourUnderRow(out, d.gray.constScanLine(y) + x0, x1 - x0, d.shade);
}

} // namespace

GlyphLayer::GlyphLayer(const GlyphPlan &plan)
{
    auto d = std::make_shared<Data>();
    d->glyph = glyphPlanes(plan);
    if (d->glyph.cover.isNull())
        return;
    const GlyphPlanes &g = d->glyph;
    d->layer = g.rect;
    if (plan.grayShadow) {
        // The glyph's whole coverage, moved down by its offset and blurred.
        d->room = plan.grayRoom;
        d->layer = g.rect.marginsAdded(d->room);
        QImage a = alphaLayer(d->layer.size());
        const int down = d->room.bottom() - d->room.top();
        std::vector<QRgb> spare;
        for (int y = 0; y < g.rect.height() && y + d->room.top() + down < a.height(); ++y)
            styledAlphaRow(g, y, a.scanLine(y + d->room.top() + down) + d->room.left(), spare);
        d->gray = Blur::shadowAlpha(a, plan.graySigma);
        d->shade = plan.grayColour;
    }
    m_d = std::move(d);
}

QRect GlyphLayer::bounds() const
{
    if (!m_d)
        return {};
    const Data &d = *m_d;
    std::call_once(d.boundsFound, [&d] {
        const GlyphPlanes &g = d.glyph;
        QRect bounds = PixelKernels::coverageBounds(g.cover);
        if (!g.shadow.isNull())
            bounds |= PixelKernels::coverageBounds(g.shadow);
        bounds.translate(g.rect.topLeft());
        if (!d.gray.isNull())
            bounds |= PixelKernels::coverageBounds(d.gray).translated(d.layer.topLeft());
        d.bounds = bounds;
    });
    return d.bounds;
}

void GlyphLayer::draw(QPainter &p, const QRect &area) const
{
    if (!m_d)
        return;
    const QRect r = m_d->layer.intersected(area);
    if (r.isEmpty())
        return;
    // A band of rows at a time, through a buffer the thread keeps: it stays in the cache
    // between being made and being drawn.
    constexpr int rowsAtOnce = PngEncoder::bandRows;
    thread_local QImage rows;
    if (rows.width() < r.width())
        rows = QImage(r.width(), rowsAtOnce, QImage::Format_ARGB32_Premultiplied);
    const int x0 = r.left() - m_d->layer.left(), x1 = r.right() + 1 - m_d->layer.left();
    for (int y0 = r.top(); y0 <= r.bottom(); y0 += rowsAtOnce) {
        const int n = std::min(rowsAtOnce, r.bottom() + 1 - y0);
        for (int i = 0; i < n; ++i)
            layerRow(*m_d, y0 + i - m_d->layer.top(), x0, x1, reinterpret_cast<QRgb *>(rows.scanLine(i)));
        p.drawImage(QPoint(r.left(), y0) - area.topLeft(), rows, QRect(0, 0, r.width(), n));
    }
}
