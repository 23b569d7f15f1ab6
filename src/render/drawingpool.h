#pragma once
// The one pool of threads that draws: tiles for the screens, an export's pictures and its
// shared layers, the icon theme's sizes, artwork bands. One thread per core, never fewer
// than one. Kept apart from Qt's global pool, which Qt's own smooth scaling and format
// conversions share their work out on and wait for.
//
// The rule that keeps it from deadlocking, on one core or when every thread waits: a task
// on this pool never blocks waiting for a task it queued on the same pool unless that wait
// can run the task itself. QFuture::waitForFinished() of a QtConcurrent::run() takes a task
// not yet begun and runs it; forEach() below works the same way. QtConcurrent's blocking
// map does not (its helpers stay queued behind whatever is waiting), nor do condition
// variables, semaphores or event loops: those belong on threads of their own.
#include <functional>

class QThreadPool;

namespace DrawingPool {
[[nodiscard]] QThreadPool *shared();
// Runs work(0) … work(count - 1) on the pool and the calling thread, and returns when all
// are done. Indices are handed out one at a time; whichever thread is free takes the next.
void forEach(int count, const std::function<void(int)> &work);
} // namespace DrawingPool
