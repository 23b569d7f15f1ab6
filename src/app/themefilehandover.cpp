#include "themefilehandover.h"
#include "appcontext.h"
#include "themefile.h"
#include <QFileInfo>
#include <QUrl>

namespace ThemeFileHandover {
namespace {
const QString prefix = QStringLiteral("open-file ");
}

QString message(const QString &path)
{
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

QString open(AppContext &context, const QString &path)
{
    const ThemeFile::Opened opened = ThemeFile::open(path);
    if (!opened.contents)
        return QStringLiteral("%1 cannot be opened. %2").arg(QFileInfo(path).fileName(), opened.error);
    const ThemeFile::Imported imported =
        ThemeFile::import(*opened.contents, context.location.customLayersDir(), context.lists->favoritesList());
    if (!imported.error.isEmpty())
        return QStringLiteral("%1 cannot be opened. %2").arg(QFileInfo(path).fileName(), imported.error);
    context.navigation->push(imported.alreadyInstalled ? Destination::detailedMyTheme(imported.theme)
                                                       : Destination::themeDetail(imported.theme));
    return {};
}

} // namespace ThemeFileHandover
