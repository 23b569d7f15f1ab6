// A backup restored on a fresh machine gives back everything byte for byte; a restore
// keeps what it replaces, so restoring that undoes it.
#include "atomicfile.h"
#include "backupfile.h"
#include "sharefixtures.h"
#include "theme.h"
#include "ziparchive.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

using namespace sharefixtures;

namespace {

    // Something in every place a backup reads, and things it must leave out.
void fill(const DataLocation &l, const QString &tag, QColor colour)
    {
        const QString docs = l.documentsDir();
        // The tag goes into each name, so two machines filled with different tags share no picture
        // names. With "Mine" the favourite points at Mine-layer.jpg, the same name the layer is
        // written under below, so the record and its picture belong together.
        Theme t = Theme::made(tag + u" Theme"_qs, u"FFFFFF"_qs, u"123456"_qs);
        t.backgroundImage = true;
        t.imageName = tag + u"-layer.jpg"_qs;
        put(docs + u"/favorites.json"_qs, QJsonDocument(QJsonArray{t.toJson()}).toJson(QJsonDocument::Compact));
        // The raw string is cut in two around the tag: "Mine" gives an iconName of Mine-icon.png,
        // which matches the file put in customSymbols.
        put(docs + u"/applist.json"_qs,
            QByteArray(R"([{"id":"8D2C3F0E-4C4B-4E0B-9C39-1F0C2D3E4F50","iconName":")") + tag.toUtf8()
                + R"(-icon.png","isSystemIcon":false,"appName":"Mail"}])");
        put(docs + u"/wallpaperThemes.json"_qs, "[]");
        put(docs + u"/customLayers/"_qs + tag + u"-layer.jpg"_qs, jpeg(pattern({90, 60}, colour, Qt::white)));
        put(docs + u"/customSymbols/"_qs + tag + u"-icon.png"_qs, png(pattern({32, 32}, colour, Qt::black, true)));
        put(docs + u"/customWallpaper.jpg"_qs, jpeg(pattern({60, 120}, Qt::black, colour)));
        put(l.userDefaultsFile(), QByteArray(R"({"iconSize":87.5,"customWallpaper":")") + tag.toUtf8()
                                      + R"(","shareAnalytics":false,"someNewerKey":[1,2]})");
    }

    // The files a backup holds, with their bytes' hashes.
QMap<QString, QByteArray> userData(const QString &root)
    {
        // Keys are relative to the root, so they start without a slash. A restore adds its own
        // copy under Backups/, and analytics files stay on their machine. With either left in, two
        // folders holding the same user data would compare as different.
        QMap<QString, QByteArray> all = tree(root);
        all.removeIf([](const auto &it) { return it.key().startsWith(u"Backups/"_qs) || it.key().contains(u"analytics"_qs); });
        return all;
    }

} // namespace

