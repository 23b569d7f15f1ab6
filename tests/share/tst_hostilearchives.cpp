// Files from strangers: every way an archive can try to reach outside its folder, hide a
// bomb or carry something that is not what it says is refused with a sentence, and
// opening, importing or restoring it changes nothing.
#include "atomicfile.h"
#include "backupfile.h"
#include "rawzip.h"
#include "sharefixtures.h"
#include "themefile.h"
#include "ziparchive.h"
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

using namespace sharefixtures;
using rawzip::Entry;

namespace {

// The kind is spliced into otherwise fixed JSON, so manifest("theme") and manifest("backup")
// differ in that one value. The "other kind" row relies on this by swapping them.
QByteArray manifest(const char *kind)
{
    return QByteArray(R"({"kind":")") + kind + R"(","format":"1.0","appVersion":"1.0.0"})";
}

QByteArray themeJson(const char *imageName = "")
{
    Theme t = Theme::made(u"Hostile"_qs, u"FFFFFF"_qs, u"000000"_qs);
    t.backgroundImage = true;
    t.imageName = QString::fromUtf8(imageName);
    return QJsonDocument(t.toJson()).toJson();
}

// A PNG that really decodes, so a row using it is refused for the fault it names and not for its
// picture.
QByteArray honestPicture() { return png(pattern({16, 16}, Qt::red, Qt::blue)); }

// The same archive as a theme file and as a backup: each kind's own entries plus `extra`.
QByteArray themeWith(const QList<Entry> &extra, bool withManifest = true)
{
    // rawzip::build() writes entries in list order and checks nothing, so `extra` may repeat a
    // name already present or carry a bad one.
    QList<Entry> entries;
    if (withManifest)
        entries << Entry{"manifest.json", manifest("theme")};
    entries << Entry{"theme.json", themeJson("A.png")};
    return rawzip::build(entries + extra);
}

// Documents/applist.json is already in here. An `extra` entry of that name is enough to make a
// duplicate.
QByteArray backupWith(const QList<Entry> &extra)
{
    return rawzip::build(QList<Entry>{{"manifest.json", manifest("backup")}, {"Documents/applist.json", "[]"}} + extra);
}

} // namespace

class tst_HostileArchives : public QObject
{
    Q_OBJECT

private slots:
    void init() { AtomicFile::setDataFolder(QString()); }

