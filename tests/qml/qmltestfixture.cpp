/*
 * Builds a complete set of app objects for each QML engine, with recorders in place of the
 * services that would reach outside, and lets tests steer and question them. prepare() must run
 * first: it fills the context, the folder and the recorder pointers that most other methods use.
 * The context owns the recorders, so the raw pointers here are good only as long as that context
 * lives. Setters act on the context or a recorder, and readers copy what was recorded into lists
 * that QML can hold. Files for the test desktop are written straight into the temporary folder.
 */
#include "qmltestfixture.h"
#include "localization.h"
#include "desktopapplycontroller.h"
#include "picturereader.h"
#include "accessibletree.h"
#include "qmlexposure.h"
#include "recordinganalyticsclient.h"
#include "recordingphotolibrary.h"
#include "sharedobjects.h"
#include "urlopener.h"
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>
#include <QQmlContext>
#include <QQmlEngine>

QmlTestFixture::QmlTestFixture(QObject *parent) : QObject(parent) {}

// The engine asks for the singleton here and gets the one fixture that prepare() last registered,
// not a new object. C++ ownership keeps the engine from deleting it, since the fixture outlives
// the engine and serves the next one.
QmlTestFixture *FixtureSingleton::create(QQmlEngine *, QJSEngine *)
{
    Q_ASSERT_X(instance, "QmlTestFixture", "used before the runner prepared it");
    QJSEngine::setObjectOwnership(instance, QJSEngine::CppOwnership);
    return instance;
}

// Members are destroyed in reverse order of declaration, so m_context goes before m_dir removes
// the folder its objects were using. Keep m_dir declared first.
QmlTestFixture::~QmlTestFixture() = default;

void QmlTestFixture::prepare(QQmlEngine *engine)
{
    engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    m_engine = engine;
    // Each file starts in English, left to right.
    Localization::apply(QLocale(QStringLiteral("en_US")));
    // Objects of the previous file go only after the new ones are in place.
    auto dir = std::make_unique<QTemporaryDir>();
    auto context = std::make_unique<AppContext>();
    AppOptions options;
    options.dataDir = dir->path();
    context->startUp(options);

    auto analytics = std::make_unique<RecordingAnalyticsClient>();
    // Taken before the move, which leaves the local pointer null. The same pattern follows for the
    // photos, the opener and the file browser; from here on the recorder pointers belong to the
    // new context, while m_context still holds the old one.
    m_analytics = analytics.get();
    context->setAnalyticsClient(std::move(analytics));
    auto photos = std::make_unique<RecordingPhotoLibrary>();
    // The folder is read from the context, so this has to come after startUp() has been given the
    // data folder.
    photos->setLocation(context->location.photoLibraryDir());
    m_photos = photos.get();
    context->photos = std::move(photos);
    auto opener = std::make_unique<RecordingUrlOpener>(QStringList{QStringLiteral("https"), QStringLiteral("mailto")});
    m_opener = opener.get();
    context->opener = std::move(opener);
    auto browser = std::make_unique<RecordingFileBrowser>();
    m_browser = browser.get();
    context->fileBrowser = std::move(browser);
    // A desktop of its own under the data folder, of a kind no switch is known for, so that
    // nothing here reads or changes the desktop the tests run on.
    XdgEnvironment xdg;
    // addDesktopEntry() and addDesktopIcon() write under xdg/system, and desktopIconThemes() and
    // desktopEntryCopies() read under xdg/data. They spell these paths out again, so a change here
    // must be made there too.
    xdg.dataHome = dir->path() + QStringLiteral("/xdg/data");
    xdg.dataDirs = {dir->path() + QStringLiteral("/xdg/system")};
    xdg.configHome = dir->path() + QStringLiteral("/xdg/config");
    xdg.currentDesktops = {QStringLiteral("X-Lumora-Test")};
    xdg.process = QProcessEnvironment::systemEnvironment();
    context->createStore(xdg);
    context->exporter->setHandOver(m_photos->handOver());
    exposeToQml(*context);

    // The old context is destroyed by this assignment, after QML has been given the new one. The
    // old folder goes with the next line, once nothing of the old context is left to use it.
    m_context = std::move(context);
    m_dir = std::move(dir);
    FixtureSingleton::instance = this;
}

