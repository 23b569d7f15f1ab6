#include "launch.h"
#include "appcontext.h"
#include "commandregistry.h"
#include "infodictionary.h"
#include "localization.h"
#include "startuptrace.h"
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <cstdio>
#include <memory>
#include <unistd.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LUMORA_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define LUMORA_ASAN 1
#endif
#ifdef LUMORA_ASAN
#include <cstring>
#include <dlfcn.h>
#include <link.h>
#include <sanitizer/lsan_interface.h>
#include <string>
#include <vector>
#endif

namespace {

#ifdef LUMORA_ASAN
// Mesa's drivers are unloaded when the window's display closes, before the leak check at
// exit: what a driver still holds from its own globals (240 bytes of the software driver's
// screen) is then reachable from nothing and reported as leaked, with no name for its
// owner. Kept loaded to the end, it stays the driver's.
void keepGraphicsDriversLoaded()
{
    std::vector<std::string> drivers;
    dl_iterate_phdr(
        [](dl_phdr_info *info, size_t, void *found) {
            if (info->dlpi_name && std::strstr(info->dlpi_name, "/dri/"))
                static_cast<std::vector<std::string> *>(found)->emplace_back(info->dlpi_name);
            return 0;
        },
        &drivers);
    // Outside the walk: it holds the loader's lock. Only drivers already loaded are touched.
    for (const std::string &driver : drivers)
        ::dlopen(driver.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}
#endif

// The app's own options; the device and data options come with every run.
const QList<QCommandLineOption> appOnlyOptions{cli::flag(QStringLiteral("self-test")), cli::flag(QStringLiteral("version")),
                                               cli::valued(QStringLiteral("action"), QStringLiteral("open-themes"))};

// Every variable the app reads; an option given on the command line wins over its variable.
constexpr const char *environmentHelp =
    "environment:\n"
    "  LUMORA_DATA_DIR            the data folder, as --data-dir\n"
    "  LUMORA_DEVICE              phone or tablet, as --device\n"
    "  LUMORA_OS_VERSION          the system version, as --os-version\n"
    "  LUMORA_APPEARANCE          light or dark, as --appearance\n"
    "  LUMORA_SCALE               the display scale, as --scale\n"
    "  LUMORA_PHOTO_ACCESS        a forced photo library authorisation, as --photo-access\n"
    "  LUMORA_LOCALE              the language and layout direction, as --locale (else LANG)\n"
    "  LUMORA_ANALYTICS_ENDPOINT  the http(s) address usage signals are sent to\n"
    "  LUMORA_ANALYTICS_APP_ID    the analytics app ID, instead of the build's\n"
    "  LUMORA_STARTUP_TRACE       1: print the start-up's timings and memory to stderr\n"
    "  LUMORA_WALLPAPER_HOLD      tests: `wallpaper` stops at that step of its change until a line on stdin\n"
    "  LUMORA_DESKTOP_HOLD        tests: `apply-desktop` and `restore-desktop` stop at that step until a line on stdin\n";

void printUsage(FILE *to)
{
    std::fprintf(to, "usage: lumora %s\n"
                     "              [--self-test] [--action=open-themes] [--version] [FILE.lumoratheme]\n"
                     "              [Qt's own options: -platform NAME, -reverse, -display NAME, ...]\n"
                     "       lumora COMMAND [options]\n\ncommands:\n",
                 qPrintable(cli::sharedUsage(QStringLiteral("              "))));
    for (const auto &[name, entry] : CommandRegistry::commands())
        std::fprintf(to, "  %s\n", qPrintable(entry.usage));
    std::fprintf(to, "\n%s", environmentHelp);
}

void printCommandUsage(FILE *to, const CommandRegistry::Entry &entry)
{
    std::fprintf(to, "usage: lumora %s\n       device and data options: %s\n", qPrintable(entry.usage),
                 qPrintable(cli::sharedUsage(QStringLiteral("         "))));
}

// Parses the app's or a command's arguments (the program first). nullopt when the run
// ends here with *exitCode: 0 after --help, 2 after a fault. Needs no display.
std::optional<AppOptions> parseArguments(QCommandLineParser &parser, const QStringList &arguments,
                                         const QString &command, int *exitCode)
{
    const CommandRegistry::Entry *entry = command.isEmpty() ? nullptr : &CommandRegistry::commands().at(command);
    const auto usage = [entry](FILE *to) { entry ? printCommandUsage(to, *entry) : printUsage(to); };
    QString error = cli::parse(parser, entry ? entry->options : appOnlyOptions, arguments, entry ? entry->positionals : 1);
    // The app's one plain argument is a theme file to open.
    if (const QString file = parser.positionalArguments().value(0);
        error.isEmpty() && !entry && !file.isEmpty() && !file.endsWith(u".lumoratheme"_qs, Qt::CaseInsensitive))
        error = QStringLiteral("unexpected argument \"%1\"").arg(file);
    if (parser.isSet(QStringLiteral("help"))) {
        usage(stdout);
        *exitCode = 0;
        return std::nullopt;
    }
    if (!entry && error.isEmpty() && parser.isSet(QStringLiteral("version"))) {
        std::printf("Lumora %s\n", qPrintable(InfoDictionary().shortVersionString()));
        *exitCode = 0;
        return std::nullopt;
    }
    if (!error.isEmpty()) {
        *exitCode = cli::fail(command.isEmpty() ? error : command + QStringLiteral(": ") + error);
        usage(stderr);
        return std::nullopt;
    }
    QString invalid;
    auto options = AppOptions::read(parser, &invalid);
    if (!options)
        *exitCode = cli::fail(invalid);
    return options;
}

} // namespace

int Launch::run(int argc, char *argv[], Window window)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QString first = arguments.value(1);
    const bool isCommand = CommandRegistry::commands().count(first) > 0;
    // A theme file to open (the file manager's double-click) is no command.
    const bool isFile = first.endsWith(u".lumoratheme"_qs, Qt::CaseInsensitive);
    if (!first.isEmpty() && !first.startsWith(u'-') && !isCommand && !isFile) {
        std::fprintf(stderr, "lumora: unknown command \"%s\"\n", qPrintable(first));
        printUsage(stderr);
        return 2;
    }
    if (isCommand)
        arguments.removeAt(1);
    else
        first.clear();
    QCommandLineParser parser;
    int exitCode = 0;
    const std::optional<AppOptions> options = parseArguments(parser, cli::withoutQtOptions(arguments), first, &exitCode);
    if (!options)
        return exitCode;

