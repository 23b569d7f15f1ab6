#pragma once
// The one way a file is replaced: the new bytes go to a file of their own beside it, are
// written to the end and synced, and only then take its name. A write that fails for any
// reason (a full disk among them) leaves the old file as it was and says why.
#include <QByteArray>
#include <QFileDevice>
#include <QString>
#include <optional>

namespace AtomicFile {
// Replaces `path` with `bytes`. A link is written through to its final target, as Qt's
// QSaveFile does. The file keeps its permissions, or gets `permissions` when given (a new
// file otherwise gets the usual ones, less the umask). Returns the reason of a failure
// ("No space left on device"), empty on success.
[[nodiscard]] QString write(const QString &path, const QByteArray &bytes,
                            std::optional<QFileDevice::Permissions> permissions = std::nullopt);
// Writes a copy of `from` to `to` the same way, with the source's permissions unless
// others are given. A copy is whole or not there: one that would come out shorter than
// its source is removed and reported.
[[nodiscard]] QString copy(const QString &from, const QString &to,
                           std::optional<QFileDevice::Permissions> permissions = std::nullopt);
} // namespace AtomicFile
