/*
 * Plants symbolic links in a temporary data folder and checks what writing, copying, folder making
 * and picture reading do when they meet one. Before each test row, init() prepares two sibling
 * folders: one is registered with AtomicFile as the data folder, the other stands for the rest of
 * the disk. That registration is static state, so cleanup() clears it again. The table-driven
 * tests put a link at a path, run one operation, then compare its result with the expected
 * verdict; linkRule() also compares tree() snapshots taken before and after. Fixtures are made
 * with plain Qt calls, so the rule under test has no say in the setup.
 */
#include "atomicfile.h"
#include "datalocation.h"
#include "picturefixtures.h"
#include "picturereader.h"
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>

namespace {
// The parent folder must exist already. A short write counts as failure, and a link at the path is
// followed, since this is a plain QFile.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A file that cannot be opened and an empty file both give an empty array, so callers compare
// against non-empty bytes.
QByteArray read(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// lstat looks at the entry itself, so for a link this would be the link's own mode and not its
// target's. The mask drops the file type bits: a regular file's 0100600 comes back as 0600. A
// failed call gives 0, which matches none of the expected modes.
mode_t modeOf(const QString &path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// Every entry under `dir`, hidden ones too, with its checksum (or its link target): what
// the app may not change outside its data folder.
QStringList tree(const QString &dir)
{
    QStringList out;
    // QDir::System makes dangling links show up in the listing. Without FollowSymlinks the
    // iterator lists a link to a folder but does not enter it, so a snapshot of the data folder
    // does not take in the outside one.
    QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        QString entry = QDir(dir).relativeFilePath(info.filePath());
        // The link test comes first because isFile() answers for the target: a link to a file
        // would otherwise be recorded as that file. The outside folder as init() makes it gives
        // two entries, "file" with its checksum and "folder/". Modes and times are not recorded.
        if (info.isSymLink())
            entry += QStringLiteral(" -> ") + info.symLinkTarget();
        else if (info.isFile())
            entry += QLatin1Char(' ') + QString::fromLatin1(QCryptographicHash::hash(read(info.filePath()), QCryptographicHash::Sha1).toHex());
        else
            entry += QLatin1Char('/');
        out << entry;
    }
    // The iterator promises no order, so two snapshots of the same folder can be compared only
    // once sorted.
    out.sort();
    return out;
}

// The app's own ways into its data folder: a file replaced, a copy, a folder and a file
// made inside it.
enum class Use { Write, Copy, Folder, FileInFolder };
} // namespace

// One link rule for everything under the data folder: a link that stays inside is
// followed, one that leads out or nowhere is not written, read or created through.
class TstDataFolderLinks : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root;
    QString m_data;
    QString m_outside;

private slots:
    // Fixes the modes that creation gives by default, whatever the caller's shell has set: 0666
    // becomes 0644 for files and 0777 becomes 0755 for folders. modes() relies on both.
    void initTestCase() { ::umask(022); }

