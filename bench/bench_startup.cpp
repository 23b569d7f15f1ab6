// Starts the real lumora binary the way a user does and times it from the process start:
//  - start-up: a data folder with 20 installed themes; the first frame on screen and the
//    first frame with every visible My Themes tile drawn, stage by stage, beside an empty
//    Qt Quick window started the same way (the anchor);
//    The app draws with the software scene graph where there is no GPU; OpenGL is then
//    measured beside it;
//  - bands: the first-run screen's CPU share over 10 s, with the software scene graph and
//    with OpenGL, beside My Themes left alone.
// Medians of several runs. Uses the app's LUMORA_STARTUP_TRACE hook. Not part of the test run.
//
//   bench_startup [--runs N] [--bin PATH] [--prepare DIR] [startup] [bands]
//
// --prepare DIR only writes the 20-theme data folder into DIR, for profiling a start by hand.
#include "datalocation.h"
#include "graphicsdevice.h"
#include "jsonlists.h"
#include "listofthemes.h"
#include "preferences.h"
#include "userdefaults.h"
#include <QGuiApplication>
#include <QMap>
#include <QProcess>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace {

const char *const bareWindowFlag = "--bare-window";

double monotonicMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

double median(std::vector<double> v)
{
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

QString loadAverage()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()).section(u' ', 0, 2) : QStringLiteral("?");
}

// The anchor: an empty Qt Quick window, reporting its first frame like the app.
int runBareWindow(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    // The same scene graph as the app would choose on this machine.
    if (GraphicsDevice::prefersSoftwareSceneGraph(QProcessEnvironment::systemEnvironment()))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QQuickWindow window;
    window.resize(393, 852);
    window.setColor(Qt::white);
    QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [] {
        std::fprintf(stderr, "lumora-trace first-frame %.3f\n", monotonicMs());
        std::fflush(stderr);
    }, Qt::DirectConnection);
    window.show();
    return app.exec();
}

// A data folder as a user has it after installing `themes` themes, the promotion answered
// so that its sheet does not cover the grid.
void prepareDataDir(const QString &dir, int themes)
{
    const DataLocation location(dir);
    QDir().mkpath(location.documentsDir());
    UserDefaults defaults(location.userDefaultsFile());
    preferences prefs(&defaults);
    prefs.setHasShownVireoPromotion(true);
    if (themes == 0)
        return;
    jsonLists lists(location.documentsDir());
    ListOfThemes catalog;
    const QList<Theme> all = catalog.allThemes();
    for (int i = 0; i < themes && i < all.size(); ++i)
        lists.recordInstalledTheme(all.at(i * 7 % all.size()));
}

struct Run {
    QMap<QString, double> marks; // ms after the process start
    qint64 pid = 0;
};

// Starts `program` and collects its trace marks until `last` shows or `timeoutMs` passes;
// `whileRunning` (if any) then runs with the process still up.
Run launch(const QString &program, const QStringList &args, const QProcessEnvironment &env, const QString &last,
           int timeoutMs, const std::function<void(qint64)> &whileRunning = {})
{
    Run run;
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setStandardOutputFile(QProcess::nullDevice());
    const double start = monotonicMs();
    process.start(program, args);
    if (!process.waitForStarted(5000))
        return run;
    run.pid = process.processId();
    QByteArray pending;
    while (!run.marks.contains(last) && monotonicMs() - start < timeoutMs && process.state() == QProcess::Running) {
        process.waitForReadyRead(50);
        pending += process.readAllStandardError();
        qsizetype nl;
        while ((nl = pending.indexOf('\n')) >= 0) {
            const QList<QByteArray> parts = pending.left(nl).split(' ');
            pending.remove(0, nl + 1);
            if (parts.size() == 3 && parts[0] == "lumora-trace")
                run.marks.insert(QString::fromLatin1(parts[1]), parts[2].toDouble() - start);
        }
    }
    // A build without the trace hook still gets measured, once the timeout has passed.
    if (whileRunning && process.state() == QProcess::Running)
        whileRunning(run.pid);
    process.terminate();
    if (!process.waitForFinished(3000)) {
        process.kill();
        process.waitForFinished(3000);
    }
    return run;
}

// CPU time (user + system, all threads) of a process, in seconds.
double cpuSeconds(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray stat = f.readAll();
    // Fields after the command name, which ends at the last ')'.
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    return (fields.value(11).toDouble() + fields.value(12).toDouble()) / double(sysconf(_SC_CLK_TCK));
}

QProcessEnvironment baseEnvironment()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LUMORA_STARTUP_TRACE"), QStringLiteral("1"));
    if (!env.contains(QStringLiteral("DISPLAY")) && !env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return env;
}

// OpenGL whatever the machine has (Mesa's llvmpipe where there is no GPU).
QProcessEnvironment openGlEnvironment()
{
    QProcessEnvironment env = baseEnvironment();
    env.insert(QStringLiteral("QSG_RHI_BACKEND"), QStringLiteral("opengl"));
    return env;
}

QString sceneGraphChoice()
{
    return GraphicsDevice::prefersSoftwareSceneGraph(QProcessEnvironment::systemEnvironment())
               ? QStringLiteral("software (no GPU here)")
               : QStringLiteral("as configured");
}

