#pragma once
// What a QML test file sees besides the app's own singletons: fresh shared objects in a
// temporary data folder for each test file, a recording photo library, link opener and
// analytics client, and a few setters for the device and the saved lists.
#include "appcontext.h"
#include "theme.h"
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QVariantList>
#include <QJSEngine>
#include <QQmlEngine>
#include <QtQml/qqmlregistration.h>
#include <memory>

#include <QQuickItem>
#include <QQuickWindow>
class RecordingPhotoLibrary;
class RecordingUrlOpener;
class RecordingFileBrowser;
class RecordingAnalyticsClient;

class QmlTestFixture : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString dataDir READ dataDir CONSTANT)

public:
    explicit QmlTestFixture(QObject *parent = nullptr);
    ~QmlTestFixture() override;

    // Builds the shared objects for one engine (one test file) and hands them to QML.
    void prepare(QQmlEngine *engine);

    [[nodiscard]] QString dataDir() const;

    // Device: "phone" or "tablet", and the system version.
    Q_INVOKABLE void setDevice(const QString &idiom, double osVersion);
    // Appearance: "light" or "dark".
    Q_INVOKABLE void setAppearance(const QString &scheme);
    // The app's language and direction as start-up sets them ("de_DE", "ar_EG", "en_US"),
    // with every text on screen translated again; false when there is no translation.
    Q_INVOKABLE bool setLocale(const QString &name);
    // What an import of a file that is no picture says, in the language set.
    Q_INVOKABLE QString pictureRefusal() const;
    // The desktop apply's summary for `themed` apps on `desktop`, one app left out.
    Q_INVOKABLE QString desktopApplySummary(int themed, const QString &desktop) const;
    // Photo access: "notDetermined", "denied", "authorized", … ; what "Allow" grants.
    Q_INVOKABLE void setPhotoStatus(const QString &status);
    // Pictures handed to the photo library: { title, width, height, position }.
    Q_INVOKABLE QVariantList addedPictures() const;
    Q_INVOKABLE int photoRequests() const;
    // Holds the picture at `position` (from 1) of a save back on its way to the library,
    // so the save stands at the pictures before it until released; 0 holds none.
    Q_INVOKABLE void holdPicture(int position);
    // The held picture has been drawn and waits.
    Q_INVOKABLE bool pictureHeld() const;
    // Lets it go and delivers what that sends the export, so its outcome shows at once;
    // holds nothing more.
    Q_INVOKABLE void releasePicture();
    // Usage signals sent: { name, parameters }.
    Q_INVOKABLE QVariantList sentSignals() const;
    // Application identifiers the analytics client was configured with, oldest first.
    Q_INVOKABLE QStringList analyticsConfigurations() const;
    // Forgets the signals, configurations, opened addresses, haptics and pictures recorded so far.
    Q_INVOKABLE void clearRecords();
    // Addresses opened and reviews asked for.
    Q_INVOKABLE QStringList openedUrls() const;
    Q_INVOKABLE int reviewRequests() const;
    Q_INVOKABLE void setMailAvailable(bool on);
    // What the link opener can open, by scheme ("shortcuts", "https", "file" for folders).
    Q_INVOKABLE void setOpenableSchemes(const QStringList &schemes);
    // The desktop's file chooser: whether there is one, what opened it, and its answer.
    Q_INVOKABLE void setFileBrowserAvailable(bool on);
    Q_INVOKABLE QStringList fileBrowserOpenings() const;
    // Each request: kind ("picture", "open" or "save"), title, folder, suggestedName, nameFilters.
    Q_INVOKABLE QVariantList fileBrowserRequests() const;
    Q_INVOKABLE void answerFileBrowser(const QUrl &file);
    Q_INVOKABLE void cancelFileBrowser();
    // A fresh folder holding copies of `files`, the first the newest; its URL.
    Q_INVOKABLE QUrl makePictureFolder(const QList<QUrl> &files);
    // Saved lists: the first n sample apps; no installed theme.
    Q_INVOKABLE void setApps(int n);
    Q_INVOKABLE void clearFavorites();
    // The app names as the app list file holds them now, read back from disk.
    Q_INVOKABLE QStringList savedAppNames() const;
    // Haptic feedback played ("impact light", "selection changed", …), oldest first.
    Q_INVOKABLE QStringList hapticsPlayed() const;
    // A folder in place of the file at `path`, so that every write of it fails, for root
    // too (the system says "Is a directory"); off takes the folder away again.
    Q_INVOKABLE void blockWrites(const QString &path, bool on);
    // Files dragged from a file manager onto `window` at `at` and let go there, as the
    // window's drag events; whether something over that point took the drop.
    Q_INVOKABLE bool dropFiles(QQuickWindow *window, QPointF at, const QStringList &paths);
    // Replaces the wallpaper-inspired themes (themes, or their JSON objects).
    Q_INVOKABLE void setWallpaperThemes(const QVariantList &themes);
    // A theme written field by field in its JSON form, as a test needs one (a missing id
    // is a fresh one; absent fields stay absent). A key no theme has or a value of the
    // wrong type throws, so a typo fails the test instead of giving a blank field.
    Q_INVOKABLE Theme theme(const QVariantMap &fields);
    // `base` with some fields changed, by the same rules.
    Q_INVOKABLE Theme changed(const Theme &base, const QVariantMap &fields);
    // The theme's JSON form as text, as the saved lists would write it.
    Q_INVOKABLE QString jsonOf(const Theme &theme) const;
    // The app's own source files whose names match `nameFilters` ("*.qml", …), for tests
    // that check what the code names: { path (relative to the sources), text }.
    Q_INVOKABLE QVariantList sourceFiles(const QStringList &nameFilters) const;
    // What a screen reader reads under `root` (accessibletree::nodes) and what a keyboard
    // or screen-reader user cannot use there (accessibletree::faults).
    Q_INVOKABLE QVariantList accessibleNodes(QQuickItem *root) const;
    Q_INVOKABLE QStringList accessibilityFaults(QQuickItem *root) const;
    // A screen reader's actions on `item` (accessibletree::actions, act).
    Q_INVOKABLE QStringList accessibleActions(QQuickItem *item) const;
    Q_INVOKABLE bool accessibleAct(QQuickItem *item, const QString &action) const;

    // This test desktop (an XDG tree under the data folder): an application entry by its
    // file name, with the [Desktop Entry] group's lines after Type=Application; a square
    // icon of one colour in its hicolor theme (or at an absolute path); the folders directly under the user's icons
    // folder; the files of the user's applications folder.
    Q_INVOKABLE void addDesktopEntry(const QString &fileName, const QString &lines);
    Q_INVOKABLE void addDesktopIcon(const QString &name, const QString &color);
    Q_INVOKABLE QStringList desktopIconThemes() const;
    Q_INVOKABLE QStringList desktopEntryCopies() const;

private:
    Theme themeFrom(QJsonObject json, const QVariantMap &fields);
    QPointer<QQmlEngine> m_engine;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<AppContext> m_context;
    RecordingPhotoLibrary *m_photos = nullptr;
    RecordingUrlOpener *m_opener = nullptr;
    RecordingFileBrowser *m_browser = nullptr;
    RecordingAnalyticsClient *m_analytics = nullptr;
};

// The QML face: the fixture the runner prepared for the engine being loaded.
struct FixtureSingleton {
    Q_GADGET
    QML_FOREIGN(QmlTestFixture)
    QML_NAMED_ELEMENT(Fixture)
    QML_SINGLETON
public:
    static inline QmlTestFixture *instance = nullptr;
    static QmlTestFixture *create(QQmlEngine *, QJSEngine *);
};
