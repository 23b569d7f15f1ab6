#include "iconpainter.h"
#include "artwork.h"
#include "blur.h"
#include "colors.h"
#include "continuouscorners.h"
#include "glyphs.h"
#include "picturefiles.h"
#include "budgetedcache.h"
#include <array>
#include <cstring>
#include <QJsonDocument>
#include <QPainter>
#include <cmath>

namespace {

const QString kFallbackSymbol = QStringLiteral("questionmark.diamond.fill");
const QString kMissingTexture = QStringLiteral("missingTexture");
const QString kFrame = QStringLiteral("forceFlatFrame");

// The glyph's own shadow: black, 5 points down; the exported picture's second shadow:
// gray, 13 points down, blur radius 20; the white tile's: black at 30 %, radius 7.
// A blur radius r is drawn as a Gaussian of sigma r / 2, as the platform's shadows are.
constexpr double kGlyphShadowOffset = 5.0;
constexpr double kGrayShadowOffset = 13.0;
constexpr double kGrayShadowRadius = 20.0;
constexpr double kTileShadowRadius = 7.0;
constexpr double kTileShadowOpacity = 0.3;
const QColor kGrayShadow(0x8E, 0x8E, 0x93);
// The glyph shadows' blur radii: a symbol's (and an asset image used as a mask), and the
// widest, an image's or the fallback's.
constexpr double kSymbolShadowRadius = 6.0;
constexpr double kWidestGlyphShadowRadius = 7.0;
// The iconSize preference at its largest: the glyph at 115 % of its nominal side.
constexpr double kLargestIconSizeFactor = 1.15;
// How far a blur's tail reaches: 1.5 × its radius (3 sigma, sigma = radius / 2).
constexpr double kBlurReachPerRadius = 1.5;

// The room a Gaussian of `sigma` pixels spreads beyond what it blurs: 3 sigma, rounded
// up, and one more pixel.
int blurPad(double sigma) { return int(std::ceil(3.0 * sigma)) + 1; }

// Only a colour written exactly "FFFFFF" lifts the tile off a white page.
bool liftsOffWhitePage(const Theme &theme)
{
    return !theme.usesBackgroundImage() && !theme.hasStripes() && theme.backgroundColor == QStringLiteral("FFFFFF");
}

enum class GlyphKind { None, System, Image, Fallback };

double shadowRadius(GlyphKind kind, bool masked)
{
    switch (kind) {
    case GlyphKind::System:
        return kSymbolShadowRadius;
    case GlyphKind::Image:
        return masked ? kSymbolShadowRadius : kWidestGlyphShadowRadius;
    case GlyphKind::Fallback:
        return kWidestGlyphShadowRadius;
    case GlyphKind::None:
        break;
    }
    return 0.0;
}

int px(double v) { return int(std::lround(v)); }

// Artwork is thread-safe: an export draws its background, foreground and frame on
// several cores at once.
bool hasArtwork(const QString &name)
{
    return !name.isEmpty() && Artwork::has(name);
}

QImage artwork(const QString &name, const QSize &size)
{
    if (name.isEmpty() || size.isEmpty())
        return {};
    if (!Artwork::has(name))
        return {};
    QImage img = Artwork::image(name, size);
    if (!img.isNull() && img.format() != QImage::Format_ARGB32_Premultiplied)
        img = img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return img;
}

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

QImage argbLayer(const QSize &size)
{
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

QImage alphaLayer(const QSize &size)
{
    QImage img(size, QImage::Format_Alpha8);
    img.fill(0);
    return img;
}

// Keeps `layer` only where `mask` (same size) is opaque, weighted by its alpha.
void multiplyAlpha(QImage &layer, const QImage &mask)
{
    const int w = layer.width();
    for (int y = 0; y < layer.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(layer.scanLine(y));
        const uchar *m = mask.constScanLine(y);
        for (int x = 0; x < w; ++x)
            row[x] = m[x] == 255 ? row[x] : byteMul(row[x], m[x]);
    }
}

// `color` with `opacity`, premultiplied.
QRgb premultiplied(const QColor &color, double opacity = 1.0)
{
    return qPremultiply(qRgba(color.red(), color.green(), color.blue(), px(color.alpha() * opacity)));
}

// The smallest rectangle holding every non-zero pixel of an Alpha8 image.
QRect coverageBounds(const QImage &alpha)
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

// Copies the alpha of `src` (any format) into `dst` at `at`, times `factor` (0…1).
void blitAlpha(QImage &dst, const QImage &src, const QPoint &at, double factor = 1.0)
{
    // Premultiplied ARGB is read in place: its alpha byte is what a conversion would give.
    const bool argb = src.format() == QImage::Format_ARGB32_Premultiplied;
    const QImage a = argb || src.format() == QImage::Format_Alpha8 ? src : src.convertToFormat(QImage::Format_Alpha8);
    const uint k = uint(std::clamp(px(factor * 256.0), 0, 256));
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

QImage fitted(const QImage &img, const QSize &box)
{
    QImage out = PictureFiles::fitted(img, box);
    return out.isNull() || out.format() == QImage::Format_ARGB32_Premultiplied
               ? out
               : out.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Filling `rect` (aspect ratio kept, overflow cut), or fitted into it, centred.
void drawPicture(QPainter &p, const QImage &img, const QRect &rect, bool fill)
{
    if (img.isNull() || rect.isEmpty())
        return;
    if (fill) {
        p.drawImage(rect.topLeft(), PictureFiles::filled(img, rect.size()));
        return;
    }
    const QImage scaled = PictureFiles::fitted(img, rect.size());
    p.drawImage(QPoint(rect.x() + (rect.width() - scaled.width()) / 2, rect.y() + (rect.height() - scaled.height()) / 2),
                scaled);
}

// Where a background picture comes from: our artwork, else an imported layer (its file
// and version, which go into the cache key).
struct BackgroundSource {
    bool artwork = false;
    QString path{}; // an imported layer's file; empty for artwork
    PictureFiles::Stamp file{};
};

BackgroundSource resolveBackground(const QString &name, const RenderContext &ctx)
{
    if (hasArtwork(name))
        return {true};
    const QString path = PictureFiles::resolve(ctx.customLayersDir, name);
    return {false, path, PictureFiles::stamp(path)};
}

// An unknown name (or one that left its folder) shows "missingTexture", which the
// artwork always has.
QImage backgroundPicture(const QString &name, const QSize &size, const RenderContext &ctx)
{
    if (resolveBackground(name, ctx).artwork)
        return artwork(name, size);
    // No screen draws a background this large; an export draws it once for all its pictures.
    constexpr qsizetype largestOnScreen = 1024 * 1024;
    const auto keep = qsizetype(size.width()) * size.height() > largestOnScreen ? PictureFiles::Keep::ThisDrawOnly
                                                                                  : PictureFiles::Keep::ForLater;
    if (QImage file = PictureFiles::load(ctx.customLayersDir, name, keep); !file.isNull())
        return file;
    return artwork(kMissingTexture, size);
}

void paintBackground(QPainter &p, const QRect &rect, const Theme &theme, const RenderContext &ctx)
{
    if (theme.usesBackgroundImage()) {
        drawPicture(p, backgroundPicture(theme.imageName, rect.size(), ctx), rect, true);
    } else if (theme.hasStripes()) {
        const QStringList &hexes = *theme.stripeColorHexes;
        const qsizetype n = hexes.size();
        // Band edges on whole pixels, so neighbouring bands meet without a seam.
        for (qsizetype i = 0; i < n; ++i) {
            const int top = rect.top() + px(double(rect.height()) * double(i) / double(n));
            const int bottom = rect.top() + px(double(rect.height()) * double(i + 1) / double(n));
            p.fillRect(QRect(rect.left(), top, rect.width(), bottom - top), colorFromHex(hexes.at(i)));
        }
    } else {
        p.fillRect(rect, colorFromHex(theme.backgroundColorOrWhite()));
    }
}

QImage tileMask(const QSize &size, double radiusPx)
{
    static BudgetedCache<QString, QImage> cache(8 * 1024 * 1024);
    const QString key = QStringLiteral("%1x%2@%3").arg(size.width()).arg(size.height()).arg(radiusPx);
    if (std::optional<QImage> hit = cache.find(key))
        return *hit;
    QImage img = argbLayer(size);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(ContinuousCorners::path(QRectF(QPointF(0, 0), QSizeF(size)), radiusPx), Qt::black);
    }
    img = img.convertToFormat(QImage::Format_Alpha8);
    cache.insert(key, img, img.sizeInBytes());
    return img;
}

struct Layer {
    QImage image; // premultiplied ARGB
    QPoint pos;   // top-left on the canvas, pixels
};

// Where an icon name's glyph comes from, decided before drawing (it picks the shadow
// radius and goes into the cache key).
struct GlyphSource {
    GlyphKind kind = GlyphKind::None;
    bool assetMark = false;
    PictureFiles::Stamp file{}; // an imported icon's version
    // Looked for among the imported icons: its file's version decides the pixels.
    bool imported = false;
    QString path{}; // the imported icon's file; empty for a name that is no plain file name
};

GlyphSource resolveGlyph(const QString &name, bool isSystemIcon, const RenderContext &ctx)
{
    if (isSystemIcon)
        return {Glyphs::hasSystemSymbol(name) ? GlyphKind::System : GlyphKind::None};
    if (Glyphs::hasAssetMark(name))
        return {GlyphKind::Image, true};
    if (hasArtwork(name))
        return {GlyphKind::Image};
    const QString path = PictureFiles::resolve(ctx.customSymbolsDir, name);
    const PictureFiles::Stamp st = PictureFiles::stamp(path);
    return {st.exists() ? GlyphKind::Image : GlyphKind::Fallback, false, st, true, path};
}

// The glyph's alpha fitted into `box`; an imported file that does not decode falls back.
QImage glyphMask(const QString &name, GlyphSource &src, const QSize &box, const RenderContext &ctx)
{
    switch (src.kind) {
    case GlyphKind::None:
        return {};
    case GlyphKind::System:
        return Glyphs::systemSymbol(name, box);
    case GlyphKind::Image: {
        if (src.assetMark)
            return Glyphs::assetMark(name, box);
        QImage picture = src.file.exists() ? PictureFiles::load(ctx.customSymbolsDir, name) : artwork(name, box);
        if (!picture.isNull())
            return fitted(picture, box).convertToFormat(QImage::Format_Alpha8);
        src.kind = GlyphKind::Fallback;
        [[fallthrough]];
    }
    case GlyphKind::Fallback:
        return Glyphs::systemSymbol(kFallbackSymbol, box);
    }
    return {};
}

// What a styled glyph (tinted, faded, shadowed, or cutting out its fill picture) is made
// of: its coverage with its opacity, its own blurred shadow, and what colours them.
struct GlyphPlanes {
    QRect rect;    // canvas pixels of the planes
    QImage cover;  // the glyph's coverage (Alpha8, rect's size)
    QImage shadow; // its shadow, blurred (Alpha8), or null
    bool masked = false;
    QImage fill;      // masked: the picture it cuts out
    QPoint fillPos;   // the picture's top-left in rect's pixels
    QRgb tint = 0;    // otherwise its colour, opaque
};

// The glyph's coverage and its shadow's together: the styled glyph's alpha.
inline uint coverWithShadow(uint glyph, uint shadow)
{
    // The shadow where the glyph leaves room, (shadow × (255 − glyph) + 127) / 255, in a
    // form that vectorizes (exact for every pair of bytes).
    const uint v = shadow * (255 - glyph) + 127;
    return glyph + ((v + 1 + (v >> 8)) >> 8);
}

// A tinted glyph's pixels over its black shadow: colour × coverage, alpha of both.
// Branch-free, so that it runs on whole vectors.
template<bool withShadow>
__attribute__((target_clones("avx2", "default"))) void tintedRow(const uchar *cover, const uchar *shadow, int n, QRgb tint,
                                                                QRgb *out)
{
    for (int x = 0; x < n; ++x) {
        const uint ga = cover[x];
        const uint total = withShadow ? coverWithShadow(ga, shadow[x]) : ga;
        const QRgb colour = byteMul(tint, ga) & 0x00ffffff;
        out[x] = total ? colour | (total << 24) : 0;
    }
}

// The alpha of tintedRow's pixels.
__attribute__((target_clones("avx2", "default"))) void tintedAlphaRow(const uchar *cover, const uchar *shadow, int n, uchar *out)
{
    for (int x = 0; x < n; ++x)
        out[x] = uchar(shadow ? coverWithShadow(cover[x], shadow[x]) : cover[x]);
}

// `colour` (premultiplied) × alpha laid under row[0 …] (destination over). Branch-free:
// a zero alpha, or no room left under the pixel, adds nothing.
__attribute__((target_clones("avx2", "default"))) void colourUnderRow(QRgb *row, const uchar *alpha, int n, QRgb colour)
{
    for (int x = 0; x < n; ++x) {
        const QRgb o = row[x];
        row[x] = o + byteMul(byteMul(colour, alpha[x]), 255 - qAlpha(o));
    }
}

// `color` × alpha, laid under whatever `layer` already holds (destination over).
void colorUnder(QImage &layer, const QImage &alpha, const QColor &color, double opacity = 1.0)
{
    const QRgb c = premultiplied(color, opacity);
    for (int y = 0; y < layer.height(); ++y)
        colourUnderRow(reinterpret_cast<QRgb *>(layer.scanLine(y)), alpha.constScanLine(y), layer.width(), c);
}

// Row y (rect's pixels), columns [x0, x1), of the styled glyph, into out[0 … x1 - x0).
void styledRow(const GlyphPlanes &g, int y, int x0, int x1, QRgb *out)
{
    const uchar *ar = g.cover.constScanLine(y);
    const uchar *sr = g.shadow.isNull() ? nullptr : g.shadow.constScanLine(y);
    if (!g.masked) {
        if (sr)
            tintedRow<true>(ar + x0, sr + x0, x1 - x0, g.tint, out);
        else
            tintedRow<false>(ar + x0, nullptr, x1 - x0, g.tint, out);
        return;
    }
    const int fy = y - g.fillPos.y();
    const QRgb *frow = fy >= 0 && fy < g.fill.height() ? reinterpret_cast<const QRgb *>(g.fill.constScanLine(fy)) : nullptr;
    const int fillW = g.fill.width();
    for (int x = x0; x < x1; ++x) {
        const uint ga = ar[x];
        const uint total = sr ? coverWithShadow(ga, sr[x]) : ga;
        const int fx = x - g.fillPos.x();
        out[x - x0] = total && frow && fx >= 0 && fx < fillW ? byteMul(frow[fx], total) : 0;
    }
}

// The alpha of styledRow's pixels, the whole row.
void styledAlphaRow(const GlyphPlanes &g, int y, uchar *out, std::vector<QRgb> &spare)
{
    const int w = g.rect.width();
    if (!g.masked) {
        tintedAlphaRow(g.cover.constScanLine(y), g.shadow.isNull() ? nullptr : g.shadow.constScanLine(y), w, out);
        return;
    }
    spare.resize(size_t(w));
    styledRow(g, y, 0, w, spare.data());
    for (int x = 0; x < w; ++x)
        out[x] = uchar(qAlpha(spare[size_t(x)]));
}

// The planes of the glyph centred on `centre` (pixels); null planes: nothing to draw.
GlyphPlanes glyphPlanes(const Theme &theme, const QString &iconName, bool isSystemIcon, double iconSize,
                        const QPointF &centre, const RenderContext &ctx)
{
    const double s = ctx.scale;
    const int boxPx = std::max(1, px(IconPainter::glyphSide(iconSize, ctx) * s));
    const QSize box(boxPx, boxPx);
    GlyphSource src = resolveGlyph(iconName, isSystemIcon, ctx);
    const QImage mask = glyphMask(iconName, src, box, ctx);
    if (mask.isNull())
        return {};

    GlyphPlanes g;
    g.masked = theme.hasMaskedImage();
    if (g.masked) {
        g.fill = fitted(artwork(*theme.maskedImage, box), box);
        if (g.fill.isNull())
            return {}; // a fill picture that does not exist draws nothing
    }
    const QColor color = colorFromHex(theme.iconColorOrWhite());
    const double opacity = std::clamp(theme.glyphOpacity(), 0.0, 1.0);
    const bool shadow = theme.castsShadow();
    const double sigma = shadowRadius(src.kind, g.masked) / 2.0 * s;
    const int offset = shadow ? px(kGlyphShadowOffset * s) : 0;
    const int pad = shadow ? blurPad(sigma) : 0;

    const QPoint maskPos(px(centre.x() - mask.width() / 2.0), px(centre.y() - mask.height() / 2.0));
    g.rect = QRect(maskPos, mask.size()).adjusted(-pad, -pad, pad, pad + offset);

    // The glyph's coverage with its opacity (and, when tinted, the colour's own alpha).
    g.cover = alphaLayer(g.rect.size());
    blitAlpha(g.cover, mask, QPoint(pad, pad), opacity * (g.masked ? 1.0 : color.alphaF()));
    if (shadow) {
        QImage sh = alphaLayer(g.rect.size());
        blitAlpha(sh, g.cover, QPoint(0, offset));
        g.shadow = Blur::shadowAlpha(sh, sigma);
    }
    g.tint = qRgba(color.red(), color.green(), color.blue(), 255);
    g.fillPos = QPoint(px(centre.x() - g.fill.width() / 2.0), px(centre.y() - g.fill.height() / 2.0)) - g.rect.topLeft();
    return g;
}

// The styled glyph as one layer.
Layer glyphLayer(const Theme &theme, const QString &iconName, bool isSystemIcon, double iconSize, const QPointF &centre,
                 const RenderContext &ctx)
{
    const GlyphPlanes g = glyphPlanes(theme, iconName, isSystemIcon, iconSize, centre, ctx);
    if (g.cover.isNull())
        return {};
    QImage out(g.rect.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < g.rect.height(); ++y)
        styledRow(g, y, 0, g.rect.width(), reinterpret_cast<QRgb *>(out.scanLine(y)));
    return {out, g.rect.topLeft()};
}

// The room the exported picture's extra gray shadow needs around the styled glyph.
QMargins grayShadowRoom(double s)
{
    const int pad = blurPad(kGrayShadowRadius / 2.0 * s);
    return {pad, pad, pad, pad + px(kGrayShadowOffset * s)};
}

} // namespace

// The exported glyph's layer: the styled glyph with room around it, and under it the
// gray shadow, whose coverage is kept whole because its blur reads the whole glyph.
struct IconPainter::ExportGlyph::Data {
    GlyphPlanes glyph;
    QMargins room;
    QRect layer;  // canvas pixels
    QImage gray;  // Alpha8 at the layer's size; null: no gray shadow
    QRgb shade = 0; // its colour, premultiplied
    QRect bounds; // canvas pixels
};

namespace {

// Row y of the export glyph's layer (layer pixels), columns [x0, x1), into out[0 … x1 - x0).
void layerRow(const IconPainter::ExportGlyph::Data &d, int y, int x0, int x1, QRgb *out)
{
    std::fill(out, out + (x1 - x0), QRgb(0));
    const int gy = y - d.room.top();
    if (gy >= 0 && gy < d.glyph.rect.height()) {
        const int gx0 = std::max(x0 - d.room.left(), 0), gx1 = std::min(x1 - d.room.left(), d.glyph.rect.width());
        if (gx0 < gx1)
            styledRow(d.glyph, gy, gx0, gx1, out + (gx0 + d.room.left() - x0));
    }
    if (!d.gray.isNull())
        colourUnderRow(out, d.gray.constScanLine(y) + x0, x1 - x0, d.shade);
}

// The exported picture's styled glyph centred on `centre` (pixels), with its extra gray
// shadow under it.
IconPainter::ExportGlyph exportGlyphAt(const Theme &theme, const QString &iconName, bool isSystemIcon, double iconSize,
                                       const QPointF &centre, const RenderContext &context)
{
    auto d = std::make_shared<IconPainter::ExportGlyph::Data>();
    d->glyph = glyphPlanes(theme, iconName, isSystemIcon, iconSize, centre, context);
    if (d->glyph.cover.isNull())
        return {};
    const GlyphPlanes &g = d->glyph;
    QRect bounds = coverageBounds(g.cover);
    if (!g.shadow.isNull())
        bounds |= coverageBounds(g.shadow);
    bounds.translate(g.rect.topLeft());
    d->layer = g.rect;
    if (theme.castsShadow()) {
        // The glyph's whole coverage, moved down by its offset and blurred.
        const double s = context.scale > 0 ? context.scale : 1.0;
        d->room = grayShadowRoom(s);
        d->layer = g.rect.marginsAdded(d->room);
        QImage a = alphaLayer(d->layer.size());
        const int down = d->room.bottom() - d->room.top();
        std::vector<QRgb> spare;
        for (int y = 0; y < g.rect.height() && y + d->room.top() + down < a.height(); ++y)
            styledAlphaRow(g, y, a.scanLine(y + d->room.top() + down) + d->room.left(), spare);
        d->gray = Blur::shadowAlpha(a, kGrayShadowRadius / 2.0 * s);
        d->shade = premultiplied(kGrayShadow);
        bounds |= coverageBounds(d->gray).translated(d->layer.topLeft());
    }
    d->bounds = bounds;
    return IconPainter::ExportGlyph(std::move(d));
}

void drawLayer(QPainter &p, const Layer &l)
{
    if (!l.image.isNull())
        p.drawImage(l.pos, l.image);
}

QString numberText(double v) { return QString::number(v, 'g', 10); }

// An imported file's part of a cache key: where it is and which version.
QByteArray fileKey(char tag, const QString &path, const PictureFiles::Stamp &st)
{
    return '|' + QByteArray(1, tag) + path.toUtf8() + ':' + QByteArray::number(st.size) + ':' + QByteArray::number(st.modified);
}

} // namespace

QImage IconPainter::background(const Theme &theme, const QSize &size, const RenderContext &context)
{
    if (size.isEmpty())
        return {};
    if (theme.usesBackgroundImage()) {
        // The picture filling the square is the background as it is: drawn over nothing
        // it would give the same pixels, through another canvas as large.
        QImage filled = PictureFiles::filled(backgroundPicture(theme.imageName, size, context), size);
        if (filled.isNull())
            return argbLayer(size);
        return filled.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    QImage img = argbLayer(size);
    QPainter p(&img);
    paintBackground(p, img.rect(), theme, context);
    return img;
}

QImage IconPainter::artworkImage(const QString &name, const QSize &size)
{
    return artwork(name, size);
}

double IconPainter::glyphSide(double iconSize, const RenderContext &context)
{
    return iconSize * context.iconSizePercent / 100.0;
}

Theme IconPainter::neutralTheme(bool dark)
{
    Theme t = Theme::made(QString(), dark ? QStringLiteral("FFFFFF") : QStringLiteral("000000"), QStringLiteral("FFFFFF"));
    t.backgroundImage = true;
    t.opacity = 1.0;
    return t;
}

double IconPainter::shadowMargin(const Request &request)
{
    double margin = 0.0;
    if (request.kind == Kind::Export)
        return 0.0; // the picture is square and cut at its edges
    const Theme &theme = request.theme;
    if (request.kind == Kind::Tile && liftsOffWhitePage(theme))
        margin = kBlurReachPerRadius * kTileShadowRadius;
    if (request.kind != Kind::NeutralTile && theme.castsShadow()) {
        // The glyph at its largest plus its shadow below, at the widest blur.
        const double spill = request.iconSize * kLargestIconSizeFactor / 2.0 + kGlyphShadowOffset
                             + kBlurReachPerRadius * kWidestGlyphShadowRadius - request.side / 2.0;
        margin = std::max(margin, spill);
    }
    return std::ceil(std::max(0.0, margin));
}

QImage IconPainter::compose(const Request &req, const RenderContext &ctx)
{
    const double s = ctx.scale > 0 ? ctx.scale : 1.0;
    const int marginPx = px(req.margin * s);
    const int sidePx = std::max(1, px(req.side * s));
    const QRect tile(marginPx, marginPx, sidePx, sidePx);
    QImage canvas = argbLayer(QSize(sidePx + 2 * marginPx, sidePx + 2 * marginPx));
    QPainter p(&canvas);
    const QPointF centre = QRectF(tile).center();

    switch (req.kind) {
    case Kind::Glyph:
        drawLayer(p, glyphLayer(req.theme, req.iconName, req.isSystemIcon, req.iconSize, centre, ctx));
        break;

    case Kind::NeutralTile: {
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(ContinuousCorners::path(QRectF(tile), neutralTileRadius * s),
                   NamedColors::color(QStringLiteral("Alternative"), ctx.dark));
        drawLayer(p, glyphLayer(neutralTheme(ctx.dark), req.iconName, req.isSystemIcon, req.iconSize, centre, ctx));
        break;
    }

    case Kind::Tile: {
        const Theme &theme = req.theme;
        const QImage mask = tileMask(tile.size(), req.radius * s);
        QImage bg = IconPainter::background(theme, tile.size(), ctx);
        multiplyAlpha(bg, mask);
        if (liftsOffWhitePage(theme)) {
            const double sigma = kTileShadowRadius / 2.0 * s;
            const int pad = blurPad(sigma);
            QImage a = alphaLayer(tile.size() + QSize(2 * pad, 2 * pad));
            blitAlpha(a, mask, QPoint(pad, pad));
            a = Blur::shadowAlpha(a, sigma);
            QImage shadow = argbLayer(a.size());
            colorUnder(shadow, a, Qt::black, kTileShadowOpacity);
            p.drawImage(tile.topLeft() - QPoint(pad, pad), shadow);
        }
        p.drawImage(tile.topLeft(), bg);
        drawLayer(p, glyphLayer(theme, req.iconName, req.isSystemIcon, req.iconSize, centre, ctx));
        if (theme.usesForeground()) {
            QImage fg = argbLayer(tile.size());
            {
                QPainter fp(&fg);
                drawPicture(fp, artwork(theme.foregroundName.value_or(QString()), tile.size()), fg.rect(), false);
            }
            multiplyAlpha(fg, mask);
            p.drawImage(tile.topLeft(), fg);
        }
        break;
    }

    case Kind::Export: {
        const Theme &theme = req.theme;
        paintBackground(p, tile, theme, ctx);
        exportGlyphAt(theme, req.iconName, req.isSystemIcon, req.iconSize, centre, ctx).draw(p, canvas.rect());
        if (theme.usesForeground())
            drawPicture(p, artwork(theme.foregroundName.value_or(QString()), tile.size()), tile, true);
        if (ctx.applyAntiMaskingFrame) {
            p.save();
            p.translate(tile.topLeft());
            Artwork::paintFlatFrame(p, tile.size());
            p.restore();
        }
        break;
    }
    }
    p.end();
    canvas.setDevicePixelRatio(s);
    return canvas;
}

namespace {
QSize exportCanvas(const RenderContext &ctx, double backSize)
{
    const int sidePx = std::max(1, px(backSize * (ctx.scale > 0 ? ctx.scale : 1.0)));
    return {sidePx, sidePx};
}

// A full-bleed overlay as compose draws it: filling the square.
QImage overlay(const QString &name, const QSize &size)
{
    QImage img = artwork(name, size);
    if (img.isNull() || img.size() == size)
        return img;
    QImage out = argbLayer(size);
    QPainter p(&out);
    drawPicture(p, img, out.rect(), true);
    return out;
}
} // namespace

QImage IconPainter::exportBackground(const Theme &theme, const RenderContext &context, double backSize)
{
    return background(theme, exportCanvas(context, backSize), context);
}

QImage IconPainter::exportForeground(const Theme &theme, const RenderContext &context, double backSize)
{
    if (!theme.usesForeground())
        return {};
    return overlay(theme.foregroundName.value_or(QString()), exportCanvas(context, backSize));
}

void IconPainter::paintExportFrame(QPainter &p, const RenderContext &context, double backSize)
{
    if (context.applyAntiMaskingFrame)
        Artwork::paintFlatFrame(p, exportCanvas(context, backSize));
}

IconPainter::ExportGlyph IconPainter::exportGlyph(const Theme &theme, const QString &iconName, bool isSystemIcon,
                                                  const RenderContext &context, double backSize, double iconSize)
{
    const QPointF centre = QRectF(QPointF(0, 0), QSizeF(exportCanvas(context, backSize))).center();
    return exportGlyphAt(theme, iconName, isSystemIcon, iconSize, centre, context);
}

QRect IconPainter::ExportGlyph::bounds() const
{
    return m_d ? m_d->bounds : QRect();
}

void IconPainter::ExportGlyph::draw(QPainter &p, const QRect &area) const
{
    if (!m_d)
        return;
    const QRect r = m_d->layer.intersected(area);
    if (r.isEmpty())
        return;
    // A few rows at a time, through a buffer the thread keeps: it stays in the cache
    // between being made and being drawn.
    constexpr int rowsAtOnce = 32;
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

QByteArray IconPainter::cacheKey(const Request &req, const RenderContext &ctx)
{
    QByteArray key;
    key.reserve(256);
    key += char('0' + int(req.kind));
    key += '|' + req.iconName.toUtf8() + '|' + char(req.isSystemIcon ? 'S' : 'I');
    for (double v : {req.side, req.iconSize, req.radius, req.margin, ctx.iconSizePercent, ctx.scale})
        key += '|' + numberText(v).toLatin1();
    if (req.kind == Kind::NeutralTile) {
        key += ctx.dark ? "|dark" : "|light";
    } else {
        QJsonObject content = req.theme.toJson();
        content.remove(QStringLiteral("id"));
        content.remove(QStringLiteral("title"));
        key += '|' + QJsonDocument(content).toJson(QJsonDocument::Compact);
        if (req.theme.usesBackgroundImage() && req.kind != Kind::Glyph) {
            if (const BackgroundSource bg = resolveBackground(req.theme.imageName, ctx); !bg.artwork)
                key += fileKey('L', bg.path, bg.file);
        }
    }
    if (req.kind == Kind::Export)
        key += ctx.applyAntiMaskingFrame ? "|frame" : "|noframe";
    // The same resolution as the drawing's: a glyph source the key forgot would be drawn stale.
    if (const GlyphSource glyph = resolveGlyph(req.iconName, req.isSystemIcon, ctx); glyph.imported)
        key += fileKey('G', glyph.path, glyph.file);
    return key;
}

namespace {
// Full-size exported pictures are drawn once each; keeping them would push out hundreds
// of small tiles that the screens redraw all the time.
constexpr qint64 largestKeptRender = 4ll * 1024 * 1024;
BudgetedCache<QByteArray, QImage> &renderCache()
{
    static BudgetedCache<QByteArray, QImage> kept(0, largestKeptRender);
    return kept;
}
} // namespace

QImage IconPainter::render(const Request &req, const RenderContext &ctx)
{
    const QByteArray key = cacheKey(req, ctx);
    if (std::optional<QImage> hit = renderCache().find(key))
        return *hit;
    QImage img = compose(req, ctx);
    renderCache().insert(key, img, img.sizeInBytes());
    return img;
}

std::optional<QImage> IconPainter::cachedImage(const QByteArray &key)
{
    return renderCache().find(key);
}

void IconPainter::clearCache()
{
    renderCache().clear();
}

void IconPainter::paint(QPainter &painter, const QRectF &target, const Request &request, const RenderContext &context)
{
    const QImage img = render(request, context);
    const double k = request.side > 0 ? target.width() / request.side : 1.0;
    const double m = request.margin * k;
    painter.drawImage(target.adjusted(-m, -m, m, m), img);
}

bool IconPainter::glyphDrawable(const QString &iconName, bool isSystemIcon, const RenderContext &context)
{
    const GlyphSource src = resolveGlyph(iconName, isSystemIcon, context);
    if (src.kind == GlyphKind::Fallback)
        return false;
    return !src.file.exists() || !PictureFiles::load(context.customSymbolsDir, iconName).isNull();
}

QImage IconPainter::appImageToSave(const Theme &theme, const QString &iconName, bool isSystemIcon,
                                   const RenderContext &context)
{
    return appImageToSave(theme, iconName, isSystemIcon, context, exportBackSize, exportIconSize);
}

QImage IconPainter::appImageToSave(const Theme &theme, const QString &iconName, bool isSystemIcon,
                                   const RenderContext &context, double backSize, double iconSize)
{
    return render({Kind::Export, theme, iconName, isSystemIcon, backSize, iconSize, 0.0, 0.0}, context);
}

QImage IconPainter::themedIconPreview(const Theme &theme, const QString &iconName, bool isSystemIcon, double fixedSize,
                                      double fixedBackground, double radiusCorners, const RenderContext &context)
{
    return render({Kind::Tile, theme, iconName, isSystemIcon, fixedBackground, fixedSize, radiusCorners, 0.0}, context);
}

QImage IconPainter::nonThemedPreview(const QString &iconName, bool isSystemIcon, double fixedSize,
                                     double fixedBackground, const RenderContext &context)
{
    return render({Kind::NeutralTile, Theme(), iconName, isSystemIcon, fixedBackground, fixedSize, neutralTileRadius, 0.0},
                  context);
}

QImage IconPainter::universalIconRender(const Theme &theme, const QString &iconName, bool isSystemIcon,
                                        double iconSize, const RenderContext &context)
{
    return render({Kind::Glyph, theme, iconName, isSystemIcon, glyphSide(iconSize, context), iconSize, 0.0, 0.0},
                  context);
}
