#include "appcontext.h"
#include "appfonts.h"
#include "applifecycle.h"
#include "sharedobjects.h"
#include "folderphotolibrary.h"
#include "httpanalyticsclient.h"
#include <QDir>

void AppContext::startUp(const AppOptions &options)
{
    AppFonts::install();
    location = DataLocation(options.dataDir.value_or(QString()));
    device = std::make_unique<DeviceProfile>();
    device->configure(options.device);
    defaults = std::make_unique<UserDefaults>(location.userDefaultsFile());
    prefs = std::make_unique<preferences>(defaults.get());
    HttpAnalyticsClient::Options analyticsOptions;
    analyticsOptions.endpoint = HttpAnalyticsClient::endpointFromEnvironment();
    analyticsOptions.queueFile = QDir(location.dataDir()).filePath(QStringLiteral("analytics-queue.json"));
    analytics = std::make_unique<HttpAnalyticsClient>(analyticsOptions);
    usageSignals = std::make_unique<UsageSignals>(prefs.get(), analytics.get(), InfoDictionary());
    usageSignals->configureAtStartup();
    hapticsBackend = std::make_unique<RecordingHapticsBackend>();
    haptics = std::make_unique<HapticManager>(defaults.get(), hapticsBackend.get());
    photos = std::make_unique<FolderPhotoLibrary>(
        location.photoLibraryDir(), QDir(location.dataDir()).filePath(QStringLiteral("photo-access.json")), options.photoAccess);
    opener = std::make_unique<DesktopUrlOpener>();
}

void AppContext::createStore()
{
    if (!lists)
        lists = std::make_unique<jsonLists>(location.documentsDir());
    if (!navigation)
        navigation = std::make_unique<NavigationManager>();
    if (!themeCatalog)
        themeCatalog = std::make_unique<ListOfThemes>();
    if (!iconCatalog)
        iconCatalog = std::make_unique<IconCatalog>();
    if (!exporter) {
        ExportController::Services s;
        s.lists = lists.get();
        s.prefs = prefs.get();
        s.usageSignals = usageSignals.get();
        s.photos = photos.get();
        s.opener = opener.get();
        s.renderContext = [this] { return renderContext(); };
        s.emptyNavigationPath = [nav = navigation.get()] { nav->popToRoot(); };
        exporter = std::make_unique<ExportController>(std::move(s));
    }
}

void AppContext::shutDown()
{
    if (analytics)
        analytics->flush(2000);
}

void AppContext::exposeToQml()
{
    PreferencesSingleton::instance = prefs.get();
    JsonListsSingleton::instance = lists.get();
    NavigationSingleton::instance = navigation.get();
    DeviceSingleton::instance = device.get();
    SignalsSingleton::instance = usageSignals.get();
    if (!locationObject)
        locationObject = std::make_unique<DataLocationObject>(location);
    DataLocationSingleton::instance = locationObject.get();
    CatalogSingleton::instance = themeCatalog.get();
    IconLibrarySingleton::instance = iconCatalog.get();
    ExporterSingleton::instance = exporter.get();
    HapticsSingleton::instance = haptics.get();
    LinksSingleton::instance = opener.get();
    PhotosSingleton::instance = photos.get();
}

RenderContext AppContext::renderContext() const
{
    RenderContext ctx;
    ctx.customSymbolsDir = location.customSymbolsDir();
    ctx.customLayersDir = location.customLayersDir();
    if (prefs) {
        ctx.iconSizePercent = prefs->iconSize();
        ctx.applyAntiMaskingFrame = prefs->applyAntiMaskingFrame();
    }
    if (device) {
        ctx.scale = device->scale();
        ctx.dark = device->isDark();
    }
    return ctx;
}
