/*
 * Checks that the desktop's colour preference reaches the device's colours, over a private D-Bus
 * daemon and not the user's session. FakePortal answers on one connection, PortalColorScheme asks
 * on another, and a DeviceProfile follows the source. The portal must be registered before the
 * source is created, because the first answer is awaited straight away. Fake and source share one
 * thread, so answers and signals arrive only while events are processed. The forced-appearance
 * test needs no bus and sets a FixedColorScheme by hand.
 */
#include "colorschemesource.h"
#include "deviceprofile.h"
#include "portalcolorscheme.h"
#include "privatebus.h"
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QSignalSpy>
#include <QtTest>

// The settings portal as a desktop offers it: ReadOne (version 2) or only Read (older
// ones, which wrap the value twice), and SettingChanged when the user switches.
class FakePortal : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    FakePortal(QDBusConnection bus, bool hasReadOne) : m_bus(bus), m_hasReadOne(hasReadOne) {}
    // As the tests read it: 1 is dark, 2 is light and 0 is no preference.
    uint value = 1;
    bool hasScheme = true;

    void change(uint next)
    {
        // Stored before the signal goes out, so a read made in response to it returns the same
        // value.
        value = next;
        QDBusMessage signal = QDBusMessage::createSignal(PortalColorScheme::path, PortalColorScheme::interface,
                                                         QStringLiteral("SettingChanged"));
        signal << QStringLiteral("org.freedesktop.appearance") << QStringLiteral("color-scheme")
               << QVariant::fromValue(QDBusVariant(next));
        // QVERIFY returns only from change(); after a failed send the calling test runs on to its
        // next check.
        QVERIFY(m_bus.send(signal));
    }

public slots:
    QDBusVariant ReadOne(const QString &group, const QString &key)
    {
        // ExportAllSlots puts ReadOne on the bus regardless, so an older portal is imitated by the
        // error a missing method gives. sendErrorReply() also suppresses the normal reply, so the
        // empty value returned is not sent.
        if (!m_hasReadOne) {
            sendErrorReply(QDBusError::UnknownMethod, QStringLiteral("No such method"));
            return {};
        }
        if (!found(group, key))
            return {};
        return QDBusVariant(value);
    }
    QDBusVariant Read(const QString &group, const QString &key)
    {
        if (!found(group, key))
            return {};
        // For value 1 the caller gets a variant holding a variant holding 1, where ReadOne has a
        // single layer; the source has to unwrap both forms to the same scheme.
        return QDBusVariant(QVariant::fromValue(QDBusVariant(value)));
    }

private:
    bool found(const QString &group, const QString &key)
    {
        if (hasScheme && group == u"org.freedesktop.appearance" && key == u"color-scheme")
            return true;
        sendErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"), QStringLiteral("Requested setting not found"));
        return false;
    }
    QDBusConnection m_bus;
    bool m_hasReadOne;
};

class TstPortalColorScheme : public QObject
{
    Q_OBJECT

private slots:
    // The first answer and every switch after it, from a portal on a real bus; the
    // device's colours follow while its appearance is the system's.
    void followsTheDesktopLive_data()
    {
        QTest::addColumn<bool>("hasReadOne");
        QTest::newRow("ReadOne") << true;
        QTest::newRow("only Read") << false;
    }
    void followsTheDesktopLive()
    {
        QFETCH(bool, hasReadOne);
        PrivateBus bus;
        if (!bus.isUp())
            QSKIP("no dbus-daemon");
        QDBusConnection desktop = bus.connect(QStringLiteral("desktop"));
        FakePortal portal(desktop, hasReadOne);
        // Object first, then name: once the service name can be seen, a call to it finds the
        // object.
        QVERIFY(desktop.registerObject(PortalColorScheme::path, &portal, QDBusConnection::ExportAllSlots));
        QVERIFY(desktop.registerService(PortalColorScheme::service));

        PortalColorScheme source(bus.connect(QStringLiteral("app")));
        source.waitForAnswer(10000);
        QVERIFY(source.answered());
        QCOMPARE(source.scheme(), ColorSchemeSource::Scheme::Dark);

        DeviceProfile device;
        device.configure(DeviceOptions{}); // the system's appearance
        device.followColorScheme(&source);
        QCOMPARE(device.colorScheme(), u"dark"_qs);

        // Created after configure() and followColorScheme(), so the count below covers only the
        // switch to light.
        QSignalSpy changed(&device, &DeviceProfile::changed);
        portal.change(2);
        QTRY_COMPARE(device.colorScheme(), u"light"_qs);
        QCOMPARE(changed.size(), 1);
        portal.change(1);
        QTRY_COMPARE(device.colorScheme(), u"dark"_qs);
        // No preference: the palette decides (light offscreen).
        portal.change(0);
        // Waits on the source because light is also what 2 gives, so the colour alone would not
        // show which value brought it. The device is then compared without waiting, so it must
        // already have followed.
        QTRY_COMPARE(source.scheme(), ColorSchemeSource::Scheme::NoPreference);
        QCOMPARE(device.colorScheme(), u"light"_qs);
    }

    // No portal on the bus, or one without the setting: answered, with no preference.
    void noPortalLeavesThePalette()
    {
        PrivateBus bus;
        if (!bus.isUp())
            QSKIP("no dbus-daemon");
        {
            PortalColorScheme source(bus.connect(QStringLiteral("alone")));
            source.waitForAnswer(10000);
            QVERIFY(source.answered());
            // An absent setting is nullopt, distinct from the NoPreference that a portal answering
            // 0 gives.
            QCOMPARE(source.scheme(), std::nullopt);
        }
        QDBusConnection desktop = bus.connect(QStringLiteral("desktop"));
        FakePortal portal(desktop, true);
        // Set before registration, so the source's first read already meets the NotFound error.
        portal.hasScheme = false;
        QVERIFY(desktop.registerObject(PortalColorScheme::path, &portal, QDBusConnection::ExportAllSlots));
        QVERIFY(desktop.registerService(PortalColorScheme::service));
        PortalColorScheme source(bus.connect(QStringLiteral("app")));
        source.waitForAnswer(10000);
        QVERIFY(source.answered());
        QCOMPARE(source.scheme(), std::nullopt);
    }

    // A forced appearance stays as forced whatever the desktop says.
    void forcedAppearanceIgnoresTheDesktop()
    {
        FixedColorScheme source;
        source.setScheme(ColorSchemeSource::Scheme::Dark);
        DeviceProfile device;
        DeviceOptions options;
        options.appearance = DeviceProfile::Appearance::Light;
        device.configure(options);
        device.followColorScheme(&source);
        QCOMPARE(device.colorScheme(), u"light"_qs);
        source.setScheme(ColorSchemeSource::Scheme::Dark);
        QCOMPARE(device.colorScheme(), u"light"_qs);

        // Same source, default options: dark here shows that the source was really offering dark
        // while the forced device stayed light.
        DeviceProfile system;
        system.configure(DeviceOptions{});
        system.followColorScheme(&source);
        QCOMPARE(system.colorScheme(), u"dark"_qs);
        source.setScheme(std::nullopt);
        QCOMPARE(system.colorScheme(), u"light"_qs);
    }
};

QTEST_MAIN(TstPortalColorScheme)
#include "tst_portalcolorscheme.moc"
