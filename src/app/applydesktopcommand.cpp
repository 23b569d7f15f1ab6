// `lumora apply-desktop` and `lumora restore-desktop`: this desktop's app icons in a theme,
// and back to the original ones.
#include "appcontext.h"
#include "commandregistry.h"
#include "commandtheme.h"
#include "desktopapplycontroller.h"
#include "desktopiconrender.h"
#include <QCommandLineParser>
#include <cstdio>

namespace {

// For tests: LUMORA_DESKTOP_HOLD=<step> stops the apply or restore at that step (journal,
// written, switched, restoring, switched-back), says "held <step>" on stdout and goes on
// at a line on stdin, so that a test can kill the process there.
void holdForTests(DesktopThemer &themer)
{
    // Unset and empty both mean no hold: the themer then runs without a gate.
    const QByteArray hold = qgetenv("LUMORA_DESKTOP_HOLD");
    if (hold.isEmpty())
        return;
    // `hold` is captured by value because the gate is called after this function has returned.
    themer.setGate([hold](DesktopThemer::Step step) {
        const QByteArray name = DesktopThemer::stepName(step).toUtf8();
        if (hold != name)
            return;
        std::printf("held %s\n", name.constData());
        // Output to a pipe is buffered, so without the flush a test would wait for a line that has
        // not left the process.
        std::fflush(stdout);
        // End of input also returns, so a closed stdin does not block the run.
        char line[16];
        (void)std::fgets(line, sizeof line, stdin);
    });
}

// The window's controller gets its path from the same function and folder, so the commands and the
// window work on one state file.
QString stateFile(const AppContext &context)
{
    return DesktopApplyController::stateFileIn(context.location.dataDir());
}

// Looks up the theme, applies it, then records it. The store is created first because the lookup,
// the app list and the record all work on the saved lists.
int applyDesktop(const QCommandLineParser &args, AppContext &context)
{
    context.createStore();
    QString error;
    const std::optional<Theme> theme = cli::lookUpTheme(args, context, &error);
    if (!theme)
        return cli::fail(QStringLiteral("apply-desktop: ") + error);
    DesktopThemer themer(XdgEnvironment::fromProcess(), stateFile(context));
    holdForTests(themer);
    // Holds the theme and the render settings for the whole apply; the themer calls back with an
    // app and a pixel size and gets that icon as PNG.
    const DesktopIconRender render(*theme, context.renderContext());
    const DesktopThemer::Outcome o = themer.apply(theme->title, context.lists->appList(),
                                                  [&render](const CustomApp &a, int px) { return render.png(a, px); });
    if (!o.ok)
        return cli::fail(QStringLiteral("apply-desktop: ") + o.error);
    // Reached only after a successful apply, so a failed one leaves no record.
    if (!args.isSet(QStringLiteral("no-record")))
        DesktopApplyController::recordApplied(*context.lists, context.usageSignals.get(), *theme);
    std::printf("%s\n", qPrintable(DesktopApplyController::describe(o, false)));
    std::printf("Theme folder: %s (%lld bytes)\n", qPrintable(XdgEnvironment::fromProcess().iconsHome() + u'/' + o.themeName),
                static_cast<long long>(o.bytesWritten));
    // Checked last, once the result is printed: the icons stay applied, but the exit status still
    // tells a script that something was not saved.
    if (const QStringList unsaved = cli::unsavedChanges(context); !unsaved.isEmpty())
        return cli::fail(QStringLiteral("apply-desktop: the icons are applied, but not everything was recorded: ")
                         + unsaved.join(QStringLiteral("; ")));
    return 0;
}

// Creates no store: the environment and the state file are all the themer is given to go back.
int restoreDesktop(const QCommandLineParser &, AppContext &context)
{
    DesktopThemer themer(XdgEnvironment::fromProcess(), stateFile(context));
    holdForTests(themer);
    const DesktopThemer::Outcome o = themer.restore();
    if (!o.ok)
        return cli::fail(QStringLiteral("restore-desktop: ") + o.error);
    std::printf("%s\n", qPrintable(DesktopApplyController::describe(o, true)));
    return 0;
}

// Constructing this object at namespace scope is what registers the command. The UI fonts are
// skipped, as icons are drawn here and not text.
const CommandRegistry::Registration applyReg(
    QStringLiteral("apply-desktop"),
    QStringLiteral("apply-desktop (--theme TITLE [--list LIST] | --list LIST --index N | --theme-json FILE)\n"
                   "         [--data-dir D] [--no-record]"),
    cli::themeOptions() + QList<QCommandLineOption>{cli::flag(QStringLiteral("no-record"))}, applyDesktop, 0, false,
    /*uiFonts=*/false);

const CommandRegistry::Registration restoreReg(QStringLiteral("restore-desktop"),
                                               QStringLiteral("restore-desktop [--data-dir D]"), {}, restoreDesktop, 0,
                                               false, /*uiFonts=*/false);

} // namespace