void benchStartup(const QString &bin, const QString &self, int runs, const QProcessEnvironment &env, const char *what)
{
    const QStringList stages{QStringLiteral("main"), QStringLiteral("application"), QStringLiteral("preferences"),
                             QStringLiteral("store"), QStringLiteral("window-built"), QStringLiteral("first-frame"),
                             QStringLiteral("tiles-drawn")};
    QMap<QString, std::vector<double>> samples;
    std::vector<double> bare;
    QTemporaryDir dir;
    prepareDataDir(dir.path(), 20);
    // The first start writes the artwork cache and default files; a user's later starts
    // find them.
    launch(bin, {QStringLiteral("--data-dir"), dir.path()}, env, QStringLiteral("tiles-drawn"), 20000);
    for (int i = 0; i < runs; ++i) {
        const Run r = launch(bin, {QStringLiteral("--data-dir"), dir.path()}, env, QStringLiteral("tiles-drawn"), 20000);
        for (const QString &s : stages) {
            if (r.marks.contains(s))
                samples[s].push_back(r.marks.value(s));
        }
        const Run b = launch(self, {QString::fromLatin1(bareWindowFlag)}, env, QStringLiteral("first-frame"), 20000);
        if (b.marks.contains(QStringLiteral("first-frame")))
            bare.push_back(b.marks.value(QStringLiteral("first-frame")));
    }
    std::printf("Start-up, My Themes with 20 themes, scene graph %s, medians of %d runs (load %s)\n", what, runs,
                qPrintable(loadAverage()));
    double previous = 0;
    for (const QString &s : stages) {
        const double m = median(samples.value(s));
        std::printf("  %-14s %8.1f ms after the process start   (+%.1f)  [%zu runs]\n", qPrintable(s), m, m - previous,
                    samples.value(s).size());
        previous = m;
    }
    const double first = median(samples.value(QStringLiteral("first-frame")));
    const double tiles = median(samples.value(QStringLiteral("tiles-drawn")));
    const double anchor = median(bare);
    std::printf("  anchor: empty Qt Quick window, first frame %.1f ms\n", anchor);
    std::printf("  first frame  %.1f ms  goal 300 ms  ratio to goal %.2f  ratio to anchor %.2f\n", first, first / 300, first / anchor);
    std::printf("  tiles drawn  %.1f ms  goal 500 ms  ratio to goal %.2f  ratio to anchor %.2f\n", tiles, tiles / 500, tiles / anchor);
}

double bandsShare(const QString &bin, const QProcessEnvironment &env, int themes, double seconds)
{
    QTemporaryDir dir;
    prepareDataDir(dir.path(), themes);
    double share = -1;
    launch(bin, {QStringLiteral("--data-dir"), dir.path()}, env, QStringLiteral("first-frame"), 5000, [&](qint64 pid) {
        // Let the tiles and the artwork settle first.
        QThread::msleep(3000);
        const double before = cpuSeconds(pid);
        QThread::usleep(static_cast<unsigned long>(seconds * 1e6));
        share = 100 * (cpuSeconds(pid) - before) / seconds;
    });
    return share;
}

void benchBands(const QString &bin, int runs)
{
    const double seconds = 10;
    QProcessEnvironment software = baseEnvironment();
    software.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    const struct {
        const char *what;
        QProcessEnvironment env;
        int themes;
    } cases[] = {{"first-run screen, software scene graph", software, 0},
                 {"first-run screen, OpenGL", openGlEnvironment(), 0},
                 {"My Themes (anchor), software", software, 20}};
    std::printf("Animated bands: CPU share of one core over %g s, medians of %d runs (load %s)\n", seconds, runs,
                qPrintable(loadAverage()));
    for (const auto &c : cases) {
        std::vector<double> shares;
        for (int i = 0; i < runs; ++i)
            shares.push_back(bandsShare(bin, c.env, c.themes, seconds));
        std::printf("  %-40s %5.1f %%  (goal 10 %%, runs:", c.what, median(shares));
        for (double s : shares)
            std::printf(" %.1f", s);
        std::printf(")\n");
    }
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc > 1 && qstrcmp(argv[1], bareWindowFlag) == 0)
        return runBareWindow(argc, argv);
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    int runs = 5;
    QString bin = QStringLiteral(LUMORA_BIN);
    for (qsizetype i = 0; i + 1 < args.size();) {
        if (args[i] == QStringLiteral("--runs")) {
            runs = std::max(1, args[i + 1].toInt());
            args.remove(i, 2);
        } else if (args[i] == QStringLiteral("--prepare")) {
            prepareDataDir(args[i + 1], 20);
            return 0;
        } else if (args[i] == QStringLiteral("--bin")) {
            bin = args[i + 1];
            args.remove(i, 2);
        } else {
            ++i;
        }
    }
    if (args.isEmpty())
        args = {QStringLiteral("startup"), QStringLiteral("bands")};
    std::printf("lumora: %s  platform: %s\n", qPrintable(bin),
                qEnvironmentVariableIsSet("DISPLAY") ? "xcb" : qPrintable(qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("offscreen"))));
    if (args.contains(QStringLiteral("startup"))) {
        const QString choice = sceneGraphChoice();
        benchStartup(bin, app.applicationFilePath(), runs, baseEnvironment(), qPrintable(QStringLiteral("of the app's choice: ") + choice));
        // Beside it, OpenGL, which a machine without a GPU draws on the CPU.
        if (choice.startsWith(QStringLiteral("software")))
            benchStartup(bin, app.applicationFilePath(), runs, openGlEnvironment(), "OpenGL (forced)");
    }
    if (args.contains(QStringLiteral("bands")))
        benchBands(bin, std::max(1, runs / 2 + 1));
    return 0;
}
