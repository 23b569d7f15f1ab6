#include "fulldisk.h"
#include "jsonlists.h"
#include "preferences.h"
#include "userdefaults.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QtTest>
#include <functional>

namespace {

Theme theme(const QString &title)
{
    Theme t = Theme::made(title, QStringLiteral("FFFFFF"), QStringLiteral("112233"));
    t.imageName = QStringLiteral("Vines");
    return t;
}

CustomApp app(const QString &name)
{
    return CustomApp{QUuid::createUuid(), QStringLiteral("phone.fill"), true, name, std::nullopt, std::nullopt};
}

// The store's three lists, for telling whether a change stuck.
struct Lists {
    QList<Theme> favorites, wallpaper;
    QList<CustomApp> apps;
    explicit Lists(const jsonLists &store)
        : favorites(store.favoritesList()), wallpaper(store.wallpaperThemes()), apps(store.appList()) {}
    bool operator==(const Lists &) const = default;
};

using Change = std::function<void(jsonLists &)>;

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

QString reason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

} // namespace

Q_DECLARE_METATYPE(Change)

// The saved lists and the settings on a real full (or read-only) file system: a change
// that cannot be written leaves every file as it was and is reported with the system's
// reason; it holds in memory for the run.
class TstFullDiskStores : public QObject
{
    Q_OBJECT

    static QString documents(const FullDisk &fs) { return fs.filePath(QStringLiteral("Documents")); }

    // Lists with a few records of each kind, written while there is room.
    static void seed(const FullDisk &fs)
    {
        jsonLists store(documents(fs));
        store.recordInstalledTheme(theme(QStringLiteral("Vines")));
        store.recordInstalledTheme(theme(QStringLiteral("Dunes")));
        store.replaceWallpaperThemes({theme(QStringLiteral("Wallpaper 1")), theme(QStringLiteral("Wallpaper 2"))});
        QVERIFY(store.failedSaves().isEmpty());
        QVERIFY(store.appList().size() >= 3);
    }

