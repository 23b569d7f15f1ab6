#pragma once
// The path a chooser's or a drop's URL names on this computer; empty for any other place.
#include <QString>
#include <QUrl>

namespace LocalFile {
[[nodiscard]] inline QString pathOf(const QUrl &file)
{
    if (file.isLocalFile())
        return file.toLocalFile();
    // QML hands over plain paths as relative URLs.
    return file.scheme().isEmpty() ? file.path() : QString();
}
} // namespace LocalFile
