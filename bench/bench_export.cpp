// Timing of a whole export (not part of the test run): 20 apps at scale 3 through the
// export controller (render + PNG encode on the worker pool, saving in list order into
// a folder), side by side with an ImageMagick pipeline that draws the same layers
// (background picture scaled to fill, the same SVG glyph tinted, a blurred shadow, a
// foreground, PNG) for 20 pictures, two at a time on the same two cores. Also times
// the PNG encoders and settings considered for the export. Wall-clock milliseconds.
#include "artwork.h"
#include "exportcontroller.h"
#include "folderphotolibrary.h"
#include "iconpainter.h"
#include "jsonlists.h"
#include "pngencoder.h"
#include "qtpng.h"
#include "preferences.h"
#include "userdefaults.h"
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <sys/resource.h>

namespace {

const char *const icons[] = {"phone.fill", "message.fill", "camera.fill", "envelope.fill", "gearshape.fill",
                             "safari.fill", "map.fill", "music.note.list", "photo.fill", "calendar",
                             "clock.fill", "heart.fill", "cart.fill", "book.fill", "house.fill",
                             "star.fill", "video.fill", "mic.fill", "cloud.sun.fill", "wallet.pass.fill"};

// A busy background (gradient and grain) so the PNG encoder has real work.
QImage backgroundPicture(int side)
{
    QImage img(side, side, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, side, side);
    g.setColorAt(0, QColor(0x2b, 0x4c, 0x7e));
    g.setColorAt(1, QColor(0xd8, 0x8c, 0x5a));
    p.fillRect(img.rect(), g);
    p.end();
    QRandomGenerator rng(42);
    for (int y = 0; y < side; ++y) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < side; ++x) {
            const int n = int(rng.bounded(17)) - 8;
            const QRgb c = line[x];
            line[x] = qRgb(qBound(0, qRed(c) + n, 255), qBound(0, qGreen(c) + n, 255), qBound(0, qBlue(c) + n, 255));
        }
    }
    return img;
}

