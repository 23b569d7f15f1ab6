/*
 * Turns a list of QML theme values into one keyed drawing job for PictureItem and keeps finished
 * images in a least-recently-used cache shared by the grids.
 */
#include "tiltedicongrid.h"
#include "iconitems.h"
#include <QCache>

namespace {

// Drawn cards, on the main thread: a gallery's worth at scale 3 is about 60 MB.
QCache<QByteArray, QImage> &drawnCards()
{
    static QCache<QByteArray, QImage> cache(64 * 1024 * 1024);
    return cache;
}

} // namespace

TiltedIconGrid::TiltedIconGrid(QQuickItem *parent) : PictureItem(parent) {}

void TiltedIconGrid::setThemes(const QVariantList &themes)
{
    m_themeValues = themes;
    m_themes.clear();
    // A value that gives no theme becomes a default Theme instead of being dropped, so later
    // themes keep their tile positions.
    for (const QVariant &v : themes)
        m_themes.append(IconItem::themeFromValue(v).value_or(Theme()));
    emit themesChanged();
    invalidate();
}

void TiltedIconGrid::setSpacing(double spacing)
{
    if (qFuzzyCompare(m_spacing, spacing))
        return;
    m_spacing = spacing;
    emit spacingChanged();
    invalidate();
}

PictureItem::Picture TiltedIconGrid::picture() const
{
    if (width() <= 0 || height() <= 0 || m_themes.isEmpty() || !window())
        return {};
    const CardGrid::Request req{m_themes, size(), m_spacing};
    const RenderContext ctx = renderContext();
    return {"card/" + CardGrid::cacheKey(req, ctx), [req, ctx] { return CardGrid::draw(req, ctx); }};
}

std::optional<QImage> TiltedIconGrid::kept(const QByteArray &key) const
{
    // The cache owns the pointed-to image and a later insert may evict it, so a copy is returned.
    if (const QImage *hit = drawnCards().object(key))
        return *hit;
    return std::nullopt;
}

void TiltedIconGrid::keep(const QByteArray &key, const QImage &image)
{
    // The cache takes ownership of the heap copy. Cost is in bytes, matching the limit set in
    // drawnCards().
    drawnCards().insert(key, new QImage(image), std::max<qsizetype>(1, image.sizeInBytes()));
}
