/*
 * Produces the pixels of a plan's layers, as premultiplied ARGB except for the tile's mask, which
 * is coverage alone. A background picture comes from artwork or an imported file, or else from the
 * artwork for missing pictures, and is scaled to fill; stripes and a plain colour are painted
 * straight onto a transparent canvas. Null stands for an unknown picture on the way, and the
 * background turns it into a transparent layer, while an overlay hands it on to the caller.
 */
#include "layerpictures.h"
#include "artwork.h"
#include "budgetedcache.h"
#include "continuouscorners.h"
#include <QPainter>
#include <cmath>

namespace {

const QString kMissingTexture = QStringLiteral("missingTexture");

int px(double v) { return int(std::lround(v)); }

QImage backgroundPicture(const BackgroundPlan &plan, const QSize &size)
{
    if (plan.source.artwork)
        return LayerPictures::artwork(plan.picture, size);
    // No screen draws a background this large; an export draws it once for all its pictures.
    constexpr qsizetype largestOnScreen = 1024 * 1024;
    // A picture of 1024 × 1024 is still kept for later and one of 1025 × 1024 is not; the product
    // is taken in qsizetype so that it cannot overflow an int.
    const auto keep = qsizetype(size.width()) * size.height() > largestOnScreen ? PictureFiles::Keep::ThisDrawOnly
                                                                                  : PictureFiles::Keep::ForLater;
    if (QImage file = PictureFiles::load(plan.source.folder, plan.picture, keep); !file.isNull())
        return file;
    return LayerPictures::artwork(kMissingTexture, size);
}

} // namespace

QImage LayerPictures::transparent(const QSize &size)
{
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

// Artwork is thread-safe: an export draws its background, foreground and frame on
// several cores at once.
QImage LayerPictures::artwork(const QString &name, const QSize &size)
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

QImage LayerPictures::fitted(const QImage &img, const QSize &box)
{
    QImage out = PictureFiles::fitted(img, box);
    return out.isNull() || out.format() == QImage::Format_ARGB32_Premultiplied
               ? out
               : out.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

void LayerPictures::drawPicture(QPainter &p, const QImage &img, const QRect &rect, bool fill)
{
    if (img.isNull() || rect.isEmpty())
        return;
    if (fill) {
        p.drawImage(rect.topLeft(), PictureFiles::filled(img, rect.size()));
        return;
    }
    const QImage scaled = PictureFiles::fitted(img, rect.size());
    // Centred in whole pixels, an odd remainder going to the right or bottom: 75 wide in 100
    // leaves 12 and 13.
    p.drawImage(QPoint(rect.x() + (rect.width() - scaled.width()) / 2, rect.y() + (rect.height() - scaled.height()) / 2),
                scaled);
}

QImage LayerPictures::background(const BackgroundPlan &plan, const QSize &size)
{
    if (size.isEmpty())
        return {};
    if (plan.fill == BackgroundPlan::Fill::Picture) {
        // The picture filling the square is the background as it is: drawn over nothing
        // it would give the same pixels, through another canvas as large.
        QImage filled = PictureFiles::filled(backgroundPicture(plan, size), size);
        if (filled.isNull())
            return LayerPictures::transparent(size);
        return filled.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    QImage img = LayerPictures::transparent(size);
    QPainter p(&img);
    if (plan.fill == BackgroundPlan::Fill::Stripes) {
        const qsizetype n = plan.colours.size();
        // Band edges on whole pixels, so neighbouring bands meet without a seam.
        for (qsizetype i = 0; i < n; ++i) {
            // Each bottom is the same expression as the next band's top: 100 rows in three bands
            // split at 33 and 67. Without colours the loop does not run and the layer stays
            // transparent.
            const int top = px(double(size.height()) * double(i) / double(n));
            const int bottom = px(double(size.height()) * double(i + 1) / double(n));
            p.fillRect(QRect(0, top, size.width(), bottom - top), plan.colours.at(i));
        }
    } else {
        p.fillRect(img.rect(), plan.colours.value(0));
    }
    return img;
}

QImage LayerPictures::overlay(const QString &name, const QSize &size)
{
    QImage img = artwork(name, size);
    // Artwork that comes back in another size than asked for is scaled to cover the canvas, so a
    // caller gets either null or exactly `size`.
    if (img.isNull() || img.size() == size)
        return img;
    QImage out = LayerPictures::transparent(size);
    QPainter p(&out);
    drawPicture(p, img, out.rect(), true);
    return out;
}

QImage LayerPictures::tileMask(const QSize &size, double radiusPx)
{
    static BudgetedCache<QString, QImage> cache(8 * 1024 * 1024);
    const QString key = QStringLiteral("%1x%2@%3").arg(size.width()).arg(size.height()).arg(radiusPx);
    if (std::optional<QImage> hit = cache.find(key))
        return *hit;
    QImage img = LayerPictures::transparent(size);
    {
        // The painter has to end before the image is converted, hence the block. Black is opaque,
        // so the alpha left behind is the path's antialiased coverage.
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(ContinuousCorners::path(QRectF(QPointF(0, 0), QSizeF(size)), radiusPx), Qt::black);
    }
    img = img.convertToFormat(QImage::Format_Alpha8);
    // Charged at one byte a pixel: 180 × 180 counts 32,400, a quarter of its ARGB form.
    cache.insert(key, img, img.sizeInBytes());
    return img;
}