QString QmlTestFixture::dataDir() const
{
    // Empty until prepare() has run; afterwards the folder of the latest call.
    return m_dir ? m_dir->path() : QString();
}

void QmlTestFixture::setDevice(const QString &idiom, double osVersion)
{
    m_context->device->setIdiom(idiom);
    m_context->device->setOsVersion(osVersion);
}

void QmlTestFixture::setAppearance(const QString &scheme)
{
    m_context->device->setColorScheme(scheme);
}

bool QmlTestFixture::setLocale(const QString &name)
{
    const bool translated = Localization::apply(QLocale(name));
    // The texts are evaluated again even if no translation was found, so the screen follows
    // whatever apply() left in force. m_engine turns null by itself when the engine is destroyed,
    // and then there is nothing to refresh.
    if (m_engine)
        m_engine->retranslate();
    return translated;
}

QString QmlTestFixture::pictureRefusal() const
{
    return PictureReader::message(PictureReader::Refusal::NotAPicture);
}

QString QmlTestFixture::desktopApplySummary(int themed, const QString &desktop) const
{
    // The outcome is filled in by hand, so nothing is applied to a desktop; only the wording comes
    // from describe(). The three skipped apps share two reasons, "no icon" twice and "not
    // installed" once.
    DesktopThemer::Outcome o;
    o.ok = true;
    o.displayName = QStringLiteral("Lumora – Sample");
    o.desktop = desktop;
    o.themed = themed;
    o.skipped = {{QStringLiteral("Notes"), QStringLiteral("no icon")},
                 {QStringLiteral("Phone"), QStringLiteral("not installed")},
                 {QStringLiteral("Maps"), QStringLiteral("no icon")}};
    return DesktopApplyController::describe(o, false);
}

void QmlTestFixture::setPhotoStatus(const QString &status)
{
    const int s = PhotoLibrary::statusFromName(status);
    // A negative number is no status. In a debug build the assertion stops there and prints the
    // name the test passed.
    Q_ASSERT_X(s >= 0, "setPhotoStatus", qPrintable(status));
    m_photos->setStatus(PhotoLibrary::AuthorizationStatus(s));
}

QVariantList QmlTestFixture::addedPictures() const
{
    QVariantList out;
    for (const LibraryPicture &p : m_photos->added())
        out << QVariantMap{{QStringLiteral("title"), p.title},
                           {QStringLiteral("width"), p.pixelSize.width()},
                           {QStringLiteral("height"), p.pixelSize.height()},
                           {QStringLiteral("position"), p.position},
                           {QStringLiteral("bytes"), p.data.size()}};
    return out;
}

int QmlTestFixture::photoRequests() const
{
    return m_photos->requests();
}

void QmlTestFixture::holdPicture(int position)
{
    // Released first, so that a picture held by an earlier call does not stay waiting when the
    // position changes.
    m_photos->release();
    m_photos->holdBack(position);
}

bool QmlTestFixture::pictureHeld() const
{
    return m_photos->holding();
}

void QmlTestFixture::releasePicture()
{
    m_photos->release();
    // Called without a receiver, this delivers the events queued for every object of this thread,
    // not just those of the export. Without it the result would wait for the next turn of the
    // event loop.
    QCoreApplication::sendPostedEvents();
}

QVariantList QmlTestFixture::sentSignals() const
{
    QVariantList out;
    for (const auto &s : m_analytics->sent()) {
        // Copied key by key into a QVariantMap, which QML reads as a plain object.
        QVariantMap params;
        for (auto it = s.parameters.cbegin(); it != s.parameters.cend(); ++it)
            params.insert(it.key(), it.value());
        out << QVariantMap{{QStringLiteral("name"), s.name}, {QStringLiteral("parameters"), params}};
    }
    return out;
}

QStringList QmlTestFixture::analyticsConfigurations() const
{
    return m_analytics->configurations();
}

void QmlTestFixture::clearRecords()
{
    m_analytics->clear();
    m_opener->clearOpened();
    m_browser->clear();
    // The file browser is made available again as well, so setFileBrowserAvailable(false) does not
    // outlast this call. The openable schemes and the photo status are not set again here.
    m_browser->setAvailable(true);
    m_photos->clearAdded();
    static_cast<RecordingHapticsBackend *>(m_context->hapticsBackend.get())->clear();
}

