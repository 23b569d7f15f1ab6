// Timing of a whole export (not part of the test run), 20 apps of a picture theme at
// scale 3, side by side with its yardstick in one run, medians throughout:
//  - the `lumora export` command as a user runs it: a new process, a fresh data folder;
//  - one icon through an ImageMagick pipeline that draws the same layers (background
//    picture scaled to fill, the same SVG glyph tinted, a blurred shadow, a foreground, PNG);
//  - the first export in a fresh process (nothing drawn yet; one per process, so a new
//    process of this bench each round) and warm exports through the export controller
//    (render + PNG on the worker pool, saved in list order into a folder);
//  - where one picture's time goes, and the PNG encoders considered.
// The machine is shared: the load average is printed, and the goals are ratios.
// Usage: bench_export [--lumora PATH] [--runs N]
#include "artwork.h"
#include "exportbatch.h"
#include "imagememory.h"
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
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QThread>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <optional>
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
    return v.empty() ? 0.0 : v[v.size() / 2];
}

QString loadAverage()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("?");
    return QString::fromLatin1(f.readAll()).section(u' ', 0, 2);
}

struct Timed {
    double wall = 0, cpu = 0;
    long faults = 0; // fresh pages touched: the kernel's share of the CPU time
};

long minorFaults()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_minflt;
}

// A command line run to its end: wall time and the CPU time of it and its children.
const char *const firstOnlyFlag = "--first-export-only";

// The first export of a fresh bench process, as that process timed it; nullopt on failure.
std::optional<Timed> runFirstExport()
{
    QProcess p;
    p.setProcessChannelMode(QProcess::SeparateChannels);
    p.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(firstOnlyFlag)});
    p.waitForFinished(600000);
    for (const QByteArray &line : p.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> f = line.split(' ');
        if (f.size() == 4 && f[0] == "first")
            return Timed{f[1].toDouble(), f[2].toDouble(), f[3].toLong()};
    }
    std::printf("  first export in a fresh process failed\n");
    return std::nullopt;
}

// `output`, when given, gets what the program printed.
Timed runProcess(const QString &program, const QStringList &args, const QString &dir, bool *ok,
                 const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment(), QByteArray *output = nullptr)
{
    QElapsedTimer t;
    t.start();
    const double cpu0 = childrenCpuMs();
    QProcess p;
    p.setWorkingDirectory(dir);
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    p.waitForFinished(600000);
    const Timed r{double(t.nsecsElapsed()) / 1e6, childrenCpuMs() - cpu0};
    *ok = p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    const QByteArray printed = p.readAll();
    if (!*ok)
        std::printf("  %s failed: %s\n", qPrintable(program), printed.right(600).constData());
    if (output)
        *output = printed;
    return r;
}

