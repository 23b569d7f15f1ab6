/*
 * Turns item properties into a painter request, gets the picture drawn and shows it as one image
 * node. A change that affects the picture is stored, signalled and passed to invalidate(), which
 * schedules updatePolish(). That builds the request, compares its cache key with the last one, and
 * then draws at once, takes a cached image or hands the job to the pool. Results pass through
 * show() into the m_image fields, which updatePaintNode() uploads as a texture. Subclasses supply
 * the request, and SymbolImage also adjusts the render context.
 */
#include "iconitems.h"
#include "rendersettings.h"
#include "rendersettingslookup.h"
#include <QHash>
#include <QJSValue>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QThreadPool>
#include <QUuid>
#include <QtConcurrent/QtConcurrentRun>

namespace {

// Copied by the IconItem constructor, so a change affects items made later, not existing ones.
bool asyncByDefault = true;

// Pictures are drawn on a pool of their own so that a long grid never starves the
// pool that other work uses.
QThreadPool *renderPool()
{
    static QThreadPool *pool = [] {
        auto *p = new QThreadPool;
        p->setMaxThreadCount(std::max(1, QThread::idealThreadCount()));
        return p;
    }();
    return pool;
}

// One drawing per picture at a time: tiles that show the same icon share it.
// Touched on the main thread only.
QHash<QByteArray, QFuture<QImage>> &inFlight()
{
    static QHash<QByteArray, QFuture<QImage>> all;
    return all;
}

// Returns the future already held for this key or starts a new drawing. Pruning happens only when
// a new key arrives with more than 256 entries held, and it leaves running drawings in place.
QFuture<QImage> submit(const QByteArray &key, const IconPainter::Request &req, const RenderContext &ctx)
{
    auto &flights = inFlight();
    if (auto it = flights.constFind(key); it != flights.cend())
        return *it;
    // Entries whose items went away before the drawing ended are never collected by them.
    if (flights.size() > 256)
        flights.removeIf([](const auto &e) { return e.value().isFinished(); });
    // The request and context are captured by value, so the job stays valid when the item that
    // asked for it is destroyed.
    QFuture<QImage> f = QtConcurrent::run(renderPool(), [req, ctx] { return IconPainter::render(req, ctx); });
    flights.insert(key, f);
    return f;
}

} // namespace

IconItem::IconItem(QQuickItem *parent) : QQuickItem(parent), m_asynchronous(asyncByDefault)
{
    setFlag(ItemHasContents);
}

IconItem::~IconItem() = default;

void IconItem::setAsynchronousByDefault(bool on) { asyncByDefault = on; }

std::optional<Theme> IconItem::themeFromValue(const QVariant &value)
{
    // Objects written in QML can arrive wrapped in a QJSValue and must be unwrapped into plain
    // variants first.
    if (value.metaType() == QMetaType::fromType<QJSValue>())
        return Theme::fromLooseVariant(value.value<QJSValue>().toVariant());
    return Theme::fromLooseVariant(value);
}

