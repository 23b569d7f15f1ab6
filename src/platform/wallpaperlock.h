#pragma once
// The wallpaper's lock: held while the wallpaper picture and its themes change together
// (an import's switch, a restore), so that no two changes interleave. Only a holder that
// has died loses it: one that is merely slow is never overtaken.
#include <QLockFile>
#include <QString>
#include <memory>

namespace WallpaperLock {
// Waits up to 30 s; null when the lock could not be taken (or the folder not made).
[[nodiscard]] std::unique_ptr<QLockFile> take(const QString &documentsDir);
} // namespace WallpaperLock
