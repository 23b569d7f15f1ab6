#pragma once
// The shared objects of one process, created once in start-up order and handed to QML
// (exposeToQml) or to a command explicitly.
#include "appinfo.h"
#include "appoptions.h"
#include "backupcontroller.h"
#include "applifecycle.h"
#include "datalocation.h"
#include "datalocationobject.h"
#include "colorschemesource.h"
#include "desktopapplycontroller.h"
#include "deviceprofile.h"
#include "documentlibrary.h"
#include "exportcontroller.h"
#include "hapticmanager.h"
#include "photolibrary.h"
#include "urlopener.h"
#include "filebrowser.h"
#include "iconcatalog.h"
#include "infodictionary.h"
#include "jsonlists.h"
#include "linkaddresses.h"
#include "listofthemes.h"
#include "navigationmanager.h"
#include "preferences.h"
#include "recordinganalyticsclient.h"
#include "rendercontext.h"
#include "rendersettings.h"
#include "themefilecontroller.h"
#include "userdefaults.h"
#include "usagesignals.h"
#include <QStringList>
#include <memory>
#include <optional>

struct AppContext {
    DataLocation location;
    std::unique_ptr<DeviceProfile> device;
    // The desktop's light/dark preference the device follows (the window's runs only).
    std::unique_ptr<ColorSchemeSource> colorScheme;
    std::unique_ptr<UserDefaults> defaults;
    std::unique_ptr<preferences> prefs;
    std::unique_ptr<RenderSettings> renderSettings;
    std::unique_ptr<AnalyticsClient> analytics;
    std::unique_ptr<UsageSignals> usageSignals;
    std::unique_ptr<jsonLists> lists;
    std::unique_ptr<NavigationManager> navigation;
    std::unique_ptr<HapticsBackend> hapticsBackend;
    std::unique_ptr<HapticManager> haptics;
    std::unique_ptr<PhotoLibrary> photos;
    std::unique_ptr<UrlOpener> opener;
    std::unique_ptr<FileBrowser> fileBrowser;
    std::unique_ptr<LinkAddresses> addresses;
    std::unique_ptr<DocumentLibrary> documents;
    std::unique_ptr<AppInfo> appInfo;
    std::unique_ptr<ExportController> exporter;
    std::unique_ptr<DesktopApplyController> desktopIcons;
    std::unique_ptr<DataLocationObject> locationObject;
    std::unique_ptr<ListOfThemes> themeCatalog;
    std::unique_ptr<IconCatalog> iconCatalog;
    std::unique_ptr<AppLifecycle> lifecycle;
    std::unique_ptr<ThemeFileController> themeFiles;
    std::unique_ptr<BackupController> backups;

    // The UI fonts, the preferences, then the analytics configuration; the store comes
    // with the root view.
    // `uiFonts`: register the app's own font (headless work that draws no text skips it).
    void startUp(const AppOptions &options, bool uiFonts = true);
    // Puts the analytics client in place (start-up's, or a recording one in tests) with
    // the signal gate over it, which follows the shareAnalytics preference.
    void setAnalyticsClient(std::unique_ptr<AnalyticsClient> client);
    // Creates the saved-lists store (loading the three files), the navigation path, the
    // built-in catalogues, the export controller and this desktop's icon theme that work on
    // them, the theme-file and backup controllers and the root view's lifecycle.
    // `xdg`: the desktop's folders and names (the process's own unless a test gives some).
    void createStore(std::optional<XdgEnvironment> xdg = std::nullopt);
    // At quit: lets the analytics client deliver what it still holds (bounded wait).
    void shutDown();
    // What the icon painter needs from the preferences, the device and the data folder.
    [[nodiscard]] RenderContext renderContext() const;
};
