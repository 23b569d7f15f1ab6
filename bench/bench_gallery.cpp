// Opens the gallery offscreen (Featured and the twelve category rows), then a compact
// category of all 97 solid themes, and scrolls each from top to bottom and back, twice.
// Prints the time from navigation to the first frame and the distribution of frame
// times (cold pass, then warm pass). A frame's time is its work on the GUI thread: the
// scroll step, then the window's polish, synchronisation, rendering and swap, from the
// window's update request to its frameSwapped. The wait for the update request (Qt's
// update timer) and the benchmark's own waiting are not counted. Each is given as wall
// time, which a loaded machine stretches, as the GUI thread's CPU time over the same
// spans, which it does not, and as the whole process's CPU time from the scroll step to
// the swap (the worker threads drawing cards too; a blocked wait costs none). Not part
// of the test run.
#include "appcontext.h"
#include "qmlexposure.h"
#include "screenwindow.h"
#include "iconitems.h"
#include "listofthemes.h"
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <ctime>

#include "lumoraplugins.h"

namespace {

double cpuMs(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// A moment on the GUI thread: wall clock, its CPU time and the whole process's.
struct Mark {
    qint64 ns = 0;
    double guiCpu = 0;
    double procCpu = 0;
};

Mark now()
{
    static const QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return {clock.nsecsElapsed(), cpuMs(CLOCK_THREAD_CPUTIME_ID), cpuMs(CLOCK_PROCESS_CPUTIME_ID)};
}

// One frame's times, in milliseconds.
struct FrameTime {
    double wall = 0;    // the step's and the frame's own work on the GUI thread
    double guiCpu = 0;  // the GUI thread's CPU time over the same spans
    double procCpu = 0; // every thread's, from the step to the swap
};

// Marks when the window starts a frame: the software scene graph polishes, synchronises,
// renders and swaps within its handling of the update request (or of an expose).
class FrameStart : public QObject
{
public:
    std::optional<Mark> at;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!at && (event->type() == QEvent::UpdateRequest || event->type() == QEvent::Expose))
            at = now();
        return QObject::eventFilter(watched, event);
    }
};

// Runs `step` (a scroll step, a navigation), then waits, blocked in the event loop, for
// the next frame to be swapped. A frame not swapped within 2 s, or swapped without an
// update request, counts its whole wait.
FrameTime frame(QQuickWindow *window, const std::function<void()> &step = {})
{
    const Mark begin = now();
    if (step)
        step();
    const Mark stepped = now();
    FrameStart start;
    window->installEventFilter(&start);
    std::optional<Mark> swapped;
    QEventLoop loop;
    QObject::connect(window, &QQuickWindow::frameSwapped, &loop, [&] {
        swapped = now();
        loop.quit();
    });
    QTimer::singleShot(2000, &loop, &QEventLoop::quit);
    window->update();
    loop.exec();
    window->removeEventFilter(&start);
    const Mark end = swapped.value_or(now());
    const Mark rendering = swapped && start.at ? *start.at : stepped;
    FrameTime time;
    time.wall = double(stepped.ns - begin.ns + end.ns - rendering.ns) / 1e6;
    time.guiCpu = stepped.guiCpu - begin.guiCpu + end.guiCpu - rendering.guiCpu;
    time.procCpu = end.procCpu - begin.procCpu;
    return time;
}

void report(const char *what, std::vector<double> ms)
{
    if (ms.empty())
        return;
    std::sort(ms.begin(), ms.end());
    auto pct = [&](double p) { return ms[std::min(ms.size() - 1, size_t(p * double(ms.size() - 1) + 0.5))]; };
    const auto over = std::count_if(ms.begin(), ms.end(), [](double v) { return v > 16.0; });
    std::printf("  %-34s frames %4zu  median %6.2f  p90 %6.2f  p99 %6.2f  max %6.2f ms  over 16 ms: %lld\n", what,
                ms.size(), pct(0.5), pct(0.9), pct(0.99), ms.back(), static_cast<long long>(over));
}

struct Frames {
    std::vector<double> wall;
    std::vector<double> guiCpu;
    std::vector<double> procCpu;
};

void report(const char *what, const Frames &frames)
{
    report((std::string(what) + ", wall").c_str(), frames.wall);
    report((std::string(what) + ", GUI thread CPU").c_str(), frames.guiCpu);
    report((std::string(what) + ", process CPU").c_str(), frames.procCpu);
}

