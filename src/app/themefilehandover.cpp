/*
 * Builds and parses the one-line text that names a file to open: a fixed prefix followed by the
 * path.
 */
#include "themefilehandover.h"
#include <QFileInfo>
#include <QUrl>

namespace ThemeFileHandover {
namespace {
const QString prefix = QStringLiteral("open-file ");
}

QString message(const QString &path)
{
    // Made absolute by the sender, since the receiver may run in another working directory.
    return prefix + QFileInfo(path).absoluteFilePath();
}

QString fileOf(const QString &message)
{
    if (!message.startsWith(prefix))
        return {};
    const QString rest = message.mid(prefix.size());
    // A dropped file arrives as a URL.
    return rest.startsWith(u"file:"_qs) ? QUrl(rest).toLocalFile() : rest;
}

} // namespace ThemeFileHandover
