// `lumora screenshot --screen NAME --out FILE`: opens one screen offscreen with the
// app's QML and shared objects and saves the window as a PNG. It works on a copy of the
// saved lists and settings, so taking a picture never changes the user's data.
#include "appcontext.h"
#include "atomicfile.h"
#include "qmlexposure.h"
#include "commandregistry.h"
#include "commandtheme.h"
#include "iconitems.h"
#include "iconpainter.h"
#include "listofthemes.h"
#include "sharedobjects.h"
#include <QBuffer>
#include <QCommandLineParser>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <functional>

namespace {

// What a recipe may prepare: the data on the copy and the screens' properties.
struct Shot {
    AppContext &context;
    const QCommandLineParser &args;
    QVariantMap properties;      // of the named screen
    QVariantMap belowProperties; // of the screen under it
};

// The category named by --category (a gallery title such as "Solid Colors").
const ListOfThemes::Category *category(const Shot &shot, const QString &fallback)
{
    const QString title =
        shot.args.isSet(QStringLiteral("category")) ? shot.args.value(QStringLiteral("category")) : fallback;
    for (const ListOfThemes::Category &c : shot.context.themeCatalog->categories()) {
        if (c.title == title || c.name == title)
            return &c;
    }
    return nullptr;
}

// A screen that shows installed themes gets a few from the catalogue when none are.
void ensureInstalledThemes(Shot &shot)
{
    if (!shot.context.lists->favoritesList().isEmpty())
        return;
    const QList<Theme> &featured = shot.context.themeCatalog->list(QStringLiteral("FeaturedThemes"));
    for (qsizetype i = 0; i < std::min<qsizetype>(6, featured.size()); ++i)
        shot.context.lists->recordInstalledTheme(featured.at(i));
}

// My Themes with installed themes, as it shows them (without the promotion over it).
bool withInstalledThemes(Shot &shot)
{
    ensureInstalledThemes(shot);
    shot.context.prefs->setHasShownVireoPromotion(true);
    return true;
}

struct Recipe {
    QString name;
    QString screen; // a registered screen; empty for the root view as the app shows it
    QString below;  // shown under the screen, so that its back control appears
    std::function<bool(Shot &)> prepare; // false: the screen cannot be shown (a message was printed)
};

bool nothing(Shot &) { return true; }

// The theme a preview screen shows: the one the theme options name, else the first
// featured theme.
std::optional<Theme> catalogueTheme(const Shot &shot)
{
    if (!cli::themeGiven(shot.args))
        return shot.context.themeCatalog->list(QStringLiteral("FeaturedThemes")).value(0);
    QString error;
    auto theme = cli::chosenTheme(shot.args, cli::catalogueLists(*shot.context.themeCatalog), &error);
    if (!theme)
        cli::fail(QStringLiteral("screenshot: ") + error);
    return theme;
}

// A preview, guide or installed-theme screen: the theme and, for the guide, a blank app.
bool themeScreen(Shot &s, bool installed, bool withApp)
{
    const auto theme = catalogueTheme(s);
    if (!theme)
        return false;
    if (installed)
        s.context.lists->recordInstalledTheme(*theme);
    s.properties = {{"theme", QVariant::fromValue(*theme)}};
    if (withApp) {
        CustomApp placeholder;
        placeholder.isExtraLarge = false;
        s.properties.insert(QStringLiteral("customApp"), placeholder.toVariantMap());
    }
    s.belowProperties = s.properties;
    return true;
}

// An introduction page; the wallpaper page shows the stored wallpaper as if just picked
// (imported again on the copy).
bool introductionPage(Shot &s, int page)
{
    s.properties = {{"currentPage", page}};
    const QString wallpaper = QDir(s.context.location.documentsDir()).filePath(QStringLiteral("customWallpaper.jpg"));
    if (page == 1 && QFileInfo::exists(wallpaper))
        s.properties.insert(QStringLiteral("userWallpaper"), QUrl::fromLocalFile(wallpaper));
    return true;
}

// The editor opened on a theme to remix: the one the theme options name, else "Vines".
bool remixScreen(Shot &s)
{
    std::optional<Theme> theme = cli::themeGiven(s.args) ? catalogueTheme(s) : s.context.themeCatalog->find(QStringLiteral("Vines"));
    if (!theme)
        return false;
    s.properties = {{"startingTheme", QVariant::fromValue(*theme)}, {"remixing", true}};
    return true;
}

// A few imported background pictures, so that the custom section shows its grid.
bool withCustomLayers(Shot &s)
{
    const QString dir = s.context.location.customLayersDir();
    QDir().mkpath(dir);
    const QStringList names = {QStringLiteral("Stonewall"), QStringLiteral("missingTexture")};
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QImage picture = IconPainter::artworkImage(names.at(i), QSize(600, 600));
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        if (picture.isNull() || !picture.save(&buffer, "JPEG", 90))
            continue;
        const QString path = QDir(dir).filePath(QStringLiteral("00000000-0000-4000-8000-00000000000%1.jpg").arg(i));
        if (const QString error = AtomicFile::write(path, jpeg); !error.isEmpty()) {
            cli::warn(QStringLiteral("screenshot: cannot write %1: %2").arg(path, error));
            return false;
        }
    }
    s.properties = {{"openAtExtras", true}};
    return true;
}