    // Qt Test runs this first, then calls refused() once for each row. A row holds a theme
    // archive, a backup archive and words that both refusals must contain.
    void refused_data()
    {
        QTest::addColumn<QByteArray>("theme");
        QTest::addColumn<QByteArray>("backup");
        QTest::addColumn<QString>("says");

        const QByteArray pic = honestPicture();
        // One folder down and two up ends one level above the root: layers/../../evil.png resolves
        // to ../evil.png.
        QTest::newRow("climbs out") << themeWith({{"layers/../../evil.png", pic}})
                                    << backupWith({{"Documents/../../.bashrc", "rm -rf ~"}}) << u"outside"_qs;
        QTest::newRow("absolute path") << themeWith({{"/tmp/evil.png", pic}})
                                       << backupWith({{"/etc/evil", "x"}}) << u"outside"_qs;
        // Code that splits names only at forward slashes would take each of these for one plain
        // name. The backup's name would even land inside the root once resolved, and still has to
        // be refused.
        QTest::newRow("backslashes") << themeWith({{"layers\\..\\..\\evil.png", pic}})
                                     << backupWith({{"Documents\\..\\evil", "x"}}) << u"outside"_qs;
        // A zip stores a link as an entry whose mode says S_IFLNK and whose data is the target
        // path. Unpacked as a link, a later read or write of that name would go to the target.
        QTest::newRow("symbolic link") << themeWith({{"layers/A.png", "/home/someone/.ssh/id_rsa", S_IFLNK | 0777}})
                                       << backupWith({{"Documents/favorites.json", "/etc/passwd", S_IFLNK | 0777}})
                                       << u"link"_qs;
        // The theme repeats a layer with other bytes. The backup repeats the applist.json that
        // backupWith() adds.
        QTest::newRow("duplicated name") << themeWith({{"layers/A.png", pic}, {"layers/A.png", "not a picture"}})
                                         << backupWith({{"Documents/applist.json", "[]"}}) << u"two entries"_qs;
        // With the two entries that themeWith() and backupWith() add, each archive holds 5003.
        // They carry no data, so only their number can be at fault.
        QList<Entry> many;
        for (int i = 0; i < 5001; ++i)
            many << Entry{"layers/" + QByteArray::number(i), {}};
        QTest::newRow("too many entries") << themeWith(many) << backupWith(many) << u"entries"_qs;
        // The inner zip hides behind a .png name and can be told only by its bytes. The next row
        // is the reverse: an archive's name over one byte of data.
        QTest::newRow("nested archive") << themeWith({{"layers/A.png", rawzip::build({{"inner.png", pic}})}})
                                        << backupWith({{"Documents/customLayers/B.png", rawzip::build({{"x", pic}})}})
                                        << u"another archive"_qs;
        QTest::newRow("nested by name") << themeWith({{"more.zip", "x"}}) << backupWith({{"old.lumorabackup", "x"}})
                                        << u"another archive"_qs;
        // The 5 goes only into the central directory; the local header keeps the real size, so the
        // two disagree. The mode is spelled out because the fields are filled by position.
        QTest::newRow("size that lies") << themeWith({{"layers/A.png", pic, S_IFREG | 0644, 5}})
                                        << backupWith({{"Documents/customLayers/A.png", pic, S_IFREG | 0644, 5}})
                                        << u"damaged"_qs;
        QTest::newRow("manifest not JSON") << rawzip::build({{"manifest.json", "kind: theme"}, {"theme.json", themeJson()}})
                                           << rawzip::build({{"manifest.json", "{\"kind\":"}}) << u"not a JSON"_qs;
        QTest::newRow("no manifest") << themeWith({}, false) << rawzip::build({{"Documents/applist.json", "[]"}})
                                     << u"no manifest"_qs;
        QTest::newRow("other kind") << rawzip::build({{"manifest.json", manifest("backup")}})
                                    << rawzip::build({{"manifest.json", manifest("theme")}}) << u"not a"_qs;
        // Half a PNG still starts with the right signature, so a check of the first bytes alone
        // would let it pass.
        QByteArray cut = pic;
        cut.truncate(pic.size() / 2);
        QTest::newRow("bad picture") << themeWith({{"layers/A.png", cut}})
                                     << backupWith({{"Documents/customSymbols/A.png", cut}}) << u"refused"_qs;
        QTest::newRow("text as picture") << themeWith({{"layers/A.png", "GIF89a not really"}})
                                         << backupWith({{"Documents/customWallpaper.jpg", "hello"}}) << u"refused"_qs;
        QTest::newRow("picture name not plain")
            << themeWith({{"layers/sub/A.png", pic}}) << backupWith({{"Documents/customLayers/sub/A.png", pic}})
            << u"plain file name"_qs;
        // Both files are valid JSON of the wrong shape: a list where a theme belongs, and a
        // favourite whose title is a number.
        QTest::newRow("not records") << rawzip::build({{"manifest.json", manifest("theme")}, {"theme.json", "[1,2]"}})
                                          << backupWith({{"Documents/favorites.json", "[{\"title\":3}]"}})
                                          << u"not"_qs;
        // The end record takes 22 bytes, so cutting 30 removes all of it and the last 8 bytes of
        // the central directory.
        const QByteArray whole = themeWith({{"layers/A.png", pic}});
        const QByteArray wholeBackup = backupWith({{"Documents/customLayers/A.png", pic}});
        QTest::newRow("truncated") << whole.left(whole.size() - 30) << wholeBackup.left(wholeBackup.size() - 30)
                                   << u"damaged or cut off"_qs;
        QTest::newRow("empty file") << QByteArray() << QByteArray() << u"damaged or cut off"_qs;
        QTest::newRow("not a zip") << QByteArray("<html>hello</html>") << QByteArray("{}") << u"damaged or cut off"_qs;
        // Zip bombs: honest archives (deflated by libzip) whose entries unpack far beyond
        // what they weigh.
        QString error;
        // Two megabytes of zeros deflate to a few kilobytes. The entry stays well below the 64 MB
        // bound, so the ratio is what gets it refused.
        const QByteArray zeros(2 * 1024 * 1024, '\0');
        const QByteArray ratioBomb = ZipArchive::build(
            {{u"manifest.json"_qs, manifest("theme")}, {u"theme.json"_qs, themeJson()}, {u"layers/A.png"_qs, zeros}}, &error);
        const QByteArray ratioBackup = ZipArchive::build(
            {{u"manifest.json"_qs, manifest("backup")}, {u"Documents/favorites.json"_qs, zeros}}, &error);
        QTest::newRow("compression ratio") << ratioBomb << ratioBackup << u"times its packed size"_qs;
        // One megabyte over the bound. The spaces also pack extremely well, so this row passes
        // only if the size is what the refusal reports, not the ratio.
        const QByteArray big(65 * 1024 * 1024, ' ');
        const QByteArray entryBomb =
            ZipArchive::build({{u"manifest.json"_qs, manifest("theme")}, {u"theme.json"_qs, big}}, &error);
        const QByteArray entryBackup =
            ZipArchive::build({{u"manifest.json"_qs, manifest("backup")}, {u"Documents/applist.json"_qs, big}}, &error);
        QTest::newRow("entry size") << entryBomb << entryBackup << u"more than 64 MB"_qs;
    }

