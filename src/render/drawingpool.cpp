#include "drawingpool.h"
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <atomic>
#include <vector>

QThreadPool *DrawingPool::shared()
{
    // Never deleted: caches and pictures may still be drawn while statics are destroyed.
    static QThreadPool *const pool = [] {
        auto *p = new QThreadPool;
        p->setMaxThreadCount(std::max(1, QThread::idealThreadCount()));
        return p;
    }();
    return pool;
}

void DrawingPool::forEach(int count, const std::function<void(int)> &work)
{
    if (count <= 0)
        return;
    std::atomic_int next = 0;
    const auto take = [&] {
        for (int i = next++; i < count; i = next++)
            work(i);
    };
    QThreadPool *pool = shared();
    std::vector<QFuture<void>> helpers;
    for (int h = 1; h < std::min(count, pool->maxThreadCount()); ++h)
        helpers.push_back(QtConcurrent::run(pool, take));
    take();
    // A helper still queued is run here (and finds nothing left); one under way is waited for.
    for (QFuture<void> &f : helpers)
        f.waitForFinished();
}
