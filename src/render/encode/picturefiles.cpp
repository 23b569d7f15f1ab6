#include "picturefiles.h"
#include "picturereader.h"
#include "plainfilename.h"
#include "budgetedcache.h"
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <algorithm>

QString PictureFiles::resolve(const QString &dir, const QString &name)
{
    if (dir.isEmpty() || !PlainFileName::isPlain(name))
        return {};
    return QDir(dir).filePath(name);
}

PictureFiles::Stamp PictureFiles::stamp(const QString &path)
{
    if (path.isEmpty())
        return {};
    const QFileInfo info(path);
    if (!info.isFile())
        return {};
    return {info.size(), info.lastModified().toMSecsSinceEpoch()};
}

namespace {

struct Entry {
    PictureFiles::Stamp stamp;
    QImage image;
};

BudgetedCache<QString, Entry> &cache()
{
    static BudgetedCache<QString, Entry> kept;
    return kept;
}

// No icon or layer is ever drawn larger than this, so a large import is kept at this size
// and stays cached instead of being decoded again at every paint.
constexpr int maxDrawnSide = 2048;

Q_LOGGING_CATEGORY(lcPictures, "lumora.pictures")

} // namespace

QImage PictureFiles::load(const QString &dir, const QString &name, Keep keep)
{
    const QString path = resolve(dir, name);
    const Stamp now = stamp(path);
    if (!now.exists())
        return {};
    {
        if (const std::optional<Entry> e = cache().find(path); e && e->stamp == now)
            return e->image;
    }
    // The same checks and limits as at import: a file swapped in behind our back (an SVG
    // named .png, a picture too large to decode) is refused here too. Only the import's
    // rule on proportions is not: a kept picture of any shape draws, cropped.
    PictureReader::Limits limits;
    limits.maxAspectRatio = 0;
    PictureReader::Result read = PictureReader::read(path, limits);
    if (!read.ok())
        qCWarning(lcPictures).noquote() << "Cannot draw" << name << ":" << PictureReader::message(read.refusal);
    QImage image = std::move(read.image);
    if (image.width() > maxDrawnSide || image.height() > maxDrawnSide)
        image = fitted(image, QSize(maxDrawnSide, maxDrawnSide));
    // In place: a second picture as large would be fresh memory to touch.
    if (!image.isNull() && image.format() != QImage::Format_ARGB32_Premultiplied)
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
    if (keep == Keep::ThisDrawOnly)
        return image;
    cache().insert(path, Entry{now, image}, image.sizeInBytes());
    return image;
}

QRect PictureFiles::fillCrop(const QSize &source, const QSize &target)
{
    if (source.isEmpty() || target.isEmpty())
        return {};
    const qint64 sw = source.width(), sh = source.height(), tw = target.width(), th = target.height();
    QSize part = source;
    if (sw * th > sh * tw) // wider than the target: its middle columns
        part.setWidth(int(std::clamp<qint64>((sh * tw + th / 2) / th, 1, sw)));
    else
        part.setHeight(int(std::clamp<qint64>((sw * th + tw / 2) / tw, 1, sh)));
    return {QPoint((source.width() - part.width()) / 2, (source.height() - part.height()) / 2), part};
}

QRectF PictureFiles::fillCrop(const QSizeF &source, const QSizeF &target)
{
    if (source.isEmpty() || target.isEmpty())
        return {};
    const QSizeF part = target.scaled(source, Qt::KeepAspectRatio).expandedTo(QSizeF(1, 1)).boundedTo(source);
    return {QPointF((source.width() - part.width()) / 2, (source.height() - part.height()) / 2), part};
}

QImage PictureFiles::filled(const QImage &picture, const QSize &target)
{
    const QRect crop = fillCrop(picture.size(), target);
    if (crop.isEmpty())
        return {};
    QImage out;
    if (crop.size() == target) {
        out = crop == picture.rect() ? picture : picture.copy(crop);
    } else if (crop.x() == 0 && picture.depth() % 8 == 0 && picture.colorCount() == 0) {
        // Scaled straight from the picture's own rows: no copy of the part is made. Only
        // whole rows: the scaler may copy the part as rows of the picture's stride from its
        // first pixel, which for a part starting further right runs past the picture's end.
        const uchar *first = picture.constScanLine(crop.y()) + qsizetype(crop.x()) * (picture.depth() / 8);
        const QImage part(first, crop.width(), crop.height(), picture.bytesPerLine(), picture.format());
        out = part.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    } else {
        out = picture.copy(crop).scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    out.setDevicePixelRatio(1.0);
    return out;
}

QImage PictureFiles::fitted(const QImage &picture, const QSize &box)
{
    if (picture.isNull() || box.isEmpty())
        return {};
    if (picture.size() == box)
        return picture;
    // Qt keeps at least one pixel a side.
    return picture.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}