    // Subcommands never open a window.
    if (isCommand && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Headless machines often lack a runtime folder; give Qt a private one instead of a warning.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QByteArray dir = QDir::tempPath().toLocal8Bit() + "/lumora-runtime-" + QByteArray::number(getuid());
        if (QDir().mkpath(QString::fromLocal8Bit(dir))) {
            QFile::setPermissions(QString::fromLocal8Bit(dir), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            qputenv("XDG_RUNTIME_DIR", dir);
        }
    }

    QGuiApplication app(argc, argv);
    QGuiApplication::setOrganizationName(QStringLiteral("Lumora"));
    QGuiApplication::setApplicationName(QStringLiteral("Lumora"));
    // The desktop entry's name: Wayland's app ID, and how launchers match the window.
    QGuiApplication::setDesktopFileName(QStringLiteral(LUMORA_APP_ID));

    Localization::apply(options->locale ? QLocale(*options->locale) : QLocale::system());
    StartupTrace::mark("application");
    auto ownedContext = std::make_unique<AppContext>();
    AppContext &context = *ownedContext;
    if (isCommand && CommandRegistry::commands().at(first).ownContext)
        context.location = DataLocation(options->dataDir.value_or(QString()));
    else
        context.startUp(*options, !isCommand || CommandRegistry::commands().at(first).uiFonts);
    StartupTrace::mark("preferences");

    if (isCommand) {
        const int rc = CommandRegistry::commands().at(first).run(parser, context);
        context.shutDown();
        StartupTrace::memory();
        // The shared objects go first, in order, saving what they hold. The rest of an
        // ordinary exit (the application object, every library's own clean-up, giving back
        // memory the system reclaims anyway) writes nothing and took a short command a
        // noticeable share of its time: it is skipped.
        ownedContext.reset();
        std::fflush(nullptr);
#ifdef LUMORA_ASAN
        // _exit skips the leak check a sanitizer build makes at exit: make it here, so a
        // command's leaks fail its test (an ordinary build has no such check).
        __lsan_do_leak_check();
#endif
        ::_exit(rc);
    }

    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/lumora/desktop/appicon.svg")));
    const int rc = window ? window(app, context, parser) : 1;
#ifdef LUMORA_ASAN
    keepGraphicsDriversLoaded();
#endif
    return rc;
}
