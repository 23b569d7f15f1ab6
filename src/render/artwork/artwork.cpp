/*
 * Serves generated pictures by name, from a registry built on first use and a cache of finished
 * images. A request finds the entry, tries the cache at the exact size, and only then runs the
 * entry's generator.
 */
#include "artwork.h"
#include "artworkkit.h"
#include "artworkregistry.h"
#include "budgetedcache.h"
#include <QHash>

namespace {

struct Registry {
    QHash<QString, art::Entry> entries;
    // Keeps registration order, which the hash does not.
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
BudgetedCache<QString, QImage> &cache()
{
    static BudgetedCache<QString, QImage> kept;
    return kept;
}

// "Time" at 64 × 32 gives "Time@64x32", so each size is cached separately.
QString cacheKey(const QString &name, QSize s)
{
    return name + u'@' + QString::number(s.width()) + u'x' + QString::number(s.height());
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
    if (std::optional<QImage> hit = cache().find(cacheKey(name, pixelSize)))
        return *hit;
    art::cleanVectorState();
    // The seed comes from the name alone, so every size of a picture starts from the same one.
    QImage img = it->make(pixelSize, art::seedOf(name));
    if (img.size() != pixelSize)
        img = img.scaled(pixelSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Filed under the image's own size, which equals the requested size after the scaling above. A
    // null image stays null when scaled, so it is not filed under the requested size.
    cache().insert(cacheKey(name, img.size()), img, img.sizeInBytes());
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
