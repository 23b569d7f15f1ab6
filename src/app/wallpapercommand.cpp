// `lumora wallpaper FILE`: the whole wallpaper import without a window: the checked read,
// the upright square crop, customWallpaper.jpg, the preference and the themes, by the
// same code as the app's screens.
#include "appcontext.h"
#include "commandregistry.h"
#include "wallpaperimport.h"
#include <QCommandLineParser>
#include <QEventLoop>
#include <QImageReader>
#include <QTimer>
#include <cstdio>

namespace {

int run(const QCommandLineParser &args, AppContext &context)
{
    const QStringList files = args.positionalArguments();
    if (files.isEmpty())
        return cli::fail(QStringLiteral("wallpaper: a picture FILE is required"));
    context.createStore();

    WallpaperImport import({context.lists.get(), context.prefs.get(), context.usageSignals.get(),
                            context.location.documentsDir()});
    QString refusal, writeError;
    int themeCount = -1;
    QObject::connect(&import, &WallpaperImport::refused, [&](const QString &message) { refusal = message; });
    QObject::connect(&import, &WallpaperImport::writeFailed, [&](const QString &error) { writeError = error; });
    QObject::connect(&import, &WallpaperImport::themesGenerated, [&](int count) { themeCount = count; });
    // For tests: LUMORA_WALLPAPER_HOLD=<step> stops the change at that step (locked, staged,
    // themes, switched), says "held <step>" on stdout and goes on at a line on stdin, so
    // that a test can kill the process there or run a second import against it.
    if (const QByteArray hold = qgetenv("LUMORA_WALLPAPER_HOLD"); !hold.isEmpty()) {
        import.setGate([hold](WallpaperImport::Step step) {
            static const char *const names[] = {"locked", "staged", "themes", "switched"};
            const char *name = names[int(step)];
            if (hold != name)
                return;
            std::printf("held %s\n", name);
            std::fflush(stdout);
            char line[16];
            (void)std::fgets(line, sizeof line, stdin);
        });
    }
    // Sleeps until the import's last stage ends; a picture that gives no JPEG data ends
    // nothing, and the deadline stops the wait.
    QEventLoop loop;
    QObject::connect(&import, &WallpaperImport::busyChanged, &loop, [&] {
        if (!import.busy())
            loop.quit();
    });
    QTimer::singleShot(60'000, &loop, &QEventLoop::quit);
    import.start(files.constFirst());
    if (import.busy())
        loop.exec();

    if (!refusal.isEmpty())
        return cli::fail(QStringLiteral("wallpaper: %1: %2 Nothing was changed.").arg(files.constFirst(), refusal));
    if (!writeError.isEmpty())
        return cli::fail(QStringLiteral("wallpaper: cannot write %1: %2").arg(import.wallpaperPath(), writeError));
    if (import.busy())
        return cli::fail(QStringLiteral("wallpaper: the import did not finish"));
    if (themeCount < 0)
        return cli::fail(QStringLiteral("wallpaper: %1 was not imported").arg(files.constFirst()));
    if (const QStringList unsaved = cli::unsavedChanges(context); !unsaved.isEmpty())
        return cli::fail(QStringLiteral("wallpaper: %1 was written, but not everything was recorded: %2")
                             .arg(import.wallpaperPath(), unsaved.join(QStringLiteral("; "))));

    const QSize side = QImageReader(import.wallpaperPath()).size();
    std::printf("%s: %dx%d\n", qPrintable(import.wallpaperPath()), side.width(), side.height());
    std::printf("customWallpaper: %s\n", qPrintable(context.prefs->customWallpaper()));
    std::printf("wallpaperThemes: %d\n", themeCount);
    for (const Theme &t : context.lists->wallpaperThemes())
        std::printf("  %s: icon %s, background %s\n", qPrintable(t.title), qPrintable(t.iconColorOrWhite()),
                    qPrintable(t.backgroundColorOrWhite()));
    return 0;
}

const CommandRegistry::Registration registration(
    QStringLiteral("wallpaper"), QStringLiteral("wallpaper FILE [--data-dir D]"), {}, run, 1);

} // namespace
