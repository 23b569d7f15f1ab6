#pragma once
// A real file system that is full, for the tests of every writer: a small tmpfs mounted
// in a mount namespace of the test's own (gone with the process, however it ends),
// seeded while it has room, then filled to its last block. Qt's own buffering hides a
// full disk from a writer that does not check to the end, which no fake file shows.
#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QString>
#include <QTemporaryDir>
#include <QtTest/qtest.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

class FullDisk
{
public:
    // CTest's SKIP_RETURN_CODE for these tests: a machine where no tmpfs can be mounted
    // reports them skipped, never passed.
    static constexpr int skipCode = 77;

    // First thing in main, while the process has one thread: a mount namespace of its own,
    // as root of a user namespace of its own when not root. Empty when a tmpfs can be
    // mounted, else why not.
    static QString enterOwnMounts()
    {
        const uid_t uid = ::geteuid();
        const gid_t gid = ::getegid();
        if (uid != 0) {
            if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
                return QStringLiteral("not root, and no user namespace: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
            if (!writeProc("/proc/self/setgroups", "deny")
                || !writeProc("/proc/self/uid_map", QByteArray::number(0) + ' ' + QByteArray::number(uid) + " 1")
                || !writeProc("/proc/self/gid_map", QByteArray::number(0) + ' ' + QByteArray::number(gid) + " 1"))
                return QStringLiteral("the user namespace's ids could not be mapped");
        } else if (::unshare(CLONE_NEWNS) != 0) {
            return QStringLiteral("no mount namespace: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        }
        // Nothing mounted here reaches the rest of the system.
        if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return QStringLiteral("mounts could not be made private: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        FullDisk probe(64 * 1024);
        return probe.mounted() ? QString() : probe.m_error;
    }

    explicit FullDisk(qint64 bytes = 2 * 1024 * 1024)
    {
        const QByteArray where = QFile::encodeName(m_dir.path());
        const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0755";
        if (::mount("tmpfs", where.constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData()) == 0)
            m_mounted = true;
        else
            m_error = QStringLiteral("mount -t tmpfs: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
    }
    ~FullDisk()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
    }
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

    [[nodiscard]] bool mounted() const { return m_mounted; }
    [[nodiscard]] QString path() const { return m_dir.path(); }
    [[nodiscard]] QString filePath(const QString &name) const { return QDir(m_dir.path()).filePath(name); }

    // Takes every free block with a file of its own, then gives back `leaveFree` bytes;
    // true when exactly that much is left.
    bool fill(qint64 leaveFree = 0)
    {
        const int fd = ::open(QFile::encodeName(filePath(fillerName)).constData(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        if (fd < 0)
            return false;
        static const QByteArray zeros(1 << 20, '\0');
        for (qsizetype chunk = zeros.size(); chunk > 0;) {
            if (::write(fd, zeros.constData(), size_t(chunk)) < 0)
                chunk /= 2;
        }
        const off_t size = ::lseek(fd, 0, SEEK_END);
        const bool cut = leaveFree == 0 || (size >= leaveFree && ::ftruncate(fd, size - leaveFree) == 0);
        ::close(fd);
        struct statvfs fs {};
        return cut && ::statvfs(QFile::encodeName(path()).constData(), &fs) == 0
            && qint64(fs.f_bavail) * qint64(fs.f_frsize) <= leaveFree && (leaveFree == 0 || fs.f_bavail > 0);
    }
    void makeRoom() { QFile::remove(filePath(fillerName)); }
    // The same file system, writable or not.
    bool setReadOnly(bool on)
    {
        const unsigned long flags = MS_REMOUNT | MS_NOSUID | MS_NODEV | (on ? MS_RDONLY : 0);
        return ::mount("tmpfs", QFile::encodeName(path()).constData(), "tmpfs", flags, nullptr) == 0;
    }

    // Every file below the mount but the filler, by relative path, with its bytes:
    // equal before and after means nothing was changed, cut, added or left behind.
    [[nodiscard]] QMap<QString, QByteArray> contents() const
    {
        QMap<QString, QByteArray> out;
        QDirIterator it(path(), QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            if (it.fileName() == fillerName)
                continue;
            QFile f(file);
            out.insert(QDir(path()).relativeFilePath(file), f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>"));
        }
        return out;
    }

private:
    static inline const QString fillerName = QStringLiteral("filler");

    static bool writeProc(const char *file, const QByteArray &text)
    {
        const int fd = ::open(file, O_WRONLY);
        if (fd < 0)
            return false;
        const bool ok = ::write(fd, text.constData(), size_t(text.size())) == text.size();
        ::close(fd);
        return ok;
    }

    QTemporaryDir m_dir;
    bool m_mounted = false;
    QString m_error;
};

// QTEST_MAIN for tests on a FullDisk: the namespace is entered before Qt starts a thread,
// and a machine that cannot mount one says so and exits with FullDisk::skipCode.
#define FULLDISK_TEST_MAIN(TestObject)                                                                            \
    QTEST_MAIN_WRAPPER(TestObject, if (const QString why = FullDisk::enterOwnMounts(); !why.isEmpty()) {        \
        std::fprintf(stderr, "SKIPPED: " #TestObject " needs a real full file system; no tmpfs could be mounted (%s)\n", \
                     qPrintable(why));                                                                           \
        return FullDisk::skipCode;                                                                               \
    } QTEST_MAIN_SETUP())

// The contents of a FullDisk compared file by file, naming the first that differs.
inline bool sameContents(const QMap<QString, QByteArray> &actual, const QMap<QString, QByteArray> &expected,
                         QString *difference)
{
    if (actual.keys() != expected.keys()) {
        *difference = QStringLiteral("files %1, expected %2")
                          .arg(actual.keys().join(QStringLiteral(", ")), expected.keys().join(QStringLiteral(", ")));
        return false;
    }
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        if (actual.value(it.key()) != it.value()) {
            *difference = QStringLiteral("%1 is %2 bytes, was %3").arg(it.key()).arg(actual.value(it.key()).size()).arg(it.value().size());
            return false;
        }
    }
    return true;
}
