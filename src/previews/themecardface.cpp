/*
 * Gathers a card's look in one request, turns that into a keyed drawing job for PictureItem, and
 * keeps finished images in one cache shared by the cards. A setter that sees a real change emits
 * its signal and then calls invalidate(). When asked for a picture, the item pairs a cache key
 * with a closure that can draw it, and kept() and keep() look up and store images under such keys.
 */
#include "themecardface.h"
#include "iconitems.h"
#include "budgetedcache.h"

namespace {

// Drawn faces, on the main thread: a gallery's worth at scale 3 is about 60 MB.
BudgetedCache<QByteArray, QImage> &drawnFaces()
{
    static BudgetedCache<QByteArray, QImage> cache;
    return cache;
}

} // namespace

ThemeCardFace::ThemeCardFace(QQuickItem *parent) : PictureItem(parent) {}

void ThemeCardFace::setThemes(const QList<Theme> &themes)
{
    if (m_face.themes == themes)
        return;
    m_face.themes = themes;
    emit themesChanged();
    invalidate();
}

void ThemeCardFace::changeFace()
{
    emit faceChanged();
    invalidate();
}

void ThemeCardFace::setSpacing(double spacing)
{
    if (!qFuzzyCompare(m_face.spacing, spacing)) {
        m_face.spacing = spacing;
        changeFace();
    }
}

void ThemeCardFace::setFill(const QColor &c)
{
    if (m_face.fill != c) {
        m_face.fill = c;
        changeFace();
    }
}

void ThemeCardFace::setBand(const QColor &c)
{
    if (m_face.band != c) {
        m_face.band = c;
        changeFace();
    }
}

void ThemeCardFace::setBandHeight(double h)
{
    if (!qFuzzyCompare(m_face.bandHeight, h)) {
        m_face.bandHeight = h;
        changeFace();
    }
}

void ThemeCardFace::setRadius(double r)
{
    if (!qFuzzyCompare(m_face.radius, r)) {
        m_face.radius = r;
        changeFace();
    }
}

PictureItem::Picture ThemeCardFace::picture() const
{
    if (width() <= 0 || height() <= 0 || !window())
        return {};
    // Works on a copy because m_face lacks the card's size. The closure captures req and ctx by
    // value, so it draws the state its key describes even if a setter runs first.
    CardFace::Request req = m_face;
    req.card = size();
    const RenderContext ctx = renderContext();
    return {"card/" + CardFace::cacheKey(req, ctx), [req, ctx] { return CardFace::draw(req, ctx); }};
}

std::optional<QImage> ThemeCardFace::kept(const QByteArray &key) const
{
    return drawnFaces().find(key);
}

void ThemeCardFace::keep(const QByteArray &key, const QImage &image)
{
    drawnFaces().insert(key, image, image.sizeInBytes());
}
