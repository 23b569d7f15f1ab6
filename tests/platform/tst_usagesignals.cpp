#include "preferences.h"
#include "recordinganalyticsclient.h"
#include "theme.h"
#include "usagesignals.h"
#include "userdefaults.h"
#include <QTemporaryDir>
#include <QtTest>

class TstUsageSignals : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    struct Fixture {
        explicit Fixture(const QString &path, const QJsonObject &info = {{UsageSignals::appIdKey, QStringLiteral("dict-id")}})
            : store(path), prefs(&store), gate(&prefs, &client, InfoDictionary(info))
        {
        }
        UserDefaults store;
        preferences prefs;
        RecordingAnalyticsClient client;
        UsageSignals gate;
    };

    QString freshFile() { return m_dir.filePath(QUuid::createUuid().toString(QUuid::WithoutBraces) + u".json"_qs); }

private slots:
    void startUpIdentifier_data()
    {
        QTest::addColumn<QString>("env");
        QTest::addColumn<QJsonValue>("dictionary");
        QTest::addColumn<QStringList>("configured");
        QTest::newRow("environment wins") << "env-id" << QJsonValue(u"dict-id"_qs) << QStringList{u"env-id"_qs};
        QTest::newRow("dictionary") << "" << QJsonValue(u"dict-id"_qs) << QStringList{u"dict-id"_qs};
        QTest::newRow("neither") << "" << QJsonValue() << QStringList{};
        QTest::newRow("dictionary holds no text") << "" << QJsonValue(42) << QStringList{};
    }

    void startUpIdentifier()
    {
        QFETCH(QString, env);
        QFETCH(QJsonValue, dictionary);
        QFETCH(QStringList, configured);
        QJsonObject info;
        if (!dictionary.isUndefined() && !dictionary.isNull())
            info.insert(UsageSignals::appIdKey, dictionary);
        Fixture f(freshFile(), info);
        QProcessEnvironment e;
        if (!env.isEmpty())
            e.insert(UsageSignals::appIdKey, env);
        f.gate.configureAtStartup(e);
        QCOMPARE(f.client.configurations(), configured);
    }

    // Each turn-on configures again from the dictionary only; turning off leaves it be.
    void turningSharingOnReconfigures()
    {
        Fixture f(freshFile());
        QProcessEnvironment e;
        e.insert(UsageSignals::appIdKey, u"env-id"_qs);
        f.gate.configureAtStartup(e);
        f.prefs.setShareAnalytics(false);
        f.prefs.setShareAnalytics(true);
        f.prefs.setShareAnalytics(false);
        f.prefs.setShareAnalytics(true);
        QCOMPARE(f.client.configurations(), (QStringList{u"env-id"_qs, u"dict-id"_qs, u"dict-id"_qs}));
        QVERIFY(f.client.sent().isEmpty()); // switching sends nothing itself
    }

    void identifierOnlyInEnvironmentIsNotReadAgain()
    {
        Fixture f(freshFile(), QJsonObject{});
        QProcessEnvironment e;
        e.insert(UsageSignals::appIdKey, u"env-id"_qs);
        f.gate.configureAtStartup(e);
        f.prefs.setShareAnalytics(false);
        f.prefs.setShareAnalytics(true);
        QCOMPARE(f.client.configurations(), QStringList{u"env-id"_qs});
    }

    // Every one of the nineteen names passes the gate when sharing is on and none when off.
    void gateAppliesToEveryName()
    {
        Fixture f(freshFile());
        QCOMPARE(UsageSignals::signalNames().size(), 19);
        QCOMPARE(QSet<QString>(UsageSignals::signalNames().cbegin(), UsageSignals::signalNames().cend()).size(), 19);
        f.prefs.setShareAnalytics(false);
        for (const QString &name : UsageSignals::signalNames())
            f.gate.send(name);
        QVERIFY(f.client.sent().isEmpty());
        f.prefs.setShareAnalytics(true);
        for (const QString &name : UsageSignals::signalNames())
            f.gate.send(name);
        QCOMPARE(f.client.sent().size(), 19);
        QCOMPARE(f.client.sent().at(2).name, u"compactGallerySettingsChanged"_qs);
    }

    void yesNoValuesAreTexts()
    {
        Fixture f(freshFile());
        f.gate.sendSignal(u"compactGallerySettingsChanged"_qs, {{u"isCompact"_qs, true}});
        f.gate.sendSignal(u"compactGallerySettingsChanged"_qs, {{u"isCompact"_qs, false}});
        f.gate.sendSignal(u"IconSelected"_qs, {{u"iconName"_qs, u"phone.fill"_qs}});
        QCOMPARE(f.client.sent().at(0).parameters.value(u"isCompact"_qs), u"true"_qs);
        QCOMPARE(f.client.sent().at(1).parameters.value(u"isCompact"_qs), u"false"_qs);
        QCOMPARE(f.client.sent().at(2).parameters.value(u"iconName"_qs), u"phone.fill"_qs);
    }

    void themeInstalledParameters_data()
    {
        QTest::addColumn<QJsonObject>("theme");
        QTest::addColumn<QString>("isCustom");
        QTest::addColumn<QString>("iconColor");
        QTest::addColumn<QString>("backgroundColor");
        const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        QTest::newRow("custom") << QJsonObject{{u"id"_qs, id}, {u"title"_qs, u"Mine"_qs}, {u"imageName"_qs, u""_qs},
                                               {u"isCustomTheme"_qs, true}, {u"iconColor"_qs, u"112233"_qs},
                                               {u"backgroundColor"_qs, u"AABBCC"_qs}}
                                << "true" << "112233" << "AABBCC";
        QTest::newRow("catalogue") << QJsonObject{{u"id"_qs, id}, {u"title"_qs, u"Mine"_qs}, {u"imageName"_qs, u""_qs},
                                                  {u"isCustomTheme"_qs, false}, {u"iconColor"_qs, u"FFFFFF"_qs},
                                                  {u"backgroundColor"_qs, u"000000"_qs}}
                                   << "false" << "FFFFFF" << "000000";
        QTest::newRow("flag and colours absent") << QJsonObject{{u"id"_qs, id}, {u"title"_qs, u"Mine"_qs}, {u"imageName"_qs, u""_qs}}
                                                 << "false" << "" << "";
    }

    void themeInstalledParameters()
    {
        QFETCH(QJsonObject, theme);
        QFETCH(QString, isCustom);
        QFETCH(QString, iconColor);
        QFETCH(QString, backgroundColor);
        const auto t = Theme::fromJson(theme);
        QVERIFY(t);
        const auto p = UsageSignals::themeInstalledParameters(*t);
        QCOMPARE(p.keys(), (QStringList{u"backgroundColor"_qs, u"iconColor"_qs, u"isCustomTheme"_qs, u"themeTitle"_qs}));
        QCOMPARE(p.value(u"themeTitle"_qs), u"Mine"_qs);
        QCOMPARE(p.value(u"isCustomTheme"_qs), isCustom);
        QCOMPARE(p.value(u"iconColor"_qs), iconColor);
        QCOMPARE(p.value(u"backgroundColor"_qs), backgroundColor);
    }
};

QTEST_MAIN(TstUsageSignals)
#include "tst_usagesignals.moc"