QStringList QmlTestFixture::hapticsPlayed() const
{
    QStringList out;
    // Relies on the context's backend being a RecordingHapticsBackend, which prepare() does not
    // install itself. Another backend would need this cast and the one in clearRecords() changed.
    for (const HapticsBackend::Feedback f : static_cast<RecordingHapticsBackend *>(m_context->hapticsBackend.get())->played())
        out << HapticsBackend::name(f);
    return out;
}

bool QmlTestFixture::dropFiles(QQuickWindow *window, QPointF at, const QStringList &paths)
{
    if (!window)
        return false;
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls.append(QUrl::fromLocalFile(path));
    // The events hold only a pointer to this object. It can live on the stack because sendEvent()
    // returns after the event has been handled.
    QMimeData mime;
    mime.setUrls(urls);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &enter);
    QDragMoveEvent move(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &move);
    // The answer to the move decides, not the one to the enter event. If nothing takes the drag at
    // that point, a leave event ends it, so no item is left in its hovered state, and no drop is
    // sent.
    if (!move.isAccepted()) {
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(window, &leave);
        return false;
    }
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &drop);
    return drop.isAccepted();
}

void QmlTestFixture::blockWrites(const QString &path, bool on)
{
    if (on) {
        QFile::remove(path);
        // Creates `path` itself as a folder with another inside. Being non-empty, it cannot be
        // removed by a plain rmdir either. The contents of the file removed above do not come back
        // when the block is lifted.
        QDir().mkpath(path + QStringLiteral("/blocked"));
    } else if (QFileInfo(path).isDir()) {
        QDir(path).removeRecursively();
    }
}

void QmlTestFixture::setWallpaperThemes(const QVariantList &themes)
{
    QList<Theme> list;
    for (const QVariant &v : themes) {
        // Entries that cannot be read as a theme are dropped, so three entries with one unreadable
        // give a list of two, in the same order.
        if (const auto t = Theme::fromVariant(v))
            list << *t;
    }
    m_context->lists->replaceWallpaperThemes(list);
}

Theme QmlTestFixture::theme(const QVariantMap &fields)
{
    return themeFrom({}, fields);
}

Theme QmlTestFixture::changed(const Theme &base, const QVariantMap &fields)
{
    return themeFrom(base.toJson(), fields);
}

QString QmlTestFixture::jsonOf(const Theme &theme) const
{
    return QString::fromUtf8(QJsonDocument(theme.toJson()).toJson(QJsonDocument::Compact));
}

Theme QmlTestFixture::themeFrom(QJsonObject json, const QVariantMap &fields)
{
    // The legal keys come from the JSON of a sample theme instead of a written list, so they
    // follow Theme::toJson(). foregroundName and maskedImage are given values first so that their
    // keys are in that JSON too.
    Theme every = Theme::made({}, {}, {});
    every.foregroundName = QString();
    every.maskedImage = QString();
    const QJsonObject known = every.toJson();
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        if (!known.contains(it.key())) {
            // throwError() only marks the exception in the engine and does not leave this
            // function, so a return must follow. The script sees the TypeError, not the blank
            // theme returned.
            qjsEngine(this)->throwError(QJSValue::TypeError, QStringLiteral("A theme has no field \"%1\"").arg(it.key()));
            return {};
        }
        // Replaces the value already under that key, which is how changed() overrides the base;
        // `json` is a copy, so the base theme stays as it was.
        json.insert(it.key(), QJsonValue::fromVariant(it.value()));
    }
    const auto t = Theme::fromLooseJson(json);
    if (!t) {
        qjsEngine(this)->throwError(QJSValue::TypeError, QStringLiteral("Not a theme: a field has the wrong type"));
        return {};
    }
    return *t;
}

QStringList QmlTestFixture::openedUrls() const
{
    QStringList out;
    // toString() gives the readable form, in which percent-encoded characters can appear decoded.
    // Expected addresses have to be written the same way.
    for (const QUrl &u : m_opener->opened())
        out << u.toString();
    return out;
}

int QmlTestFixture::reviewRequests() const
{
    return m_opener->reviewRequests();
}