    // Runs before each row of each test. The plain file and folder it makes on both sides are the
    // targets that the rows' links point to.
    void init()
    {
        QVERIFY(m_root.isValid());
        // m_root lives as long as the test object, so the row's tag keeps the folders apart: "list
        // in" gives "data-list-in". Tags must therefore differ between the tables too, hence the
        // "read" in those of pictureReads. A test without rows has no tag and gets "data-", so
        // such tests share one folder and must not reuse each other's file names.
        m_data = m_root.filePath(QStringLiteral("data-%1").arg(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')));
        // The outside path begins with the whole data path, as in "data-list-in" and
        // "data-list-in-outside". A check that compared bare prefixes would take it for a path
        // inside the data folder.
        m_outside = m_data + QStringLiteral("-outside");
        QVERIFY(QDir().mkpath(m_data + QStringLiteral("/Documents/kept")));
        QVERIFY(QDir().mkpath(m_outside + QStringLiteral("/folder")));
        QVERIFY(writeFile(m_outside + QStringLiteral("/file"), "someone else's"));
        QVERIFY(writeFile(m_data + QStringLiteral("/Documents/keptFile"), "ours"));
        AtomicFile::setDataFolder(DataLocation(m_data).dataDir());
    }

    void cleanup() { AtomicFile::setDataFolder({}); }

    // Each row names the place of the link within the data folder, where it points, what is done
    // through it, and whether that should succeed. Staying inside is not enough: "wallpaper
    // dangling in" points within the folder, but at a file that does not exist, and is refused.
    void linkRule_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("use");
        QTest::addColumn<bool>("followed");
        // Targets: "out:" is under the outside folder, "in:" under the data folder.
        const struct {
            const char *tag, *name, *target;
            Use use;
            bool followed;
        } rows[] = {
            {"wallpaper out", "Documents/customWallpaper.jpg", "out:file", Use::Write, false},
            {"wallpaper dangling out", "Documents/customWallpaper.jpg", "out:missing.jpg", Use::Write, false},
            {"wallpaper dangling in", "Documents/customWallpaper.jpg", "in:Documents/missing.jpg", Use::Write, false},
            {"wallpaper in", "Documents/customWallpaper.jpg", "in:Documents/keptFile", Use::Write, true},
            {"defaults out", "defaults.json", "out:file", Use::Write, false},
            {"list out", "Documents/themes.json", "out:file", Use::Write, false},
            {"list copied out", "Documents/themes.json", "out:file", Use::Copy, false},
            {"list in", "Documents/themes.json", "in:Documents/keptFile", Use::Copy, true},
            {"layers out", "Documents/customLayers", "out:folder", Use::FileInFolder, false},
            {"layers created out", "Documents/customLayers", "out:folder", Use::Folder, false},
            {"symbols dangling", "Documents/customSymbols", "out:nowhere", Use::Folder, false},
            {"symbols out", "Documents/customSymbols", "out:folder", Use::FileInFolder, false},
            {"symbols in", "Documents/customSymbols", "in:Documents/kept", Use::FileInFolder, true},
            {"documents out", "Documents", "out:folder", Use::FileInFolder, false},
            {"photos out", "Photos", "out:folder", Use::FileInFolder, false},
        };
        for (const auto &r : rows)
            QTest::newRow(r.tag) << QString::fromLatin1(r.name) << QString::fromLatin1(r.target) << int(r.use) << r.followed;
    }

    void linkRule()
    {
        QFETCH(QString, name);
        QFETCH(QString, target);
        QFETCH(int, use);
        QFETCH(bool, followed);
        const QString path = QDir(m_data).filePath(name);
        // Strips the marker and resolves the rest: "out:file" loses four characters and becomes
        // "file" in the outside folder, "in:Documents/keptFile" loses three and lands under the
        // data folder.
        const QString to = target.startsWith(QLatin1String("out:")) ? QDir(m_outside).filePath(target.mid(4))
                                                                   : QDir(m_data).filePath(target.mid(3));
        // init() has made a real Documents folder, and QFile::link() fails on a name that is
        // taken. The "documents out" row needs it gone first.
        if (QFileInfo(path).isDir())
            QVERIFY(QDir(path).removeRecursively());
        QVERIFY(QFile::link(to, path));
        // Both snapshots are taken after the link is planted, so the link itself is part of the
        // expected state.
        const QStringList before = tree(m_outside);
        const QStringList insideBefore = tree(m_data);

        QString error;
        // The path the operation really aims at. For the folder uses it lies beneath the link, so
        // the link is met as a parent folder and not as the last part of the path.
        QString written = path;
        switch (Use(use)) {
        case Use::Write:
            error = AtomicFile::write(path, "new");
            break;
        case Use::Copy:
            // The source sits directly in m_root, beside both folders, so it appears in neither
            // snapshot.
            QVERIFY(writeFile(m_root.filePath(QStringLiteral("source")), "new"));
            error = AtomicFile::copy(m_root.filePath(QStringLiteral("source")), path);
            break;
        case Use::Folder:
            written = path + QStringLiteral("/sub");
            error = AtomicFile::makeFolder(written);
            break;
        case Use::FileInFolder:
            written = path + QStringLiteral("/picture.png");
            error = AtomicFile::makeFolder(path);
            // The write is tried only when the folder was accepted, so an earlier refusal is not
            // overwritten by a later result.
            if (error.isEmpty())
                error = AtomicFile::write(written, "new");
            break;
        }

        // Holds for followed rows as well: their links end inside the data folder, so the outside
        // must stay the same either way.
        QCOMPARE(tree(m_outside), before);
        // The query has to give the same verdict as the operation that was just tried.
        QCOMPARE(AtomicFile::followsLinkRule(written), followed);
        if (followed) {
            QCOMPARE(error, QString());
            // The link must survive the write; replacing it with a regular file would also read
            // back as "new".
            QVERIFY(QFileInfo(path).isSymLink());
            if (Use(use) != Use::Folder)
                QCOMPARE(read(written), QByteArray("new"));
        } else {
            QVERIFY2(error.contains(QLatin1String("link")), qPrintable(error));
            // A refusal leaves nothing behind in the data folder, such as a half-made folder or a
            // temporary file.
            QCOMPARE(tree(m_data), insideBefore);
        }
    }

    // Kept pictures are read under the rule too: a picture planted as a link out of the
    // folder is neither listed (inspect) nor decoded, a link inside is.
    void pictureReads_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("followed");
        QTest::newRow("read layer out") << "Documents/customLayers/a.png" << "out:picture.png" << false;
        QTest::newRow("read symbol out") << "Documents/customSymbols/a.png" << "out:picture.png" << false;
        QTest::newRow("read wallpaper out") << "Documents/customWallpaper.jpg" << "out:picture.png" << false;
        QTest::newRow("read pending wallpaper out") << "Documents/.customWallpaper.pending.jpg" << "out:picture.png" << false;
        QTest::newRow("read layers folder out") << "Documents/customLayers" << "out:folder" << false;
        QTest::newRow("read layer in") << "Documents/customLayers/a.png" << "in:Documents/kept/picture.png" << true;
        QTest::newRow("read wallpaper in") << "Documents/customWallpaper.jpg" << "in:Documents/kept/picture.png" << true;
    }

