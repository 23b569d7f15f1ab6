#pragma once
// The one way a file is replaced: the new bytes go to a file of their own beside it, are
// written to the end and synced, and only then take its name. A write that fails for any
// reason (a full disk among them) leaves the old file as it was and says why.
// Under the data folder every path follows one link rule: a link that stays inside is
// followed, one that leads out (or nowhere) is never read, written or created through.
// What is written there is private to the user: files 0600, folders made here 0700.
#include <QByteArray>
#include <QFileDevice>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace AtomicFile {
// The folder the link rule holds for, for the whole process (DataLocation sets it).
void setDataFolder(const QString &folder);
[[nodiscard]] QString dataFolder();
// False when `path` lies under `folder` (the data folder when none is given) and a link on
// its way there, folders included, resolves outside it or nowhere. A path outside the
// folder is not the rule's business: true.
[[nodiscard]] bool followsLinkRule(const QString &path, const QString &folder = dataFolder());
// The rule's refusal, worded for a log or an alert.
[[nodiscard]] QString linkRefusal(const QString &path);
// Creates `path` with its parents, as QDir::mkpath does, unless the link rule refuses it.
// Returns the reason of a failure, empty when the folder is there.
[[nodiscard]] QString makeFolder(const QString &path);

// Replaces `path` with `bytes`. A link is written through to its final target, as Qt's
// QSaveFile does, when the link rule allows it. Under the data folder the file is 0600;
// elsewhere it keeps its permissions, or gets `permissions` when given (a new file
// otherwise gets the usual ones, less the umask). Returns the reason of a failure
// ("No space left on device"), empty on success.
// Sync::Later leaves out the sync before the rename, for a writer of many files that
// syncs them together afterwards (syncFiles): each is still whole before it takes its name.
enum class Sync { Now, Later };
[[nodiscard]] QString write(const QString &path, const QByteArray &bytes,
                            std::optional<QFileDevice::Permissions> permissions = std::nullopt, Sync sync = Sync::Now);
// Puts `files`, then the folders they are in, on the disk: one sync each. Returns the first
// failure ("Input/output error: <file>"), empty when all are there. `syncCall` stands for
// the system's fsync (tests inject a failure through it).
using SyncCall = std::function<int(int fd)>;
[[nodiscard]] QString syncFiles(const QStringList &files, const SyncCall &syncCall = {});
// Writes a copy of `from` to `to` the same way, with the source's permissions unless
// others are given (or the data folder's). Neither may break the link rule. A copy is whole or not there: one that would come out shorter than
// its source is removed and reported.
[[nodiscard]] QString copy(const QString &from, const QString &to,
                           std::optional<QFileDevice::Permissions> permissions = std::nullopt);
} // namespace AtomicFile