// There is no equality check: each assignment signals, and the key comparison in updatePolish()
// avoids a needless redraw.
void IconItem::setTheme(const QVariant &theme)
{
    m_themeValue = theme;
    m_theme = themeFromValue(theme).value_or(Theme());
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

// Keys missing from the record leave the current iconName or isSystemIcon as it is.
// customAppChanged is emitted before those two are updated, so its handlers still see the old
// values.
void IconItem::setCustomApp(const QVariant &app)
{
    m_customApp = app;
    QVariant v = app;
    if (v.metaType() == QMetaType::fromType<QJSValue>())
        v = v.value<QJSValue>().toVariant();
    const QVariantMap map = v.toMap();
    emit customAppChanged();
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

// Does not invalidate: the new mode counts from the next time the picture's key changes.
void IconItem::setAsynchronous(bool on)
{
    if (m_asynchronous == on)
        return;
    m_asynchronous = on;
    emit asynchronousChanged();
}

// Uses the request's side instead of m_size, because a glyph's side also depends on the render
// settings. It calls the virtual request(), so it must not run from IconItem's own constructor.
void IconItem::updateImplicitSize()
{
    const double side = std::max(0.0, request().side);
    setImplicitSize(side, side);
}

RenderContext IconItem::renderContext() const
{
    // An explicit renderScale wins, then the window's pixel ratio, then 1.0 for an item without a
    // window.
    const double scale = m_renderScale > 0 ? m_renderScale : (window() ? window()->effectiveDevicePixelRatio() : 1.0);
    if (m_settings)
        return m_settings->context(scale);
    RenderContext ctx;
    ctx.scale = scale;
    return ctx;
}

// Renders on the calling thread and leaves the displayed image and the ready flag untouched.
QImage IconItem::grabPicture() const
{
    IconPainter::Request req = request();
    req.margin = IconPainter::shadowMargin(req);
    return IconPainter::render(req, renderContext());
}

// Does nothing while QML is still assigning initial properties, as componentComplete() polishes
// once at the end. Later, several changes before a frame collapse into one updatePolish().
void IconItem::invalidate()
{
    if (isComponentComplete())
        polish();
}

void IconItem::componentComplete()
{
    QQuickItem::componentComplete();
    // The lookup needs the item's QML engine, which is not yet attached in the constructor.
    m_settings = RenderSettingsLookup::of(this);
    if (m_settings) {
        // The glyph's side follows the icon size, so the implicit size may change too.
        connect(m_settings, &RenderSettings::changed, this, [this] {
            updateImplicitSize();
            invalidate();
        });
    }
    updateImplicitSize();
    polish();
}

void IconItem::itemChange(ItemChange change, const ItemChangeData &value)
{
    // A new window or pixel ratio can change the scale in renderContext(), so both need a fresh
    // key comparison.
    QQuickItem::itemChange(change, value);
    // Coming back into view (a screen uncovered on its stack) looks at imported files
    // again, so one deleted meanwhile shows its fallback.
    if (change == ItemSceneChange || change == ItemDevicePixelRatioHasChanged
        || (change == ItemVisibleHasChanged && value.boolValue))
        invalidate();
}

// Chooses how the current picture is obtained. m_key is what was last requested, not necessarily
// what is on screen, since an asynchronous drawing may still be running.
void IconItem::updatePolish()
{
    IconPainter::Request req = request();
    req.margin = IconPainter::shadowMargin(req);
    const RenderContext ctx = renderContext();
    const QByteArray key = IconPainter::cacheKey(req, ctx);
    // An equal key means the picture is already shown or on its way, which makes superfluous
    // invalidate() calls cheap.
    if (key == m_key)
        return;
    m_key = key;
    // Drops interest in the previous picture without cancelling its drawing, which another item
    // may share through inFlight().
    if (m_watcher) {
        m_watcher->disconnect(this);
        m_watcher->deleteLater();
        m_watcher = nullptr;
    }
    if (req.side <= 0) {
        show(QImage(), 0, 0);
        return;
    }
    if (!m_asynchronous) {
        show(IconPainter::render(req, ctx), req.margin, req.side);
        return;
    }
    if (const auto hit = IconPainter::cachedImage(key)) {
        show(*hit, req.margin, req.side);
        return;
    }
    // The old image stays visible until the new one arrives; only ready turns false.
    setReady(false);
    const QFuture<QImage> future = submit(key, req, ctx);
    m_watcher = new QFutureWatcher<QImage>(this);
    // Margin and side are captured because the properties may change before the drawing ends.
    // Items sharing a drawing each have their own watcher and future, so the first to finish can
    // remove the entry without harming the others.
    connect(m_watcher, &QFutureWatcher<QImage>::finished, this, [this, key, margin = req.margin, side = req.side] {
        inFlight().remove(key);
        const QImage image = m_watcher->result();
        m_watcher->deleteLater();
        m_watcher = nullptr;
        if (key == m_key)
            show(image, margin, side);
    });
    m_watcher->setFuture(future);
}

// Also called with a null image when the side is zero or less; the item then counts as ready with
// nothing to show.
void IconItem::show(const QImage &image, double margin, double side)
{
    m_image = image;
    m_imageMargin = margin;
    m_imageSide = side;
    m_imageDirty = true;
    update();
    setReady(true);
}

void IconItem::setReady(bool ready)
{
    if (m_ready == ready)
        return;
    m_ready = ready;
    emit readyChanged();
}

QSGNode *IconItem::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    auto *node = static_cast<QSGImageNode *>(old);
    // The node owns its texture, so deleting it frees the texture too.
    if (m_image.isNull() || width() <= 0 || height() <= 0) {
        delete node;
        return nullptr;
    }
    // A new node has no texture, so the upload is forced even if m_image has not changed since the
    // last one.
    if (!node) {
        node = window()->createImageNode();
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
        m_imageDirty = true;
    }
    if (m_imageDirty) {
        node->setTexture(window()->createTextureFromImage(m_image));
        m_imageDirty = false;
    }
    // The picture's side maps onto the item's; shadows spill over by the margin.
    const double k = m_imageSide > 0 ? std::min(width(), height()) / m_imageSide : 1.0;
    const double m = m_imageMargin * k;
    // Centres the largest square that fits. With an item of 100 x 60, a side of 50 and a margin of
    // 5, k is 1.2, the tile is 60 x 60 at (20, 0), and the margin of 6 widens the node to 72 x 72
    // at (14, -6).
    const QRectF tile((width() - m_imageSide * k) / 2, (height() - m_imageSide * k) / 2, m_imageSide * k, m_imageSide * k);
    node->setRect(tile.adjusted(-m, -m, m, m));
    node->setSourceRect(QRectF(QPointF(0, 0), m_image.size()));
    return node;
}

// UniversalIconRender

void UniversalIconRender::setBackSize(double v)
{
    if (qFuzzyCompare(m_backSize, v))
        return;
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

// Passes a default Theme, so the item's theme property has no influence on this picture.
IconPainter::Request NonThemedPreview::request() const
{
    return {IconPainter::Kind::NeutralTile, Theme(), iconName(), isSystemIcon(), size(), m_glyphSize,
            IconPainter::neutralTileRadius, 0.0};
}

// AppImageToSave

AppImageToSave::AppImageToSave(QQuickItem *parent) : IconItem(parent)
{
    // Set here and not in the base constructor, because setSize() reaches request(), which is pure
    // virtual there.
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
    // Overrides the global default, so symbols are drawn during polish on the main thread and do
    // not appear a moment late.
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

// Fixes the percentage at 100 but keeps the other settings and the scale from the base.
RenderContext SymbolImage::renderContext() const
{
    RenderContext ctx = IconItem::renderContext();
    ctx.iconSizePercent = 100.0;
    return ctx;
}

IconPainter::Request SymbolImage::request() const
{
    // A plain theme in the symbol's colour; AARRGGBB keeps a translucent colour's alpha.
    const QColor c = m_color.toRgb();
    // toRgb() above makes the components valid for colours given in another model, such as HSV.
    // Red with alpha 128 becomes "80FF0000".
    const QString hex = QString::asprintf("%02X%02X%02X%02X", c.alpha(), c.red(), c.green(), c.blue());
    Theme t = Theme::made(QString(), hex, QStringLiteral("FFFFFF"));
    t.id = QUuid();
    return {IconPainter::Kind::Glyph, t, iconName(), isSystemIcon(), size(), size(), 0.0, 0.0};
}