    void refused()
    {
        QFETCH(QByteArray, theme);
        QFETCH(QByteArray, backup);
        QFETCH(QString, says);
        const ThemeFile::Opened t = ThemeFile::openBytes(theme);
        QVERIFY(!t.contents);
        QVERIFY2(t.error.contains(says, Qt::CaseInsensitive), qPrintable(t.error));
        const BackupFile::Opened b = BackupFile::openBytes(backup);
        QVERIFY(!b.contents);
        QVERIFY2(b.error.contains(says, Qt::CaseInsensitive), qPrintable(b.error));
    }

    // The table's archives differ from honest ones in the one way each names.
    void honestOnesOpen()
    {
        // The explicit folder entry for layers/ must be accepted, and the picture is then found by
        // its bare name, without the folder.
        const QByteArray pic = honestPicture();
        const ThemeFile::Opened t = ThemeFile::openBytes(themeWith({{"layers/", {}, S_IFDIR | 0755}, {"layers/A.png", pic}}));
        QVERIFY2(t.contents, qPrintable(t.error));
        QCOMPARE(t.contents->layers.value(u"A.png"_qs), pic);
        const BackupFile::Opened b = BackupFile::openBytes(backupWith({{"Documents/customLayers/A.png", pic}}));
        QVERIFY2(b.contents, qPrintable(b.error));
        QCOMPARE(b.contents->summary.customLayers, 1);
    }

    void totalSizeIsBounded()
    {
        QString error;
        // Three chunks make 9216 bytes. A limit of 8192 refuses them and a limit of exactly 9216
        // lets them through, so the bound itself is still allowed.
        const QByteArray chunk(3 * 1024, 'x');
        const QByteArray archive = ZipArchive::build(
            {{u"a"_qs, chunk, false}, {u"b"_qs, chunk, false}, {u"c"_qs, chunk, false}}, &error);
        ZipArchive::Limits limits;
        limits.maxTotalBytes = 8 * 1024;
        QVERIFY(ZipArchive::read(archive, limits).error.contains(u"unpacks to more than"_qs));
        limits.maxTotalBytes = 9 * 1024;
        QVERIFY(ZipArchive::read(archive, limits).ok());
    }
};

QTEST_GUILESS_MAIN(tst_HostileArchives)
#include "tst_hostilearchives.moc"
