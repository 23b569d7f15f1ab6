/*
 * Offers C++ objects that already exist to QML as singletons, without the engine building or
 * deleting them. SharedInstance holds one pointer per type and the create() that hands it out;
 * each struct after it inherits both, and its macros name the C++ type and the QML name it goes
 * by. An instance has to be set before QML first uses its name, and the object must stay alive for
 * as long as an engine can reach it.
 */
#pragma once
// QML faces of the shared objects created once in main.cpp (or by a test). Each is a
// singleton whose instance is set before the first engine loads; no hidden globals.
#include "appinfo.h"
#include "backupcontroller.h"
#include "applifecycle.h"
#include "datalocationobject.h"
#include "desktopapplycontroller.h"
#include "deviceprofile.h"
#include "documentlibrary.h"
#include "exportcontroller.h"
#include "hapticmanager.h"
#include "photolibrary.h"
#include "urlopener.h"
#include "filebrowser.h"
#include "iconcatalog.h"
#include "jsonlists.h"
#include "linkaddresses.h"
#include "listofthemes.h"
#include "navigationmanager.h"
#include "preferences.h"
#include "rendersettings.h"
#include "themefilecontroller.h"
#include "usagesignals.h"
#include <QJSEngine>
#include <QQmlEngine>
#include <QtQml/qqmlregistration.h>

// Each T has its own `instance`, so setting one leaves the others alone; two wrappers for the same
// T would share it. T must be a QObject type, since its meta-object and ownership are used below.
template<typename T>
struct SharedInstance {
    // Borrowed: nothing here deletes the object, or clears the pointer when the object goes.
    static inline T *instance = nullptr;
    // The QML engine looks for a static function of this name and signature, so neither can
    // change. It is preferred to a default constructor of T, and every engine that asks gets the
    // same object.
    static T *create(QQmlEngine *, QJSEngine *)
    {
        // In every build: a null here would only surface later as a binding's
        // "cannot read property of null", far from the object that was never handed in.
        if (!instance)
            qFatal("%s used in QML before its shared object was set", T::staticMetaObject.className());
        // Otherwise the engine would take ownership of what a singleton factory returns and delete
        // the shared object along with itself.
        QJSEngine::setObjectOwnership(instance, QJSEngine::CppOwnership);
        return instance;
    }
};

// The pattern for all the wrappers below: Q_GADGET gives the struct a meta-object without making
// it a QObject, and QML_FOREIGN registers the other class, whose own header then needs no QML
// macros.
struct PreferencesSingleton : SharedInstance<preferences> {
    Q_GADGET
    QML_FOREIGN(preferences)
    QML_NAMED_ELEMENT(Preferences)
    QML_SINGLETON
};

// The name is spelled out because QML type names must begin with a capital letter, which this
// class name does not.
struct JsonListsSingleton : SharedInstance<jsonLists> {
    Q_GADGET
    QML_FOREIGN(jsonLists)
    QML_NAMED_ELEMENT(JsonLists)
    QML_SINGLETON
};

struct NavigationSingleton : SharedInstance<NavigationManager> {
    Q_GADGET
    QML_FOREIGN(NavigationManager)
    QML_NAMED_ELEMENT(Navigation)
    QML_SINGLETON
};

struct DeviceSingleton : SharedInstance<DeviceProfile> {
    Q_GADGET
    QML_FOREIGN(DeviceProfile)
    QML_NAMED_ELEMENT(Device)
    QML_SINGLETON
};

struct SignalsSingleton : SharedInstance<UsageSignals> {
    Q_GADGET
    QML_FOREIGN(UsageSignals)
    QML_NAMED_ELEMENT(Signals)
    QML_SINGLETON
};

struct ExporterSingleton : SharedInstance<ExportController> {
    Q_GADGET
    QML_FOREIGN(ExportController)
    QML_NAMED_ELEMENT(Exporter)
    QML_SINGLETON
};

