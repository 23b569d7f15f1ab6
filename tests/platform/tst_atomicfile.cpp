#include "atomicfile.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>

namespace {
QByteArray read(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

mode_t modeOf(const QString &path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// Every name in the folder, hidden ones too: a write leaves nothing of its own beside.
QStringList names(const QString &dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

constexpr auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
} // namespace

// What a write keeps of the file it replaces, as Qt's QSaveFile did before it: the
// permissions, and links, which are written through to their target.
class TstAtomicFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ::umask(022); }

    void permissions_data()
    {
        QTest::addColumn<int>("oldMode"); // -1: no file before
        QTest::addColumn<bool>("given");  // owner-only asked for
        QTest::addColumn<int>("expected");
        QTest::newRow("new file") << -1 << false << 0644;
        QTest::newRow("new file, owner only") << -1 << true << 0600;
        QTest::newRow("existing file keeps its mode") << 0640 << false << 0640;
        QTest::newRow("existing file, owner only") << 0664 << true << 0600;
    }

    void permissions()
    {
        QFETCH(int, oldMode);
        QFETCH(bool, given);
        QFETCH(int, expected);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("file.json"));
        if (oldMode >= 0) {
            QVERIFY(writeFile(path, "old"));
            QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode_t(oldMode)), 0);
        }
        const auto perms = given ? std::optional<QFileDevice::Permissions>(ownerOnly) : std::nullopt;
        QCOMPARE(AtomicFile::write(path, "new bytes", perms), QString());
        QCOMPARE(read(path), QByteArray("new bytes"));
        QCOMPARE(int(modeOf(path)), expected);
        QCOMPARE(names(dir.path()), QStringList{QStringLiteral("file.json")});
    }

    void linkIsWrittenThrough()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("target.json"));
        const QString middle = dir.filePath(QStringLiteral("middle.json"));
        const QString link = dir.filePath(QStringLiteral("link.json"));
        QVERIFY(writeFile(target, "old"));
        QVERIFY(QFile::link(target, middle));
        QVERIFY(QFile::link(middle, link));
        QCOMPARE(AtomicFile::write(link, "through"), QString());
        QVERIFY(QFileInfo(link).isSymLink());
        QVERIFY(QFileInfo(middle).isSymLink());
        QCOMPARE(read(target), QByteArray("through"));
    }

    // A copy is the whole source, with its mode; a source that cannot be read gives none.
    void copy()
    {
        QTemporaryDir dir;
        const QString from = dir.filePath(QStringLiteral("list.json"));
        const QByteArray bytes(100 * 1024, 'x');
        QVERIFY(writeFile(from, bytes));
        QCOMPARE(::chmod(QFile::encodeName(from).constData(), 0600), 0);
        const QString to = dir.filePath(QStringLiteral("list.json.aside"));
        QCOMPARE(AtomicFile::copy(from, to), QString());
        QCOMPARE(read(to), bytes);
        QCOMPARE(int(modeOf(to)), 0600);

        const QString missing = dir.filePath(QStringLiteral("missing.json"));
        QVERIFY(!AtomicFile::copy(missing, dir.filePath(QStringLiteral("missing.aside"))).isEmpty());
        QCOMPARE(names(dir.path()), (QStringList{QStringLiteral("list.json"), QStringLiteral("list.json.aside")}));
    }

    // A folder that is not there: the system's reason, and nothing made.
    void failureSaysWhy()
    {
        QTemporaryDir dir;
        const QString error = AtomicFile::write(dir.filePath(QStringLiteral("absent/file.json")), "bytes");
        QCOMPARE(error, QString::fromLocal8Bit(std::strerror(ENOENT)));
        QCOMPARE(names(dir.path()), QStringList());
    }
};

QTEST_GUILESS_MAIN(TstAtomicFile)
#include "tst_atomicfile.moc"