// The "lumora-memory PEAK ANON" line of a traced command, in MB; nullopt without one.
std::optional<std::pair<double, double>> memoryOf(const QByteArray &output)
{
    for (const QByteArray &line : output.split('\n')) {
        const QList<QByteArray> f = line.trimmed().split(' ');
        if (f.size() == 3 && f[0] == "lumora-memory")
            return std::pair{f[1].toDouble() / 1024, f[2].toDouble() / 1024};
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char *argv[])
{
    ImageMemory::setUp(); // as the app does
    QGuiApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("lumora.*.debug=false\nlumora.*.info=false"));
    const QStringList args = app.arguments();
    const auto option = [&](const QString &name, const QString &fallback) {
        const qsizetype i = args.indexOf(name);
        return i >= 0 && i + 1 < args.size() ? args.at(i + 1) : fallback;
    };
    const QString lumora = option(QStringLiteral("--lumora"), QCoreApplication::applicationDirPath() + QStringLiteral("/lumora"));
    const int runs = std::max(1, option(QStringLiteral("--runs"), QStringLiteral("5")).toInt());
    const QString loadBefore = loadAverage();

    QTemporaryDir dir;
    // BENCH_KEEP=1 leaves the data folders behind, to profile the cold command by hand.
    dir.setAutoRemove(!qEnvironmentVariableIsSet("BENCH_KEEP"));
    const QString docs = dir.filePath(QStringLiteral("Documents"));
    const QString layers = QDir(docs).filePath(QStringLiteral("customLayers"));
    QDir().mkpath(layers);
    const QImage bg = backgroundPicture(1024);
    bg.save(QDir(layers).filePath(QStringLiteral("bench-background.png")));
    const bool artworkForeground = Artwork::has(QStringLiteral("PinkRanunculus"));

    UserDefaults store(dir.filePath(QStringLiteral("defaults.json")));
    preferences prefs(&store);
    jsonLists lists(docs, dir.filePath(QStringLiteral("none")));
    for (const char *icon : icons)
        lists.addApp(CustomApp{QUuid::createUuid(), QString::fromLatin1(icon), true, QString::fromLatin1(icon).section(u'.', 0, 0), std::nullopt, std::nullopt});
    FolderPhotoLibrary photos(dir.filePath(QStringLiteral("Photos")), QString(), PhotoLibrary::Authorized);
    const RenderContext context{QDir(docs).filePath(QStringLiteral("customSymbols")), layers, 100.0, 3.0, false, true};
    ExportController::Services s;
    s.lists = &lists;
    s.prefs = &prefs;
    s.photos = &photos;
    s.renderContext = [&] { return context; };
    ExportController exporter(std::move(s));
    exporter.setRecordTheme(false);

    const auto exportOnce = [&](const QString &iconColor) {
        QEventLoop loop;
        QObject::connect(&exporter, &ExportController::finished, &loop, &QEventLoop::quit);
        QObject::connect(&exporter, &ExportController::failed, &loop, &QEventLoop::quit);
        QElapsedTimer t;
        t.start();
        const double cpu0 = cpuMs(CLOCK_PROCESS_CPUTIME_ID);
        const long faults0 = minorFaults();
        exporter.start(benchTheme(iconColor));
        if (exporter.busy())
            loop.exec();
        const Timed r{double(t.nsecsElapsed()) / 1e6, cpuMs(CLOCK_PROCESS_CPUTIME_ID) - cpu0, minorFaults() - faults0};
        if (exporter.state() != ExportController::Finished)
            std::fprintf(stderr, "export failed: %s\n", qPrintable(exporter.errorMessage()));
        return r;
    };

    std::printf("20-app export of a picture theme at scale 3 (1500 x 1500 each), %d cores\n", QThread::idealThreadCount());
    std::printf("layers: picture background, white glyph with shadows, foreground %s, frame\n",
                artworkForeground ? "PinkRanunculus" : "(none: no PinkRanunculus artwork)");

    // In this process: the first export draws everything from nothing.
    const Timed firstHere = exportOnce(QStringLiteral("FFFFFF"));
    // One sample per process: the parent starts this mode once per round and takes the median.
    if (args.contains(QString::fromLatin1(firstOnlyFlag))) {
        std::printf("first %.3f %.3f %ld\n", firstHere.wall, firstHere.cpu, firstHere.faults);
        return 0;
    }
    // Fresh colours each run: no picture comes from a cache.
    std::vector<double> warm, warmCpu, warmFaults;
    for (int i = 0; i < runs; ++i) {
        const Timed r = exportOnce(QColor::fromHsv((i * 47) % 360, 40, 255).name().mid(1).toUpper());
        warm.push_back(r.wall);
        warmCpu.push_back(r.cpu);
        warmFaults.push_back(double(r.faults));
    }

    // Where one picture's time goes, on this thread.
    const Theme theme = benchTheme(QStringLiteral("FFFFFF"));
    const auto threadMs = [](const std::function<void()> &f, int n = 7) {
        std::vector<double> t;
        for (int i = 0; i < n; ++i) {
            const double start = cpuMs(CLOCK_THREAD_CPUTIME_ID);
            f();
            t.push_back(cpuMs(CLOCK_THREAD_CPUTIME_ID) - start);
        }
        return median(t);
    };
    const IconPainter::Request req{IconPainter::Kind::Export, theme, QStringLiteral("phone.fill"), true, 500, 300, 0, 0};
    const double wholeMs = threadMs([&] { (void)IconPainter::compose(req, context); });
    const QImage picture = IconPainter::compose(req, context);
    ExportBatch batch(theme, context);
    batch.prepare();
    const double glyphMs = threadMs([&] { (void)batch.glyph(QStringLiteral("phone.fill"), true); });
    const double batchPictureMs = threadMs([&] { (void)batch.picture(QStringLiteral("phone.fill"), true); });
    const double batchPngMs = threadMs([&] { (void)batch.png(QStringLiteral("phone.fill"), true); });
    const double sharedMs = threadMs([&] { ExportBatch b(theme, context); b.prepare(); }, 3);

    // The same layers with ImageMagick, one icon, alternating with the cold command so both
    // meet the same load.
    const QString convert = QStandardPaths::findExecutable(QStringLiteral("convert"));
    const QString svg = QStringLiteral(LUMORA_NODE_MODULES "/@phosphor-icons/core/assets/fill/phone-fill.svg");
    const bool haveIm = !convert.isEmpty() && QFile::exists(svg);
    bg.save(dir.filePath(QStringLiteral("bg.png")));
    (artworkForeground ? Artwork::image(QStringLiteral("PinkRanunculus"), QSize(1024, 1024)) : foregroundPicture(1024))
        .save(dir.filePath(QStringLiteral("fg.png")));
    const QStringList imArgs = {
        QStringLiteral("-c"),
        QStringLiteral("convert bg.png -resize 1500x1500^ -gravity center -extent 1500x1500 "
                       "\\( -background none -density 360 '%1' -resize 900x900 -fill white -colorize 100 -write mpr:g +delete \\) "
                       "\\( mpr:g -fill black -colorize 100 -channel A -blur 0x15 +channel \\) -gravity center -geometry +0+15 -composite -geometry +0+0 "
                       "mpr:g -gravity center -composite "
                       "\\( fg.png -resize 1500x1500^ -gravity center -extent 1500x1500 \\) -composite im.png")
            .arg(svg)};

    // The command as a user runs it: the saved list of 20 apps, the theme from a file, a new
    // data folder each time (nothing cached on disk), pictures into a folder.
    QFile themeFile(dir.filePath(QStringLiteral("theme.json")));
    themeFile.open(QIODevice::WriteOnly);
    themeFile.write(QJsonDocument(theme.toJson()).toJson());
    themeFile.close();
    const bool haveLumora = QFileInfo(lumora).isExecutable();
    std::vector<double> coldWall, coldCpu, coldPeak, coldAnon, imWall, imCpu, firstWall, firstCpu, firstFaults;
    // Each round's own ratios: the host's speed drifts over a run, and a round's three
    // processes meet the same load.
    std::vector<double> coldRatio, firstRatio;
    // Traced, the command also reports the memory it touched.
    QProcessEnvironment traced = QProcessEnvironment::systemEnvironment();
    traced.insert(QStringLiteral("LUMORA_STARTUP_TRACE"), QStringLiteral("1"));
    const int pairs = std::max(3, runs - 2);
    for (int i = 0; i < pairs; ++i) {
        bool ok = true;
        std::optional<double> roundCold, roundFirst;
        if (haveLumora) {
            const QString data = dir.filePath(QStringLiteral("cold%1").arg(i));
            QDir(data).mkpath(QStringLiteral("Documents/customLayers"));
            QFile::copy(QDir(docs).filePath(QStringLiteral("applist.json")), data + QStringLiteral("/Documents/applist.json"));
            QFile::copy(QDir(layers).filePath(QStringLiteral("bench-background.png")),
                        data + QStringLiteral("/Documents/customLayers/bench-background.png"));
            QByteArray printed;
            const Timed r = runProcess(lumora, {QStringLiteral("export"), QStringLiteral("--theme-json"), themeFile.fileName(),
                                                QStringLiteral("--data-dir"), data, QStringLiteral("--out"), data + QStringLiteral("/out"),
                                                QStringLiteral("--scale"), QStringLiteral("3"), QStringLiteral("--no-record")},
                                       dir.path(), &ok, traced, &printed);
            const int saved = int(QDir(data + QStringLiteral("/out")).entryList(QDir::Files).size());
            if (ok && saved == 20) {
                coldWall.push_back(r.wall);
                coldCpu.push_back(r.cpu);
                roundCold = r.wall;
                if (const auto memory = memoryOf(printed)) {
                    coldPeak.push_back(memory->first);
                    coldAnon.push_back(memory->second);
                }
            } else {
                std::printf("  cold export saved %d pictures\n", saved);
            }
        }
        if (const std::optional<Timed> f = runFirstExport()) {
            firstWall.push_back(f->wall);
            firstCpu.push_back(f->cpu);
            roundFirst = f->wall;
            firstFaults.push_back(double(f->faults));
        }
        if (haveIm) {
            const Timed r = runProcess(QStringLiteral("bash"), imArgs, dir.path(), &ok);
            if (ok) {
                imWall.push_back(r.wall);
                imCpu.push_back(r.cpu);
                if (roundCold)
                    coldRatio.push_back(*roundCold / r.wall);
                if (roundFirst)
                    firstRatio.push_back(*roundFirst / r.wall);
            }
        }
    }
    const QString loadAfter = loadAverage();

    const double im = median(imWall);
    std::printf("\nload average (1, 5, 15 min): %s before, %s after\n", qPrintable(loadBefore), qPrintable(loadAfter));
    std::printf("\n%-44s %10s %10s %12s\n", "", "wall ms", "CPU ms", "/ IM icon");
    const auto row = [&](const char *label, double wall, double cpu) {
        if (im > 0)
            std::printf("%-44s %10.1f %10.1f %12.3f\n", label, wall, cpu, wall / im);
        else
            std::printf("%-44s %10.1f %10.1f %12s\n", label, wall, cpu, "-");
    };
    if (haveIm)
        row("ImageMagick, ONE icon (median)", im, median(imCpu));
    if (!coldWall.empty())
        row("lumora export, 20 icons, cold process", median(coldWall), median(coldCpu));
    else
        std::printf("lumora export: not run (%s is not there)\n", qPrintable(lumora));
    const Timed first{median(firstWall), median(firstCpu), long(median(firstFaults))};
    row("first export in-process, 20 icons (median)", first.wall, first.cpu);
    row("warm export, 20 icons (median)", median(warm), median(warmCpu));
    std::printf("%-44s %10.1f %10.1f\n", "  warm, per icon", median(warm) / 20, median(warmCpu) / 20);
    std::printf("page faults: first export %ld, warm export %.0f (median)\n", first.faults, median(warmFaults));
    if (!coldPeak.empty())
        std::printf("cold process memory: peak resident %.1f MB, anonymous at its end %.1f MB (median)\n",
                    median(coldPeak), median(coldAnon));
    std::printf("\ngoals: cold process and first export <= 0.25 x one ImageMagick icon (aim 0.15); "
                "warm < 40 ms CPU per icon\n");
    if (im > 0 && !coldWall.empty())
        std::printf("  cold process %.3f (%s), first export %.3f (%s), warm %.1f ms CPU per icon (%s)\n",
                    median(coldWall) / im, median(coldWall) / im <= 0.25 ? "met" : "NOT met", first.wall / im,
                    first.wall / im <= 0.25 ? "met" : "NOT met", median(warmCpu) / 20,
                    median(warmCpu) / 20 < 40 ? "met" : "NOT met");

    const auto spread = [](const char *label, std::vector<double> v) {
        if (v.empty())
            return;
        std::sort(v.begin(), v.end());
        std::printf("  %s / IM icon, round by round: median %.3f, %.3f to %.3f over %zu rounds\n", label, median(v),
                    v.front(), v.back(), v.size());
    };
    spread("cold process", coldRatio);
    spread("first export", firstRatio);

    std::printf("\none picture, thread CPU ms (median of 7)\n");
    std::printf("  %-42s %8.1f\n", "whole picture, all layers (the painter)", wholeMs);
    std::printf("  %-42s %8.1f\n", "shared layers of an export, once (median of 3)", sharedMs);
    std::printf("  %-42s %8.1f\n", "  glyph with both shadows", glyphMs);
    std::printf("  %-42s %8.1f\n", "  picture from the shared layers", batchPictureMs);
    std::printf("  %-42s %8.1f\n", "  picture + PNG from the shared rows", batchPngMs);

    struct Enc {
        const char *label;
        std::function<QByteArray()> run;
    };
    using F = PngEncoder::Filter;
    const std::vector<Enc> encoders{
        {"ours, level 1, Up (chosen)", [&] { return PngEncoder::encode(picture, {1, F::Up}); }},
        {"ours, level 0, Up", [&] { return PngEncoder::encode(picture, {0, F::Up}); }},
        {"ours, level 2, Up", [&] { return PngEncoder::encode(picture, {2, F::Up}); }},
        {"ours, level 3, Up", [&] { return PngEncoder::encode(picture, {3, F::Up}); }},
        {"ours, level 1, Paeth", [&] { return PngEncoder::encode(picture, {1, F::Paeth}); }},
        {"ours, level 1, Sub", [&] { return PngEncoder::encode(picture, {1, F::Sub}); }},
        {"ours, level 1, None", [&] { return PngEncoder::encode(picture, {1, F::None}); }},
        {"Qt/libpng quality 80 (zlib 1)", [&] { return qtPng(picture, 80); }},
    };
    std::printf("\nPNG encoding of the whole picture, thread CPU ms (median of 7)\n");
    std::printf("  %-32s %9s %10s\n", "encoder", "ms", "bytes");
    for (const Enc &e : encoders) {
        QByteArray out;
        const double ms = threadMs([&] { out = e.run(); });
        std::printf("  %-32s %9.1f %10lld\n", e.label, ms, qint64(out.size()));
    }
    return 0;
}
