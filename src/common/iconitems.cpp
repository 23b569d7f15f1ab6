/*
 * Holds the properties of the icon items and turns them into requests for the icon painter. Each
 * concrete type describes its drawing in request(); IconItem adds the shadow margin and render
 * context, then gives PictureItem a cache key and a drawing function. Setters of drawn properties
 * ignore an equal value, otherwise they store, signal and invalidate the picture. The implicit
 * size follows the request's side, so it is worked out again when the size or the render settings
 * change.
 */
#include "iconitems.h"
#include <QJSValue>
#include <QUuid>

IconItem::IconItem(QQuickItem *parent) : PictureItem(parent) {}

IconItem::~IconItem() = default;

void IconItem::setTheme(const Theme &theme)
{
    if (m_theme == theme)
        return;
    m_theme = theme;
    emit themeChanged();
    invalidate();
}

void IconItem::setIconName(const QString &name)
{
    if (m_iconName == name)
        return;
    m_iconName = name;
    emit iconNameChanged();
    invalidate();
}

void IconItem::setIsSystemIcon(bool on)
{
    if (m_isSystemIcon == on)
        return;
    m_isSystemIcon = on;
    emit isSystemIconChanged();
    invalidate();
}

void IconItem::setCustomApp(const QVariant &app)
{
    m_customApp = app;
    QVariant v = app;
    // A JavaScript object from QML can arrive wrapped in a QJSValue, which is unwrapped so its
    // fields can be read as a map.
    if (v.metaType() == QMetaType::fromType<QJSValue>())
        v = v.value<QJSValue>().toVariant();
    const QVariantMap map = v.toMap();
    emit customAppChanged();
    // A missing key leaves its property as it was, and a value that is no map changes neither.
    // customAppChanged has already been emitted, so its direct handlers still see the old name.
    if (map.contains(QStringLiteral("iconName")))
        setIconName(map.value(QStringLiteral("iconName")).toString());
    if (map.contains(QStringLiteral("isSystemIcon")))
        setIsSystemIcon(map.value(QStringLiteral("isSystemIcon")).toBool());
}

void IconItem::setSize(double size)
{
    if (qFuzzyCompare(m_size, size))
        return;
    m_size = size;
    updateImplicitSize();
    emit sizeChanged();
    invalidate();
}

void IconItem::setRenderScale(double scale)
{
    if (qFuzzyCompare(m_renderScale, scale))
        return;
    m_renderScale = scale;
    emit renderScaleChanged();
    invalidate();
}

// Calls the virtual request(), so it must not run from IconItem's own constructor, where that
// method is still pure.
void IconItem::updateImplicitSize()
{
    const double side = std::max(0.0, request().side);
    setImplicitSize(side, side);
}

RenderContext IconItem::renderContext() const
{
    // A scale of zero or less falls back to the window's.
    return contextAt(m_renderScale > 0 ? m_renderScale : windowScale());
}

QImage IconItem::grabPicture() const
{
    IconPainter::Request req = request();
    // The margin is computed from the otherwise finished request, so it has to be set last, before
    // rendering.
    req.margin = IconPainter::shadowMargin(req);
    return IconPainter::render(req, renderContext());
}

PictureItem::Picture IconItem::picture() const
{
    IconPainter::Request req = request();
    req.margin = IconPainter::shadowMargin(req);
    const RenderContext ctx = renderContext();
    if (req.side <= 0)
        return {};
    // The function captures copies of the request and context, so it can run later without reading
    // the item, and it draws exactly what the key was made from.
    return {IconPainter::cacheKey(req, ctx), [req, ctx] { return IconPainter::render(req, ctx); }, req.side, req.margin};
}

std::optional<QImage> IconItem::kept(const QByteArray &key) const
{
    // The painter keeps what it draws.
    return IconPainter::cachedImage(key);
}

void IconItem::renderSettingsChanged()
{
    // The glyph's side follows the icon size, so the implicit size may change too.
    updateImplicitSize();
    PictureItem::renderSettingsChanged();
}

