#include "hapticmanager.h"
#include <QJsonObject>
#include <QtTest>

using F = HapticsBackend::Feedback;

namespace {
// The gate over a store held as its raw JSON entries, as the user-defaults store keeps them.
struct Fixture {
    QJsonObject store;
    RecordingHapticsBackend backend;
    HapticManager haptics{[this](const QString &key) { return store.value(key); }, &backend};
};
} // namespace

class TstHaptics : public QObject
{
    Q_OBJECT

private slots:
    // Only a stored flag false closes the gate.
    void gate_data()
    {
        QTest::addColumn<QJsonValue>("stored"); // undefined: nothing stored
        QTest::addColumn<bool>("open");
        QTest::newRow("nothing stored") << QJsonValue(QJsonValue::Undefined) << true;
        QTest::newRow("flag true") << QJsonValue(true) << true;
        QTest::newRow("flag false") << QJsonValue(false) << false;
        QTest::newRow("text \"false\"") << QJsonValue(u"false"_qs) << true;
        QTest::newRow("number 0") << QJsonValue(0) << true;
    }

    void gate()
    {
        QFETCH(QJsonValue, stored);
        QFETCH(bool, open);
        Fixture f;
        if (!stored.isUndefined())
            f.store.insert(u"hapticFeedbackEnabled"_qs, stored);
        QCOMPARE(f.haptics.isEnabled(), open);
        f.haptics.impact(u"light"_qs);
        f.haptics.notification(u"success"_qs);
        f.haptics.selection();
        QCOMPARE(f.backend.played().size(), open ? 3 : 0);
    }

    // The gate is read at each call, so it follows the store at once.
    void followsTheStoreAtOnce()
    {
        Fixture f;
        f.store.insert(u"hapticFeedbackEnabled"_qs, false);
        f.haptics.impact(u"heavy"_qs);
        f.store.insert(u"hapticFeedbackEnabled"_qs, true);
        f.haptics.notification(u"success"_qs);
        QCOMPARE(f.backend.played(), QList<F>{F::NotificationSuccess});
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
        Fixture f;
        f.haptics.play(style);
        QCOMPARE(f.backend.played(), feedback < 0 ? QList<F>{} : QList<F>{F(feedback)});
    }

    // An impact call does not take a notification kind and the reverse.
    void kindsDoNotMix()
    {
        Fixture f;
        f.haptics.impact(u"success"_qs);
        f.haptics.notification(u"light"_qs);
        QVERIFY(f.backend.played().isEmpty());
    }
};

QTEST_MAIN(TstHaptics)
#include "tst_haptics.moc"
