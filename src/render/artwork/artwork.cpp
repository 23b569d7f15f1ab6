#include "artwork.h"
#include "artworkkit.h"
#include "artworkregistry.h"
#include <QCache>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>

namespace {

struct Registry {
    QHash<QString, art::Entry> entries;
    QStringList names;
    Registry()
    {
        for (auto group : {art::softPictures, art::naturePictures, art::abstractPictures, art::patternPictures,
                           art::floralPictures, art::fixedPictures}) {
            for (art::Entry &e : group()) {
                Q_ASSERT_X(!entries.contains(e.name), "Artwork", "picture name registered twice");
                names << e.name;
                entries.insert(e.name, std::move(e));
            }
        }
    }
};

const Registry &registry()
{
    static const Registry r;
    return r;
}

// Pictures by name and exact pixel size. Only exact hits are served: scaling a bigger
// cached picture down would make the pixels depend on what was drawn before.
class Cache
{
public:
    QImage find(const QString &name, QSize size)
    {
        QMutexLocker lock(&m_mutex);
        const QImage *hit = m_images.object(key(name, size));
        return hit ? *hit : QImage();
    }

    void insert(const QString &name, const QImage &img)
    {
        QMutexLocker lock(&m_mutex);
        const QString k = key(name, img.size());
        const qsizetype kb = std::max<qsizetype>(1, img.sizeInBytes() / 1024);
        m_images.insert(k, new QImage(img), kb);
    }

    void clear()
    {
        QMutexLocker lock(&m_mutex);
        m_images.clear();
    }

private:
    static QString key(const QString &name, QSize s)
    {
        return name + u'@' + QString::number(s.width()) + u'x' + QString::number(s.height());
    }

    QMutex m_mutex;
    QCache<QString, QImage> m_images{256 * 1024}; // kilobytes
};

Cache &cache()
{
    static Cache c;
    return c;
}

} // namespace

bool Artwork::has(const QString &name)
{
    return registry().entries.contains(name);
}

QImage Artwork::image(const QString &name, const QSize &pixelSize)
{
    const auto it = registry().entries.constFind(name);
    if (it == registry().entries.cend() || pixelSize.isEmpty())
        return {};
    if (QImage hit = cache().find(name, pixelSize); !hit.isNull())
        return hit;
    art::cleanVectorState();
    QImage img = it->make(pixelSize, art::seedOf(name));
    if (img.size() != pixelSize)
        img = img.scaled(pixelSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    cache().insert(name, img);
    return img;
}

QStringList Artwork::names()
{
    return registry().names;
}

QSize Artwork::naturalSize(const QString &name)
{
    const auto it = registry().entries.constFind(name);
    return it == registry().entries.cend() ? QSize() : it->natural;
}

void Artwork::clearCache()
{
    cache().clear();
}