// Scrolls a flickable from top to bottom and back at `step` points a frame.
Frames scroll(QQuickWindow *window, QQuickItem *view, double step)
{
    Frames frames;
    const double end = std::max(0.0, view->property("contentHeight").toDouble() - view->height());
    const double start = view->property("originY").toDouble();
    static const bool listSlow = qEnvironmentVariableIsSet("BENCH_SLOW_FRAMES");
    const auto at = [&](double y) {
        const FrameTime time = frame(window, [&] { view->setProperty("contentY", y); });
        frames.wall.push_back(time.wall);
        frames.guiCpu.push_back(time.guiCpu);
        frames.procCpu.push_back(time.procCpu);
        // Which frames were slow, to find what they did.
        if (listSlow && time.wall > 12.0)
            std::printf("    slow frame at contentY %.0f: %.1f ms wall, %.1f ms GUI thread CPU\n", y, time.wall, time.guiCpu);
    };
    for (double y = start; y <= start + end; y += step)
        at(y);
    for (double y = start + end; y >= start; y -= step)
        at(y);
    return frames;
}

// The visible item of that name (pages below the top of a stack are hidden).
QQuickItem *findVisible(QQuickItem *item, const QString &name)
{
    if (!item->isVisible())
        return nullptr;
    if (item->objectName() == name)
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = findVisible(child, name))
            return found;
    }
    return nullptr;
}

QQuickItem *waitForItem(QQuickWindow *window, const char *name)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 5000) {
        if (QQuickItem *item = findVisible(window->contentItem(), QLatin1String(name)))
            return item;
        frame(window);
    }
    return nullptr;
}

// Navigation to first frame: the push, then the first frame that shows the new page.
void reportFirstFrame(QQuickWindow *window, const std::function<void()> &navigate, const char *goal = "")
{
    const FrameTime time = frame(window, navigate);
    std::printf("  navigation to first frame:   %.1f ms  GUI thread CPU %.1f ms  process CPU %.1f ms%s\n", time.wall,
                time.guiCpu, time.procCpu, goal);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    const double step = 24; // points a frame: a brisk flick at 60 frames a second

    QTemporaryDir dir;
    AppContext context;
    AppOptions options;
    options.dataDir = dir.path();
    context.startUp(options);
    context.createStore();
    exposeToQml(context);
    context.lists->recordInstalledTheme(context.themeCatalog->list(QStringLiteral("FeaturedThemes")).first());

    QQmlApplicationEngine engine;
    QQuickWindow *window = openScreen(engine, QStringLiteral("MyThemesGalleryView"));
    if (!window)
        return 1;
    for (int i = 0; i < 10; ++i)
        frame(window);

    std::printf("A frame: the scroll step, then the window's polish, sync, render and swap (update request to\n"
                "frameSwapped), on the GUI thread; not the wait for the update timer. Wall and GUI thread CPU\n"
                "over those spans; process CPU (every thread, card drawing too) from the step to the swap.\n");
    std::printf("Gallery (Featured + 12 rows), %gx%g points, %g points a frame\n", double(window->width()), double(window->height()), step);
    reportFirstFrame(window, [&] { context.navigation->pushGallery(context.lists.get()); }, "  (goal 150 ms)");
    QQuickItem *gallery = waitForItem(window, "galleryList");
    if (!gallery)
        return 1;
    // Let the push transition finish before scrolling.
    for (int i = 0; i < 30; ++i)
        frame(window);
    report("scroll, cold", scroll(window, gallery, step));
    report("scroll, warm", scroll(window, gallery, step));

    const QList<Theme> solid = context.themeCatalog->list(QStringLiteral("SolidThemes"));
    std::printf("Compact category \"Solid Colors\" (%lld themes)\n", static_cast<long long>(solid.size()));
    QQuickItem *stack = waitForItem(window, "screenStack");
    if (!stack)
        return 1;
    const QVariantMap properties{{"categoryName", "Solid Colors"}, {"categoryList", QVariant::fromValue(solid)}};
    reportFirstFrame(window, [&] {
        QVariant page;
        QMetaObject::invokeMethod(stack, "pushScreen", Q_RETURN_ARG(QVariant, page),
                                  Q_ARG(QVariant, QStringLiteral("CompactCategoryDetailView")), Q_ARG(QVariant, properties));
    });
    for (int i = 0; i < 30; ++i)
        frame(window);
    QQuickItem *grid = waitForItem(window, "categoryGrid");
    if (!grid)
        return 1;
    report("scroll, cold", scroll(window, grid, step));
    report("scroll, warm", scroll(window, grid, step));
    return 0;
}
