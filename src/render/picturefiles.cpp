#include "picturefiles.h"
#include "picturereader.h"
#include "plainfilename.h"
#include <QCache>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMutex>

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

QMutex mutex;
QCache<QString, Entry> cache(96 * 1024 * 1024);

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
        QMutexLocker lock(&mutex);
        if (const Entry *e = cache.object(path); e && e->stamp == now)
            return e->image;
    }
    // The same checks and limits as at import: a file swapped in behind our back (an SVG
    // named .png, a picture too large to decode) is refused here too.
    PictureReader::Result read = PictureReader::read(path);
    if (!read.ok())
        qCWarning(lcPictures).noquote() << "Cannot draw" << name << ":" << PictureReader::message(read.refusal);
    QImage image = std::move(read.image);
    if (image.width() > maxDrawnSide || image.height() > maxDrawnSide)
        image = image.scaled(maxDrawnSide, maxDrawnSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // In place: a second picture as large would be fresh memory to touch.
    if (!image.isNull() && image.format() != QImage::Format_ARGB32_Premultiplied)
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
    if (keep == Keep::ThisDrawOnly)
        return image;
    QMutexLocker lock(&mutex);
    cache.insert(path, new Entry{now, image}, std::max<qsizetype>(1, image.sizeInBytes()));
    return image;
}
