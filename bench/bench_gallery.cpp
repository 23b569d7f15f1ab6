// Opens the gallery offscreen (Featured and the twelve category rows), then a compact
// category of all 97 solid themes, and scrolls each from top to bottom and back, twice.
// Prints the time from navigation to the first frame and the distribution of frame
// times (cold pass, then warm pass): wall time, which a loaded machine stretches, and the
// process's CPU time per frame, which it does not. Not part of the test run.
#include "appcontext.h"
#include "qmlexposure.h"
#include "iconitems.h"
#include "listofthemes.h"
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <ctime>

#include "lumoraplugins.h"

namespace {

double cpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// CPU time of the last frame, all threads (the software scene graph renders on this one,
// tiles are drawn on workers).
double lastFrameCpu = 0;

// Renders one frame and returns how long the whole frame took (events, polish,
// synchronisation, rendering), in milliseconds.
double frame(QQuickWindow *window)
{
    QElapsedTimer t;
    t.start();
    const double cpuStart = cpuMs();
    bool swapped = false;
    const auto c = QObject::connect(window, &QQuickWindow::frameSwapped, [&] { swapped = true; });
    window->update();
    while (!swapped && t.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QObject::disconnect(c);
    lastFrameCpu = cpuMs() - cpuStart;
    return double(t.nsecsElapsed()) / 1e6;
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
    std::vector<double> cpu;
};

void report(const char *what, const Frames &frames)
{
    report((std::string(what) + ", wall").c_str(), frames.wall);
    report((std::string(what) + ", CPU").c_str(), frames.cpu);
}

// Scrolls a flickable from top to bottom and back at `step` points a frame.
Frames scroll(QQuickWindow *window, QQuickItem *view, double step)
{
    Frames frames;
    const double end = std::max(0.0, view->property("contentHeight").toDouble() - view->height());
    const double start = view->property("originY").toDouble();
    static const bool listSlow = qEnvironmentVariableIsSet("BENCH_SLOW_FRAMES");
    const auto at = [&](double y) {
        view->setProperty("contentY", y);
        frames.wall.push_back(frame(window));
        frames.cpu.push_back(lastFrameCpu);
        // Which frames were slow, to find what they did.
        if (listSlow && frames.wall.back() > 12.0)
            std::printf("    slow frame at contentY %.0f: %.1f ms wall, %.1f ms CPU\n", y, frames.wall.back(), lastFrameCpu);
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

// Navigation to first frame: from the push to the first frame that shows the new page.
double openAndTime(QQuickWindow *window, const std::function<void()> &navigate)
{
    QElapsedTimer t;
    t.start();
    navigate();
    frame(window);
    return double(t.nsecsElapsed()) / 1e6;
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
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.setInitialProperties({{"screenName", "MyThemesGalleryView"}});
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Lumora/Shell/ScreenshotWindow.qml")));
    auto *window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    if (!window)
        return 1;
    for (int i = 0; i < 10; ++i)
        frame(window);

    std::printf("Gallery (Featured + 12 rows), %gx%g points, %g points a frame\n", double(window->width()), double(window->height()), step);
    const double galleryFirst = openAndTime(window, [&] { context.navigation->pushGallery(context.lists.get()); });
    std::printf("  navigation to first frame:   %.1f ms  CPU %.1f ms  (goal 150 ms)\n", galleryFirst, lastFrameCpu);
    QQuickItem *gallery = waitForItem(window, "galleryList");
    if (!gallery)
        return 1;
    // Let the push transition finish before scrolling.
    for (int i = 0; i < 30; ++i)
        frame(window);
    report("scroll, cold", scroll(window, gallery, step));
    report("scroll, warm", scroll(window, gallery, step));

    QVariantList solid;
    for (const Theme &t : context.themeCatalog->list(QStringLiteral("SolidThemes")))
        solid << t.toVariantMap();
    std::printf("Compact category \"Solid Colors\" (%lld themes)\n", static_cast<long long>(solid.size()));
    QQuickItem *stack = waitForItem(window, "screenStack");
    if (!stack)
        return 1;
    const QVariantMap properties{{"categoryName", "Solid Colors"}, {"categoryList", solid}};
    const double compactFirst = openAndTime(window, [&] {
        QVariant page;
        QMetaObject::invokeMethod(stack, "pushScreen", Q_RETURN_ARG(QVariant, page),
                                  Q_ARG(QVariant, QStringLiteral("CompactCategoryDetailView")), Q_ARG(QVariant, properties));
    });
    std::printf("  navigation to first frame:   %.1f ms\n", compactFirst);
    for (int i = 0; i < 30; ++i)
        frame(window);
    QQuickItem *grid = waitForItem(window, "categoryGrid");
    if (!grid)
        return 1;
    report("scroll, cold", scroll(window, grid, step));
    report("scroll, warm", scroll(window, grid, step));
    return 0;
}