// Add a screen here: its --screen name, the registered screen, what lies below it and
// what it needs.
const std::vector<Recipe> &recipes()
{
    static const std::vector<Recipe> all = {
        {"home", {}, {}, nothing},
        {"first-run", "NoThemesView", {}, nothing},
        {"my-themes", "MyThemesGalleryView", {}, withInstalledThemes},
        {"gallery", "GalleryView", "MyThemesGalleryView",
         [](Shot &s) {
             s.context.prefs->setCompactGallery(false);
             s.properties = {{"showXButton", false}};
             return true;
         }},
        {"gallery-compact", "GalleryView", "MyThemesGalleryView",
         [](Shot &s) {
             s.context.prefs->setCompactGallery(true);
             s.properties = {{"showXButton", false}};
             return true;
         }},
        {"gallery-new-user", "GalleryView", {},
         [](Shot &s) {
             s.properties = {{"showXButton", true}};
             return true;
         }},
        {"category", "AllCategoryView", "GalleryView",
         [](Shot &s) {
             const auto *c = category(s, QStringLiteral("Duotone"));
             if (!c)
                 return false;
             s.properties = {{"categoryName", c->title}, {"categoryList", QVariant::fromValue(c->themes)}};
             return true;
         }},
        {"preview", "DetailedThemeView", "GalleryView",
         [](Shot &s) {
             s.context.prefs->setCompactGallery(false);
             const bool ok = themeScreen(s, false, false);
             s.belowProperties = {{"showXButton", false}};
             return ok;
         }},
        {"install-guide", "SaveShortcutView", "DetailedThemeView", [](Shot &s) { return themeScreen(s, false, true); }},
        {"installed-theme", "DetailedMyThemeView", "MyThemesGalleryView",
         [](Shot &s) {
             const bool ok = themeScreen(s, true, false);
             s.belowProperties = {};
             return ok;
         }},
        {"new-app", "NewAppView", "DetailedThemeView",
         [](Shot &s) {
             const bool ok = themeScreen(s, false, false);
             s.belowProperties = s.properties;
             s.properties = {};
             return ok;
         }},
        {"icon-library", "IconListView", "NewAppView", [](Shot &) { return true; }},
        {"wallpaper-preview", "WallpaperSettingsView", {}, nothing},
        {"introduction", "IntroductionSlidesView", "NoThemesView", nothing},
        {"introduction-wallpaper", "IntroductionSlidesView", "NoThemesView",
         [](Shot &s) { return introductionPage(s, 1); }},
        {"introduction-apps", "IntroductionSlidesView", "NoThemesView", [](Shot &s) { return introductionPage(s, 2); }},
        {"new-user-apps", "NewUserAppsView", "IntroductionSlidesView", nothing},
        {"editor", "CustomThemeView", "MyThemesGalleryView", nothing},
        {"editor-remix", "CustomThemeView", "DetailedThemeView",
         [](Shot &s) {
             if (!remixScreen(s))
                 return false;
             s.belowProperties = {{"theme", s.properties.value(QStringLiteral("startingTheme"))}};
             return true;
         }},
        {"background-picker", "BackgroundListView", "CustomThemeView", nothing},
        {"foreground-picker", "ForegroundImageListView", "CustomThemeView", nothing},
        {"symbol-picker", "SymbolImageListView", "CustomThemeView", nothing},
        {"custom-layers", "BackgroundListView", "CustomThemeView", withCustomLayers},
        {"settings", "SettingsView", "MyThemesGalleryView", withInstalledThemes},
        {"settings-general", "SettingsGeneralView", "SettingsView", nothing},
        {"settings-apps", "AppSettingsView", "SettingsView", nothing},
        {"settings-symbol-size", "IconSizeView", "SettingsView", nothing},
        {"about", "AboutView", "SettingsView", nothing},
        // My Themes as on a later start, with the promotion up.
        {"promotion", "MyThemesGalleryView", {},
         [](Shot &s) {
             ensureInstalledThemes(s);
             s.context.prefs->setAppLaunchCount(std::max(2, s.context.prefs->appLaunchCount()));
             s.context.prefs->setHasShownVireoPromotion(false);
             return true;
         }},
        {"category-compact", "CompactCategoryDetailView", "GalleryView",
         [](Shot &s) {
             s.context.prefs->setCompactGallery(true);
             const auto *c = category(s, QStringLiteral("Solid Colors"));
             if (!c)
                 return false;
             s.properties = {{"categoryName", c->title}, {"categoryList", QVariant::fromValue(c->themes)}};
             return true;
         }},
    };
    return all;
}

