#include <QtTest>
class Tstpreferences : public QObject { Q_OBJECT private slots: void placeholder() { QVERIFY(true); } };
QTEST_GUILESS_MAIN(Tstpreferences)
#include "tst_preferences.moc"
