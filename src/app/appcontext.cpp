/*
 * Builds the process's shared objects in an order where each one finds what it depends on already
 * made. startUp creates those that need only the options and the data folder; createStore then
 * adds the saved lists and the controllers, wiring them to startUp's objects through raw pointers
 * and callbacks. So startUp must run before createStore and before renderContext. The context owns
 * everything through its unique_ptr members, and the callbacks that capture `this` need it to stay
 * at one address.
 */
#include "appcontext.h"
#include "appfonts.h"
#include "cardface.h"
#include "iconpainter.h"
#include "folderphotolibrary.h"
#include "httpanalyticsclient.h"
#include <QDir>

void AppContext::startUp(const AppOptions &options, bool uiFonts)
{
    if (uiFonts)
        AppFonts::install();
    // Every path below is derived from this location, so it is set first. Without a chosen folder
    // it is built from an empty string.
    location = DataLocation(options.dataDir.value_or(QString()));
    device = std::make_unique<DeviceProfile>();
    device->configure(options.device);
    defaults = std::make_unique<UserDefaults>(location.userDefaultsFile());
    prefs = std::make_unique<preferences>(defaults.get());
    renderSettings = std::make_unique<RenderSettings>(prefs.get(), device.get(), location);
    HttpAnalyticsClient::Options analyticsOptions;
    analyticsOptions.endpoint = HttpAnalyticsClient::endpointFromEnvironment();
    analyticsOptions.queueFile = QDir(location.dataDir()).filePath(QStringLiteral("analytics-queue.json"));
    // Needs the preferences from above, and creates the signal gate that the next line uses.
    setAnalyticsClient(std::make_unique<HttpAnalyticsClient>(analyticsOptions));
    usageSignals->configureAtStartup();
    hapticsBackend = std::make_unique<RecordingHapticsBackend>();
    // The manager reads settings through a raw pointer to the store. The store and the backend are
    // declared before the manager in AppContext, so they are destroyed after it.
    haptics = std::make_unique<HapticManager>([store = defaults.get()](const QString &key) { return store->rawValue(key); },
                                              hapticsBackend.get());
    photos = std::make_unique<FolderPhotoLibrary>(
        location.photoLibraryDir(), QDir(location.dataDir()).filePath(QStringLiteral("photo-access.json")), options.photoAccess);
    opener = std::make_unique<DesktopUrlOpener>();
    fileBrowser = std::make_unique<PortalFileBrowser>();
    addresses = std::make_unique<LinkAddresses>();
    documents = std::make_unique<DocumentLibrary>();
    appInfo = std::make_unique<AppInfo>();
}

void AppContext::setAnalyticsClient(std::unique_ptr<AnalyticsClient> client)
{
    // The gate asks for the preference at each call instead of keeping a copy. It holds the
    // client's raw pointer, which stays valid when ownership moves into `analytics` below.
    // createStore hands the gate's raw pointer on to its controllers, so a client is replaced
    // before that call.
    auto gate = std::make_unique<UsageSignals>([p = prefs.get()] { return p->shareAnalytics(); }, client.get(),
                                               InfoDictionary());
    QObject::connect(prefs.get(), &preferences::shareAnalyticsChanged, gate.get(), &UsageSignals::sharingChanged);
    // The old gate goes before the client it sends to.
    usageSignals = std::move(gate);
    analytics = std::move(client);
}

void AppContext::createStore(std::optional<XdgEnvironment> xdg)
{
    // Each object is made only when its slot is empty, so a second call keeps what exists, and an
    // object put in beforehand is used as it is.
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
        // Passed as a function so that each use gets the settings of that moment, not those at
        // creation.
        s.renderContext = [this] { return renderContext(); };
        s.emptyNavigationPath = [nav = navigation.get()] { nav->popToRoot(); };
        exporter = std::make_unique<ExportController>(std::move(s));
    }
    if (!themeFiles) {
        // The same card the command line puts in a shared file.
        auto preview = [this](const Theme &theme) -> std::function<QImage()> {
            CardFace::Request card;
            card.themes = {theme};
            card.fill = QColor(0xf2, 0xf2, 0xf7);
            card.bandHeight = 0;
            RenderContext render = renderContext();
            render.scale = 2;
            // The card and the render context are captured by value, so the returned function
            // draws the theme as it was when the preview was asked for.
            return [card, render] { return CardFace::draw(card, render); };
        };
        themeFiles = std::make_unique<ThemeFileController>(location.customLayersDir(), lists.get(), std::move(preview));
    }
    if (!backups) {
        // A restore replaced the lists, the pictures and the settings under the window.
        backups = std::make_unique<BackupController>(location, [this] {
            // The cache goes first, so that whatever redraws because of the reloads below cannot
            // pick up an icon painted from the replaced pictures.
            IconPainter::clearCache();
            lists->reload();
            defaults->reload();
        });
    }
    if (!desktopIcons) {
        DesktopApplyController::Services s;
        s.lists = lists.get();
        s.usageSignals = usageSignals.get();
        s.renderContext = [this] { return renderContext(); };
        // Matters only on the call that creates the controller; a later `xdg` argument has no
        // effect.
        s.env = xdg ? *xdg : XdgEnvironment::fromProcess();
        s.stateFile = DesktopApplyController::stateFileIn(location.dataDir());
        desktopIcons = std::make_unique<DesktopApplyController>(std::move(s));
    }
    if (!lifecycle)
        lifecycle = std::make_unique<AppLifecycle>(prefs.get(), usageSignals.get(), device.get());
}

void AppContext::shutDown()
{
    // There is no client if startUp never ran.
    if (analytics)
        analytics->flush(2000);
}

RenderContext AppContext::renderContext() const
{
    return renderSettings->context();
}
