// Frame times of a real wheel scroll through the gallery in the real app's window (Xvfb,
// xcb, the renderer the environment picks): X wheel events, and per frame the time from
// the scene graph's synchronisation to the swap, so no waiting of ours is counted.
//   tests/realwindow/realwindow.sh build/bin/bench_scroll build/bin/lumora software|opengl SCALE phone|tablet
#include "windowdriver.h"
#include "windowrun.h"
#include "itemtree.h"
#include <QElapsedTimer>
#include <QMutex>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Every picture item on screen has its picture.
bool allReady(const WindowDriver &driver)
{
    for (QQuickItem *item : itemTree(driver.window()->contentItem())) {
        if (item->isVisible() && item->metaObject()->indexOfProperty("ready") >= 0 && !item->property("ready").toBool())
            return false;
    }
    return true;
}

void xdotool(const QStringList &args)
{
    QProcess::execute(QStringLiteral("xdotool"), args);
}

struct Frames {
    QMutex mutex;
    QElapsedTimer clock;
    qint64 started = -1;
    std::vector<double> ms;
};

void report(const char *what, std::vector<double> ms)
{
    if (ms.empty()) {
        std::printf("%s: no frames\n", what);
        return;
    }
    std::sort(ms.begin(), ms.end());
    const auto at = [&](double q) { return ms[std::min(ms.size() - 1, size_t(q * double(ms.size())))]; };
    const long over = std::count_if(ms.begin(), ms.end(), [](double v) { return v > 16.0; });
    std::printf("%s: %zu frames, median %.2f ms, p90 %.2f ms, max %.2f ms, %ld over 16 ms\n", what, ms.size(), at(0.5),
                at(0.9), ms.back(), over);
}

int scroll(WindowDriver &driver, const WindowRun::Options &)
{
    if (!WindowDriver::waitFor([&] { return driver.screenAtRest(QStringLiteral("MyThemesGalleryView")); }, 10000))
        return 1;
    const auto clickFirst = [&](const char *name) {
        const auto items = driver.whollyShown(QString::fromLatin1(name));
        if (items.isEmpty())
            return false;
        driver.click(items.first());
        return true;
    };
    if (!clickFirst("addMenuButton") || !WindowDriver::waitFor([&] { return !driver.whollyShown(u"galleryEntry"_qs).isEmpty(); }, 5000)
        || !clickFirst("galleryEntry"))
        return 1;
    if (!WindowDriver::waitFor([&] { return driver.screenAtRest(QStringLiteral("GalleryView")); }, 10000))
        return 1;
    WindowDriver::waitFor([&] { return allReady(driver); }, 10000);

    QQuickWindow *window = driver.window();
    Frames frames;
    frames.clock.start();
    bool recording = false;
    QObject::connect(window, &QQuickWindow::beforeSynchronizing, window, [&] {
        QMutexLocker lock(&frames.mutex);
        frames.started = frames.clock.nsecsElapsed();
    }, Qt::DirectConnection);
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
        QMutexLocker lock(&frames.mutex);
        if (recording && frames.started >= 0)
            frames.ms.push_back(double(frames.clock.nsecsElapsed() - frames.started) / 1e6);
        frames.started = -1;
    }, Qt::DirectConnection);

    const QPoint middle = window->mapToGlobal(QPoint(window->width() / 2, window->height() / 2)) * window->devicePixelRatio();
    xdotool({u"mousemove"_qs, u"--sync"_qs, QString::number(middle.x()), QString::number(middle.y())});
    const auto wheel = [&](const char *button, int steps) {
        // xdotool sends its clicks while this process keeps drawing.
        QProcess p;
        p.start(u"xdotool"_qs, {u"click"_qs, u"--repeat"_qs, QString::number(steps), u"--delay"_qs, u"40"_qs,
                                QString::fromLatin1(button)});
        WindowDriver::waitFor([&] { return p.state() == QProcess::NotRunning; }, 30000);
        WindowDriver::wait(800);
    };
    // Cold: rows built and tiles drawn as they scroll in. Then warm, over the same rows.
    {
        QMutexLocker lock(&frames.mutex);
        recording = true;
    }
    wheel("5", 30);
    std::vector<double> cold;
    {
        QMutexLocker lock(&frames.mutex);
        cold.swap(frames.ms);
    }
    WindowDriver::waitFor([&] { return allReady(driver); }, 10000);
    wheel("4", 30);
    wheel("5", 30);
    std::vector<double> warm;
    {
        QMutexLocker lock(&frames.mutex);
        recording = false;
        warm.swap(frames.ms);
    }
    report("cold scroll (synchronise to swap)", cold);
    report("warm scroll (synchronise to swap)", warm);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    return WindowRun::run(argc, argv, scroll);
}
