#include "rendercache.h"
#include "budgetedcache.h"

namespace {
// Full-size exported pictures are drawn once each; keeping them would push out hundreds
// of small tiles that the screens redraw all the time.
constexpr qint64 largestKeptRender = 4ll * 1024 * 1024;
BudgetedCache<QByteArray, QImage> &renderCache()
{
    static BudgetedCache<QByteArray, QImage> kept(0, largestKeptRender);
    return kept;
}
} // namespace

std::optional<QImage> RenderCache::find(const QByteArray &key)
{
    return renderCache().find(key);
}

void RenderCache::insert(const QByteArray &key, const QImage &image)
{
    renderCache().insert(key, image, image.sizeInBytes());
}

void RenderCache::clear()
{
    renderCache().clear();
}