    static bool block(FullDisk &fs, bool readOnly) { return readOnly ? fs.setReadOnly(true) : fs.fill(); }

private slots:
    void listChangeIsReported_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<bool>("readOnly");
        const std::pair<const char *, Change> changes[] = {
            {"remove a theme", [](jsonLists &s) { s.removeTheme(s.favoritesList().constFirst().id); }},
            {"record a theme", [](jsonLists &s) { s.recordInstalledTheme(theme(QStringLiteral("Embers"))); }},
            {"add an app", [](jsonLists &s) { s.addApp(app(QStringLiteral("Notes"))); }},
            {"delete apps", [](jsonLists &s) { s.deleteApps({0, 1}); }},
            {"move apps", [](jsonLists &s) { s.moveApps({0}, int(s.appList().size())); }},
            {"replace wallpaper themes", [](jsonLists &s) { s.replaceWallpaperThemes({theme(QStringLiteral("New"))}); }},
        };
        for (const auto &[name, change] : changes) {
            QTest::addRow("%s, full", name) << change << false;
            QTest::addRow("%s, read-only", name) << change << true;
        }
    }

    void listChangeIsReported()
    {
        QFETCH(Change, change);
        QFETCH(bool, readOnly);
        FullDisk fs;
        seed(fs);
        const auto before = fs.contents();
        QVERIFY(block(fs, readOnly));

        jsonLists store(documents(fs));
        const Lists lists(store);
        QSignalSpy failed(&store, &jsonLists::saveFailed);
        change(store);
        QString difference;
        QVERIFY2(sameContents(fs.contents(), before, &difference), qPrintable(difference));
        QCOMPARE(failed.size(), 1);
        const QString error = failed.first().at(1).toString();
        QVERIFY2(error.contains(reason(readOnly ? EROFS : ENOSPC)), qPrintable(error));
        QCOMPARE(QFileInfo(failed.first().at(0).toString()).absolutePath(), documents(fs));
        QCOMPARE(store.failedSaves().size(), 1);
        QVERIFY(!(Lists(store) == lists));

        // The next start reads every record, with nothing to set aside.
        jsonLists next(documents(fs));
        QVERIFY(Lists(next) == lists);
        QCOMPARE(next.keptAsideFiles(), QStringList());
    }

    // A list file set aside at start-up (unreadable, or longer than the app takes) is kept
    // whole: the original moved aside untouched, or a copy as long as it, or none at all
    // and the original never written over.
    void keptAsideIsWhole_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("moved");
        QJsonArray many;
        for (int i = 0; i < 10001; ++i)
            many.append(theme(QStringLiteral("Theme %1").arg(i)).toJson());
        QTest::newRow("more records than the app takes") << QJsonDocument(many).toJson(QJsonDocument::Compact) << false;
        QTest::newRow("not JSON") << QByteArray(3000, '{') << true;
    }

    void keptAsideIsWhole()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, moved);
        FullDisk fs(16 * 1024 * 1024);
        seed(fs);
        const QString favorites = QDir(documents(fs)).filePath(QStringLiteral("favorites.json"));
        writeFile(favorites, file);
        const auto before = fs.contents();
        QVERIFY(fs.fill());

        jsonLists store(documents(fs));
        QSignalSpy failed(&store, &jsonLists::saveFailed);
        if (!moved)
            store.removeTheme(store.favoritesList().constFirst().id);
        auto expected = before;
        // Renamed, which takes no room: the whole file under its new name.
        if (moved && !store.keptAsideFiles().isEmpty())
            expected.insert(QDir(fs.path()).relativeFilePath(store.keptAsideFiles().constFirst()),
                            expected.take(QStringLiteral("Documents/favorites.json")));
        QString difference;
        QVERIFY2(sameContents(fs.contents(), expected, &difference), qPrintable(difference));
        QCOMPARE(store.keptAsideFiles().size(), moved ? 1 : 0);
        if (!moved) {
            // No room for a copy: none is kept, the first records are used, and a change is
            // never written over the only whole copy.
            QCOMPARE(store.favoritesList().size(), 9999);
            QCOMPARE(failed.size(), 1);
        }
    }

    // A setting that cannot be saved holds for the run (undoing it could turn an opt-out
    // back on) and is reported, through the preferences too; the file is left as it was.
    void settingChangeIsReported_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("full") << false;
        QTest::newRow("read-only") << true;
    }

    void settingChangeIsReported()
    {
        QFETCH(bool, readOnly);
        FullDisk fs;
        const QString file = fs.filePath(QStringLiteral("defaults.json"));
        {
            UserDefaults defaults(file);
            preferences prefs(&defaults);
            prefs.setIconSize(90);
            prefs.setShareAnalytics(false);
            QCOMPARE(defaults.failedSaves(), QStringList());
        }
        const auto before = fs.contents();
        QVERIFY(block(fs, readOnly));

        UserDefaults defaults(file);
        preferences prefs(&defaults);
        QSignalSpy failed(&prefs, &preferences::saveFailed);
        prefs.setCompactGallery(true);
        prefs.incrementAppLaunchCount();
        QString difference;
        QVERIFY2(sameContents(fs.contents(), before, &difference), qPrintable(difference));
        QCOMPARE(failed.size(), 2);
        QCOMPARE(failed.first().at(0).toString(), file);
        QVERIFY2(failed.first().at(1).toString().contains(reason(readOnly ? EROFS : ENOSPC)), qPrintable(failed.first().at(1).toString()));
        QCOMPARE(defaults.failedSaves().size(), 2);
        QVERIFY(prefs.compactGallery());
        QCOMPARE(prefs.iconSize(), 90.0);
        QCOMPARE(UserDefaults(file).value(QStringLiteral("compactGallery")), QVariant());
    }
};

FULLDISK_TEST_MAIN(TstFullDiskStores)
#include "tst_fulldiskstores.moc"
