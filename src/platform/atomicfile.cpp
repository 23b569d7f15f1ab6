#include "atomicfile.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <mutex>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace AtomicFile {

namespace {

QString errnoText(int error) { return qt_error_string(error); }

// Qt's owner, group and other bits as a file mode (Qt's "user" bits are the owner's here).
mode_t modeOf(QFileDevice::Permissions p)
{
    const auto bits = uint(p.toInt());
    return mode_t(((bits >> 12) & 7) << 6 | ((bits >> 4) & 7) << 3 | (bits & 7));
}

// The file a write of `path` lands in: the end of its chain of links. A chain that does
// not end (a loop) leaves the link itself to be replaced.
QString finalTarget(const QString &path)
{
    QFileInfo info(path);
    for (int depth = 0; depth < 128 && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    return info.isSymLink() ? path : info.filePath();
}

// A name beside the target, hidden (so no listing takes it for a picture or a list) and
// unlikely to be anyone else's.
QString scratchName(const QString &target)
{
    const QFileInfo info(target);
    return info.absoluteDir().filePath(QStringLiteral(".%1.%2.partial")
                                           .arg(info.fileName())
                                           .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0')));
}

bool writeAll(int fd, const QByteArray &bytes, int *error)
{
    const char *at = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, at, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        // A short count is followed by another try, which then names the cause.
        if (n < 0) {
            *error = errno;
            return false;
        }
        if (n == 0) {
            *error = ENOSPC;
            return false;
        }
        at += n;
        left -= n;
    }
    return true;
}

std::mutex rootMutex;
QString &root()
{
    static QString folder;
    return folder;
}

QString absoluteClean(const QString &path) { return QDir::cleanPath(QFileInfo(path).absoluteFilePath()); }

bool under(const QString &path, const QString &folder)
{
    return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

bool insideDataFolder(const QString &path)
{
    const QString folder = dataFolder();
    return !folder.isEmpty() && under(absoluteClean(path), absoluteClean(folder));
}

constexpr mode_t privateFolderMode = 0700;

} // namespace

void setDataFolder(const QString &folder)
{
    const std::lock_guard hold(rootMutex);
    root() = folder.isEmpty() ? QString() : absoluteClean(folder);
}

QString dataFolder()
{
    const std::lock_guard hold(rootMutex);
    return root();
}

bool followsLinkRule(const QString &path, const QString &folder)
{
    if (folder.isEmpty())
        return true;
    const QString top = absoluteClean(folder);
    const QString full = absoluteClean(path);
    if (!under(full, top))
        return true;
    // The folder itself is where the user put it, link or not; only a dangling one fails.
    const QString realTop = QFileInfo(top).canonicalFilePath();
    if (realTop.isEmpty())
        return !QFileInfo(top).isSymLink();
    // Each step from the folder down: a link there must resolve (through every link of its
    // chain) to somewhere inside; the first step that does not exist ends the walk.
    QString at = top;
    for (const QStringView part : QStringView(full).mid(top.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        at += QLatin1Char('/');
        at += part;
        const QFileInfo step(at);
        if (step.isSymLink()) {
            const QString real = step.canonicalFilePath();
            if (real.isEmpty() || !under(real, realTop))
                return false;
        } else if (!step.exists()) {
            break;
        }
    }
    return true;
}

QString linkRefusal(const QString &path)
{
    return QStringLiteral("%1 is reached through a link that leads out of %2 (or nowhere); it is not used")
        .arg(path, dataFolder());
}

QString makeFolder(const QString &path)
{
    if (!followsLinkRule(path))
        return linkRefusal(path);
    const QString full = absoluteClean(path);
    const QString top = dataFolder();
    QString at;
    for (const QString &part : full.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        at += QLatin1Char('/') + part;
        if (QFileInfo(at).isDir())
            continue;
        if (::mkdir(QFile::encodeName(at).constData(), !top.isEmpty() && under(at, top) ? privateFolderMode : 0777) != 0
            && errno != EEXIST)
            return errnoText(errno);
    }
    return QFileInfo(full).isDir() ? QString() : errnoText(ENOTDIR);
}

QString write(const QString &path, const QByteArray &bytes, std::optional<QFileDevice::Permissions> permissions, Sync sync)
{
    if (!followsLinkRule(path))
        return linkRefusal(path);
    if (insideDataFolder(path))
        permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser;
    const QString target = finalTarget(path);
    const QByteArray targetName = QFile::encodeName(target);
    QString scratch;
    int fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        scratch = scratchName(target);
        fd = ::open(QFile::encodeName(scratch).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return errnoText(errno);
    }
    if (fd < 0)
        return errnoText(EEXIST);
    const QByteArray scratchBytes = QFile::encodeName(scratch);
    const auto fail = [&](int error) {
        if (fd >= 0)
            ::close(fd);
        ::unlink(scratchBytes.constData());
        return errnoText(error);
    };

    struct stat old {};
    if (permissions) {
        if (::fchmod(fd, modeOf(*permissions)) != 0)
            return fail(errno);
    } else if (::stat(targetName.constData(), &old) == 0 && S_ISREG(old.st_mode) && ::fchmod(fd, old.st_mode & 07777) != 0) {
        return fail(errno);
    }

    int error = 0;
    if (!writeAll(fd, bytes, &error))
        return fail(error);
    // Where the system reserves blocks late, the disk's answer comes here. A file system
    // that cannot sync at all (EINVAL) has nothing more to say.
    if (sync == Sync::Now && ::fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP)
        return fail(errno);
#ifdef SYNC_FILE_RANGE_WRITE
    // A file synced later starts on its way to the disk now, so that the sync of many files
    // at the end mostly finds them written rather than writing them all in turn. Only a
    // hint: whatever goes wrong is the later sync's to report.
    if (sync == Sync::Later)
        ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
#endif
    const int closed = ::close(fd);
    fd = -1;
    if (closed != 0 && errno != EINTR)
        return fail(errno);
    if (::rename(scratchBytes.constData(), targetName.constData()) != 0)
        return fail(errno);
    return {};
}

QString syncFiles(const QStringList &files, const SyncCall &syncCall)
{
    const auto syncOne = [&](const QString &path, int flags) -> QString {
        const int fd = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC);
        if (fd < 0)
            return errnoText(errno) + QStringLiteral(": ") + path;
        const int r = syncCall ? syncCall(fd) : ::fsync(fd);
        const int error = errno;
        ::close(fd);
        // A file system that cannot sync at all has nothing more to say.
        if (r != 0 && error != EINVAL && error != ENOTSUP)
            return errnoText(error) + QStringLiteral(": ") + path;
        return {};
    };
    QStringList folders;
    for (const QString &file : files) {
        if (const QString error = syncOne(file, O_RDONLY); !error.isEmpty())
            return error;
        const QString folder = QFileInfo(finalTarget(file)).absolutePath();
        if (!folders.contains(folder))
            folders.append(folder);
    }
    // The renames are entries of the folder: they are on the disk once it is synced.
    for (const QString &folder : folders) {
        if (const QString error = syncOne(folder, O_RDONLY | O_DIRECTORY); !error.isEmpty())
            return error;
    }
    return {};
}

QString copy(const QString &from, const QString &to, std::optional<QFileDevice::Permissions> permissions)
{
    if (!followsLinkRule(from))
        return linkRefusal(from);
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        return source.errorString();
    const qint64 size = source.size();
    const QByteArray bytes = source.readAll();
    if (source.error() != QFileDevice::NoError)
        return source.errorString();
    if (bytes.size() < size)
        return QStringLiteral("%1 was read short (%2 of %3 bytes)").arg(from).arg(bytes.size()).arg(size);
    if (const QString error = write(to, bytes, permissions.value_or(source.permissions())); !error.isEmpty())
        return error;
    // Whatever the disk did, a copy shorter than its source is no copy.
    const qint64 written = QFileInfo(finalTarget(to)).size();
    if (written < bytes.size()) {
        QFile::remove(finalTarget(to));
        return QStringLiteral("the copy came out short (%1 of %2 bytes)").arg(written).arg(bytes.size());
    }
    return {};
}

} // namespace AtomicFile
