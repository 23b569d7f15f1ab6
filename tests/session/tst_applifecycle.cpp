/*
 * Checks what happens when the root screen appears: the launch count goes up, and the colour
 * scheme is reported as an analytics signal if sharing is on. The preferences live in a temporary
 * store, and a recording client stands at the far end of the gate, so what was sent can be read
 * back.
 */
#include "applifecycle.h"
#include "deviceprofile.h"
#include "preferences.h"
#include "recordinganalyticsclient.h"
#include "usagesignals.h"
#include "userdefaults.h"
#include <QTemporaryDir>
#include <QtTest>

class TstAppLifecycle : public QObject
{
    Q_OBJECT

private slots:
    void rootAppearance_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<bool>("share");
        QTest::addColumn<QString>("expected"); // empty: no signal
        QTest::newRow("dark") << "dark" << true << "Dark";
        QTest::newRow("light") << "light" << true << "Light";
        // A scheme that is neither dark nor light sends nothing, even with sharing on.
        QTest::newRow("other scheme") << "unspecified" << true << "";
        QTest::newRow("analytics off") << "dark" << false << "";
    }

    void rootAppearance()
    {
        QFETCH(QString, scheme);
        QFETCH(bool, share);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        UserDefaults store(dir.filePath(QStringLiteral("defaults.json")));
        preferences prefs(&store);
        prefs.setShareAnalytics(share);
        RecordingAnalyticsClient client;
        // The gate asks for the preference through a function, so it reads the stored value at the
        // time of the call.
        UsageSignals gate([&prefs] { return prefs.shareAnalytics(); }, &client, InfoDictionary(QJsonObject{}));
        DeviceProfile device;
        device.setColorScheme(scheme);
        // Declared last, so it is destroyed before the objects whose addresses it was given.
        AppLifecycle lifecycle(&prefs, &gate, &device);

        // Must come before the call that logs the message. It is also a check: QtTest fails the
        // test if the expected message never appears.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^User activity donated: .*com.corlandt.orvella.openthemes")));
        lifecycle.rootAppeared();
        // Checked in all rows, so launches are counted even where no signal goes out.
        QCOMPARE(prefs.appLaunchCount(), 1);
        if (expected.isEmpty()) {
            QVERIFY(client.sent().isEmpty());
        } else {
            QCOMPARE(client.sent().size(), 1);
            QCOMPARE(client.sent().first().name, QStringLiteral("ColorSchemeObserved"));
            QCOMPARE(client.sent().first().parameters, (QMap<QString, QString>{{QStringLiteral("colorScheme"), expected}}));
        }
        lifecycle.rootAppeared();
        QCOMPARE(prefs.appLaunchCount(), 2);
    }
};

QTEST_MAIN(TstAppLifecycle)
#include "tst_applifecycle.moc"