    void pictureReads()
    {
        QFETCH(QString, name);
        QFETCH(QString, target);
        QFETCH(bool, followed);
        // The same valid picture is put at each target, so a refusal cannot come from a missing or
        // undecodable file.
        const QByteArray png = fixtures::encode(fixtures::filled(QImage::Format_RGB32, Qt::red), "PNG");
        QVERIFY(writeFile(m_outside + QStringLiteral("/picture.png"), png));
        QVERIFY(writeFile(m_outside + QStringLiteral("/folder/a.png"), png));
        QVERIFY(writeFile(m_data + QStringLiteral("/Documents/kept/picture.png"), png));
        QVERIFY(QDir().mkpath(m_data + QStringLiteral("/Documents/customSymbols")));
        const QString path = QDir(m_data).filePath(name);
        const QString to = target.startsWith(QLatin1String("out:")) ? QDir(m_outside).filePath(target.mid(4))
                                                                   : QDir(m_data).filePath(target.mid(3));
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QVERIFY(QFile::link(to, path));
        // When the link stands for a whole folder, the picture is asked for beneath it, and the
        // link is then a parent in the path.
        const QString picture = QFileInfo(to).isDir() ? path + QStringLiteral("/a.png") : path;

        const PictureReader::Refusal expected = followed ? PictureReader::Refusal::None : PictureReader::Refusal::LinkedOut;
        QCOMPARE(PictureReader::inspect(picture), expected);
        const PictureReader::Result read = PictureReader::read(picture);
        QCOMPARE(read.refusal, expected);
        // A refused read must carry no image, and an accepted one must have decoded.
        QCOMPARE(read.image.isNull(), !followed);
        if (!followed)
            QVERIFY(PictureReader::message(read.refusal).contains(QLatin1String("link")));
    }

