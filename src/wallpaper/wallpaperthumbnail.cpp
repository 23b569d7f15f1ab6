/*
 * Decodes a local picture when the source changes and paints it twice, blurred across the item and
 * sharp in a centred rounded square. setSource() prepares both images, so a change of shape needs
 * just a repaint.
 */
#include "wallpaperthumbnail.h"
#include "continuouscorners.h"
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>

WallpaperThumbnail::WallpaperThumbnail(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &WallpaperThumbnail::shapeChanged, this, [this] { update(); });
}

void WallpaperThumbnail::setSource(const QUrl &source)
{
    // A file rewritten under the same address is not read again; a changed query is enough to
    // reload it.
    if (source == m_source)
        return;
    m_source = source;
    // Cleared first, so an unreadable or remote source leaves loaded() false and nothing painted.
    m_picture = {};
    m_blurred = {};
    if (source.isLocalFile()) {
        QImageReader reader(source.toLocalFile());
        // Enough for the square at a 3× display; a JPEG decodes much faster scaled.
        const QSize stored = reader.size();
        if (stored.isValid())
            reader.setScaledSize(stored.scaled(QSize(600, 600), Qt::KeepAspectRatio));
        m_picture = reader.read();
        if (!m_picture.isNull()) {
            // Shrunk hard and stretched back smoothly: a soft blur, cheaply.
            m_blurred = m_picture.scaled(16, 16, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        }
    }
    emit sourceChanged();
    update();
}

void WallpaperThumbnail::paint(QPainter *painter)
{
    if (m_picture.isNull())
        return;
    const QRectF bounds(0, 0, width(), height());
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    // Covers the area without distortion and lets the clip cut the rest: a 600 by 300 image over a
    // 200 square is drawn 400 by 200, starting 100 to its left.
    const auto fill = [](const QImage &image, const QRectF &area) {
        const QSizeF drawn = QSizeF(image.size()).scaled(area.size(), Qt::KeepAspectRatioByExpanding);
        return QRectF(area.center() - QPointF(drawn.width() / 2, drawn.height() / 2), drawn);
    };
    painter->setClipPath(ContinuousCorners::path(bounds, m_radius));
    painter->drawImage(fill(m_blurred, bounds), m_blurred);
    const QRectF square(bounds.center() - QPointF(m_pictureSide / 2, m_pictureSide / 2), QSizeF(m_pictureSide, m_pictureSide));
    painter->setClipPath(ContinuousCorners::path(square, m_pictureRadius), Qt::IntersectClip);
    painter->drawImage(fill(m_picture, square), m_picture);
}
