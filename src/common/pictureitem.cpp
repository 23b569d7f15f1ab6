#include "pictureitem.h"
#include "drawingpool.h"
#include "rendersettings.h"
#include "rendersettingslookup.h"
#include <QCoreApplication>
#include <QHash>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

namespace {

bool asyncByDefault = true;

QThreadPool *pool()
{
    static QThreadPool *p = [] {
        if (QCoreApplication::instance())
            QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, &PictureItem::stopDrawing);
        return DrawingPool::shared();
    }();
    return p;
}

// One drawing per picture at a time: items that show the same picture share it.
// Touched on the main thread only.
QHash<QByteArray, QFuture<QImage>> &inFlight()
{
    static QHash<QByteArray, QFuture<QImage>> all;
    return all;
}

QFuture<QImage> submit(const QByteArray &key, const std::function<QImage()> &draw)
{
    auto &flights = inFlight();
    if (auto it = flights.constFind(key); it != flights.cend())
        return *it;
    // Entries whose items went away before the drawing ended are never collected by them.
    if (flights.size() > 256)
        flights.removeIf([](const auto &e) { return e.value().isFinished(); });
    QFuture<QImage> f = QtConcurrent::run(pool(), draw);
    flights.insert(key, f);
    return f;
}

} // namespace

PictureItem::PictureItem(QQuickItem *parent) : QQuickItem(parent), m_asynchronous(asyncByDefault)
{
    setFlag(ItemHasContents);
}

PictureItem::~PictureItem() = default;

void PictureItem::setAsynchronousByDefault(bool on) { asyncByDefault = on; }

void PictureItem::stopDrawing()
{
    // The pool is shared with other work, which its owners wait for: only the pictures'
    // drawings are called off here. One not yet begun ends as it is taken up.
    const QList<QFuture<QImage>> drawings = inFlight().values();
    for (QFuture<QImage> f : drawings)
        f.cancel();
    for (QFuture<QImage> f : drawings)
        f.waitForFinished();
}

void PictureItem::setAsynchronous(bool on)
{
    if (m_asynchronous == on)
        return;
    m_asynchronous = on;
    emit asynchronousChanged();
}

void PictureItem::keep(const QByteArray &, const QImage &) {}

double PictureItem::windowScale() const
{
    return window() ? window()->effectiveDevicePixelRatio() : 1.0;
}

RenderContext PictureItem::contextAt(double scale) const
{
    if (m_settings)
        return m_settings->context(scale);
    RenderContext ctx;
    ctx.scale = scale;
    return ctx;
}

RenderContext PictureItem::renderContext() const
{
    return contextAt(windowScale());
}

void PictureItem::invalidate()
{
    if (isComponentComplete())
        polish();
}

void PictureItem::renderSettingsChanged()
{
    invalidate();
}

void PictureItem::componentComplete()
{
    QQuickItem::componentComplete();
    m_settings = RenderSettingsLookup::of(this);
    if (m_settings)
        connect(m_settings, &RenderSettings::changed, this, &PictureItem::renderSettingsChanged);
    polish();
}

void PictureItem::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    // Coming back into view (a screen uncovered on its stack) looks at imported files
    // again, so one deleted meanwhile shows its fallback.
    if (change == ItemSceneChange || change == ItemDevicePixelRatioHasChanged
        || (change == ItemVisibleHasChanged && value.boolValue))
        invalidate();
}

void PictureItem::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // The picture is placed by the item's size, and may be drawn for it.
    if (newGeometry.size() != oldGeometry.size()) {
        update();
        invalidate();
    }
}

void PictureItem::updatePolish()
{
    const Picture pic = picture();
    if (pic.key == m_key && !m_key.isEmpty())
        return;
    m_key = pic.key;
    if (m_watcher) {
        m_watcher->disconnect(this);
        m_watcher->deleteLater();
        m_watcher = nullptr;
    }
    if (pic.key.isEmpty() || !pic.draw) {
        show(QImage(), 0, 0);
        return;
    }
    if (!m_asynchronous) {
        const QImage image = pic.draw();
        keep(pic.key, image);
        show(image, pic.side, pic.margin);
        return;
    }
    if (const auto hit = kept(pic.key)) {
        show(*hit, pic.side, pic.margin);
        return;
    }
    setReady(false);
    const QFuture<QImage> future = submit(pic.key, pic.draw);
    m_watcher = new QFutureWatcher<QImage>(this);
    connect(m_watcher, &QFutureWatcher<QImage>::finished, this, [this, key = pic.key, side = pic.side, margin = pic.margin] {
        // Called off as the application quits: no picture came.
        const QImage image = m_watcher->future().resultCount() > 0 ? m_watcher->result() : QImage();
        if (m_watcher->isCanceled()) {
            inFlight().remove(key);
            m_watcher->deleteLater();
            m_watcher = nullptr;
            return;
        }
        if (inFlight().remove(key) > 0)
            keep(key, image);
        m_watcher->deleteLater();
        m_watcher = nullptr;
        if (key == m_key)
            show(image, side, margin);
    });
    m_watcher->setFuture(future);
}

void PictureItem::show(const QImage &image, double side, double margin)
{
    m_image = image;
    m_imageSide = side;
    m_imageMargin = margin;
    m_imageDirty = true;
    update();
    setReady(true);
}

void PictureItem::setReady(bool ready)
{
    if (m_ready == ready)
        return;
    m_ready = ready;
    emit readyChanged();
}

QSGNode *PictureItem::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    auto *node = static_cast<QSGImageNode *>(old);
    if (m_image.isNull() || width() <= 0 || height() <= 0) {
        delete node;
        return nullptr;
    }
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
    if (m_imageSide > 0) {
        // The picture's side maps onto the item's; shadows spill over by the margin.
        const double k = std::min(width(), height()) / m_imageSide;
        const double m = m_imageMargin * k;
        const QRectF tile((width() - m_imageSide * k) / 2, (height() - m_imageSide * k) / 2, m_imageSide * k,
                          m_imageSide * k);
        node->setRect(tile.adjusted(-m, -m, m, m));
    } else {
        node->setRect(boundingRect());
    }
    node->setSourceRect(QRectF(QPointF(0, 0), m_image.size()));
    return node;
}
