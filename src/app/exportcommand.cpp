// `lumora export`: the saved app list in one theme, as pictures in a folder.
#include "appcontext.h"
#include "commandregistry.h"
#include "folderphotolibrary.h"
#include "listofthemes.h"
#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>
#include <cstdio>

namespace {

std::optional<Theme> themeFromJsonFile(const QString &path, QString *error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1: %2").arg(path, f.errorString());
        return std::nullopt;
    }
    QJsonObject obj = QJsonDocument::fromJson(f.readAll()).object();
    // A hand-written theme may leave out its identifier; it gets a fresh one, as built-in themes do.
    if (!obj.contains(QStringLiteral("id")))
        obj.insert(QStringLiteral("id"), QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper());
    auto theme = Theme::fromJson(obj);
    if (!theme)
        *error = QStringLiteral("%1 does not hold a theme").arg(path);
    return theme;
}

// The built-in catalogue first (or only the named list of it), then the user's saved
// theme lists "favorites" and "wallpaperThemes".
std::optional<Theme> themeNamed(const QString &title, const QString &listName, AppContext &context, QString *error)
{
    const ListOfThemes &catalogue = *context.themeCatalog;
    const QStringList savedNames{jsonLists::favoritesFile, jsonLists::wallpaperThemesFile};
    if (listName.isEmpty() || catalogue.listNames().contains(listName)) {
        if (auto t = catalogue.find(title, listName))
            return t;
    }
    for (const QString &name : savedNames) {
        if (!listName.isEmpty() && name != listName)
            continue;
        const QList<Theme> &themes = name == jsonLists::favoritesFile ? context.lists->favoritesList()
                                                                       : context.lists->wallpaperThemes();
        for (const Theme &t : themes) {
            if (t.title == title)
                return t;
        }
    }
    if (!listName.isEmpty() && !catalogue.listNames().contains(listName) && !savedNames.contains(listName))
        *error = QStringLiteral("no list named \"%1\" (lists: %2)")
                     .arg(listName, (catalogue.listNames() + savedNames).join(QStringLiteral(", ")));
    else
        *error = QStringLiteral("no theme titled \"%1\"%2").arg(title, listName.isEmpty() ? QString() : u" in "_qs + listName);
    return std::nullopt;
}

int exportTheme(const QStringList &args, AppContext &context)
{
    const QString title = cli::option(args, QStringLiteral("--theme"));
    const QString themeFile = cli::option(args, QStringLiteral("--theme-json"));
    const QString outDir = cli::option(args, QStringLiteral("--out"));
    if (title.isEmpty() == themeFile.isEmpty())
        return cli::fail(QStringLiteral("export needs --theme TITLE or --theme-json FILE"));

    context.createStore();
    QString error;
    const std::optional<Theme> theme = themeFile.isEmpty()
        ? themeNamed(title, cli::option(args, QStringLiteral("--list")), context, &error)
        : themeFromJsonFile(themeFile, &error);
    if (!theme)
        return cli::fail(error);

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
    exporter.setRecordTheme(!cli::flag(args, QStringLiteral("--no-record")));

    QObject::connect(&exporter, &ExportController::progressChanged, [&] {
        if (exporter.done() > 0)
            std::fprintf(stderr, "[%d/%d] %s\n", exporter.done(), exporter.total(),
                         qPrintable(library.lastSavedPath()));
    });
    QEventLoop loop;
    QObject::connect(&exporter, &ExportController::finished, &loop, &QEventLoop::quit);
    QObject::connect(&exporter, &ExportController::failed, &loop, &QEventLoop::quit);
    exporter.start(*theme);
    if (exporter.busy())
        loop.exec();
    if (exporter.state() != ExportController::Finished)
        return cli::fail(exporter.errorMessage());
    std::fprintf(stdout, "Exported %d picture%s of \"%s\" to %s\n", exporter.total(), exporter.total() == 1 ? "" : "s",
                 qPrintable(theme->title), qPrintable(library.folder()));
    return 0;
}

const CommandRegistry::Registration reg(
    QStringLiteral("export"),
    QStringLiteral("export --theme TITLE [--list LISTNAME] | --theme-json FILE  [--data-dir D] [--out DIR] "
                   "[--scale S] [--no-record]"),
    exportTheme);

} // namespace