// Petals around the edges, transparent in the middle.
QImage foregroundPicture(int side)
{
    QImage img(side, side, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QRandomGenerator rng(7);
    for (int i = 0; i < 60; ++i) {
        const double a = rng.bounded(360.0);
        const double r = side * (0.42 + rng.bounded(0.1));
        const QPointF c(side / 2.0 + r * std::cos(a), side / 2.0 + r * std::sin(a));
        p.setBrush(QColor::fromHsv(330 + int(rng.bounded(30)), 120, 240, 230));
        p.setPen(Qt::NoPen);
        p.drawEllipse(c, side * 0.06, side * 0.035);
    }
    return img;
}

Theme benchTheme(const QString &iconColor)
{
    Theme t = Theme::made(QStringLiteral("Bench"), iconColor, QStringLiteral("336699"));
    t.backgroundImage = true;
    t.imageName = QStringLiteral("bench-background.png");
    t.hasForeground = true;
    t.foregroundName = QStringLiteral("PinkRanunculus");
    t.shadow = true;
    return t;
}

// CPU time of this process (all threads), of its finished children, of this thread: the
// machine is shared, so wall time alone mostly measures the neighbours.
double cpuMs(clockid_t clock)
{
    timespec ts{};
    clock_gettime(clock, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

double childrenCpuMs()
{
    rusage ru{};
    getrusage(RUSAGE_CHILDREN, &ru);
    return (double(ru.ru_utime.tv_sec) + double(ru.ru_stime.tv_sec)) * 1e3
        + (double(ru.ru_utime.tv_usec) + double(ru.ru_stime.tv_usec)) / 1e3;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    const QString docs = dir.filePath(QStringLiteral("Documents"));
    const QString layers = QDir(docs).filePath(QStringLiteral("customLayers"));
    QDir().mkpath(layers);
    const QImage bg = backgroundPicture(1024);
    bg.save(QDir(layers).filePath(QStringLiteral("bench-background.png")));
    const bool artworkForeground = Artwork::has(QStringLiteral("PinkRanunculus"));
    const QImage fg = artworkForeground ? Artwork::image(QStringLiteral("PinkRanunculus"), QSize(1024, 1024))
                                        : foregroundPicture(1024);

    UserDefaults store(dir.filePath(QStringLiteral("defaults.json")));
    preferences prefs(&store);
    jsonLists lists(docs, dir.filePath(QStringLiteral("none")));
    for (const char *icon : icons)
        lists.addApp(CustomApp{QUuid::createUuid(), QString::fromLatin1(icon), true, QString::fromLatin1(icon).section(u'.', 0, 0), std::nullopt});
    FolderPhotoLibrary photos(dir.filePath(QStringLiteral("Photos")), QString(), PhotoLibrary::Authorized);
    ExportController::Services s;
    s.lists = &lists;
    s.prefs = &prefs;
    s.photos = &photos;
    s.renderContext = [&] {
        RenderContext c;
        c.customSymbolsDir = QDir(docs).filePath(QStringLiteral("customSymbols"));
        c.customLayersDir = layers;
        c.scale = 3.0;
        return c;
    };
    ExportController exporter(std::move(s));
    exporter.setRecordTheme(false);

    const auto exportOnce = [&](const QString &iconColor) {
        QEventLoop loop;
        QObject::connect(&exporter, &ExportController::finished, &loop, &QEventLoop::quit);
        QObject::connect(&exporter, &ExportController::failed, &loop, &QEventLoop::quit);
        QElapsedTimer t;
        t.start();
        const double cpu0 = cpuMs(CLOCK_PROCESS_CPUTIME_ID);
        exporter.start(benchTheme(iconColor));
        if (exporter.busy())
            loop.exec();
        const double ms = double(t.nsecsElapsed()) / 1e6;
        const double cpu = cpuMs(CLOCK_PROCESS_CPUTIME_ID) - cpu0;
        if (exporter.state() != ExportController::Finished)
            std::fprintf(stderr, "export failed: %s\n", qPrintable(exporter.errorMessage()));
        return std::pair{ms, cpu};
    };

    std::printf("20-app export at scale 3 (1500 x 1500 each), %d worker threads\n", QThreadPool().maxThreadCount());
    std::printf("foreground layer: %s\n", artworkForeground ? "drawn (PinkRanunculus)" : "not drawn: no PinkRanunculus artwork yet");
    const auto cold = exportOnce(QStringLiteral("FFFFFF"));
    // Fresh colours each run: no picture comes from the render cache.
    std::vector<double> warm, warmCpu;
    const char *colors[] = {"FFEEDD", "EEFFDD", "DDEEFF", "FFDDEE", "EEDDFF"};
    for (const char *c : colors) {
        const auto [ms, cpu] = exportOnce(QString::fromLatin1(c));
        warm.push_back(ms);
        warmCpu.push_back(cpu);
    }
    const double ours = median(warm);
    const double oursCpu = median(warmCpu);
    std::printf("  first export (glyphs and pictures loaded): %8.1f ms wall\n", cold.first);
    std::printf("  median of %zu exports:  %8.1f ms wall (%6.1f per icon); %8.1f ms CPU (%6.1f per icon)\n",
                warm.size(), ours, ours / 20, oursCpu, oursCpu / 20);

    // The encoders and settings considered, on one composed picture, one thread.
    const QImage picture = IconPainter::appImageToSave(benchTheme(QStringLiteral("FFFFFF")), QStringLiteral("phone.fill"),
                                                       true, RenderContext{{}, layers, 100.0, 3.0, false, true});
    struct Enc {
        const char *label;
        std::function<QByteArray()> run;
    };
    using F = PngEncoder::Filter;
    const std::vector<Enc> encoders{
        {"libdeflate 1, Up (chosen)", [&] { return PngEncoder::encode(picture, {1, F::Up}); }},
        {"libdeflate 1, none", [&] { return PngEncoder::encode(picture, {1, F::None}); }},
        {"libdeflate 1, Sub", [&] { return PngEncoder::encode(picture, {1, F::Sub}); }},
        {"libdeflate 1, Paeth", [&] { return PngEncoder::encode(picture, {1, F::Paeth}); }},
        {"libdeflate 3, Up", [&] { return PngEncoder::encode(picture, {3, F::Up}); }},
        {"libdeflate 6, Up", [&] { return PngEncoder::encode(picture, {6, F::Up}); }},
        {"libdeflate 0 (stored)", [&] { return PngEncoder::encode(picture, {0, F::None}); }},
        {"Qt/libpng default", [&] { return qtPng(picture, -1); }},
        {"Qt/libpng quality 90 (zlib 0)", [&] { return qtPng(picture, 90); }},
        {"Qt/libpng quality 80 (zlib 1)", [&] { return qtPng(picture, 80); }},
    };
    {
        const IconPainter::Request req{IconPainter::Kind::Export, benchTheme(QStringLiteral("FFFFFF")),
                                       QStringLiteral("phone.fill"), true, 500, 300, 0, 0};
        const RenderContext ctx{{}, layers, 100.0, 3.0, false, true};
        std::vector<double> t;
        for (int i = 0; i < 7; ++i) {
            const double start = cpuMs(CLOCK_THREAD_CPUTIME_ID);
            (void)IconPainter::compose(req, ctx);
            t.push_back(cpuMs(CLOCK_THREAD_CPUTIME_ID) - start);
        }
        std::printf("\ndrawing one picture (all layers), median of 7, thread CPU time: %.1f ms\n", median(t));
    }
    std::printf("\nPNG encoding of one 1500 x 1500 picture, median of 7, thread CPU time\n");
    std::printf("  %-32s %9s %10s\n", "encoder", "ms", "bytes");
    for (const Enc &e : encoders) {
        std::vector<double> t;
        QByteArray out;
        for (int i = 0; i < 7; ++i) {
            const double start = cpuMs(CLOCK_THREAD_CPUTIME_ID);
            out = e.run();
            t.push_back(cpuMs(CLOCK_THREAD_CPUTIME_ID) - start);
        }
        std::printf("  %-32s %9.1f %10lld\n", e.label, median(t), qint64(out.size()));
    }

    // The same layers with ImageMagick.
    const QString convert = QStandardPaths::findExecutable(QStringLiteral("convert"));
    const QString svg = QStringLiteral(LUMORA_NODE_MODULES "/@phosphor-icons/core/assets/fill/phone-fill.svg");
    if (convert.isEmpty() || !QFile::exists(svg)) {
        std::printf("\nImageMagick comparison skipped (convert or %s missing)\n", qPrintable(svg));
        return 0;
    }
    bg.save(dir.filePath(QStringLiteral("bg.png")));
    fg.save(dir.filePath(QStringLiteral("fg.png")));
    const QString out = dir.filePath(QStringLiteral("im"));
    QDir().mkpath(out);
    const QString layersCmd = QStringLiteral(
        "convert bg.png -resize 1500x1500^ -gravity center -extent 1500x1500 "
        "\\( -background none -density 360 '%1' -resize 900x900 -fill white -colorize 100 -write mpr:g +delete \\) "
        "\\( mpr:g -fill black -colorize 100 -channel A -blur 0x15 +channel \\) -gravity center -geometry +0+15 -composite -geometry +0+0 "
        "mpr:g -gravity center -composite "
        "\\( fg.png -resize 1500x1500^ -gravity center -extent 1500x1500 \\) -composite "
        "im/$1.png").arg(svg);
    const QString script = QStringLiteral("cd '%1' && seq -w 1 20 | xargs -P 2 -I{} sh -c \"%2\" _ {}")
                               .arg(dir.path(), QString(layersCmd).replace(u'"', u"\\\""_qs));
    std::vector<double> imRuns, imCpu;
    for (int i = 0; i < 3; ++i) {
        QElapsedTimer t;
        t.start();
        const double cpu0 = childrenCpuMs();
        QProcess sh;
        sh.start(QStringLiteral("bash"), {QStringLiteral("-c"), script});
        sh.waitForFinished(600000);
        imRuns.push_back(double(t.nsecsElapsed()) / 1e6);
        imCpu.push_back(childrenCpuMs() - cpu0);
        if (sh.exitCode() != 0) {
            std::printf("ImageMagick pipeline failed: %s\n", sh.readAllStandardError().constData());
            return 1;
        }
    }
    const double im = median(imRuns);
    const double imC = median(imCpu);
    std::printf("\nImageMagick, same layers, 20 pictures, 2 at a time, median of 3\n");
    std::printf("  %8.1f ms wall (%6.1f per icon); %8.1f ms CPU (%6.1f per icon)\n", im, im / 20, imC, imC / 20);
    std::printf("\nratio ImageMagick / ours: %.1fx wall, %.1fx CPU\n", im / ours, imC / oursCpu);
    return 0;
}
