#include "startuptrace.h"
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <atomic>
#include <memory>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace StartupTrace {

namespace {

bool enabled()
{
    static const bool on = qEnvironmentVariableIntValue("LUMORA_STARTUP_TRACE") == 1;
    return on;
}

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

void mark(const char *stage)
{
    if (!enabled())
        return;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::fprintf(stderr, "lumora-trace %s %.3f\n", stage, double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6);
    timespec cpu{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
    std::fprintf(stderr, "lumora-cpu %s %.3f\n", stage, double(cpu.tv_sec) * 1e3 + double(cpu.tv_nsec) / 1e6);
}

void memory()
{
    if (!enabled())
        return;
    FILE *status = std::fopen("/proc/self/status", "r");
    if (!status)
        return;
    long peak = -1, anon = -1;
    char line[256];
    while (std::fgets(line, sizeof line, status)) {
        if (std::strncmp(line, "VmHWM:", 6) == 0)
            peak = std::atol(line + 6);
        else if (std::strncmp(line, "RssAnon:", 8) == 0)
            anon = std::atol(line + 8);
    }
    std::fclose(status);
    std::fprintf(stderr, "lumora-memory %ld %ld\n", peak, anon);
}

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
