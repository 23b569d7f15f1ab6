// The render settings draw what the preferences, the device and the data folder say, and
// announce exactly the changes that alter a picture.
#include "deviceprofile.h"
#include "preferences.h"
#include "rendersettings.h"
#include "userdefaults.h"
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

namespace {
// Member order matters: members are built from top to bottom and destroyed in reverse. The store
// needs the folder, the preferences need the store, and the settings point at both the preferences
// and the device, so they come last.
struct Fixture {
    QTemporaryDir dir;
    UserDefaults store{dir.filePath(u"defaults.json"_qs)};
    preferences prefs{&store};
    DeviceProfile device;
    RenderSettings settings{&prefs, &device, DataLocation(dir.path())};
};
using Change = std::function<void(Fixture &)>;
} // namespace
// Lets a function travel through a test data column, so that each row can bring its own change.
Q_DECLARE_METATYPE(Change)

class TstRenderSettings : public QObject
{
    Q_OBJECT

private slots:
    void contextFollowsItsSources()
    {
        // The settings are built before the values below are set, so the context has to pick up
        // later changes and not a copy taken at construction.
        Fixture f;
        f.prefs.setIconSize(80);
        f.prefs.setApplyAntiMaskingFrame(false);
        f.device.setColorScheme(u"dark"_qs);
        f.device.setScale(2.0);
        const DataLocation location(f.dir.path());

        const RenderContext atDevice = f.settings.context();
        QCOMPARE(atDevice.iconSizePercent, 80.0);
        QCOMPARE(atDevice.applyAntiMaskingFrame, false);
        QCOMPARE(atDevice.dark, true);
        QCOMPARE(atDevice.scale, 2.0);
        QCOMPARE(atDevice.customSymbolsDir, location.customSymbolsDir());
        QCOMPARE(atDevice.customLayersDir, location.customLayersDir());
        // An item on screen draws at its window's scale, the rest unchanged.
        const RenderContext onScreen = f.settings.context(1.5);
        // The scale passed in replaces the device's 2.0 in this context.
        QCOMPARE(onScreen.scale, 1.5);
        QCOMPARE(onScreen.iconSizePercent, 80.0);
        QCOMPARE(onScreen.dark, true);
    }

    void changedOnlyForWhatDraws_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<int>("announced");
        QTest::newRow("icon size") << Change([](Fixture &f) { f.prefs.setIconSize(75); }) << 1;
        QTest::newRow("frame") << Change([](Fixture &f) { f.prefs.setApplyAntiMaskingFrame(false); }) << 1;
        QTest::newRow("appearance") << Change([](Fixture &f) { f.device.setColorScheme(u"dark"_qs); }) << 1;
        QTest::newRow("display scale") << Change([](Fixture &f) { f.device.setScale(2.0); }) << 1;
        // A new device already starts out light, so setting light again changes nothing and must
        // stay silent.
        QTest::newRow("same appearance again") << Change([](Fixture &f) { f.device.setColorScheme(u"light"_qs); }) << 0;
        QTest::newRow("idiom") << Change([](Fixture &f) { f.device.setIdiom(u"tablet"_qs); }) << 0;
        QTest::newRow("system version") << Change([](Fixture &f) { f.device.setOsVersion(17.4); }) << 0;
        // Comes through the same preferences object as icon size and frame, so the settings must
        // tell apart which preference changed.
        QTest::newRow("another preference") << Change([](Fixture &f) { f.prefs.setCompactGallery(true); }) << 0;
    }

    void changedOnlyForWhatDraws()
    {
        QFETCH(Change, change);
        QFETCH(int, announced);
        // A fresh fixture for each row, so the change is measured against default values. The spy
        // is attached after construction and counts nothing from the setup.
        Fixture f;
        QSignalSpy changed(&f.settings, &RenderSettings::changed);
        change(f);
        // No event loop runs between the change and this check, so changed has to be emitted
        // directly within the setter call. The count is exact: announcing one change twice fails
        // as well.
        QCOMPARE(changed.size(), announced);
    }
};

QTEST_GUILESS_MAIN(TstRenderSettings)
#include "tst_rendersettings.moc"
