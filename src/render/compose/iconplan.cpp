/*
 * Turns a request and its context into a plan in pixels, and a plan into the bytes it is cached
 * under. Geometry comes first, since the glyph is placed at the tile's centre; the request's kind
 * then picks which layers are filled in, and the others keep their defaults. Imported files are
 * not decoded here: their stamps go into the plan, so a changed size or modification time changes
 * the key. The shadow constants, given in points, serve both the plan and the estimate of the
 * margin a request needs, so an edit to one reaches both.
 */
#include "iconplan.h"
#include "artwork.h"
#include "blur.h"
#include "colors.h"
#include "glyphs.h"
#include <cmath>

using IconPainter::Kind;

namespace {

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

int px(double v) { return int(std::lround(v)); }

// Only a colour written exactly "FFFFFF" lifts the tile off a white page.
bool liftsOffWhitePage(const Theme &theme)
{
    return !theme.usesBackgroundImage() && !theme.hasStripes() && theme.backgroundColor == QStringLiteral("FFFFFF");
}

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

bool hasArtwork(const QString &name)
{
    return !name.isEmpty() && Artwork::has(name);
}

GlyphPlan resolveGlyphPlan(const Theme &theme, const IconPainter::Request &req, const QPointF &centre,
                           const RenderContext &ctx)
{
    // The glyph's sizes follow the scale as given: a scale of 0 draws it one pixel wide.
    const double s = ctx.scale;
    GlyphPlan g;
    g.name = req.iconName;
    g.source = IconPlan::resolveGlyph(req.iconName, req.isSystemIcon, ctx);
    // Never under 1, so that the mask has a box to be fitted into when the scale or the size
    // rounds to 0.
    const int boxPx = std::max(1, px(IconPainter::glyphSide(req.iconSize, ctx) * s));
    g.box = QSize(boxPx, boxPx);
    g.centre = centre;
    g.fill = theme.hasMaskedImage() ? *theme.maskedImage : QString();
    g.colour = colorFromHex(theme.iconColorOrWhite());
    g.opacity = std::clamp(theme.glyphOpacity(), 0.0, 1.0);
    g.shadow = theme.castsShadow();
    if (g.shadow) {
        const bool masked = !g.fill.isEmpty();
        g.shadowOffset = px(kGlyphShadowOffset * s);
        g.shadowSigma = shadowRadius(g.source.kind, masked) / 2.0 * s;
        g.fallbackShadowSigma = shadowRadius(GlyphKind::Fallback, masked) / 2.0 * s;
    }
    if (req.kind == Kind::Export && g.shadow) {
        // Unlike the sizes above, the gray shadow takes a scale of 0 or less as 1, as resolve()
        // does for the canvas.
        const double ps = ctx.scale > 0 ? ctx.scale : 1.0;
        g.grayShadow = true;
        g.graySigma = kGrayShadowRadius / 2.0 * ps;
        const int pad = Blur::reach(g.graySigma);
        // The shadow falls downwards, so the bottom alone gets the offset on top of the blur's
        // reach: 13 × 3 = 39 more pixels at scale 3.
        g.grayRoom = QMargins(pad, pad, pad, pad + px(kGrayShadowOffset * ps));
        g.grayColour = qPremultiply(kGrayShadow.rgba());
    }
    return g;
}

// Writes fields so that no two different sequences of them read the same.
class KeyWriter
{
public:
    KeyWriter &operator<<(double v) { return text(QByteArray::number(v, 'g', 17)); }
    KeyWriter &operator<<(int v) { return text(QByteArray::number(v)); }
    KeyWriter &operator<<(qint64 v) { return text(QByteArray::number(v)); }
    KeyWriter &operator<<(bool v) { return text(v ? "1" : "0"); }
    KeyWriter &operator<<(const QString &v)
    {
        const QByteArray utf8 = v.toUtf8();
        // The byte count goes in front, so a ';' inside a name cannot pass for the end of the
        // field: "a;b" is written as "3:a;b;".
        m_key += QByteArray::number(utf8.size()) + ':';
        return text(utf8);
    }
    KeyWriter &operator<<(const QColor &c)
    {
        const QRgba64 v = c.rgba64();
        // The spec is written beside the 16-bit channels because an unset QColor and opaque black
        // have the same channels.
        return *this << int(c.spec()) << qint64(v);
    }
    KeyWriter &operator<<(QPointF p) { return *this << p.x() << p.y(); }
    KeyWriter &operator<<(QSize v) { return *this << v.width() << v.height(); }
    KeyWriter &operator<<(QRect v) { return *this << v.x() << v.y() << v.width() << v.height(); }
    KeyWriter &operator<<(const QMargins &v) { return *this << v.left() << v.top() << v.right() << v.bottom(); }
    KeyWriter &operator<<(const PictureFiles::Stamp &v) { return *this << v.size << v.modified; }
    KeyWriter &operator<<(const GlyphSource &v)
    {
        return *this << int(v.kind) << v.assetMark << v.imported << v.folder << v.path << v.file;
    }
    KeyWriter &operator<<(const BackgroundSource &v) { return *this << v.artwork << v.folder << v.path << v.file; }
    KeyWriter &operator<<(const BackgroundPlan &v)
    {
        *this << int(v.fill) << int(v.colours.size());
        for (const QColor &c : v.colours)
            *this << c;
        return *this << v.picture << v.source;
    }
    KeyWriter &operator<<(const GlyphPlan &v)
    {
        return *this << v.name << v.source << v.box << v.centre << v.fill << v.colour << v.opacity << v.shadow
                     << v.shadowOffset << v.shadowSigma << v.fallbackShadowSigma << v.grayShadow << v.graySigma
                     << v.grayRoom << qint64(v.grayColour);
    }
    [[nodiscard]] QByteArray key() const { return m_key; }

private:
    KeyWriter &text(const QByteArray &v)
    {
        m_key += v;
        m_key += ';';
        return *this;
    }
    QByteArray m_key;
};

} // namespace

