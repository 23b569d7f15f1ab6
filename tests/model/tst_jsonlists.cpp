#include <QtTest>
class Tstjsonlists : public QObject { Q_OBJECT private slots: void placeholder() { QVERIFY(true); } };
QTEST_GUILESS_MAIN(Tstjsonlists)
#include "tst_jsonlists.moc"
