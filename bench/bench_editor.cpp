// The editor's live preview while a slider is dragged (not part of the test run): each
// step of the opacity or size slider is a new picture, so every redraw misses the render
// cache. A 170-point tile with a 104-point glyph at scale 3, in a theme with a background
// picture, a foreground and a shadow. Prints medians of thread CPU time in ms and the
// machine's load while it ran; the preview must redraw within a 60 Hz frame (16 ms).
#include "iconpainter.h"
#include "listofthemes.h"
#include <QFile>
#include <QGuiApplication>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

namespace {

// CPU time of this thread: the machine is shared, and wall time mostly measures the
// neighbours.
double threadMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

double medianMs(int runs, const std::function<void(int)> &work)
{
    std::vector<double> times;
    work(-1); // first use fills glyph and artwork caches
    for (int i = 0; i < runs; ++i) {
        const double start = threadMs();
        work(i);
        times.push_back(threadMs() - start);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

QByteArray loadAverage()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    return f.open(QIODevice::ReadOnly) ? f.readLine().trimmed() : QByteArray("unknown");
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    RenderContext ctx;
    ctx.scale = 3.0;

    const ListOfThemes catalogue;
    Theme theme = Theme::made(QStringLiteral("Bench"), QStringLiteral("FFFFFF"), QStringLiteral("336699"));
    for (const Theme &t : catalogue.list(QStringLiteral("NatureThemes"))) {
        if (!t.imageName.isEmpty()) {
            theme.backgroundImage = true;
            theme.imageName = t.imageName;
            break;
        }
    }
    theme.hasForeground = true;
    theme.foregroundName = QStringLiteral("DrawnVines");
    theme.shadow = true;

    IconPainter::Request req{IconPainter::Kind::Tile, theme, QStringLiteral("phone.fill"), true, 170, 104, 30, 0};
    req.margin = IconPainter::shadowMargin(req);
    constexpr int runs = 200;

    std::printf("editor preview 170 pt (glyph 104), scale 3, picture \"%s\" + foreground + shadow\n",
                qPrintable(theme.imageName));
    std::printf("load before: %s\n", loadAverage().constData());
    // Each step a value the cache has not seen.
    const double opacity = medianMs(runs, [&](int i) {
        req.theme.opacity = 0.5 + 0.5 * double((i + runs) % (2 * runs)) / (2 * runs);
        (void)IconPainter::render(req, ctx);
    });
    const double size = medianMs(runs, [&](int i) {
        req.theme.opacity = 1.0;
        ctx.iconSizePercent = 75.0 + 40.0 * double((i + runs) % (2 * runs)) / (2 * runs);
        (void)IconPainter::render(req, ctx);
    });
    std::printf("%-26s %8.2f ms median of %d\n", "opacity slider redraw", opacity, runs);
    std::printf("%-26s %8.2f ms median of %d\n", "size slider redraw", size, runs);
    std::printf("load after: %s\n", loadAverage().constData());
    return opacity < 16.0 && size < 16.0 ? 0 : 1;
}
