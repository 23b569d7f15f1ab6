#pragma once
// The one rule for a file name that comes from data (an icon or picture name, a file to
// write): it resolves only as a plain file name inside its folder.
#include <QString>

namespace PlainFileName {
// Not empty, no separator (/ or \), no leading dot (so neither "." nor ".."), not absolute
// (":" resource paths included), no control characters (NUL among them).
[[nodiscard]] bool isPlain(const QString &name);
} // namespace PlainFileName
