#include "hapticmanager.h"
#include "userdefaults.h"
#include <QTemporaryDir>
#include <QtTest>

using F = HapticsBackend::Feedback;

class TstHaptics : public QObject
{
    Q_OBJECT

private slots:
    // Only a stored flag false closes the gate.
    void gate_data()
    {
        QTest::addColumn<QVariant>("stored"); // invalid: nothing stored
        QTest::addColumn<bool>("open");
        QTest::newRow("nothing stored") << QVariant() << true;
        QTest::newRow("flag true") << QVariant(true) << true;
        QTest::newRow("flag false") << QVariant(false) << false;
        QTest::newRow("text \"false\"") << QVariant(u"false"_qs) << true;
        QTest::newRow("number 0") << QVariant(0) << true;
    }

    void gate()
    {
        QFETCH(QVariant, stored);
        QFETCH(bool, open);
        QTemporaryDir dir;
        UserDefaults store(dir.filePath(u"defaults.json"_qs));
        if (stored.isValid())
            store.setValue(u"hapticFeedbackEnabled"_qs, stored);
        RecordingHapticsBackend backend;
        HapticManager haptics(&store, &backend);
        QCOMPARE(haptics.isEnabled(), open);
        haptics.impact(u"light"_qs);
        haptics.notification(u"success"_qs);
        haptics.selection();
        QCOMPARE(backend.played().size(), open ? 3 : 0);
    }

    // The gate is read at each call, so it follows the store at once.
    void followsTheStoreAtOnce()
    {
        QTemporaryDir dir;
        UserDefaults store(dir.filePath(u"defaults.json"_qs));
        RecordingHapticsBackend backend;
        HapticManager haptics(&store, &backend);
        store.setValue(u"hapticFeedbackEnabled"_qs, false);
        haptics.impact(u"heavy"_qs);
        store.setValue(u"hapticFeedbackEnabled"_qs, true);
        haptics.notification(u"success"_qs);
        QCOMPARE(backend.played(), QList<F>{F::NotificationSuccess});
    }

    // The button style's seven cases and what each plays; unknown names play nothing.
    void styles_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<int>("feedback"); // -1: none
        QTest::newRow("light") << "light" << int(F::ImpactLight);
        QTest::newRow("medium") << "medium" << int(F::ImpactMedium);
        QTest::newRow("heavy") << "heavy" << int(F::ImpactHeavy);
        QTest::newRow("success") << "success" << int(F::NotificationSuccess);
        QTest::newRow("error") << "error" << int(F::NotificationError);
        QTest::newRow("warning") << "warning" << int(F::NotificationWarning);
        QTest::newRow("selection") << "selection" << int(F::SelectionChanged);
        QTest::newRow("unknown") << "soft" << -1;
    }

    void styles()
    {
        QFETCH(QString, style);
        QFETCH(int, feedback);
        QTemporaryDir dir;
        UserDefaults store(dir.filePath(u"defaults.json"_qs));
        RecordingHapticsBackend backend;
        HapticManager haptics(&store, &backend);
        haptics.play(style);
        QCOMPARE(backend.played(), feedback < 0 ? QList<F>{} : QList<F>{F(feedback)});
    }

    // An impact call does not take a notification kind and the reverse.
    void kindsDoNotMix()
    {
        QTemporaryDir dir;
        UserDefaults store(dir.filePath(u"defaults.json"_qs));
        RecordingHapticsBackend backend;
        HapticManager haptics(&store, &backend);
        haptics.impact(u"success"_qs);
        haptics.notification(u"light"_qs);
        QVERIFY(backend.played().isEmpty());
    }
};

QTEST_MAIN(TstHaptics)
#include "tst_haptics.moc"
