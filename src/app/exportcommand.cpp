// `lumora export`: the saved app list in one theme, as pictures in a folder.
#include "appcontext.h"
#include "commandregistry.h"
#include "commandtheme.h"
#include "folderphotolibrary.h"
#include "glyphs.h"
#include <QCommandLineParser>
#include <QEventLoop>
#include <QSocketNotifier>
#include <csignal>
#include <functional>
#include <memory>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

// SIGINT and SIGTERM stop a running export cleanly: the handler only writes the signal's
// number into a pipe, which the event loop reads.
int signalPipe[2] = {-1, -1};
// Also read between pictures: a busy event loop may see the pipe late.
volatile std::sig_atomic_t stopSignal = 0;

void onStopSignal(int signal)
{
    stopSignal = signal;
    const char byte = char(signal);
    [[maybe_unused]] const ssize_t n = ::write(signalPipe[1], &byte, 1);
}

// Catches the stop signals while alive; restores the previous handlers after.
class StopSignals
{
public:
    StopSignals()
    {
        if (signalPipe[0] < 0 && ::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
            return;
        struct sigaction action {};
        action.sa_handler = onStopSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        sigaction(SIGINT, &action, &m_oldInt);
        sigaction(SIGTERM, &action, &m_oldTerm);
        m_notifier = std::make_unique<QSocketNotifier>(signalPipe[0], QSocketNotifier::Read);
        QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] {
            char byte = 0;
            while (::read(signalPipe[0], &byte, 1) == 1)
                m_signal = int(byte);
            if (m_onSignal)
                m_onSignal();
        });
    }
    ~StopSignals()
    {
        if (!m_notifier)
            return;
        sigaction(SIGINT, &m_oldInt, nullptr);
        sigaction(SIGTERM, &m_oldTerm, nullptr);
    }
    StopSignals(const StopSignals &) = delete;
    StopSignals &operator=(const StopSignals &) = delete;

    void onSignal(std::function<void()> f) { m_onSignal = std::move(f); }
    [[nodiscard]] int received() const { return m_signal ? m_signal : int(stopSignal); }

private:
    struct sigaction m_oldInt {};
    struct sigaction m_oldTerm {};
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::function<void()> m_onSignal;
    int m_signal = 0;
};

// The screens draw no glyph for a symbol they do not know; the pictures match them.
void warnUnknownSymbols(const QList<CustomApp> &apps)
{
    for (const CustomApp &app : apps) {
        if (app.isSystemIcon && !Glyphs::hasSystemSymbol(app.iconName))
            cli::warn(QStringLiteral("export: the app \"%1\" uses the unknown symbol \"%2\", so its picture has no glyph")
                          .arg(app.appName, app.iconName));
    }
}

int exportTheme(const QCommandLineParser &args, AppContext &context)
{
    const QString outDir = args.value(QStringLiteral("out"));
    context.createStore();
    QString error;
    const std::optional<Theme> theme = cli::lookUpTheme(args, context, &error);
    if (!theme)
        return cli::fail(QStringLiteral("export: ") + error);

    // Into the folder named on the command line, plainly named; else into the photo
    // library, whose access the app's prompt decided. Running this command is the
    // user's own request, so an undecided access counts as granted for this run only.
    PhotoLibrary::AuthorizationStatus access = context.photos->authorizationStatus();
    if (outDir.isEmpty() && (access == PhotoLibrary::Denied || access == PhotoLibrary::Restricted))
        return cli::fail(QStringLiteral("photo library access is %1; allow it in the app or pass --out DIR")
                             .arg(PhotoLibrary::statusName(access)));
    FolderPhotoLibrary library(outDir.isEmpty() ? context.location.photoLibraryDir() : outDir, QString(),
                               PhotoLibrary::Authorized);
    library.setPrefixed(outDir.isEmpty());

    ExportController::Services s;
    s.lists = context.lists.get();
    s.prefs = context.prefs.get();
    s.usageSignals = context.usageSignals.get();
    s.photos = &library;
    s.renderContext = [&context] { return context.renderContext(); };
    ExportController exporter(std::move(s)); // no opener and no navigation: opens nothing
    exporter.setRecordTheme(!args.isSet(QStringLiteral("no-record")));
    warnUnknownSymbols(context.lists->appList());

    QObject::connect(&exporter, &ExportController::progressChanged, [&] {
        if (exporter.done() > 0)
            std::fprintf(stderr, "[%d/%d] %s\n", exporter.done(), exporter.total(),
                         qPrintable(library.lastSavedPath()));
        if (stopSignal)
            exporter.cancel();
    });
    QEventLoop loop;
    QObject::connect(&exporter, &ExportController::finished, &loop, &QEventLoop::quit);
    QObject::connect(&exporter, &ExportController::failed, &loop, &QEventLoop::quit);
    QObject::connect(&exporter, &ExportController::cancelled, &loop, &QEventLoop::quit);
    StopSignals stopSignals;
    stopSignals.onSignal([&] { exporter.cancel(); });
    exporter.start(*theme);
    if (exporter.busy())
        loop.exec();
    if (exporter.state() == ExportController::Cancelled) {
        cli::fail(QStringLiteral("export: stopped by %1; %2 of %3 pictures were saved to %4 and the theme was not recorded")
                      .arg(stopSignals.received() == SIGTERM ? QStringLiteral("SIGTERM") : QStringLiteral("SIGINT"))
                      .arg(exporter.done())
                      .arg(exporter.total())
                      .arg(library.folder()));
        return 128 + (stopSignals.received() ? stopSignals.received() : SIGINT);
    }
    if (exporter.state() != ExportController::Finished)
        return cli::fail(exporter.errorMessage());
    // The pictures are there; the record of the theme (or a setting) is not.
    if (const QStringList unsaved = cli::unsavedChanges(context); !unsaved.isEmpty())
        return cli::fail(QStringLiteral("export: %1 pictures were saved to %2, but not everything was recorded: %3")
                             .arg(exporter.total())
                             .arg(library.folder(), unsaved.join(QStringLiteral("; "))));
    std::fprintf(stdout, "Exported %d picture%s of \"%s\" to %s\n", exporter.total(), exporter.total() == 1 ? "" : "s",
                 qPrintable(theme->title), qPrintable(library.folder()));
    return 0;
}

const CommandRegistry::Registration reg(
    QStringLiteral("export"),
    QStringLiteral("export (--theme TITLE [--list LIST] | --list LIST --index N | --theme-json FILE) [--data-dir D]\n"
                   "         [--out DIR] [--scale S] [--no-record]"),
    cli::themeOptions() + QList<QCommandLineOption>{cli::valued(QStringLiteral("out"), QStringLiteral("DIR")),
                                                    cli::flag(QStringLiteral("no-record"))},
    exportTheme, 0, false, /*uiFonts=*/false); // pictures only: their marks name their own fonts

} // namespace
