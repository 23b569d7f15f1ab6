#include "picturefiles.h"
#include "plainfilename.h"
#include <QCache>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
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

} // namespace

QImage PictureFiles::load(const QString &dir, const QString &name)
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
    QImageReader reader(path);
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (!image.isNull() && image.format() != QImage::Format_ARGB32_Premultiplied)
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QMutexLocker lock(&mutex);
    cache.insert(path, new Entry{now, image}, std::max<qsizetype>(1, image.sizeInBytes()));
    return image;
}
