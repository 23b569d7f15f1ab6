// Timing of the icon painter (not part of the test run): one exported picture at
// 1500 × 1500 (compose; compose + PNG encode) and 65-point preview tiles at scale 3,
// cold (composed) and warm (from the render cache). "png fast" is quality 80 (zlib
// level 1), "png default" what QImage::save does, "export png" the export's own writer. Prints medians of thread CPU time in ms.
#include "iconpainter.h"
#include "listofthemes.h"
#include "pngencoder.h"
#include "qtpng.h"
#include <QBuffer>
#include <QGuiApplication>
#include <QImageWriter>
#include <algorithm>
#include <ctime>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// CPU time of this thread: the machine is shared, and wall time mostly measures the
// neighbours. Everything measured here runs on the calling thread.
double threadMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

double medianMs(int runs, const std::function<void()> &work)
{
    std::vector<double> times;
    work(); // first use fills glyph and artwork caches
    for (int i = 0; i < runs; ++i) {
        const double start = threadMs();
        work();
        times.push_back(threadMs() - start);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    RenderContext ctx;
    ctx.scale = 3.0;
    ctx.applyAntiMaskingFrame = true;

    const ListOfThemes catalogue;
    struct Case {
        const char *label;
        Theme theme;
    };
    std::vector<Case> cases;
    Theme plain = Theme::made(QStringLiteral("Plain"), QStringLiteral("FFFFFF"), QStringLiteral("336699"));
    cases.push_back({"colour", plain});
    Theme shadowed = plain;
    shadowed.shadow = true;
    cases.push_back({"colour + shadows", shadowed});
    for (const char *title : {"Vines", "Dark Marble", "Pink Ranunculus"}) {
        if (auto t = catalogue.find(QString::fromLatin1(title))) {
            Theme withShadow = *t;
            cases.push_back({title, *t});
            withShadow.shadow = true;
            static std::vector<QByteArray> labels;
            labels.push_back(QByteArray(title) + " + shadows");
            cases.push_back({labels.back().constData(), withShadow});
        }
    }

    std::printf("export 1500 x 1500 (phone.fill), median of 30, ms\n");
    std::printf("%-28s %9s %14s %14s %14s %10s\n", "theme", "compose", "+png default", "+png fast", "+export png",
                "png bytes");
    for (const Case &c : cases) {
        const IconPainter::Request req{IconPainter::Kind::Export, c.theme, QStringLiteral("phone.fill"), true, 500, 300, 0, 0};
        const double compose = medianMs(30, [&] { (void)IconPainter::compose(req, ctx); });
        QByteArray last;
        const double slow = medianMs(10, [&] { last = qtPng(IconPainter::compose(req, ctx), -1); });
        const double fast = medianMs(10, [&] { last = qtPng(IconPainter::compose(req, ctx), 80); });
        const double ours = medianMs(10, [&] { last = PngEncoder::encode(IconPainter::compose(req, ctx)); });
        std::printf("%-28s %9.2f %14.2f %14.2f %14.2f %10lld\n", c.label, compose, slow, fast, ours, qint64(last.size()));
    }

    std::printf("\npreview tile 65 pt (glyph 35), scale 3, median, ms\n");
    std::printf("%-28s %12s %12s\n", "theme", "cold", "warm");
    for (const Case &c : cases) {
        const IconPainter::Request req{IconPainter::Kind::Tile, c.theme, QStringLiteral("message.fill"), true, 65, 35, 20, 0};
        const double cold = medianMs(50, [&] { (void)IconPainter::compose(req, ctx); });
        (void)IconPainter::render(req, ctx);
        const double warm = medianMs(1000, [&] { (void)IconPainter::render(req, ctx); });
        std::printf("%-28s %12.3f %12.4f\n", c.label, cold, warm);
    }
    return 0;
}
