/*
 * Turns a request for an icon picture into a resolved plan, which both draws the picture and
 * supplies its cache key. The preview and export calls at the end only fill in a Request and go
 * through render, which looks in RenderCache before asking Compositor. The background and artwork
 * helpers go straight to LayerPictures, past that cache.
 */
#include "iconpainter.h"
#include "compositor.h"
#include "iconplan.h"
#include "layerpictures.h"
#include "rendercache.h"
#include <QPainter>

QImage IconPainter::background(const Theme &theme, const QSize &size, const RenderContext &context)
{
    return LayerPictures::background(IconPlan::resolveBackground(theme, context), size);
}

QImage IconPainter::artworkImage(const QString &name, const QSize &size)
{
    return LayerPictures::artwork(name, size);
}

double IconPainter::glyphSide(double iconSize, const RenderContext &context)
{
    // A nominal 300 at 80 percent gives 240.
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
    return IconPlan::shadowMargin(request);
}

QImage IconPainter::compose(const Request &req, const RenderContext &ctx)
{
    return Compositor::compose(IconPlan::resolve(req, ctx));
}

QByteArray IconPainter::cacheKey(const Request &req, const RenderContext &ctx)
{
    return IconPlan::resolve(req, ctx).key();
}

QImage IconPainter::render(const Request &req, const RenderContext &ctx)
{
    // Resolved once, so the key and the picture come from the same plan.
    const IconPlan plan = IconPlan::resolve(req, ctx);
    const QByteArray key = plan.key();
    if (std::optional<QImage> hit = RenderCache::find(key))
        return *hit;
    // Find and insert are separate steps: two threads that miss on the same key both compose it.
    QImage img = Compositor::compose(plan);
    RenderCache::insert(key, img);
    return img;
}

std::optional<QImage> IconPainter::cachedImage(const QByteArray &key)
{
    return RenderCache::find(key);
}

void IconPainter::clearCache()
{
    RenderCache::clear();
}

void IconPainter::paint(QPainter &painter, const QRectF &target, const Request &request, const RenderContext &context)
{
    const QImage img = render(request, context);
    // The picture includes its margin, so the target grows by the margin at the same scale. With
    // side 100, margin 10 and a target 200 wide, k is 2 and 20 is added on each side. A side of
    // zero or less leaves the margin unscaled.
    const double k = request.side > 0 ? target.width() / request.side : 1.0;
    const double m = request.margin * k;
    painter.drawImage(target.adjusted(-m, -m, m, m), img);
}

bool IconPainter::glyphDrawable(const QString &iconName, bool isSystemIcon, const RenderContext &context)
{
    const GlyphSource src = IconPlan::resolveGlyph(iconName, isSystemIcon, context);
    if (src.kind == GlyphKind::Fallback)
        return false;
    // Without an imported file there is nothing to decode, so the glyph counts as drawable; an
    // existing file must also load.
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
    // Request takes the side before the icon size, the reverse of these parameters. Both are
    // doubles, so a swap would still compile.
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
    // The frame gets the scaled side while iconSize stays nominal, as Request expects: 40 at 150
    // percent passes 60 and 40.
    return render({Kind::Glyph, theme, iconName, isSystemIcon, glyphSide(iconSize, context), iconSize, 0.0, 0.0},
                  context);
}
