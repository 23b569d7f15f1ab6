#pragma once
// A theme file handed to the window: from the command line, from a second launch over the
// single-instance channel, or dropped on the window. ThemeFileController opens it.
#include <QString>

namespace ThemeFileHandover {
// The channel's message asking the running window to open `path`.
[[nodiscard]] QString message(const QString &path);
// The file a channel message names; empty when it names none.
[[nodiscard]] QString fileOf(const QString &message);
} // namespace ThemeFileHandover