class tst_BackupFile : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function. The setting is static and would otherwise
    // carry over from one test to the next.
    void init() { AtomicFile::setDataFolder(QString()); }

    void restoredOnAFreshMachineByteForByte()
    {
        QTemporaryDir mine, fresh, out;
        const DataLocation here(mine.path());
        fill(here, u"Mine"_qs, Qt::red);
        // These two files must not travel. userData() already hides the analytics queue, so its
        // absence is checked directly at the end, while notes.txt is taken out of the expected map
        // by hand.
        put(mine.filePath(u"analytics-queue.json"_qs), "[{\"signal\":\"x\"}]");
        put(here.customLayersDir() + u"/notes.txt"_qs, "not a picture");
        BackupFile::Summary summary;
        const QString file = out.filePath(u"all.lumorabackup"_qs);
        QCOMPARE(BackupFile::write(file, here, &summary), QString());
        // One of each, as fill() wrote them. The text file beside the layer must not raise the
        // layer count to 2.
        QCOMPARE(summary.favorites, 1);
        QCOMPARE(summary.apps, 1);
        QCOMPARE(summary.customIcons, 1);
        QCOMPARE(summary.customLayers, 1);
        QVERIFY(summary.wallpaper && summary.preferences);

        const DataLocation there(fresh.path());
        const BackupFile::Opened opened = BackupFile::open(file);
        // QVERIFY2 leaves the function when it fails, so the dereference below is reached only
        // with contents present.
        QVERIFY2(opened.contents, qPrintable(opened.error));
        QString undo;
        QCOMPARE(BackupFile::restore(*opened.contents, there, &undo), QString());
        QMap<QString, QByteArray> expected = userData(mine.path());
        expected.remove(u"Documents/customLayers/notes.txt"_qs);
        QCOMPARE(userData(fresh.path()), expected);
        QVERIFY(!QFile::exists(fresh.filePath(u"analytics-queue.json"_qs)));
        // What the fresh machine had (nothing) is kept as a backup too.
        QVERIFY(undo.startsWith(BackupFile::undoFolder(there)) && QFile::exists(undo));
    }

    void restoreThenUndo()
    {
        QTemporaryDir mine, theirs, out;
        const DataLocation a(mine.path()), b(theirs.path());
        fill(a, u"Mine"_qs, Qt::red);
        fill(b, u"Theirs"_qs, Qt::green);
        // A second layer next to Theirs-layer.jpg. It makes the kept backup count 2 layers, and it
        // would survive a restore that merged instead of replacing.
        put(b.customLayersDir() + u"/Extra.png"_qs, png(pattern({20, 20}, Qt::cyan, Qt::blue)));
        const auto theirsBefore = userData(theirs.path());
        const QString file = out.filePath(u"mine.lumorabackup"_qs);
        QCOMPARE(BackupFile::write(file, a), QString());

        QString undo;
        QCOMPARE(BackupFile::restore(*BackupFile::open(file).contents, b, &undo), QString());
        // Replaced, not merged: their own pictures are gone with their lists.
        QCOMPARE(userData(theirs.path()), userData(mine.path()));
        const BackupFile::Opened kept = BackupFile::open(undo);
        QVERIFY2(kept.contents, qPrintable(kept.error));
        QCOMPARE(kept.contents->summary.customLayers, 2);
        QString undoOfUndo;
        QCOMPARE(BackupFile::restore(*kept.contents, b, &undoOfUndo), QString());
        QCOMPARE(userData(theirs.path()), theirsBefore);
        // Undoing is itself a restore and keeps its own copy. The path has to differ, or the
        // second copy would overwrite the first.
        QVERIFY(undoOfUndo != undo && QFile::exists(undoOfUndo));
    }

    // With no room for the copy of the current data, nothing is replaced.
    void nothingReplacedWhenTheCurrentDataCannotBeKept()
    {
        QTemporaryDir mine, theirs, out;
        const DataLocation a(mine.path()), b(theirs.path());
        fill(a, u"Mine"_qs, Qt::red);
        fill(b, u"Theirs"_qs, Qt::green);
        const QString file = out.filePath(u"mine.lumorabackup"_qs);
        QCOMPARE(BackupFile::write(file, a), QString());
        // A plain file now holds the folder's name, so the folder cannot be created and the copy
        // of the current data fails.
        put(BackupFile::undoFolder(b), "a file where the folder would go");
        // Taken after the blocking file is in place, and with tree() instead of userData(), so
        // that a stray file under Backups/ would show too.
        const auto before = tree(theirs.path());
        const QString error = BackupFile::restore(*BackupFile::open(file).contents, b);
        QVERIFY2(error.contains(u"nothing was restored"_qs), qPrintable(error));
        QCOMPARE(tree(theirs.path()), before);
    }

    void newerMinorFormatRestoresWhatItKnows()
    {
        QTemporaryDir mine, out;
        const DataLocation a(mine.path());
        fill(a, u"Mine"_qs, Qt::red);
        QString error;
        QByteArray bytes = BackupFile::build(a, &error);
        QVERIFY(!bytes.isEmpty());
        const BackupFile::Opened opened = BackupFile::openBytes(bytes);
        QVERIFY(opened.contents);
        // The same data under a newer minor format with an entry this version has no place for.
        QList<ZipArchive::Entry> entries = {{u"manifest.json"_qs,
                                             R"({"kind":"backup","format":"1.4","appVersion":"1.3.0","extra":true})"},
                                            {u"Documents/stickers/a.png"_qs, png(pattern({8, 8}, Qt::red, Qt::blue))}};
        // Only the manifest is new; the data entries are copied from the opened backup under their
        // own names.
        for (auto it = opened.contents->files.begin(); it != opened.contents->files.end(); ++it)
            entries.append({it.key(), it.value()});
        const BackupFile::Opened newer = BackupFile::openBytes(ZipArchive::build(entries, &error));
        QVERIFY2(newer.contents, qPrintable(newer.error));
        // Equal maps also show that the sticker entry was dropped without an error.
        QCOMPARE(newer.contents->files, opened.contents->files);
        QCOMPARE(newer.contents->manifest.minor, 4);
    }
};

// Runs on a QCoreApplication with no display. That is enough here because QImage and a QPainter
// drawing shapes on it need no window system.
QTEST_GUILESS_MAIN(tst_BackupFile)
#include "tst_backupfile.moc"
