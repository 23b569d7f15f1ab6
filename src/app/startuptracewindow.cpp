// The start-up trace's window marks: in the interface module, which has Qt Quick.
#include "startuptrace.h"
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <atomic>
#include <memory>

namespace StartupTrace {

namespace {

// Counts the visible tiles inside the window; false when one is still being drawn.
bool tilesReady(const QQuickItem *item, const QRectF &window, int *tiles)
{
    if (!item->isVisible() || item->opacity() <= 0)
        return true;
    if (item->inherits("IconItem") && item->mapRectToScene(item->boundingRect()).intersects(window)) {
        if (!item->property("ready").toBool())
            return false;
        ++*tiles;
    }
    const auto children = item->childItems();
    return std::all_of(children.begin(), children.end(), [&](const QQuickItem *c) { return tilesReady(c, window, tiles); });
}

} // namespace

void watch(QQuickWindow *window)
{
    if (!enabled())
        return;
    // The scene is read while the GUI thread waits for the frame's synchronisation, so
    // the tiles counted ready are the ones this frame shows.
    auto allDrawn = std::make_shared<std::atomic_bool>(false);
    auto first = std::make_shared<std::atomic_bool>(true);
    QObject::connect(window, &QQuickWindow::beforeSynchronizing, window, [window, allDrawn] {
        int tiles = 0;
        if (!*allDrawn && tilesReady(window->contentItem(), QRectF(0, 0, window->width(), window->height()), &tiles) && tiles > 0)
            *allDrawn = true;
    }, Qt::DirectConnection);
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [allDrawn, first, done = std::make_shared<std::atomic_bool>(false)] {
        if (first->exchange(false))
            mark("first-frame");
        if (*allDrawn && !done->exchange(true))
            mark("tiles-drawn");
    }, Qt::DirectConnection);
}

} // namespace StartupTrace
