/*
 * Points the static instance of each QML singleton at the matching object in one AppContext. The
 * pointers are borrowed: the context keeps ownership, so it must outlive any QML that uses them.
 * Call this once the context's objects exist and before the engine loads, as the screenshot
 * command does after createStore(). The instances are shared by the whole process, so a call with
 * another context redirects them all.
 */
#include "qmlexposure.h"
#include "appcontext.h"
#include "sharedobjects.h"

void exposeToQml(AppContext &context)
{
    PreferencesSingleton::instance = context.prefs.get();
    JsonListsSingleton::instance = context.lists.get();
    NavigationSingleton::instance = context.navigation.get();
    DeviceSingleton::instance = context.device.get();
    SignalsSingleton::instance = context.usageSignals.get();
    // Created here on the first call only; a later call with the same context keeps the object QML
    // may already hold.
    if (!context.locationObject)
        context.locationObject = std::make_unique<DataLocationObject>(context.location);
    DataLocationSingleton::instance = context.locationObject.get();
    CatalogSingleton::instance = context.themeCatalog.get();
    IconLibrarySingleton::instance = context.iconCatalog.get();
    ExporterSingleton::instance = context.exporter.get();
    DesktopIconsSingleton::instance = context.desktopIcons.get();
    HapticsSingleton::instance = context.haptics.get();
    LinksSingleton::instance = context.opener.get();
    FileBrowserSingleton::instance = context.fileBrowser.get();
    AddressesSingleton::instance = context.addresses.get();
    DocumentsSingleton::instance = context.documents.get();
    AppInfoSingleton::instance = context.appInfo.get();
    PhotosSingleton::instance = context.photos.get();
    RenderSettingsSingleton::instance = context.renderSettings.get();
    AppSingleton::instance = context.lifecycle.get();
    ThemeFilesSingleton::instance = context.themeFiles.get();
    BackupsSingleton::instance = context.backups.get();
}
