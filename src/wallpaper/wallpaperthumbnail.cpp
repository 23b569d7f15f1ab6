#include "wallpaperthumbnail.h"
#include "atomicfile.h"
#include "continuouscorners.h"
#include "picturefiles.h"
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
    if (source == m_source)
        return;
    m_source = source;
    m_picture = {};
    m_blurred = {};
    if (source.isLocalFile() && AtomicFile::followsLinkRule(source.toLocalFile())) {
        QImageReader reader(source.toLocalFile());
        // Enough for the square at a 3× display; a JPEG decodes much faster scaled.
        const QSize stored = reader.size();
        if (stored.isValid())
            reader.setScaledSize(stored.scaled(QSize(600, 600), Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
        m_picture = reader.read();
        // Shrunk hard and stretched back smoothly: a soft blur, cheaply.
        m_blurred = PictureFiles::filled(m_picture, QSize(16, 16));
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
    // Each fills its area with the part of it that has the area's proportions.
    const auto fill = [painter](const QRectF &area, const QImage &image) {
        painter->drawImage(area, image, PictureFiles::fillCrop(QSizeF(image.size()), area.size()));
    };
    painter->setClipPath(ContinuousCorners::path(bounds, m_radius));
    fill(bounds, m_blurred);
    const QRectF square(bounds.center() - QPointF(m_pictureSide / 2, m_pictureSide / 2), QSizeF(m_pictureSide, m_pictureSide));
    painter->setClipPath(ContinuousCorners::path(square, m_pictureRadius), Qt::IntersectClip);
    fill(square, m_picture);
}
