/*
 * Turns an icon name or an absolute file path into an image and hands it to the PictureItem base
 * as a key, a side and a draw function. The setters store a changed value, emit its signal and
 * invalidate. picture() copies what drawing needs into the draw function, which therefore never
 * touches the item from another thread. Finished images go into one cache that all items share.
 */
#include "desktopappicon.h"
#include "budgetedcache.h"
#include <QDir>
#include <QIcon>
#include <QImageReader>
#include <QMutex>
#include <QPixmap>
#include <cmath>

namespace {

// Qt's icon lookup is one state for the process and not safe to share between threads.
QMutex lookupMutex;

BudgetedCache<QByteArray, QImage> &keptIcons()
{
    static BudgetedCache<QByteArray, QImage> cache;
    return cache;
}

void useSearchPaths(const XdgEnvironment &env)
{
    QStringList themes{QDir::homePath() + QStringLiteral("/.icons")};
    QStringList pixmaps;
    for (const QString &dir : env.dataSearchPath()) {
        themes << dir + QStringLiteral("/icons");
        pixmaps << dir + QStringLiteral("/pixmaps");
    }
    // Set only when they differ, because setting them makes Qt drop what it has already looked up.
    if (QIcon::themeSearchPaths() != themes)
        QIcon::setThemeSearchPaths(themes);
    if (QIcon::fallbackSearchPaths() != pixmaps)
        QIcon::setFallbackSearchPaths(pixmaps);
    // The platform's theme names the desktop's icon theme; without one (offscreen), only
    // hicolor, which every app installs into, is searched.
    if (QIcon::themeName().isEmpty())
        QIcon::setThemeName(QStringLiteral("hicolor"));
}

} // namespace

DesktopAppIcon::DesktopAppIcon(QQuickItem *parent) : PictureItem(parent)
{
    setImplicitSize(m_size, m_size);
}

void DesktopAppIcon::setDesktop(DesktopApplyController *desktop)
{
    if (m_desktop == desktop)
        return;
    m_desktop = desktop;
    emit desktopChanged();
    invalidate();
}

void DesktopAppIcon::setIcon(const QString &icon)
{
    if (m_icon == icon)
        return;
    m_icon = icon;
    emit iconChanged();
    invalidate();
}

void DesktopAppIcon::setSize(double size)
{
    if (qFuzzyCompare(m_size, size))
        return;
    m_size = size;
    setImplicitSize(size, size);
    emit sizeChanged();
    invalidate();
}

QImage DesktopAppIcon::draw(const XdgEnvironment &env, const QString &icon, int pixels)
{
    if (icon.isEmpty() || pixels <= 0)
        return {};
    // A picture file needs no theme lookup, so it is decoded without taking the lock.
    if (icon.startsWith(u'/')) {
        QImageReader reader(icon);
        if (!reader.canRead())
            return {};
        const QSize size = reader.size();
        // Scaled while decoding and kept in shape: a 200x100 picture asked for at 64 pixels comes
        // out 64x32.
        if (size.isValid())
            reader.setScaledSize(size.scaled(pixels, pixels, Qt::KeepAspectRatio));
        else
            reader.setScaledSize(QSize(pixels, pixels)); // a drawing (SVG) has no size of its own
        return reader.read();
    }
    const QMutexLocker lock(&lookupMutex);
    // The paths are set under the same lock as the lookup and the rendering; otherwise a thread
    // with another environment could change them in between.
    useSearchPaths(env);
    const QIcon found = QIcon::fromTheme(icon);
    if (found.isNull())
        return {};
    return found.pixmap(QSize(pixels, pixels)).toImage();
}

PictureItem::Picture DesktopAppIcon::picture() const
{
    Picture p;
    if (!m_desktop || m_icon.isEmpty())
        return p;
    // Rounded up to whole pixels: size 33 at scale 1.25 is 41.25 and gives 42.
    const int pixels = int(std::ceil(m_size * windowScale()));
    p.key = "desktop-app:" + m_icon.toUtf8() + ':' + QByteArray::number(pixels);
    p.side = m_size;
    p.draw = [env = m_desktop->environment(), icon = m_icon, pixels] { return draw(env, icon, pixels); };
    return p;
}

std::optional<QImage> DesktopAppIcon::kept(const QByteArray &key) const
{
    return keptIcons().find(key);
}

void DesktopAppIcon::keep(const QByteArray &key, const QImage &image)
{
    // The cost is the image's bytes: 64x64 pixels at 4 bytes each count 16384.
    keptIcons().insert(key, image, image.sizeInBytes());
}
