#include "preferences.h"
#include "userdefaults.h"
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

class TstPreferences : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // m_dir lasts as long as the test object, so whatever a test leaves there under another name
    // is still present for the tests after it.
    QString path() const { return m_dir.filePath(QStringLiteral("defaults.json")); }

private slots:
    // Qt Test calls this before each test function and again before each data row. A missing file
    // only makes remove() return false, which is harmless here.
    void init() { QFile::remove(path()); }

    // A missing file is no damage: sharing reads true here, while a choice that exists but cannot
    // be read gives false in damagedStore().
    void freshStoreReadsDefaults()
    {
        UserDefaults store(path());
        preferences prefs(&store);
        QCOMPARE(prefs.iconSize(), 100.0);
        QCOMPARE(prefs.returnAfterInstall(), true);
        QCOMPARE(prefs.hideMockupPreview(), false);
        QCOMPARE(prefs.hideWallpaperThemes(), false);
        QCOMPARE(prefs.customWallpaper(), QString());
        QCOMPARE(prefs.shareAnalytics(), true);
        QCOMPARE(prefs.hapticFeedbackEnabled(), true);
        QCOMPARE(prefs.timesViewedThemes(), 0);
        QCOMPARE(prefs.compactGallery(), false);
        QCOMPARE(prefs.appLaunchCount(), 0);
        QCOMPARE(prefs.hasShownVireoPromotion(), false);
        QCOMPARE(prefs.applyAntiMaskingFrame(), true);
        QVERIFY(!QFile::exists(path())); // defaults are never written
    }

    void valuesKeepTheirTypeAcrossRestart()
    {
        {
            // The end of this block destroys prefs and then store, so the second pair has to get
            // its values from the file.
            UserDefaults store(path());
            preferences prefs(&store);
            prefs.setIconSize(87.5);
            prefs.setCompactGallery(true);
            prefs.setCustomWallpaper(QStringLiteral("1170x2532 JPEG"));
            prefs.incrementAppLaunchCount();
            prefs.incrementAppLaunchCount();
        }
        UserDefaults store(path());
        preferences prefs(&store);
        QCOMPARE(prefs.iconSize(), 87.5);
        QCOMPARE(prefs.compactGallery(), true);
        QCOMPARE(prefs.customWallpaper(), QStringLiteral("1170x2532 JPEG"));
        QCOMPARE(prefs.appLaunchCount(), 2);
        // Looks at the stored QVariant directly, past the getters, so a bool saved as a number or
        // as text would be noticed.
        QCOMPARE(store.value(QStringLiteral("compactGallery")).typeId(), int(QMetaType::Bool));
        QCOMPARE(store.value(QStringLiteral("customWallpaper")).typeId(), int(QMetaType::QString));
        // Writing other keys must not write this one too: a setting nobody touched stays out of
        // the file and goes on following its default.
        QVERIFY(!store.contains(QStringLiteral("shareAnalytics")));
    }

    void notifiesBeforeStoring()
    {
        UserDefaults store(path());
        preferences prefs(&store);
        // Starts as true so that the check below also fails if willChange is never emitted.
        bool storedWhenNotified = true;
        // Sender and receiver live in one thread, so the lambda runs inside
        // setHideWallpaperThemes(), at the moment of the signal, and can see whether the key is in
        // the store yet.
        connect(&prefs, &preferences::willChange, this, [&](const QString &key) {
            QCOMPARE(key, QStringLiteral("hideWallpaperThemes"));
            storedWhenNotified = store.contains(key);
        });
        QSignalSpy changed(&prefs, &preferences::hideWallpaperThemesChanged);
        prefs.setHideWallpaperThemes(true);
        QVERIFY(!storedWhenNotified);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(prefs.hideWallpaperThemes(), true);
    }

    void wrongTypeReadsAsDefault()
    {
        UserDefaults store(path());
        // Written through the store, since the typed setters could not produce these values. If
        // true were taken as the number 1, the lower bound on icon sizes would give 75, not the
        // expected 100.
        store.setValue(QStringLiteral("iconSize"), true);
        store.setValue(QStringLiteral("compactGallery"), QStringLiteral("yes"));
        preferences prefs(&store);
        QCOMPARE(prefs.iconSize(), 100.0);
        QCOMPARE(prefs.compactGallery(), false);
    }

    // What a damaged or unreadable settings file leaves: the values that can still be read,
    // and sharing on only when the user's choice can be read as "on" (or was never made).
    void damagedStore_data()
    {
        QTest::addColumn<QByteArray>("content"); // "<dir>": a folder where the file should be
        // True where the store has to report damage and leave exactly one entry named
        // defaults.json.unreadable-* beside the new file.
        QTest::addColumn<bool>("keptAside");
        QTest::addColumn<bool>("share");
        QTest::addColumn<int>("launchCount");
        // The text breaks off inside a key, so it is not valid JSON as a whole, yet the two
        // complete pairs before the break must be recovered: sharing off and a count of 4.
        QTest::newRow("truncated after the opt-out") << QByteArray("{\"shareAnalytics\": false, \"appLaunchCount\": 4, \"compactGa") << true << false << 4;
        // The choice was made but its value breaks off at "fa". It must read as off, not as the
        // default true, while the count before it is still 4.
        QTest::newRow("truncated before the choice") << QByteArray("{\"appLaunchCount\": 4, \"shareAnalytics\": fa") << true << false << 4;
        QTest::newRow("truncated after an opt-in") << QByteArray("{\"shareAnalytics\": true, \"appLaunchCount\": 4,") << true << true << 4;
        QTest::newRow("not JSON") << QByteArray("\x89PNG garbage") << true << false << 0;
        QTest::newRow("an array") << QByteArray("[1, 2]") << true << false << 0;
        // This is valid JSON, so nothing is moved aside. The text "false" is not a bool, and for
        // this key a wrong type means off, whereas compactGallery with a wrong type falls back to
        // its default.
        QTest::newRow("the choice as text") << QByteArray("{\"shareAnalytics\": \"false\", \"appLaunchCount\": 4}") << false << false << 4;
        QTest::newRow("cannot be opened") << QByteArray("<dir>") << true << false << 0;
        // Empty content makes the test create no file at all, so this row stands for a first start
        // and not for a file of zero length.
        QTest::newRow("no file: the default") << QByteArray() << false << true << 0;
    }

    void damagedStore()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, keptAside);
        QFETCH(bool, share);
        QFETCH(int, launchCount);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("defaults.json"));
        if (content == "<dir>") {
            // A folder at this path cannot be opened as a file whatever rights the test runs with,
            // which changed permissions would not guarantee.
            QVERIFY(QDir().mkpath(file));
        } else if (!content.isEmpty()) {
            // f goes out of scope with this branch, which flushes and closes it before the store
            // reads the path.
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        {
            UserDefaults store(file);
            preferences prefs(&store);
            QCOMPARE(prefs.shareAnalytics(), share);
            QCOMPARE(prefs.appLaunchCount(), launchCount);
            QCOMPARE(store.wasDamaged(), keptAside);
            // This write has to succeed at the path where the damaged entry was. A recovered count
            // of 4 becomes 5 for the next start, and a lost one goes from 0 to 1.
            prefs.incrementAppLaunchCount();
        }
        // AllEntries lists folders as well as files, which the "<dir>" row needs because there the
        // entry moved aside is a folder.
        QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("defaults.json.unreadable-*")}, QDir::AllEntries).size(), keptAside ? 1 : 0);
        // The next start reads the same choice, with nothing of the damage left.
        UserDefaults again(file);
        preferences prefs(&again);
        QVERIFY(!again.wasDamaged());
        // An undamaged file without this key would read as true, so where sharing was off the new
        // file itself has to hold something that keeps it off.
        QCOMPARE(prefs.shareAnalytics(), share);
        QCOMPARE(prefs.appLaunchCount(), launchCount + 1);
    }

    // A value this version does not understand survives the next write, for a version that does.
    void unknownValuesSurviveWrites()
    {
        {
            QFile f(path());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("{\"iconSize\": \"large\", \"futureKey\": [1, 2]}");
        }
        {
            UserDefaults store(path());
            // The temporary preferences lives until the end of the statement, long enough for the
            // setter to finish.
            preferences(&store).setCompactGallery(true);
        }
        UserDefaults again(path());
        // rawValue() shows the JSON as stored. The iconSize getter would answer with the default
        // for "large" and so could not tell whether the text was kept.
        QCOMPARE(again.rawValue(QStringLiteral("iconSize")), QJsonValue(QStringLiteral("large")));
        QCOMPARE(again.rawValue(QStringLiteral("futureKey")), QJsonValue(QJsonArray{1, 2}));
        QCOMPARE(again.rawValue(QStringLiteral("compactGallery")), QJsonValue(true));
    }

    // Numbers no screen can produce are read within bounds; the file keeps what it says.
    void boundsOnRead_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<double>("stored");
        QTest::addColumn<double>("read");
        // Icon sizes are held between 75 and 115: 1000 and 3000 read as 115, 10 as 75, and 90
        // passes unchanged.
        QTest::newRow("icon size 1000") << "iconSize" << 1000.0 << 115.0;
        QTest::newRow("icon size 3000") << "iconSize" << 3000.0 << 115.0;
        QTest::newRow("icon size 10") << "iconSize" << 10.0 << 75.0;
        QTest::newRow("icon size 90") << "iconSize" << 90.0 << 90.0;
        // 1e12 does not fit a 32-bit int, and converting such a double directly is undefined in
        // C++, so the bound has to apply before the conversion.
        QTest::newRow("launch count 1e12") << "appLaunchCount" << 1e12 << 2147483647.0;
        QTest::newRow("launch count -1e12") << "appLaunchCount" << -1e12 << -2147483648.0;
    }

    void boundsOnRead()
    {
        QFETCH(QString, key);
        QFETCH(double, stored);
        QFETCH(double, read);
        UserDefaults store(path());
        store.setValue(key, stored);
        preferences prefs(&store);
        // property() looks the getter up by name, so a key used in these rows must also be a
        // property name. An unknown name gives an invalid QVariant, which reads as 0 and fails the
        // row.
        QCOMPARE(prefs.property(key.toLatin1().constData()).toDouble(), read);
        QCOMPARE(store.rawValue(key).toDouble(), stored);
    }

    // The counters stop at the largest int instead of wrapping to a negative count.
    void countersSaturate()
    {
        UserDefaults store(path());
        // One counter starts at the limit and the other one below it: the first themes increment
        // still counts, from 2147483646 to 2147483647, and the second changes nothing.
        store.setValue(QStringLiteral("appLaunchCount"), 2147483647);
        store.setValue(QStringLiteral("timesViewedThemes"), 2147483646);
        preferences prefs(&store);
        prefs.incrementAppLaunchCount();
        prefs.incrementTimesViewedThemes();
        prefs.incrementTimesViewedThemes();
        QCOMPARE(prefs.appLaunchCount(), 2147483647);
        QCOMPARE(prefs.timesViewedThemes(), 2147483647);
    }

    // Two processes on one settings file: each write starts from the file as the other
    // left it, so neither's settings are lost, counts from both add up, and the one that
    // did not write hears of the other's change when it looks again.
    void twoWritersKeepEachOther()
    {
        // Both stores are opened before anything is written, so neither starts out knowing of the
        // other's later changes.
        UserDefaults storeA(path());
        UserDefaults storeB(path());
        preferences a(&storeA);
        preferences b(&storeB);
        a.incrementAppLaunchCount();
        // b saw no count when it opened. To reach 2 it has to take a's 1 from the file before
        // adding, not add to its own 0.
        b.incrementAppLaunchCount();
        a.setCompactGallery(true);
        b.setHideMockupPreview(true);
        // b made this change after a's last write, so a learns of it in reload() and must announce
        // it once.
        QSignalSpy compact(&a, &preferences::hideMockupPreviewChanged);
        storeA.reload();
        QCOMPARE(compact.size(), 1);
        // b needs no reload(): its last write began from the file, which already held a's
        // compactGallery.
        for (preferences *p : {&a, &b}) {
            QCOMPARE(p->appLaunchCount(), 2);
            QCOMPARE(p->compactGallery(), true);
            QCOMPARE(p->hideMockupPreview(), true);
        }
        UserDefaults again(path());
        QCOMPARE(preferences(&again).appLaunchCount(), 2);
    }

    // The window's settings follow a command's writes with no reload asked for; its own
    // writes are not taken for another's.
    void watchedDefaultsFollowOtherWriters()
    {
        UserDefaults window(path()); // no file yet: its folder is watched for it
        window.watchFiles();
        preferences prefs(&window);
        QSignalSpy changed(&window, &UserDefaults::valueChanged);
        QSignalSpy compact(&prefs, &preferences::compactGalleryChanged);
        UserDefaults command(path());
        preferences(&command).setCompactGallery(true);
        QVERIFY(compact.wait(10000));
        QCOMPARE(prefs.compactGallery(), true);
        QCOMPARE(changed.size(), 1);

        prefs.setHideMockupPreview(true);
        QCOMPARE(changed.size(), 2);
        UserDefaults(path()).setValue(QStringLiteral("x-other"), 7);
        QVERIFY(changed.wait(10000));
        // One notice for the other's key and none more for ours.
        QCOMPARE(changed.size(), 3);
        QCOMPARE(changed.last().first().toString(), QStringLiteral("x-other"));
        QCOMPARE(window.value(QStringLiteral("x-other")).toInt(), 7);
        QCOMPARE(prefs.hideMockupPreview(), true);
    }

    // Starts racing for real: every launch of either thread counts once.
    void concurrentLaunchesAllCounted()
    {
        // Being constexpr, it can be read inside the lambda without a capture.
        constexpr int perWriter = 40;
        QList<QThread *> launches;
        for (int w = 0; w < 2; ++w) {
            launches << QThread::create([this] {
                // Each thread builds its own store and preferences, so the two writers meet only
                // in the file, as separate processes would.
                UserDefaults store(path());
                preferences prefs(&store);
                for (int i = 0; i < perWriter; ++i)
                    prefs.incrementAppLaunchCount();
            });
        }
        // Both threads are started before either is waited for; otherwise the launches would run
        // one after the other and never compete.
        for (QThread *t : launches)
            t->start();
        for (QThread *t : launches) {
            // The limit of one minute turns a deadlock over the file into a failed test instead of
            // a hang.
            QVERIFY(t->wait(60000));
            delete t;
        }
        UserDefaults store(path());
        // 2 * 40 gives 80. If both writers read 7 and both wrote 8, one launch would be lost and
        // the total would fall short.
        QCOMPARE(preferences(&store).appLaunchCount(), 2 * perWriter);
    }

    // A settings file that links out of its folder (or nowhere) is not read or written
    // through; the link is moved aside and the choice to share stays off, as for any file
    // whose choice cannot be read.
    void linkOutOfTheFolderIsNotOurs_data()
    {
        QTest::addColumn<QByteArray>("target");
        QTest::newRow("someone's text") << QByteArray("someone's notes");
        // This target says sharing is on, so the expected false shows that the link was not
        // followed for reading.
        QTest::newRow("settings") << QByteArray("{\"shareAnalytics\": true}");
        // No target file is created for this row, which leaves a link that points to nothing.
        QTest::newRow("nowhere") << QByteArray();
    }

    void linkOutOfTheFolderIsNotOurs()
    {
        QFETCH(QByteArray, target);
        QTemporaryDir outside;
        const QString elsewhere = outside.filePath(QStringLiteral("theirs.json"));
        if (!target.isEmpty()) {
            QFile f(elsewhere);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(target);
        }
        QVERIFY(QFile::link(elsewhere, path()));
        {
            UserDefaults store(path());
            preferences prefs(&store);
            QCOMPARE(prefs.shareAnalytics(), false);
            prefs.setCompactGallery(true);
        }
        QFile f(elsewhere);
        // In the row without a target, this shows that saving did not create a file through the
        // link. In the others, the comparison below shows that the target's bytes are unchanged.
        QCOMPARE(f.exists(), !target.isEmpty());
        if (f.open(QIODevice::ReadOnly))
            QCOMPARE(f.readAll(), target);
        QVERIFY(!QFileInfo(path()).isSymLink());
        UserDefaults again(path());
        QCOMPARE(again.rawValue(QStringLiteral("compactGallery")), QJsonValue(true));
        // init() clears only defaults.json, so the links moved aside in the shared folder are
        // removed here. QDir::System is needed to list links whose target does not exist.
        for (const QString &n : QDir(m_dir.path()).entryList({QStringLiteral("defaults.json.unreadable-*")}, QDir::System | QDir::AllEntries))
            QFile::remove(m_dir.filePath(n));
    }

    // A text that opens with U+FEFF keeps it across a save and a load.
    void byteOrderMarkInText()
    {
        // At the start of a text, a UTF-8 decoder may take this character for a byte order mark
        // and drop it, leaving eight characters instead of nine.
        const QString wallpaper = QChar(0xFEFF) + QStringLiteral("wall.jpg");
        {
            UserDefaults store(path());
            preferences(&store).setCustomWallpaper(wallpaper);
        }
        UserDefaults again(path());
        QCOMPARE(preferences(&again).customWallpaper(), wallpaper);
    }
};

QTEST_GUILESS_MAIN(TstPreferences)
#include "tst_preferences.moc"
