// Opens the icon library from New App offscreen, as a tap on the icon well does, and
// times it: the push and the first frame that shows the library, then until the library
// has settled (its catalogue made again on appearing and every icon in view drawn) and a
// frame shows that. The first open in a process is the cold one (nothing built, no glyph
// kept); the library is then closed and opened again for the warm ones. Each cold open
// is a fresh process of this program, so the medians hold over runs.
//   bench_iconlibrary [RUNS]         RUNS processes (default 7), medians of their figures
//   bench_iconlibrary --once OPENS   one process: the cold open, then OPENS - 1 warm ones
// Not part of the test run.
#include "appcontext.h"
#include "iconcatalog.h"
#include "itemtree.h"
#include "qmlexposure.h"
#include "screenwindow.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <map>
#include <vector>

#include "lumoraplugins.h"

namespace {

double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// Runs the event loop until the window swaps a frame (or 3 s pass).
void nextFrame(QQuickWindow *window)
{
    QEventLoop loop;
    QObject::connect(window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
    QTimer::singleShot(3000, &loop, &QEventLoop::quit);
    window->update();
    loop.exec();
}

QQuickItem *named(QQuickItem *root, const QString &name)
{
    for (QQuickItem *item : itemTree(root)) {
        if (item->isVisible() && item->objectName() == name)
            return item;
    }
    return nullptr;
}

// Every picture item inside the window's area has its picture.
bool inViewDrawn(QQuickWindow *window)
{
    const QRectF area(QPointF(0, 0), window->size());
    for (QQuickItem *item : itemTree(window->contentItem())) {
        if (!item->isVisible() || item->metaObject()->indexOfProperty("ready") < 0)
            continue;
        if (!area.intersects(item->mapRectToScene(QRectF(0, 0, item->width(), item->height()))))
            continue;
        if (!item->property("ready").toBool())
            return false;
    }
    return true;
}

struct Open {
    double firstFrame = 0; // push to the first frame showing the library, wall ms
    double settled = 0;    // push to the frame after it settled, wall ms
    double guiCpu = 0;     // the GUI thread's CPU over the same span
};

Open open(QQuickWindow *window, QQuickItem *stack, IconCatalog *catalog)
{
    // The library makes its catalogue again a turn of the event loop after it is built.
    bool rebuilt = false;
    const QMetaObject::Connection heard =
        QObject::connect(catalog, &IconCatalog::rebuilt, catalog, [&] { rebuilt = true; });
    QElapsedTimer clock;
    clock.start();
    const double cpu0 = threadCpuMs();
    QVariant page;
    QMetaObject::invokeMethod(stack, "pushScreen", Q_RETURN_ARG(QVariant, page),
                              Q_ARG(QVariant, QStringLiteral("IconListView")), Q_ARG(QVariant, QVariantMap()));
    nextFrame(window);
    Open o;
    o.firstFrame = double(clock.nsecsElapsed()) / 1e6;
    // Then the icons in view must be drawn, and a frame must show them.
    for (int i = 0; i < 200 && !(rebuilt && inViewDrawn(window)); ++i)
        nextFrame(window);
    nextFrame(window);
    o.settled = double(clock.nsecsElapsed()) / 1e6;
    o.guiCpu = threadCpuMs() - cpu0;
    QObject::disconnect(heard);
    return o;
}

void close(QQuickWindow *window, QQuickItem *stack)
{
    QMetaObject::invokeMethod(stack, "goBack");
    for (int i = 0; i < 40; ++i)
        nextFrame(window);
}

int once(int opens)
{
    QTemporaryDir dir;
    AppContext context;
    AppOptions options;
    options.dataDir = dir.path();
    context.startUp(options);
    context.createStore();
    exposeToQml(context);

    QQmlApplicationEngine engine;
    QQuickWindow *window = openScreen(engine, QStringLiteral("NewAppView"));
    if (!window)
        return 1;
    for (int i = 0; i < 20; ++i)
        nextFrame(window);
    QQuickItem *stack = named(window->contentItem(), QStringLiteral("screenStack"));
    if (!stack)
        return 1;
    for (int i = 0; i < opens; ++i) {
        const Open o = open(window, stack, context.iconCatalog.get());
        std::printf("%s first-frame %.1f settled %.1f gui-cpu %.1f\n", i == 0 ? "cold" : "warm", o.firstFrame,
                    o.settled, o.guiCpu);
        std::fflush(stdout);
        close(window, stack);
    }
    return 0;
}

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc >= 3 && QByteArray(argv[1]) == "--once") {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        QQuickStyle::setStyle(QStringLiteral("Basic"));
        return once(std::max(1, QByteArray(argv[2]).toInt()));
    }
    QCoreApplication app(argc, argv);
    const int runs = argc >= 2 ? std::max(1, QByteArray(argv[1]).toInt()) : 7;
    std::map<QByteArray, std::vector<double>> figures;
    for (int r = 0; r < runs; ++r) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--once"), QStringLiteral("4")});
        if (!child.waitForFinished(60000) || child.exitCode() != 0) {
            std::fprintf(stderr, "bench_iconlibrary: run %d failed\n%s", r + 1, child.readAllStandardError().constData());
            return 1;
        }
        for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> f = line.simplified().split(' ');
            if (f.size() != 7)
                continue;
            figures[f[0] + " first frame"].push_back(f[2].toDouble());
            figures[f[0] + " settled"].push_back(f[4].toDouble());
            figures[f[0] + " GUI thread CPU"].push_back(f[6].toDouble());
        }
    }
    std::printf("Icon library from New App, offscreen, %d processes (one cold open, then three warm each)\n", runs);
    std::printf("load %.2f, %d cores; push to the frame shown, wall ms unless said\n", [] {
        double load = 0;
        if (FILE *f = std::fopen("/proc/loadavg", "r")) {
            if (std::fscanf(f, "%lf", &load) != 1)
                load = 0;
            std::fclose(f);
        }
        return load;
    }(), QThread::idealThreadCount());
    for (const auto &[what, values] : figures) {
        const auto [lo, hi] = std::minmax_element(values.begin(), values.end());
        std::printf("  %-26s median %7.1f  min %7.1f  max %7.1f  (%zu)\n", what.constData(), median(values), *lo, *hi,
                    values.size());
    }
    return 0;
}
