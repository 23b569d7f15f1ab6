#pragma once
// A theme file handed to the window: from the command line, from a second launch over the
// single-instance channel, or dropped on the window. Its pictures are checked and filed
// under new names and its preview opens on the user's apps, where Save installs it.
#include <QString>

struct AppContext;

namespace ThemeFileHandover {
// The channel's message asking the running window to open `path`.
[[nodiscard]] QString message(const QString &path);
// The file a channel message names; empty when it names none.
[[nodiscard]] QString fileOf(const QString &message);
// Opens the file's theme in the preview; the reason it could not, for the user, or empty.
[[nodiscard]] QString open(AppContext &context, const QString &path);
} // namespace ThemeFileHandover
