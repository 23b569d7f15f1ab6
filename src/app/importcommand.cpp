// `lumora import FILE`: a theme file into My Themes, its pictures checked and renamed.
#include "appcontext.h"
#include "commandregistry.h"
#include "themefile.h"
#include <QCommandLineParser>
#include <cstdio>

namespace {

// Opens the theme file, imports its contents into the custom layers folder and records the theme
// in the lists, then prints its title. The file is opened before the store is created, so one that
// cannot be opened ends the run earlier. The import is given the favourites list and reports
// whether the theme is already there.
int importTheme(const QCommandLineParser &args, AppContext &context)
{
    const QString path = args.positionalArguments().value(0);
    const ThemeFile::Opened opened = ThemeFile::open(path);
    if (!opened.contents)
        return cli::fail(QStringLiteral("import: %1 was not imported: %2").arg(path, opened.error));
    context.createStore();
    const ThemeFile::Imported imported =
        ThemeFile::import(*opened.contents, context.location.customLayersDir(), context.lists->favoritesList());
    if (!imported.error.isEmpty())
        return cli::fail(QStringLiteral("import: %1 was not imported: %2").arg(path, imported.error));
    // A theme already installed is not recorded again, yet the run still ends with 0.
    if (!imported.alreadyInstalled)
        context.lists->recordInstalledTheme(imported.theme);
    if (const QStringList unsaved = cli::unsavedChanges(context); !unsaved.isEmpty())
        return cli::fail(QStringLiteral("import: the theme could not be recorded: %1").arg(unsaved.join(u"; "_qs)));
    // This note goes to stderr, so stdout carries only the title in both cases.
    if (imported.alreadyInstalled)
        std::fprintf(stderr, "lumora: import: \"%s\" is already in My Themes\n", qPrintable(imported.theme.title));
    std::fprintf(stdout, "%s\n", qPrintable(imported.theme.title));
    return 0;
}

const CommandRegistry::Registration reg(QStringLiteral("import"), QStringLiteral("import FILE [--data-dir D]"), {},
                                        importTheme, 1, false, /*uiFonts=*/false);

} // namespace
