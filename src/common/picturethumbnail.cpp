/*
 * Draws a picture file as a square thumbnail and keeps the result in a cache shared by all
 * thumbnails. picture() gives the base class a key and a drawing job; an asynchronous item is
 * first asked for a kept() image, and a fresh drawing goes to keep(). A refused file takes the
 * same route as a tiny marker image, which kept() and keep() translate into the `refused` flag.
 */
#include "picturethumbnail.h"
#include "picturefiles.h"
#include "picturereader.h"
#include "budgetedcache.h"
#include <cmath>

namespace {
// A real thumbnail cannot match, even at one pixel: draw() converts each one to
// ARGB32_Premultiplied.
bool isRefusal(const QImage &image)
{
    return image.format() == QImage::Format_Alpha8 && image.size() == QSize(1, 1);
}
BudgetedCache<QByteArray, QImage> &keptThumbnails()
{
    static BudgetedCache<QByteArray, QImage> cache;
    return cache;
}
} // namespace

PictureThumbnail::PictureThumbnail(QQuickItem *parent) : PictureItem(parent) {}

void PictureThumbnail::setPath(const QString &path)
{
    if (m_path == path)
        return;
    m_path = path;
    emit pathChanged();
    // The flag told of the old path; it stays false until the new one has been looked at.
    setRefused(false);
    invalidate();
}

QImage PictureThumbnail::draw(const QString &path, int side)
{
    PictureReader::Limits limits;
    limits.maxAspectRatio = 0; // shown cropped; the import says no to such a picture itself
    // Decoded just large enough to fill the square: a photo's JPEG decodes at an eighth.
    const PictureReader::Result read = PictureReader::read(path, limits, QSize(side, side) * 8);
    if (!read.ok() || read.image.isNull())
        return {};
    const QRect crop = PictureFiles::fillCrop(read.image.size(), QSize(side, side));
    return PictureFiles::filled(read.image.copy(crop), QSize(side, side))
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

PictureItem::Picture PictureThumbnail::picture() const
{
    // Rounded up from the shorter side: 90 by 120 points at scale 1.25 is 112.5, so 113 pixels.
    const int side = int(std::ceil(std::min(width(), height()) * windowScale()));
    if (m_path.isEmpty() || side <= 0)
        return {};
    // Taken on each call, so a file with a new size or time gets a new key and is drawn again.
    const PictureFiles::Stamp stamp = PictureFiles::stamp(m_path);
    Picture p;
    p.key = m_path.toUtf8() + '|' + QByteArray::number(stamp.size) + '|' + QByteArray::number(stamp.modified) + '|'
        + QByteArray::number(side);
    // Captures copies and not the item, which may be gone when a worker runs this.
    p.draw = [path = m_path, side] {
        QImage image = draw(path, side);
        // An empty picture of one pixel tells "refused" from "not drawn yet".
        return image.isNull() ? QImage(1, 1, QImage::Format_Alpha8) : image;
    };
    return p;
}

std::optional<QImage> PictureThumbnail::kept(const QByteArray &key) const
{
    const std::optional<QImage> image = keptThumbnails().find(key);
    if (!image)
        return std::nullopt;
    const bool refused = isRefusal(*image);
    // Queued, so refusedChanged is not emitted in the middle of the polish that asked; the call is
    // dropped if the item is destroyed first.
    QMetaObject::invokeMethod(const_cast<PictureThumbnail *>(this), [this, refused] {
        const_cast<PictureThumbnail *>(this)->setRefused(refused);
    }, Qt::QueuedConnection);
    return image;
}

void PictureThumbnail::setRefused(bool refused)
{
    if (refused == m_refused)
        return;
    m_refused = refused;
    emit refusedChanged();
}

void PictureThumbnail::keep(const QByteArray &key, const QImage &image)
{
    setRefused(isRefusal(image));
    // The cost is in bytes: a thumbnail of 100 pixels a side counts 100 * 100 * 4 = 40000.
    keptThumbnails().insert(key, image, image.sizeInBytes());
}