GlyphSource IconPlan::resolveGlyph(const QString &name, bool isSystemIcon, const RenderContext &ctx)
{
    // A system icon is settled by the symbol set alone: an unknown one gives None, not the
    // fallback, and no file is looked up for it.
    if (isSystemIcon)
        return {Glyphs::hasSystemSymbol(name) ? GlyphKind::System : GlyphKind::None};
    if (Glyphs::hasAssetMark(name))
        return {GlyphKind::Image, true};
    if (hasArtwork(name))
        return {GlyphKind::Image};
    const QString path = PictureFiles::resolve(ctx.customSymbolsDir, name);
    const PictureFiles::Stamp st = PictureFiles::stamp(path);
    // The folder, path and stamp are kept for a missing file too; when it turns up, the kind goes
    // from Fallback to Image, so the plan gets another key.
    return {st.exists() ? GlyphKind::Image : GlyphKind::Fallback, false, true, ctx.customSymbolsDir, path, st};
}

BackgroundPlan IconPlan::resolveBackground(const Theme &theme, const RenderContext &ctx)
{
    BackgroundPlan b;
    // A picture wins over stripes, and stripes over the plain colour, when a theme holds several;
    // the list of stripes is dereferenced only once hasStripes() has said yes.
    if (theme.usesBackgroundImage()) {
        b.fill = BackgroundPlan::Fill::Picture;
        b.picture = theme.imageName;
        if (hasArtwork(b.picture)) {
            b.source.artwork = true;
        } else {
            b.source.folder = ctx.customLayersDir;
            b.source.path = PictureFiles::resolve(ctx.customLayersDir, b.picture);
            b.source.file = PictureFiles::stamp(b.source.path);
        }
    } else if (theme.hasStripes()) {
        b.fill = BackgroundPlan::Fill::Stripes;
        for (const QString &hex : *theme.stripeColorHexes)
            b.colours.append(colorFromHex(hex));
    } else {
        b.colours.append(colorFromHex(theme.backgroundColorOrWhite()));
    }
    return b;
}

