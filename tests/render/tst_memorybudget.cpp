// The one memory budget: caches that draw on it give up their least recently used entries
// to each other and to reservations, an entry larger than what a cache may hold is never
// kept, and the accounts stay right under threads.
#include "budgetedcache.h"
#include <QTest>
#include <thread>

class TstMemoryBudget : public QObject
{
    Q_OBJECT

private slots:
    // Over the budget, the entry used longest ago goes first, whichever cache holds it.
    void evictsAcrossCaches()
    {
        MemoryBudget budget(1000);
        BudgetedCache<QString, int> a(0, 0, budget);
        BudgetedCache<QString, int> b(0, 0, budget);
        a.insert(u"a1"_qs, 1, 400);
        a.insert(u"a2"_qs, 2, 400);
        b.insert(u"b1"_qs, 3, 400); // 1200: a1 is the oldest
        QVERIFY(!a.contains(u"a1"_qs));
        QVERIFY(a.contains(u"a2"_qs));
        QVERIFY(b.contains(u"b1"_qs));
        QCOMPARE(budget.used(), 800);

        QCOMPARE(a.find(u"a2"_qs), 2); // now used after b1
        b.insert(u"b2"_qs, 4, 400);
        QVERIFY(!b.contains(u"b1"_qs));
        QVERIFY(a.contains(u"a2"_qs));
        QVERIFY(b.contains(u"b2"_qs));
        QCOMPARE(a.cost() + b.cost(), budget.used());
    }

    // A cache's own limit takes only from that cache.
    void ownLimitTakesFromItself()
    {
        MemoryBudget budget(1000);
        BudgetedCache<int, int> small(500, 0, budget);
        BudgetedCache<int, int> other(0, 0, budget);
        other.insert(1, 1, 300);
        small.insert(1, 1, 300);
        small.insert(2, 2, 300);
        QVERIFY(!small.contains(1));
        QVERIFY(small.contains(2));
        QVERIFY(other.contains(1));
        QCOMPARE(budget.used(), 600);
    }

    void tooLargeIsNotKept_data()
    {
        QTest::addColumn<qint64>("ownLimit");
        QTest::addColumn<qint64>("largestEntry");
        QTest::addColumn<qint64>("cost");
        QTest::newRow("bigger than the budget") << qint64(0) << qint64(0) << qint64(1001);
        QTest::newRow("bigger than the cache's own limit") << qint64(500) << qint64(0) << qint64(501);
        QTest::newRow("bigger than the cache's largest entry") << qint64(0) << qint64(100) << qint64(101);
    }

    void tooLargeIsNotKept()
    {
        QFETCH(qint64, ownLimit);
        QFETCH(qint64, largestEntry);
        QFETCH(qint64, cost);
        MemoryBudget budget(1000);
        BudgetedCache<int, int> cache(ownLimit, largestEntry, budget);
        BudgetedCache<int, int> other(0, 0, budget);
        other.insert(7, 7, 90);
        cache.insert(1, 1, 10);
        cache.insert(1, 2, cost); // replaces nothing: the old value goes, the new one is dropped
        QVERIFY(!cache.find(1));
        QCOMPARE(cache.cost(), 0);
        // Nothing else was pushed out to make room for it.
        QCOMPARE(other.find(7), 7);
        QCOMPARE(budget.used(), 90);
    }

    // Pictures held on their way take their room from the caches, and give it back.
    void reservationsMakeRoom()
    {
        MemoryBudget budget(1000);
        BudgetedCache<int, int> cache(0, 0, budget);
        for (int i = 0; i < 4; ++i)
            cache.insert(i, i, 250);
        {
            MemoryBudget::Reservation held = budget.reserve(600);
            QCOMPARE(cache.cost(), 250);
            QVERIFY(cache.contains(3)); // the newest stays
            QCOMPARE(budget.used(), 850);
            cache.insert(9, 9, 300); // 1150: the older one goes, the reservation stays
            QVERIFY(!cache.contains(3));
            QCOMPARE(budget.used(), 900);
        }
        QCOMPARE(budget.used(), 300);
        cache.insert(10, 10, 600);
        QCOMPARE(cache.cost(), 900);
    }

    // Many threads inserting into and reading from two caches: the budget is never
    // exceeded and its account is the caches' sum.
    void threadsKeepTheAccount()
    {
        MemoryBudget budget(10'000);
        BudgetedCache<int, QByteArray> a(0, 0, budget);
        BudgetedCache<int, QByteArray> b(4'000, 0, budget);
        std::vector<std::thread> threads;
        std::atomic_bool over = false;
        for (int t = 0; t < 8; ++t) {
            threads.emplace_back([&, t] {
                for (int i = 0; i < 2000; ++i) {
                    auto &c = (i + t) % 2 ? a : b;
                    const int key = (i * 7 + t) % 64;
                    if (const auto hit = c.find(key); hit && hit->size() != 1 + key)
                        over = true;
                    c.insert(key, QByteArray(1 + key, 'x'), 100 + key * 10);
                    if (budget.used() > budget.limit())
                        over = true;
                }
            });
        }
        for (auto &t : threads)
            t.join();
        QVERIFY(!over);
        QCOMPARE(a.cost() + b.cost(), budget.used());
        QVERIFY(b.cost() <= 4'000);
        a.clear();
        b.clear();
        QCOMPARE(budget.used(), 0);
    }
};

QTEST_GUILESS_MAIN(TstMemoryBudget)
#include "tst_memorybudget.moc"
