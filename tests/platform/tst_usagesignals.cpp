#include "recordinganalyticsclient.h"
#include "usagesignals.h"
#include <QtTest>

class TstUsageSignals : public QObject
{
    Q_OBJECT

    // The gate over a recording client, with the sharing choice as a plain flag that the
    // test turns the way the preferences would.
    struct Fixture {
        explicit Fixture(const QJsonObject &info = {{UsageSignals::appIdKey, QStringLiteral("dict-id")}})
            : gate([this] { return sharing; }, &client, InfoDictionary(info))
        {
        }
        void setSharing(bool on)
        {
            sharing = on;
            gate.sharingChanged();
        }
        bool sharing = true;
        RecordingAnalyticsClient client;
        UsageSignals gate;
    };

private slots:
    // Start-up reads the environment, then the dictionary; configuring again (as turning
    // sharing on does) reads the dictionary only.
    void identifierSources_data()
    {
        QTest::addColumn<QString>("env");
        QTest::addColumn<QJsonValue>("dictionary");
        QTest::addColumn<QStringList>("atStartUp");
        QTest::addColumn<QStringList>("afterReconfiguring");
        const QString env = u"env-id"_qs, dict = u"dict-id"_qs;
        QTest::newRow("environment wins") << env << QJsonValue(dict) << QStringList{env} << QStringList{env, dict};
        QTest::newRow("dictionary") << "" << QJsonValue(dict) << QStringList{dict} << QStringList{dict, dict};
        QTest::newRow("environment only") << env << QJsonValue() << QStringList{env} << QStringList{env};
        QTest::newRow("neither") << "" << QJsonValue() << QStringList{} << QStringList{};
        QTest::newRow("dictionary holds no text") << "" << QJsonValue(42) << QStringList{} << QStringList{};
    }

    void identifierSources()
    {
        QFETCH(QString, env);
        QFETCH(QJsonValue, dictionary);
        QFETCH(QStringList, atStartUp);
        QFETCH(QStringList, afterReconfiguring);
        QJsonObject info;
        if (!dictionary.isUndefined() && !dictionary.isNull())
            info.insert(UsageSignals::appIdKey, dictionary);
        Fixture f(info);
        QProcessEnvironment e;
        if (!env.isEmpty())
            e.insert(UsageSignals::appIdKey, env);
        f.gate.configureAtStartup(e);
        QCOMPARE(f.client.configurations(), atStartUp);
        f.gate.reconfigureFromInfoDictionary();
        QCOMPARE(f.client.configurations(), afterReconfiguring);
    }

    // Each turn-on configures again from the dictionary only; turning off, or a change
    // that is none, leaves it be.
    void turningSharingOnReconfigures()
    {
        Fixture f;
        QProcessEnvironment e;
        e.insert(UsageSignals::appIdKey, u"env-id"_qs);
        f.gate.configureAtStartup(e);
        f.setSharing(true); // already on
        f.setSharing(false);
        f.setSharing(true);
        f.setSharing(false);
        f.setSharing(true);
        QCOMPARE(f.client.configurations(), (QStringList{u"env-id"_qs, u"dict-id"_qs, u"dict-id"_qs}));
        QVERIFY(f.client.sent().isEmpty()); // switching sends nothing itself
    }

    // Every one of the nineteen names passes the gate when sharing is on and none when
    // off; the setting is read at each signal, and a dropped signal never comes back.
    void gateAppliesToEveryName()
    {
        Fixture f;
        QCOMPARE(UsageSignals::signalNames().size(), 19);
        QCOMPARE(QSet<QString>(UsageSignals::signalNames().cbegin(), UsageSignals::signalNames().cend()).size(), 19);
        f.sharing = false;
        for (const QString &name : UsageSignals::signalNames())
            f.gate.send(name);
        QVERIFY(f.client.sent().isEmpty());
        f.sharing = true;
        for (const QString &name : UsageSignals::signalNames())
            f.gate.send(name);
        QCOMPARE(f.client.sent().size(), 19);
        QCOMPARE(f.client.sent().at(2).name, u"compactGallerySettingsChanged"_qs);
    }

    void yesNoValuesAreTexts()
    {
        Fixture f;
        f.gate.sendSignal(u"compactGallerySettingsChanged"_qs, {{u"isCompact"_qs, true}});
        f.gate.sendSignal(u"compactGallerySettingsChanged"_qs, {{u"isCompact"_qs, false}});
        f.gate.sendSignal(u"IconSelected"_qs, {{u"iconName"_qs, u"phone.fill"_qs}});
        QCOMPARE(f.client.sent().at(0).parameters.value(u"isCompact"_qs), u"true"_qs);
        QCOMPARE(f.client.sent().at(1).parameters.value(u"isCompact"_qs), u"false"_qs);
        QCOMPARE(f.client.sent().at(2).parameters.value(u"iconName"_qs), u"phone.fill"_qs);
    }
};

QTEST_MAIN(TstUsageSignals)
#include "tst_usagesignals.moc"
