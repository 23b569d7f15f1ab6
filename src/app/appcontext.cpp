#include "appcontext.h"
#include "applifecycle.h"
#include "sharedobjects.h"

QString AppContext::startUp(const QStringList &arguments)
{
    location = DataLocation::fromArguments(arguments);
    device = std::make_unique<DeviceProfile>();
    if (QString err = device->configure(arguments); !err.isEmpty())
        return err;
    defaults = std::make_unique<UserDefaults>(location.userDefaultsFile());
    prefs = std::make_unique<preferences>(defaults.get());
    analytics = std::make_unique<RecordingAnalyticsClient>();
    usageSignals = std::make_unique<UsageSignals>(prefs.get(), analytics.get(), InfoDictionary());
    usageSignals->configureAtStartup();
    return {};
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
