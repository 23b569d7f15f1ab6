#include "wallpaperlock.h"
#include "atomicfile.h"
#include <QDir>

namespace WallpaperLock {
namespace {
// A change takes a few milliseconds; a holder that is alive is waited for this long.
constexpr int lockWait = 30'000;
} // namespace

std::unique_ptr<QLockFile> take(const QString &documentsDir)
{
    if (!AtomicFile::makeFolder(documentsDir).isEmpty())
        return nullptr;
    auto lock = std::make_unique<QLockFile>(QDir(documentsDir).filePath(QStringLiteral(".customWallpaper.jpg.lock")));
    lock->setStaleLockTime(0);
    if (!lock->tryLock(lockWait))
        return nullptr;
    return lock;
}
} // namespace WallpaperLock