void QmlTestFixture::setMailAvailable(bool on)
{
    // Replaces the whole list of schemes: after setOpenableSchemes(["shortcuts"]), a call with
    // true leaves https and mailto, without shortcuts.
    QStringList schemes{QStringLiteral("https")};
    if (on)
        schemes << QStringLiteral("mailto");
    m_opener->setOpenableSchemes(schemes);
}

void QmlTestFixture::setOpenableSchemes(const QStringList &schemes)
{
    m_opener->setOpenableSchemes(schemes);
}

void QmlTestFixture::setFileBrowserAvailable(bool on)
{
    m_browser->setAvailable(on);
}

QStringList QmlTestFixture::fileBrowserOpenings() const
{
    QStringList titles;
    for (const FileBrowser::Request &r : m_browser->requests())
        titles << r.title;
    return titles;
}

QVariantList QmlTestFixture::fileBrowserRequests() const
{
    QVariantList out;
    for (const FileBrowser::Request &r : m_browser->requests()) {
        // Any kind other than Save and Open is reported as "picture", so a new kind needs a branch
        // of its own here.
        const QString kind = r.kind == FileBrowser::Request::Kind::Save   ? QStringLiteral("save")
                             : r.kind == FileBrowser::Request::Kind::Open ? QStringLiteral("open")
                                                                          : QStringLiteral("picture");
        out << QVariantMap{{QStringLiteral("kind"), kind},
                           {QStringLiteral("title"), r.title},
                           {QStringLiteral("folder"), r.folder},
                           {QStringLiteral("suggestedName"), r.suggestedName},
                           {QStringLiteral("nameFilters"), r.nameFilters}};
    }
    return out;
}

void QmlTestFixture::answerFileBrowser(const QUrl &file)
{
    // Sends the chooser's answer to whoever is connected; the recorded requests stay as they are.
    emit m_browser->chosen(file);
}

void QmlTestFixture::cancelFileBrowser()
{
    emit m_browser->cancelled({});
}

QUrl QmlTestFixture::makePictureFolder(const QList<QUrl> &files)
{
    // Counts over the whole run, not per prepare(), so the folders are pictures-1, pictures-2 and
    // so on, and no two calls share one.
    static int made = 0;
    const QString dir = QDir(dataDir()).filePath(QStringLiteral("pictures-%1").arg(++made));
    QDir().mkpath(dir);
    const QDateTime newest = QDateTime::currentDateTimeUtc();
    for (qsizetype i = 0; i < files.size(); ++i) {
        // Copies keep only the file name, so the names in `files` must differ: QFile::copy() does
        // not overwrite an existing file.
        const QString to = QDir(dir).filePath(QFileInfo(files[i].toLocalFile()).fileName());
        QFile::copy(files[i].toLocalFile(), to);
        QFile file(to);
        // setFileTime() needs an open file, and ReadWrite opens it without emptying it as
        // WriteOnly would. Each file is a minute older than the one before: three files get now,
        // 60 and 120 seconds ago.
        if (file.open(QIODevice::ReadWrite))
            file.setFileTime(newest.addSecs(-60 * i), QFileDevice::FileModificationTime);
    }
    return QUrl::fromLocalFile(dir);
}

void QmlTestFixture::setApps(int n)
{
    static const QStringList icons{QStringLiteral("phone.fill"), QStringLiteral("message.fill"),
                                   QStringLiteral("camera.fill"), QStringLiteral("envelope.fill"),
                                   QStringLiteral("safari.fill"), QStringLiteral("gearshape.fill"),
                                   QStringLiteral("map.fill"), QStringLiteral("calendar")};
    jsonLists *lists = m_context->lists.get();
    // All indexes are gathered first and deleted in one call, so none of them shifts while the
    // list shrinks.
    QList<int> all;
    for (int i = 0; i < int(lists->appList().size()); ++i)
        all << i;
    if (!all.isEmpty())
        lists->deleteApps(all);
    for (int i = 0; i < n; ++i) {
        CustomApp app;
        app.appName = QStringLiteral("App %1").arg(i + 1);
        // The eight icons repeat: App 9 has i = 8, and 8 % 8 = 0 gives it the phone icon again.
        app.iconName = icons.at(i % icons.size());
        app.isSystemIcon = true;
        app.isExtraLarge = false;
        lists->addApp(app);
    }
}

