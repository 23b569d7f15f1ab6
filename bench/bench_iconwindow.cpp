// The icon library opened by a real click in the real app's window (Xvfb, xcb, the
// renderer the environment picks): Settings → Apps → Add App, then a tap on the icon well,
// timed from the click to the first frame that shows the library with every icon in view
// drawn, and to the frame after its push has come to rest. The first open is cold; the
// library is then left by its back control and opened again, three times.
//   tests/realwindow/realwindow.sh build/bin/bench_iconwindow build/bin/lumora software|opengl SCALE phone|tablet
#include "windowdriver.h"
#include "windowrun.h"
#include "itemtree.h"
#include <QElapsedTimer>
#include <QEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <atomic>
#include <cstdio>

namespace {

// The library is in the window and every picture item of it inside the window is drawn.
bool libraryDrawn(QQuickWindow *window)
{
    QQuickItem *library = nullptr;
    for (QQuickItem *item : itemTree(window->contentItem())) {
        if (item->objectName() == u"IconListView" && item->isVisible())
            library = item;
    }
    if (!library)
        return false;
    const QRectF area(QPointF(0, 0), window->size());
    for (QQuickItem *item : itemTree(library)) {
        if (!item->isVisible() || item->metaObject()->indexOfProperty("ready") < 0)
            continue;
        if (area.intersects(item->mapRectToScene(QRectF(0, 0, item->width(), item->height())))
            && !item->property("ready").toBool())
            return false;
    }
    return true;
}

// Starts the clock when the window receives a mouse button's release.
class Released : public QObject
{
public:
    explicit Released(QElapsedTimer &clock) : m_clock(clock) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonRelease && !m_clock.isValid())
            m_clock.start();
        return QObject::eventFilter(watched, event);
    }

private:
    QElapsedTimer &m_clock;
};

bool clickFirst(WindowDriver &driver, const QString &screen, const QString &name)
{
    QQuickItem *target = nullptr;
    WindowDriver::waitFor([&] {
        if (!driver.screenAtRest(screen))
            return false;
        const auto items = driver.whollyShown(name);
        target = items.isEmpty() ? nullptr : items.first();
        return target != nullptr;
    }, 20000);
    if (!target) {
        std::fprintf(stderr, "nothing named %s on %s\n", qPrintable(name), qPrintable(screen));
        return false;
    }
    driver.click(target);
    return true;
}

int openLibrary(WindowDriver &driver, const WindowRun::Options &)
{
    if (!clickFirst(driver, u"MyThemesGalleryView"_qs, u"settingsLink"_qs)
        || !clickFirst(driver, u"SettingsView"_qs, u"appsRow"_qs)
        || !clickFirst(driver, u"AppSettingsView"_qs, u"addAppRow"_qs))
        return 1;
    QQuickWindow *window = driver.window();
    for (int open = 0; open < 4; ++open) {
        QQuickItem *well = nullptr;
        WindowDriver::waitFor([&] {
            const auto wells = driver.screenAtRest(u"NewAppView"_qs) ? driver.whollyShown(u"iconWell"_qs)
                                                                      : QList<QQuickItem *>();
            well = wells.isEmpty() ? nullptr : wells.first();
            return well != nullptr;
        }, 20000);
        if (!well)
            return 1;
        // Settle first, so that nothing from the way here is counted.
        WindowDriver::wait(500);
        // Looked at on the GUI thread before each frame; the frame that then shows it is
        // swapped on the render thread where there is one.
        std::atomic<bool> showing = false;
        std::atomic<qint64> drawnNs = -1;
        QElapsedTimer clock;
        const auto looked = QObject::connect(window, &QQuickWindow::afterAnimating, window, [&] {
            if (!showing && clock.isValid() && libraryDrawn(window))
                showing = true;
        });
        const auto swapped = QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
            if (showing && drawnNs < 0 && clock.isValid())
                drawnNs = clock.nsecsElapsed();
        }, Qt::DirectConnection);
        // Timed from the tap's release, where the well acts, as the window receives it.
        Released released(clock);
        window->installEventFilter(&released);
        driver.click(well);
        WindowDriver::waitFor([&] { return drawnNs >= 0 && driver.screenAtRest(u"IconListView"_qs); }, 20000);
        // The frame that shows the library at rest.
        WindowDriver::waitFor([] { return false; }, 50);
        const double rest = double(clock.nsecsElapsed()) / 1e6;
        QObject::disconnect(looked);
        QObject::disconnect(swapped);
        window->removeEventFilter(&released);
        const double drawn = drawnNs < 0 ? -1 : double(drawnNs) / 1e6;
        std::printf("%s open: click to library drawn %.1f ms, to at rest %.1f ms\n", open == 0 ? "cold" : "warm",
                    drawn, rest);
        std::fflush(stdout);
        if (drawn < 0)
            return 1;
        if (!clickFirst(driver, u"IconListView"_qs, u"backControl"_qs))
            return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    return WindowRun::run(argc, argv, openLibrary);
}