IconPlan IconPlan::resolve(const IconPainter::Request &req, const RenderContext &ctx)
{
    IconPlan plan;
    plan.kind = req.kind;
    const double s = ctx.scale > 0 ? ctx.scale : 1.0;
    plan.scale = s;
    const int marginPx = px(req.margin * s);
    const int sidePx = std::max(1, px(req.side * s));
    plan.tile = QRect(marginPx, marginPx, sidePx, sidePx);
    // The canvas is summed from the rounded parts, so the margins stay equal: at scale 1.5 a side
    // of 61 and margins of 11 give 92 + 2 × 17 = 126, where rounding the total of 83 points would
    // give 125.
    plan.canvas = QSize(sidePx + 2 * marginPx, sidePx + 2 * marginPx);
    // QRectF keeps the true middle: a 180-pixel tile at 33 has its centre at 123, while
    // QRect::center() would give 122.
    const QPointF centre = QRectF(plan.tile).center();

    switch (req.kind) {
    case Kind::Glyph:
        plan.glyph = resolveGlyphPlan(req.theme, req, centre, ctx);
        break;
    case Kind::NeutralTile:
        plan.cornerRadius = IconPainter::neutralTileRadius * s;
        plan.plate = NamedColors::color(QStringLiteral("Alternative"), ctx.dark);
        // The neutral theme replaces the request's own here, so the request's colours and shadow
        // setting do not reach this tile.
        plan.glyph = resolveGlyphPlan(IconPainter::neutralTheme(ctx.dark), req, centre, ctx);
        break;
    case Kind::Tile:
        plan.cornerRadius = req.radius * s;
        plan.background = resolveBackground(req.theme, ctx);
        if (liftsOffWhitePage(req.theme)) {
            plan.liftSigma = kTileShadowRadius / 2.0 * s;
            plan.liftOpacity = kTileShadowOpacity;
        }
        plan.glyph = resolveGlyphPlan(req.theme, req, centre, ctx);
        if (req.theme.usesForeground())
            plan.foreground = req.theme.foregroundName.value_or(QString());
        break;
    case Kind::Export:
        plan.background = resolveBackground(req.theme, ctx);
        plan.glyph = resolveGlyphPlan(req.theme, req, centre, ctx);
        if (req.theme.usesForeground())
            plan.foreground = req.theme.foregroundName.value_or(QString());
        plan.frame = ctx.applyAntiMaskingFrame;
        break;
    }
    return plan;
}

QByteArray IconPlan::key() const
{
    KeyWriter w;
    // Fields are told apart by their place alone, so the order has to stay fixed, and a new field
    // of the plan must be written here too, or two plans that differ in it would share a key.
    w << int(kind) << scale << canvas << tile << cornerRadius << background << plate << liftSigma << liftOpacity << glyph
      << foreground << frame;
    return w.key();
}

double IconPlan::shadowMargin(const IconPainter::Request &request)
{
    double margin = 0.0;
    if (request.kind == Kind::Export)
        return 0.0; // the picture is square and cut at its edges
    const Theme &theme = request.theme;
    if (request.kind == Kind::Tile && liftsOffWhitePage(theme))
        margin = kBlurReachPerRadius * kTileShadowRadius;
    // The neutral tile is drawn with its own theme, so the request's theme says nothing about its
    // shadow.
    if (request.kind != Kind::NeutralTile && theme.castsShadow()) {
        // The glyph at its largest plus its shadow below, at the widest blur.
        const double spill = request.iconSize * kLargestIconSizeFactor / 2.0 + kGlyphShadowOffset
                             + kBlurReachPerRadius * kWidestGlyphShadowRadius - request.side / 2.0;
        // Measured from the centre down to the end of the shadow, less half the side: for an icon
        // of 30 on a side of 60, 17.25 + 5 + 10.5 − 30 = 2.75. A lifted tile's 10.5 is larger and
        // stays.
        margin = std::max(margin, spill);
    }
    // Rounded up to whole points, 10.5 to 11, so that the blur's tail keeps its room.
    return std::ceil(std::max(0.0, margin));
}