void IconItem::componentComplete()
{
    PictureItem::componentComplete();
    // Needed for an item that keeps the default size, as setSize() returns early on an equal
    // value: a ThemedIconPreview gets its 65 by 65 here.
    updateImplicitSize();
}

// UniversalIconRender

void UniversalIconRender::setBackSize(double v)
{
    if (qFuzzyCompare(m_backSize, v))
        return;
    // No invalidate(), because request() does not read this value.
    m_backSize = v;
    emit backSizeChanged();
}

IconPainter::Request UniversalIconRender::request() const
{
    IconPainter::Request r;
    r.kind = IconPainter::Kind::Glyph;
    r.theme = parsedTheme();
    r.iconName = iconName();
    r.isSystemIcon = isSystemIcon();
    r.iconSize = size();
    // The side comes from the painter and the render context, so it can differ from size().
    r.side = IconPainter::glyphSide(size(), renderContext());
    return r;
}

// ThemedIconPreview

void ThemedIconPreview::setGlyphSize(double v)
{
    if (qFuzzyCompare(m_glyphSize, v))
        return;
    m_glyphSize = v;
    emit glyphSizeChanged();
    invalidate();
}

void ThemedIconPreview::setRadius(double v)
{
    if (qFuzzyCompare(m_radius, v))
        return;
    m_radius = v;
    emit radiusChanged();
    invalidate();
}

IconPainter::Request ThemedIconPreview::request() const
{
    // By position: tile side, glyph size, corner radius, then a zero margin that IconItem
    // replaces.
    return {IconPainter::Kind::Tile, parsedTheme(), iconName(), isSystemIcon(), size(), m_glyphSize, m_radius, 0.0};
}

// NonThemedPreview

void NonThemedPreview::setGlyphSize(double v)
{
    if (qFuzzyCompare(m_glyphSize, v))
        return;
    m_glyphSize = v;
    emit glyphSizeChanged();
    invalidate();
}

IconPainter::Request NonThemedPreview::request() const
{
    // Passes a default Theme, so the item's own theme property has no effect on this picture.
    return {IconPainter::Kind::NeutralTile, Theme(), iconName(), isSystemIcon(), size(), m_glyphSize,
            IconPainter::neutralTileRadius, 0.0};
}

// AppImageToSave

AppImageToSave::AppImageToSave(QQuickItem *parent) : IconItem(parent)
{
    // Inside this constructor the virtual request() already resolves to this class, so the
    // implicit size is set correctly.
    setSize(IconPainter::exportBackSize);
}

void AppImageToSave::setGlyphSize(double v)
{
    if (qFuzzyCompare(m_glyphSize, v))
        return;
    m_glyphSize = v;
    emit glyphSizeChanged();
    invalidate();
}

IconPainter::Request AppImageToSave::request() const
{
    return {IconPainter::Kind::Export, parsedTheme(), iconName(), isSystemIcon(), size(), m_glyphSize, 0.0, 0.0};
}

// SymbolImage

SymbolImage::SymbolImage(QQuickItem *parent) : IconItem(parent)
{
    setAsynchronous(false);
    setSize(24.0);
}

void SymbolImage::setColor(const QColor &c)
{
    if (m_color == c)
        return;
    m_color = c;
    emit colorChanged();
    invalidate();
}

RenderContext SymbolImage::renderContext() const
{
    RenderContext ctx = IconItem::renderContext();
    // Both the cache key and the drawing use this context, so the preference changes neither.
    ctx.iconSizePercent = 100.0;
    return ctx;
}

IconPainter::Request SymbolImage::request() const
{
    // A plain theme in the symbol's colour; AARRGGBB keeps a translucent colour's alpha.
    const QColor c = m_color.toRgb();
    // Opaque black gives FF000000, and red at alpha 128 gives 80FF0000.
    const QString hex = QString::asprintf("%02X%02X%02X%02X", c.alpha(), c.red(), c.green(), c.blue());
    Theme t = Theme::made(QString(), hex, QStringLiteral("FFFFFF"));
    // A fixed null id, so that two symbols of the same colour do not differ by theme id.
    t.id = QUuid();
    return {IconPainter::Kind::Glyph, t, iconName(), isSystemIcon(), size(), size(), 0.0, 0.0};
}