QStringList QmlTestFixture::savedAppNames() const
{
    QStringList names;
    const QJsonArray saved = m_context->lists->loadList(jsonLists::appListFile);
    // An entry without an appName gives an empty string, so the result has one name per saved
    // entry.
    for (const QJsonValue &app : saved)
        names << app.toObject().value(QStringLiteral("appName")).toString();
    return names;
}

void QmlTestFixture::clearFavorites()
{
    jsonLists *lists = m_context->lists.get();
    // The loop runs over its own copy, since removeTheme() changes the list it was taken from.
    const QList<Theme> themes = lists->favoritesList();
    for (const Theme &t : themes)
        lists->removeTheme(t.id);
}

QVariantList QmlTestFixture::sourceFiles(const QStringList &nameFilters) const
{
    const QDir root(QStringLiteral(LUMORA_SOURCE_DIR));
    QVariantList out;
    QDirIterator it(root.path(), nameFilters, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        // Text mode turns CRLF into LF, so tests see the same line ends on every platform. A file
        // that cannot be opened is left out. The iterator promises no order, so tests should look
        // files up by path.
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        out << QVariantMap{{QStringLiteral("path"), root.relativeFilePath(file.fileName())},
                           {QStringLiteral("text"), QString::fromUtf8(file.readAll())}};
    }
    return out;
}

QVariantList QmlTestFixture::accessibleNodes(QQuickItem *root) const
{
    return root ? accessibletree::nodes(root) : QVariantList();
}

QStringList QmlTestFixture::accessibilityFaults(QQuickItem *root) const
{
    // A missing item counts as a fault. With an empty list, a test that expects no faults would
    // pass when its item was not found.
    return root ? accessibletree::faults(root) : QStringList{QStringLiteral("no item")};
}

QStringList QmlTestFixture::accessibleActions(QQuickItem *item) const
{
    return item ? accessibletree::actions(item) : QStringList();
}

bool QmlTestFixture::accessibleAct(QQuickItem *item, const QString &action) const
{
    return item && accessibletree::act(item, action);
}

void QmlTestFixture::addDesktopEntry(const QString &fileName, const QString &lines)
{
    const QString folder = dataDir() + QStringLiteral("/xdg/system/applications");
    QDir().mkpath(folder);
    // Opening for writing empties the file, so a second entry of the same name replaces the first.
    // The lines "Name=Notes" give a file of three: the group header, the type and the name.
    QFile f(folder + u'/' + fileName);
    if (!f.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(f.fileName()));
    f.write("[Desktop Entry]\nType=Application\n" + lines.toUtf8() + '\n');
}

void QmlTestFixture::addDesktopIcon(const QString &name, const QString &color)
{
    QImage icon(48, 48, QImage::Format_ARGB32);
    icon.fill(QColor(color));
    // An absolute path is used as it stands, and save() takes the image format from its suffix.
    // Other names go into the hicolor theme as PNG, so "notes" becomes 48x48/apps/notes.png.
    if (name.startsWith(u'/')) {
        QDir().mkpath(QFileInfo(name).absolutePath());
        icon.save(name);
        return;
    }
    const QString theme = dataDir() + QStringLiteral("/xdg/system/icons/hicolor");
    QDir().mkpath(theme + QStringLiteral("/48x48/apps"));
    QFile index(theme + QStringLiteral("/index.theme"));
    // Written once, with the first icon. Icon lookup goes by the folders an index.theme lists, so
    // the folder name and the size here must match the image made above.
    if (!index.exists() && index.open(QIODevice::WriteOnly))
        index.write("[Icon Theme]\nName=Hicolor\nDirectories=48x48/apps\n\n[48x48/apps]\nSize=48\nType=Threshold\n");
    icon.save(theme + QStringLiteral("/48x48/apps/") + name + QStringLiteral(".png"));
}

QStringList QmlTestFixture::desktopIconThemes() const
{
    // Hidden is needed to list folders whose names start with a dot. A folder that does not exist
    // yet gives an empty list.
    return QDir(dataDir() + QStringLiteral("/xdg/data/icons")).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
}

QStringList QmlTestFixture::desktopEntryCopies() const
{
    return QDir(dataDir() + QStringLiteral("/xdg/data/applications")).entryList(QDir::Files | QDir::Hidden);
}
