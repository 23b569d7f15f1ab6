// The one drawing pool's rule: work on it that waits for work it handed to the same pool
// finishes even when no other thread of the pool is free to take that work up.
#include "drawingpool.h"
#include <QFuture>
#include <QSemaphore>
#include <QTest>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <atomic>

class TstDrawingPool : public QObject
{
    Q_OBJECT
    int m_threads = 0;

private slots:
    void initTestCase() { m_threads = DrawingPool::shared()->maxThreadCount(); }
    void cleanup() { DrawingPool::shared()->setMaxThreadCount(m_threads); }

    // Every thread but one is held by the test; the last runs a forEach whose helpers can
    // only be queued behind the held ones, and nested forEach and run() calls under it.
    void finishesWithEveryOtherThreadHeld_data()
    {
        QTest::addColumn<int>("threads");
        QTest::newRow("one thread") << 1;
        QTest::newRow("two threads") << 2;
        QTest::newRow("four threads") << 4;
    }

    void finishesWithEveryOtherThreadHeld()
    {
        QFETCH(int, threads);
        QThreadPool *pool = DrawingPool::shared();
        pool->setMaxThreadCount(threads);
        QSemaphore held, release;
        for (int i = 1; i < threads; ++i) {
            pool->start([&] {
                held.release();
                release.acquire();
            });
        }
        held.acquire(threads - 1);
        std::atomic_int leaves = 0;
        std::atomic_bool done = false;
        pool->start([&] {
            DrawingPool::forEach(6, [&](int) {
                DrawingPool::forEach(5, [&](int) { ++leaves; });
                QFuture<void> nested = QtConcurrent::run(pool, [&] { ++leaves; });
                nested.waitForFinished();
            });
            done = true;
        });
        const bool finished = QTest::qWaitFor([&] { return done.load(); }, 20000);
        release.release(threads - 1);
        QVERIFY2(finished, "the work waited for helpers no thread could take up");
        QCOMPARE(leaves.load(), 6 * 6);
        pool->waitForDone();
    }

    void everyIndexOnce()
    {
        std::vector<std::atomic_int> seen(1000);
        DrawingPool::forEach(int(seen.size()), [&](int i) { ++seen[size_t(i)]; });
        for (const auto &n : seen)
            QCOMPARE(n.load(), 1);
        DrawingPool::forEach(0, [](int) { QFAIL("no index to run"); });
    }
};

QTEST_GUILESS_MAIN(TstDrawingPool)
#include "tst_drawingpool.moc"
