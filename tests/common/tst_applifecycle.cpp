/*
 * Checks what happens when the root view appears and how analytics is gated and configured.
 * Preferences live in a store file inside a temporary directory, so each run starts from defaults.
 * A recording client stands in for the analytics service, and the tests read back the signals and
 * configurations it collected. Everything is wired by pointer in one direction: the store feeds
 * the preferences, which feed the signal gate and the lifecycle object.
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
        // A scheme that is neither dark nor light is not reported, even with sharing on.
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
        UsageSignals gate(&prefs, &client, InfoDictionary(QJsonObject{}));
        DeviceProfile device;
        device.setColorScheme(scheme);
        // Created last and so destroyed first, while the objects it was given pointers to are
        // still alive.
        AppLifecycle lifecycle(&prefs, &gate, &device);

        // Must be registered before the first appearance, since the message is logged during that
        // call.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^User activity donated: .*com.corlandt.orvella.openthemes")));
        lifecycle.rootAppeared();
        // The launch is counted in every row, so it does not depend on the analytics choice.
        QCOMPARE(prefs.appLaunchCount(), 1);
        if (expected.isEmpty()) {
            QVERIFY(client.sent().isEmpty());
        } else {
            QCOMPARE(client.sent().size(), 1);
            QCOMPARE(client.sent().first().name, QStringLiteral("ColorSchemeObserved"));
            // The whole map is compared, so an extra parameter would fail as well. The value is
            // capitalised: "dark" is sent as "Dark".
            QCOMPARE(client.sent().first().parameters, (QMap<QString, QString>{{QStringLiteral("colorScheme"), expected}}));
        }
        lifecycle.rootAppeared();
        // The count rises with each appearance, not once for each lifecycle object.
        QCOMPARE(prefs.appLaunchCount(), 2);
    }

    void analyticsConfiguration()
    {
        QTemporaryDir dir;
        UserDefaults store(dir.filePath(QStringLiteral("defaults.json")));
        preferences prefs(&store);
        RecordingAnalyticsClient client;

        UsageSignals fromEnv(&prefs, &client, InfoDictionary(QJsonObject{}));
        QProcessEnvironment env;
        // The dictionary is empty here, so the identifier can only come from the environment.
        env.insert(UsageSignals::appIdKey, QStringLiteral("env-id"));
        fromEnv.configureAtStartup(env);
        QCOMPARE(client.configurations(), QStringList{QStringLiteral("env-id")});
        fromEnv.reconfigureFromInfoDictionary(); // the dictionary holds no text: nothing
        QCOMPARE(client.configurations().size(), 1);

        // Forgets the recorded configurations, so the next check sees only what its own gate adds.
        client.clear();
        UsageSignals fromInfo(&prefs, &client, InfoDictionary(QJsonObject{{UsageSignals::appIdKey, QStringLiteral("info-id")}}));
        fromInfo.configureAtStartup(QProcessEnvironment());
        fromInfo.reconfigureFromInfoDictionary();
        // With an empty environment, startup falls back to the dictionary. The reconfiguration
        // then passes the same identifier again, and a repeated value is not dropped, hence two
        // entries.
        QCOMPARE(client.configurations(), (QStringList{QStringLiteral("info-id"), QStringLiteral("info-id")}));

        client.clear();
        // The key is present but holds a number. Only text counts as an identifier, so neither
        // call may configure the client.
        UsageSignals none(&prefs, &client, InfoDictionary(QJsonObject{{UsageSignals::appIdKey, 42}}));
        none.configureAtStartup(QProcessEnvironment());
        none.reconfigureFromInfoDictionary();
        QVERIFY(!client.isConfigured());
    }

    void signalValuesAreTexts()
    {
        QTemporaryDir dir;
        UserDefaults store(dir.filePath(QStringLiteral("defaults.json")));
        preferences prefs(&store);
        RecordingAnalyticsClient client;
        UsageSignals gate(&prefs, &client, InfoDictionary(QJsonObject{}));
        // Sharing has not been set in this store, so these two signals also show that it is on by
        // default.
        gate.sendSignal(QStringLiteral("compactGallerySettingsChanged"), {{QStringLiteral("isCompact"), true}});
        gate.sendSignal(QStringLiteral("compactGallerySettingsChanged"), {{QStringLiteral("isCompact"), false}});
        // The next signal is dropped and not queued: four calls minus one leaves three, and the
        // entry at index 2 is the one sent after sharing was turned on again.
        prefs.setShareAnalytics(false);
        gate.sendSignal(QStringLiteral("GalleryOpened"));
        prefs.setShareAnalytics(true);
        gate.sendSignal(QStringLiteral("GalleryOpened"));
        QCOMPARE(client.sent().size(), 3);
        // Booleans must arrive as the words "true" and "false", because parameters are a map of
        // strings.
        QCOMPARE(client.sent().at(0).parameters.value(QStringLiteral("isCompact")), QStringLiteral("true"));
        QCOMPARE(client.sent().at(1).parameters.value(QStringLiteral("isCompact")), QStringLiteral("false"));
        QCOMPARE(client.sent().at(2).name, QStringLiteral("GalleryOpened")); // the dropped one never comes back
    }
};

QTEST_MAIN(TstAppLifecycle)
#include "tst_applifecycle.moc"