QStringList recipeNames()
{
    QStringList names;
    for (const Recipe &r : recipes())
        names << r.name;
    return names;
}

// Copies the saved lists, imported pictures and settings into `to`.
bool copyData(const DataLocation &from, const QString &to)
{
    QDir().mkpath(to + QStringLiteral("/Documents"));
    if (QFileInfo::exists(from.userDefaultsFile())
        && !AtomicFile::copy(from.userDefaultsFile(), to + QStringLiteral("/defaults.json")).isEmpty())
        return false;
    const QDir docs(from.documentsDir());
    QDirIterator it(docs.path(), QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = to + QStringLiteral("/Documents/") + docs.relativeFilePath(file);
        QDir().mkpath(QFileInfo(target).path());
        if (!AtomicFile::copy(file, target).isEmpty())
            return false;
    }
    return true;
}

int runScreenshot(const QCommandLineParser &args, AppContext &context)
{
    const QString name = args.value(QStringLiteral("screen"));
    const QString out = args.value(QStringLiteral("out"));
    if (name.isEmpty() || out.isEmpty())
        return cli::fail(QStringLiteral("screenshot needs --screen NAME and --out FILE; screens: %1").arg(recipeNames().join(u", ")));
    const auto recipe = std::find_if(recipes().begin(), recipes().end(), [&](const Recipe &r) { return r.name == name; });
    if (recipe == recipes().end())
        return cli::fail(QStringLiteral("unknown screen \"%1\"; screens: %2").arg(name, recipeNames().join(u", ")));
    QString waitError;
    const auto waitMs = cli::number(args, QStringLiteral("wait"), 600, 0, 60000, &waitError);
    if (!waitMs)
        return cli::fail(QStringLiteral("screenshot: ") + waitError);

    QTemporaryDir copy;
    if (!copy.isValid() || !copyData(context.location, copy.path()))
        return cli::fail(QStringLiteral("cannot copy the data folder for the screenshot"));
    // The same device as the command's, on the copy.
    QString invalid;
    std::optional<AppOptions> options = AppOptions::read(args, &invalid);
    if (!options)
        return cli::fail(invalid);
    options->dataDir = copy.path();
    AppContext shot;
    shot.startUp(*options);
    shot.createStore();
    exposeToQml(shot);

    Shot setup{shot, args, {}, {}};
    if (!recipe->prepare(setup))
        return cli::fail(QStringLiteral("screen \"%1\" cannot be shown with these options").arg(name));

    // One frame shows every icon.
    IconItem::setAsynchronousByDefault(false);
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.setInitialProperties({{"screenName", recipe->screen},
                                 {"screenProperties", setup.properties},
                                 {"belowName", recipe->below},
                                 {"belowProperties", setup.belowProperties}});
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Lumora/Shell/ScreenshotWindow.qml")));
    if (engine.rootObjects().isEmpty())
        return cli::fail(QStringLiteral("the screen could not be loaded"));
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    if (!window)
        return cli::fail(QStringLiteral("the screenshot window is not a window"));

    // Let transitions end and pictures that render in the background arrive.
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < *waitMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        window->update();
    }
    const QImage image = window->grabWindow();
    if (image.isNull())
        return cli::fail(QStringLiteral("grabbing the window failed"));
    QDir().mkpath(QFileInfo(out).absolutePath());
    if (const QString error = cli::savePng(image, out); !error.isEmpty())
        return cli::fail(QStringLiteral("cannot write %1: %2").arg(out, error));
    std::printf("%s: %dx%d\n", qPrintable(out), image.width(), image.height());
    return 0;
}

const CommandRegistry::Registration registration(
    QStringLiteral("screenshot"),
    QStringLiteral("screenshot --screen NAME --out FILE [--category TITLE] [--theme TITLE [--list LIST] |\n"
                   "         --list LIST --index N | --theme-json FILE] [--wait MS] [--data-dir D] [device options]\n"
                   "         screens: ")
        + recipeNames().join(u", "),
    cli::themeOptions() + QList<QCommandLineOption>{cli::valued(QStringLiteral("screen"), QStringLiteral("NAME")),
                                                    cli::valued(QStringLiteral("out"), QStringLiteral("FILE")),
                                                    cli::valued(QStringLiteral("category"), QStringLiteral("TITLE")),
                                                    cli::valued(QStringLiteral("wait"), QStringLiteral("MS"))},
    runScreenshot, 0, true);

} // namespace
