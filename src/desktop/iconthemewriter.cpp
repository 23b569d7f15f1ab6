/*
 * Builds an icon theme folder out of sight and makes it visible with a single rename. The order of
 * calls is begin(), which makes an empty partial folder, then addIcon() for each picture, then
 * finish() with the index text; discard() drops a partial folder that will not be finished. Both
 * the folders made and the index come from sizes(), so the two agree. Failures come back as a
 * text, and an empty text means success.
 */
#include "iconthemewriter.h"
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

QString errnoText(const QString &what)
{
    return what + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
}

// Writes `bytes` to a new file to the end; a short write (a full disk) is an error.
QString writeWhole(const QString &path, const QByteArray &bytes)
{
    // Unbuffered, so that a full disk shows in the result of write() and not later in close(),
    // whose outcome is not looked at.
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        return path + QStringLiteral(": ") + f.errorString();
    if (f.write(bytes) != bytes.size()) {
        // The text is taken before close(), which clears it.
        const QString e = path + QStringLiteral(": ") + f.errorString();
        f.close();
        QFile::remove(path);
        return e;
    }
    f.close();
    return {};
}

QString syncPath(const QString &path, bool wholeFileSystem)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errnoText(path);
    const int r = wholeFileSystem ? ::syncfs(fd) : ::fsync(fd);
    // errno is read before close() can overwrite it.
    const QString e = r == 0 ? QString() : errnoText(path);
    ::close(fd);
    return e;
}

} // namespace

QString IconThemeWriter::Size::folder() const
{
    // Size 48 gives "48x48/apps" at scale 1 and "48x48@2/apps" at scale 2.
    const QString side = QStringLiteral("%1x%1").arg(size);
    return (scale == 1 ? side : side + QStringLiteral("@%1").arg(scale)) + QStringLiteral("/apps");
}

QList<IconThemeWriter::Size> IconThemeWriter::sizes()
{
    QList<Size> out;
    for (int scale : {1, 2}) {
        for (int size : {16, 24, 32, 48, 64, 128, 256, 512})
            out << Size{size, scale};
    }
    return out;
}

QByteArray IconThemeWriter::indexTheme(const QString &displayName, const QStringList &inherits)
{
    // Values are one line: a title with a line break would end the key early.
    QString name = displayName;
    static const QRegularExpression controls(QStringLiteral("[\\x00-\\x1f\\x7f]"));
    name.replace(controls, QStringLiteral(" "));
    QStringList folders;
    for (const Size &s : sizes())
        folders << s.folder();
    QString text = QStringLiteral("[Icon Theme]\nName=%1\nComment=App icons made by Lumora\n").arg(name);
    if (!inherits.isEmpty())
        text += QStringLiteral("Inherits=%1\n").arg(inherits.join(u','));
    text += QStringLiteral("Directories=%1\n").arg(folders.join(u','));
    for (const Size &s : sizes()) {
        text += QStringLiteral("\n[%1]\nSize=%2\nScale=%3\nContext=Applications\nType=Fixed\n")
                    .arg(s.folder())
                    .arg(s.size)
                    .arg(s.scale);
    }
    return text.toUtf8();
}

bool IconThemeWriter::isPlainIconName(const QString &name)
{
    // The first character cannot be a dot and a slash is accepted nowhere, so a name can neither
    // be ".." nor lead out of its size folder.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_+@-][A-Za-z0-9._+@-]{0,199}$"));
    return plain.match(name).hasMatch();
}

IconThemeWriter::IconThemeWriter(QString iconsHome, QString name) : m_iconsHome(std::move(iconsHome)), m_name(std::move(name)) {}

QString IconThemeWriter::partialPath() const
{
    // Lies directly in the icons folder, so that finish() can rename it without crossing file
    // systems.
    return m_iconsHome + QStringLiteral("/.") + m_name + QStringLiteral(".partial");
}

QString IconThemeWriter::begin()
{
    // Leftovers of an interrupted run would otherwise be published along with the new icons.
    discard();
    m_bytes = 0;
    for (const Size &s : sizes()) {
        if (!QDir().mkpath(partialPath() + u'/' + s.folder()))
            return QStringLiteral("cannot make the folder %1").arg(partialPath() + u'/' + s.folder());
    }
    return {};
}

QString IconThemeWriter::addIcon(const QString &iconName, const Size &size, const QByteArray &png) const
{
    if (!isPlainIconName(iconName))
        return QStringLiteral("\"%1\" cannot be an icon's file name").arg(iconName);
    // Needs begin() first, and a size from sizes(): opening a file does not make its folder.
    const QString e = writeWhole(partialPath() + u'/' + size.folder() + u'/' + iconName + QStringLiteral(".png"), png);
    if (e.isEmpty())
        m_bytes += png.size();
    return e;
}

QString IconThemeWriter::finish(const QByteArray &index)
{
    if (QString e = writeWhole(partialPath() + QStringLiteral("/index.theme"), index); !e.isEmpty())
        return e;
    m_bytes += index.size();
    // Every file's data on disk before the name that makes the theme visible.
    if (QString e = syncPath(partialPath(), true); !e.isEmpty())
        return e;
    // rename() cannot replace a folder that has content, so an old one of the same name goes
    // first.
    QDir(finalPath()).removeRecursively();
    if (::rename(QFile::encodeName(partialPath()).constData(), QFile::encodeName(finalPath()).constData()) != 0)
        return errnoText(finalPath());
    // Syncing the parent folder makes the rename itself last through a crash. An error here comes
    // after the rename, so the theme already has its final name.
    return syncPath(m_iconsHome, false);
}

void IconThemeWriter::discard() const
{
    QDir(partialPath()).removeRecursively();
}
