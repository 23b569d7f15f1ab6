#include "preferences.h"
#include "userdefaults.h"
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

class TstPreferences : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString path() const { return m_dir.filePath(QStringLiteral("defaults.json")); }

private slots:
    void init() { QFile::remove(path()); }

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
        QCOMPARE(store.value(QStringLiteral("compactGallery")).typeId(), int(QMetaType::Bool));
        QCOMPARE(store.value(QStringLiteral("customWallpaper")).typeId(), int(QMetaType::QString));
        QVERIFY(!store.contains(QStringLiteral("shareAnalytics")));
    }

    void notifiesBeforeStoring()
    {
        UserDefaults store(path());
        preferences prefs(&store);
        bool storedWhenNotified = true;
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
        store.setValue(QStringLiteral("shareAnalytics"), QStringLiteral("no"));
        store.setValue(QStringLiteral("iconSize"), true);
        preferences prefs(&store);
        QCOMPARE(prefs.shareAnalytics(), true);
        QCOMPARE(prefs.iconSize(), 100.0);
    }

    void corruptStoreKeptAside()
    {
        {
            QFile f(path());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("{\"appLaunchCount\": 4,");
        }
        UserDefaults store(path());
        preferences prefs(&store);
        QCOMPARE(prefs.appLaunchCount(), 0);
        const QStringList aside = QDir(m_dir.path()).entryList({QStringLiteral("defaults.json.unreadable-*")});
        QCOMPARE(aside.size(), 1);
        prefs.incrementAppLaunchCount();
        UserDefaults again(path());
        QCOMPARE(preferences(&again).appLaunchCount(), 1);
    }
};

QTEST_GUILESS_MAIN(TstPreferences)
#include "tst_preferences.moc"
