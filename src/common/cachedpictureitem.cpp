/*
 * Turns an item's size into device pixels, finds or draws the texture for its key, and shows it in
 * an image node. Textures are kept in one map per window, so items with equal keys share one, and
 * subclasses must put into the key whatever changes the picture.
 */
#include "cachedpictureitem.h"
#include <QHash>
#include <QSGImageNode>
#include <QSGTexture>
#include <QQuickWindow>
#include <cmath>

namespace {

// Textures by window and picture key; dropped with the window's scene graph.
QHash<QQuickWindow *, QHash<QString, QSGTexture *>> &textures()
{
    static QHash<QQuickWindow *, QHash<QString, QSGTexture *>> all;
    return all;
}

QSGTexture *sharedTexture(QQuickWindow *window, const QString &key, const std::function<QImage()> &draw)
{
    auto &byKey = textures()[window];
    if (byKey.isEmpty()) {
        // The scene graph goes away with the window (or its context): free what it owns.
        QObject::connect(window, &QQuickWindow::sceneGraphInvalidated, window, [window] {
            // take removes the entry before the textures are deleted, so a rebuilt scene graph
            // starts with none of the old pointers.
            qDeleteAll(textures().take(window));
        }, Qt::DirectConnection);
        QObject::connect(window, &QObject::destroyed, [window] { textures().remove(window); });
    }
    if (QSGTexture *t = byKey.value(key))
        return t;
    const QImage image = draw();
    // A null image is not stored, so the next update asks for it again.
    if (image.isNull())
        return nullptr;
    QSGTexture *t = window->createTextureFromImage(image);
    t->setFiltering(QSGTexture::Linear);
    byKey.insert(key, t);
    return t;
}

} // namespace

CachedPictureItem::CachedPictureItem(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents, true);
}

void CachedPictureItem::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        update();
}

QSGNode *CachedPictureItem::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    auto *node = static_cast<QSGImageNode *>(old);
    const qreal dpr = window()->effectiveDevicePixelRatio();
    // At ratio 1.5 a width of 10.4 gives 15.6 and rounds to 16.
    const QSize pixels(int(std::lround(width() * dpr)), int(std::lround(height() * dpr)));
    QSGTexture *texture = pixels.isEmpty() ? nullptr
                                           : sharedTexture(window(), pictureKey(pixels), [&] { return drawPicture(pixels); });
    // The old node is this method's to delete when it returns null in its place.
    if (!texture) {
        delete node;
        return nullptr;
    }
    if (!node) {
        node = window()->createImageNode();
        // Other nodes may show the same texture, so no node may delete it; the window's map owns
        // it.
        node->setOwnsTexture(false);
        node->setFiltering(QSGTexture::Linear);
    }
    node->setTexture(texture);
    node->setRect(boundingRect());
    node->setSourceRect(QRectF(QPointF(0, 0), texture->textureSize()));
    return node;
}
