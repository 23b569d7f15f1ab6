// The shared objects of one process are wired to the preferences they obey: the signal
// gate and the haptic gate follow a change made through the preferences at once.
#include "appcontext.h"
#include <QTemporaryDir>
#include <QtTest>

class TstAppContext : public QObject
{
    Q_OBJECT

private slots:
    void gatesFollowThePreferences()
    {
        QTemporaryDir dir;
        AppContext context;
        AppOptions options;
        options.dataDir = dir.path();
        context.startUp(options);
        auto client = std::make_unique<RecordingAnalyticsClient>();
        RecordingAnalyticsClient *recorded = client.get();
        context.setAnalyticsClient(std::move(client));

        context.prefs->setShareAnalytics(false);
        context.usageSignals->send(u"GalleryOpened"_qs);
        QVERIFY(recorded->sent().isEmpty());
        // Turning sharing on configures the client from the information dictionary.
        context.prefs->setShareAnalytics(true);
        const QString appId = InfoDictionary().value(UsageSignals::appIdKey).toString();
        QVERIFY(!appId.isEmpty());
        QCOMPARE(recorded->configurations(), QStringList{appId});
        context.usageSignals->send(u"GalleryOpened"_qs);
        QCOMPARE(recorded->sent().size(), 1);

        auto *backend = static_cast<RecordingHapticsBackend *>(context.hapticsBackend.get());
        context.prefs->setHapticFeedbackEnabled(false);
        context.haptics->selection();
        QVERIFY(backend->played().isEmpty());
        context.prefs->setHapticFeedbackEnabled(true);
        context.haptics->selection();
        QCOMPARE(backend->played(), QList<HapticsBackend::Feedback>{HapticsBackend::SelectionChanged});
    }
};

QTEST_MAIN(TstAppContext)
#include "tst_appcontext.moc"
