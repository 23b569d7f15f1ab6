#include <QtTest>
class Tstrecords : public QObject { Q_OBJECT private slots: void placeholder() { QVERIFY(true); } };
QTEST_GUILESS_MAIN(Tstrecords)
#include "tst_records.moc"