    // A chain of links is judged by where it ends; the data folder itself may be a link.
    void chainsAndTheFolderItself()
    {
        // themes.json leads to hop and hop leads outside. The first step stays in Documents, so a
        // check of that step alone would accept the chain. apps.json takes the same two steps but
        // ends at keptFile and is allowed.
        const QString docs = m_data + QStringLiteral("/Documents");
        QVERIFY(QFile::link(m_outside + QStringLiteral("/file"), docs + QStringLiteral("/hop")));
        QVERIFY(QFile::link(docs + QStringLiteral("/hop"), docs + QStringLiteral("/themes.json")));
        QVERIFY(!AtomicFile::followsLinkRule(docs + QStringLiteral("/themes.json")));
        QVERIFY(QFile::link(docs + QStringLiteral("/keptFile"), docs + QStringLiteral("/hop2")));
        QVERIFY(QFile::link(docs + QStringLiteral("/hop2"), docs + QStringLiteral("/apps.json")));
        QVERIFY(AtomicFile::followsLinkRule(docs + QStringLiteral("/apps.json")));

        const QString linkedData = m_root.filePath(QStringLiteral("linked-data"));
        QVERIFY(QFile::link(m_data, linkedData));
        // Replaces the folder that init() registered with a path that is itself a link to it.
        // Writes through that path must work, while the chain leading out is still refused.
        AtomicFile::setDataFolder(linkedData);
        QCOMPARE(AtomicFile::write(linkedData + QStringLiteral("/Documents/keptFile"), "via the folder's link"), QString());
        QCOMPARE(read(docs + QStringLiteral("/keptFile")), QByteArray("via the folder's link"));
        QVERIFY(!AtomicFile::followsLinkRule(linkedData + QStringLiteral("/Documents/themes.json")));
        // Outside the data folder the rule does not apply: a command's output may go anywhere.
        QVERIFY(AtomicFile::followsLinkRule(m_outside + QStringLiteral("/file")));
    }

    // Private data is the user's alone: every file written under the data folder is 0600
    // (an older 0644 one too) and every folder made there 0700. Elsewhere (the photo folder
    // in Pictures, a command's output) the usual modes stay.
    void modes()
    {
        const QString defaults = m_data + QStringLiteral("/defaults.json");
        QVERIFY(writeFile(defaults, "{}"));
        // Sets 0644 outright, so the 0600 checked below must come from the write.
        QVERIFY(QFile::setPermissions(defaults, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                                    | QFileDevice::ReadOther));
        QCOMPARE(AtomicFile::write(defaults, "{ }"), QString());
        QCOMPARE(int(modeOf(defaults)), 0600);
        // The copy asks for 0444 and still ends up 0600: under the data folder the private mode
        // wins over the permissions passed in.
        QCOMPARE(AtomicFile::copy(defaults, m_data + QStringLiteral("/Documents/copy.json"),
                                  QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther),
                 QString());
        QCOMPARE(int(modeOf(m_data + QStringLiteral("/Documents/copy.json"))), 0600);

        const QString layers = m_data + QStringLiteral("/Documents/customLayers");
        QCOMPARE(AtomicFile::makeFolder(layers), QString());
        QCOMPARE(int(modeOf(layers)), 0700);
        QCOMPARE(AtomicFile::write(layers + QStringLiteral("/a.png"), "png"), QString());
        QCOMPARE(int(modeOf(layers + QStringLiteral("/a.png"))), 0600);

        // Neither this folder nor Photos exists yet, so one call makes both levels, and the data
        // folder itself must come out 0700 too.
        const QString fresh = m_root.filePath(QStringLiteral("fresh-data"));
        AtomicFile::setDataFolder(fresh);
        QCOMPARE(AtomicFile::makeFolder(fresh + QStringLiteral("/Photos")), QString());
        QCOMPARE(int(modeOf(fresh)), 0700);

        const QString shared = m_outside + QStringLiteral("/Pictures/Lumora");
        QCOMPARE(AtomicFile::makeFolder(shared), QString());
        // Here the umask from initTestCase() decides: 0777 without 022 is 0755, and 0666 without
        // 022 is 0644 for the file below.
        QCOMPARE(int(modeOf(shared)), 0755);
        QCOMPARE(AtomicFile::write(shared + QStringLiteral("/photo.jpg"), "jpeg"), QString());
        QCOMPARE(int(modeOf(shared + QStringLiteral("/photo.jpg"))), 0644);
    }
};

QTEST_GUILESS_MAIN(TstDataFolderLinks)
#include "tst_datafolderlinks.moc"