struct DesktopIconsSingleton : SharedInstance<DesktopApplyController> {
    Q_GADGET
    QML_FOREIGN(DesktopApplyController)
    QML_NAMED_ELEMENT(DesktopIcons)
    QML_SINGLETON
};

struct HapticsSingleton : SharedInstance<HapticManager> {
    Q_GADGET
    QML_FOREIGN(HapticManager)
    QML_NAMED_ELEMENT(Haptics)
    QML_SINGLETON
};

// Links is the object that opens addresses; the LinkAddresses object is Addresses, further down.
struct LinksSingleton : SharedInstance<UrlOpener> {
    Q_GADGET
    QML_FOREIGN(UrlOpener)
    QML_NAMED_ELEMENT(Links)
    QML_SINGLETON
};

struct FileBrowserSingleton : SharedInstance<FileBrowser> {
    Q_GADGET
    QML_FOREIGN(FileBrowser)
    QML_NAMED_ELEMENT(FileBrowser)
    QML_SINGLETON
};

struct AddressesSingleton : SharedInstance<LinkAddresses> {
    Q_GADGET
    QML_FOREIGN(LinkAddresses)
    QML_NAMED_ELEMENT(Addresses)
    QML_SINGLETON
};

struct DocumentsSingleton : SharedInstance<DocumentLibrary> {
    Q_GADGET
    QML_FOREIGN(DocumentLibrary)
    QML_NAMED_ELEMENT(Documents)
    QML_SINGLETON
};

struct AppInfoSingleton : SharedInstance<AppInfo> {
    Q_GADGET
    QML_FOREIGN(AppInfo)
    QML_NAMED_ELEMENT(AppInfo)
    QML_SINGLETON
};

struct PhotosSingleton : SharedInstance<PhotoLibrary> {
    Q_GADGET
    QML_FOREIGN(PhotoLibrary)
    QML_NAMED_ELEMENT(Photos)
    QML_SINGLETON
};

// Easily mixed up: Catalog is the ListOfThemes, while the IconCatalog goes by IconLibrary.
struct CatalogSingleton : SharedInstance<ListOfThemes> {
    Q_GADGET
    QML_FOREIGN(ListOfThemes)
    QML_NAMED_ELEMENT(Catalog)
    QML_SINGLETON
};

struct IconLibrarySingleton : SharedInstance<IconCatalog> {
    Q_GADGET
    QML_FOREIGN(IconCatalog)
    QML_NAMED_ELEMENT(IconLibrary)
    QML_SINGLETON
};

struct DataLocationSingleton : SharedInstance<DataLocationObject> {
    Q_GADGET
    QML_FOREIGN(DataLocationObject)
    QML_NAMED_ELEMENT(DataLocation)
    QML_SINGLETON
};

// RenderSettingsLookup finds this type by its QML name as a string. Renamed only here, the lookup
// would return null and picture items would draw with a default context, with no error from the
// compiler.
struct RenderSettingsSingleton : SharedInstance<RenderSettings> {
    Q_GADGET
    QML_FOREIGN(RenderSettings)
    QML_NAMED_ELEMENT(RenderSettings)
    QML_SINGLETON
};

// App is the AppLifecycle object; AppInfo is registered separately under its own name.
struct AppSingleton : SharedInstance<AppLifecycle> {
    Q_GADGET
    QML_FOREIGN(AppLifecycle)
    QML_NAMED_ELEMENT(App)
    QML_SINGLETON
};

struct ThemeFilesSingleton : SharedInstance<ThemeFileController> {
    Q_GADGET
    QML_FOREIGN(ThemeFileController)
    QML_NAMED_ELEMENT(ThemeFiles)
    QML_SINGLETON
};

struct BackupsSingleton : SharedInstance<BackupController> {
    Q_GADGET
    QML_FOREIGN(BackupController)
    QML_NAMED_ELEMENT(Backups)
    QML_SINGLETON
};
