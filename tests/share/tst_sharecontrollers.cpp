// The window's theme-file and backup controllers: what the screens see of a share, an
// open, a backup and a restore, through the signals and counts they bind to.
#include "atomicfile.h"
#include "backupcontroller.h"
#include "jsonlists.h"
#include "sharefixtures.h"
#include "themefile.h"
#include "themefilecontroller.h"
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace sharefixtures;

namespace {

// An empty layer gives a theme that asks for a background image but names none; the share failures
// below use it that way.
Theme withLayer(const QString &layer)
{
    Theme t = Theme::made(u"Harbour"_qs, u"FFFFFF"_qs, u"1E3A5F"_qs);
    t.backgroundImage = true;
    t.imageName = layer;
    t.isCustomTheme = true;
    return t;
}

// A preview that takes no drawing library: one colour.
ThemeFileController::PreviewPainter flatPreview()
{
    // Two steps: the outer function takes the theme and returns another that paints. The inner one
    // captures nothing, so it can be called later, or on another thread, after the theme is gone.
    return [](const Theme &) -> std::function<QImage()> {
        return [] {
            QImage i(8, 8, QImage::Format_RGB32);
            i.fill(Qt::gray);
            return i;
        };
    };
}

} // namespace

// Each QSignalSpy keeps the arguments of every emission as QVariants, and the tests read them by
// position. A change to a signal's argument order therefore breaks these tests at run time, not
// when compiling.
class tst_ShareControllers : public QObject
{
    Q_OBJECT

private slots:
    void init() { AtomicFile::setDataFolder(QString()); }

    void sharedThemeOpensOnAnotherMachine()
    {
        QTemporaryDir mine, friends, out;
        const DataLocation here(mine.path()), there(friends.path());
        QVERIFY(put(here.customLayersDir() + u"/sea.jpg"_qs, jpeg(pattern({40, 30}, Qt::blue, Qt::white))));
        jsonLists myLists(here.documentsDir());
        ThemeFileController sharing(here.customLayersDir(), &myLists, flatPreview());
        // Connected before the call, so that no emission can be missed.
        QSignalSpy shared(&sharing, &ThemeFileController::shared);
        // Typed without the suffix: the file still gets it, or it would not open with the app.
        QVERIFY(sharing.share(withLayer(u"sea.jpg"_qs), QUrl::fromLocalFile(out.filePath(u"Harbour"_qs))));
        // share() only starts the work. The controller is busy until the signal arrives, and
        // wait() runs the event loop that delivers it.
        QVERIFY(sharing.busy());
        QVERIFY(shared.wait());
        QVERIFY(!sharing.busy());
        QCOMPARE(shared.first().value(1).toString(), u"Harbour.lumoratheme"_qs);

        jsonLists theirLists(there.documentsDir());
        ThemeFileController opening(there.customLayersDir(), &theirLists, flatPreview());
        QSignalSpy opened(&opening, &ThemeFileController::opened);
        QVERIFY(opening.open(QUrl::fromLocalFile(out.filePath(u"Harbour.lumoratheme"_qs))));
        // Opening, unlike sharing, is finished when the call returns, so the signal is counted
        // without waiting.
        QCOMPARE(opened.size(), 1);
        const std::optional<Theme> theme = Theme::fromVariant(opened.first().value(0));
        QVERIFY(theme);
        QCOMPARE(theme->title, u"Harbour"_qs);
        // The second argument tells whether the theme was already installed: false here, true when
        // the same file is opened again below.
        QCOMPARE(opened.first().value(1).toBool(), false);
        // The picture came along under a new name, with the same bytes.
        QVERIFY(theme->imageName != u"sea.jpg"_qs);
        QCOMPARE(read(there.customLayersDir() + u'/' + theme->imageName), read(here.customLayersDir() + u"/sea.jpg"_qs));

        // Opened again once installed: the installed one, not a second copy.
        theirLists.recordInstalledTheme(*theme);
        QVERIFY(opening.openPath(out.filePath(u"Harbour.lumoratheme"_qs)));
        QCOMPARE(opened.size(), 2);
        QCOMPARE(opened.last().value(1).toBool(), true);
        QCOMPARE(Theme::fromVariant(opened.last().value(0))->id, theme->id);
        // Still one picture: the second opening must not leave another copy of the layer behind.
        QCOMPARE(QDir(there.customLayersDir()).entryList(QDir::Files).size(), 1);
    }

    void refusalsSayWhyAndWriteNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        // The file is stored as Odd.lumoratheme but holds PNG bytes, so the content has to decide
        // and not the suffix.
        QTest::newRow("a picture renamed") << png(pattern({8, 8}, Qt::red, Qt::white)) << u"not a whole zip"_qs;
        QTest::newRow("empty") << QByteArray() << u"empty"_qs;
    }
    void refusalsSayWhyAndWriteNothing()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        QTemporaryDir data, in;
        const DataLocation here(data.path());
        jsonLists lists(here.documentsDir());
        ThemeFileController files(here.customLayersDir(), &lists, flatPreview());
        QSignalSpy refused(&files, &ThemeFileController::refused);
        QSignalSpy opened(&files, &ThemeFileController::opened);
        const QString path = in.filePath(u"Odd.lumoratheme"_qs);
        QVERIFY(put(path, bytes));
        // The odd file lies in a separate folder, so a difference found later can come only from
        // the controller.
        const QMap<QString, QByteArray> before = tree(data.path());
        QVERIFY(!files.open(QUrl::fromLocalFile(path)));
        QCOMPARE(opened.size(), 0);
        QCOMPARE(refused.size(), 1);
        QCOMPARE(refused.first().value(0).toString(), u"Odd.lumoratheme"_qs);
        QVERIFY2(refused.first().value(1).toString().contains(reason, Qt::CaseInsensitive),
                 qPrintable(refused.first().value(1).toString()));
        QCOMPARE(tree(data.path()), before);
    }

    void shareRefusedBeforeItStarts()
    {
        QTemporaryDir data;
        const DataLocation here(data.path());
        jsonLists lists(here.documentsDir());
        ThemeFileController files(here.customLayersDir(), &lists, flatPreview());
        QSignalSpy failed(&files, &ThemeFileController::shareFailed);
        // A web address is refused at once: share() returns false, the failure has already been
        // signalled and the controller never becomes busy.
        QVERIFY(!files.share(withLayer({}), QUrl(u"https://example.invalid/x.lumoratheme"_qs)));
        QCOMPARE(failed.size(), 1);
        QVERIFY(!files.busy());
        // A place that cannot be written (a folder holds the name): the writer's reason
        // comes back once the worker is done.
        QSignalSpy shared(&files, &ThemeFileController::shared);
        // The folder bears the name with the suffix while the share asks for plain x, so the clash
        // appears only once the suffix has been added.
        QVERIFY(QDir().mkpath(data.filePath(u"x.lumoratheme"_qs)));
        // True means only that the work has started. The write fails later, so the count is
        // polled; it reaches 2 because the refused web address was the first.
        QVERIFY(files.share(withLayer({}), QUrl::fromLocalFile(data.filePath(u"x"_qs))));
        QTRY_COMPARE(failed.size(), 2);
        QCOMPARE(shared.size(), 0);
        QVERIFY(!failed.last().value(1).toString().isEmpty());
        QVERIFY(QFileInfo(data.filePath(u"x.lumoratheme"_qs)).isDir());
    }

    void suggestedNames_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << u"Ocean"_qs << u"Ocean.lumoratheme"_qs;
        // The slash turns into a space, and the colon with the space after it leaves just one:
        // "Night/Day: 2" becomes "Night Day 2".
        QTest::newRow("separators") << u"Night/Day: 2"_qs << u"Night Day 2.lumoratheme"_qs;
        // Leading dots go, since a name that starts with one is hidden on Unix.
        QTest::newRow("hidden") << u"..secret"_qs << u"secret.lumoratheme"_qs;
        QTest::newRow("nothing left") << u"/"_qs << u"Theme.lumoratheme"_qs;
    }
    void suggestedNames()
    {
        QFETCH(QString, title);
        QFETCH(QString, name);
        // Built with no lists and no painter: the name has to come from the title alone.
        ThemeFileController files({}, nullptr, {});
        Theme t;
        t.title = title;
        QCOMPARE(files.suggestedName(t), name);
    }

    void backupSaysWhatItHoldsAndRestoreCanBeUndone()
    {
        QTemporaryDir mine, out;
        const DataLocation here(mine.path());
        Theme t = withLayer(u"sea.jpg"_qs);
        QVERIFY(put(here.documentsDir() + u"/favorites.json"_qs, QJsonDocument(QJsonArray{t.toJson()}).toJson()));
        QVERIFY(put(here.customLayersDir() + u"/sea.jpg"_qs, jpeg(pattern({40, 30}, Qt::blue, Qt::white))));
        QVERIFY(put(here.customSymbolsDir() + u"/mail.png"_qs, png(pattern({16, 16}, Qt::black, Qt::white, true))));
        QVERIFY(put(here.documentsDir() + u"/customWallpaper.jpg"_qs, jpeg(pattern({30, 60}, Qt::black, Qt::red))));
        // What the user made; the kept backups and the wallpaper's lock are not.
        const auto userData = [](const QString &root) {
            // Hidden names directly under Documents and the kept backups appear as a side effect
            // of backing up and restoring, and would spoil the comparisons.
            QMap<QString, QByteArray> all = tree(root);
            all.removeIf([](const auto &it) { return it.key().startsWith(u"Backups/"_qs) || it.key().startsWith(u"Documents/."_qs); });
            return all;
        };
        const QMap<QString, QByteArray> backedUpData = userData(mine.path());

        // The callback holds a reference to this counter, so it is declared first and outlives the
        // controller.
        int reloads = 0;
        BackupController backups(here, [&reloads] { ++reloads; });
        QSignalSpy backedUp(&backups, &BackupController::backedUp);
        QSignalSpy failed(&backups, &BackupController::failed);
        QVERIFY(backups.backUp(QUrl::fromLocalFile(out.filePath(u"mine"_qs))));
        QVERIFY(backedUp.wait());
        QCOMPARE(backedUp.first().value(0).toString(), u"mine.lumorabackup"_qs);

        // The user changes things, then restores.
        QVERIFY(put(here.documentsDir() + u"/favorites.json"_qs, "[]"));
        // One file is overwritten and one deleted, so the restore has to bring back a missing
        // picture as well as old contents. The snapshot below is the state the undo must return
        // to.
        QVERIFY(QFile::remove(here.customLayersDir() + u"/sea.jpg"_qs));
        const QMap<QString, QByteArray> changedData = userData(mine.path());
        // Inspecting only reads the backup and holds it as pending. Nothing is replaced yet, which
        // is why the reload count is still 0 afterwards.
        QVERIFY(backups.inspect(QUrl::fromLocalFile(out.filePath(u"mine.lumorabackup"_qs))));
        QVERIFY(backups.hasPending());
        QCOMPARE(backups.pendingFileName(), u"mine.lumorabackup"_qs);
        QCOMPARE(backups.pendingThemes(), 1);
        // The layer sea.jpg and the icon mail.png; the wallpaper is reported on its own.
        QCOMPARE(backups.pendingPictures(), 2);
        QVERIFY(backups.pendingWallpaper());
        QVERIFY(backups.pendingCreated().isValid());
        QCOMPARE(reloads, 0);

        QSignalSpy restored(&backups, &BackupController::restored);
        QVERIFY(backups.restorePending());
        QCOMPARE(restored.size(), 1);
        // One reload for the whole restore, however many files it replaced.
        QCOMPARE(reloads, 1);
        QVERIFY(!backups.hasPending());
        QCOMPARE(userData(mine.path()), backedUpData);

        // The kept backup undoes it.
        QVERIFY(QFile::exists(backups.undoPath()));
        QVERIFY(backups.inspect(QUrl::fromLocalFile(backups.undoPath())));
        // The kept copy was made after the favourites were emptied, so it holds no themes.
        QCOMPARE(backups.pendingThemes(), 0);
        QVERIFY(backups.restorePending());
        QCOMPARE(userData(mine.path()), changedData);
        QCOMPARE(failed.size(), 0);
    }

    void unreadableBackupLeavesNothingPending()
    {
        QTemporaryDir data, in;
        const DataLocation here(data.path());
        BackupController backups(here, {});
        QSignalSpy failed(&backups, &BackupController::failed);
        const QString path = in.filePath(u"old.lumorabackup"_qs);
        // Starts with the signature of a zip's local header, so a look at the first four bytes
        // would take it for an archive. The space after \x04 ends the hex escape.
        QVERIFY(put(path, "PK\x03\x04 not really"));
        QVERIFY(!backups.inspect(QUrl::fromLocalFile(path)));
        QVERIFY(!backups.hasPending());
        QCOMPARE(failed.size(), 1);
        // The first argument names the step that failed and the third gives the reason.
        QCOMPARE(failed.first().value(0).toString(), u"open"_qs);
        QVERIFY(!failed.first().value(2).toString().isEmpty());
        // With nothing pending the restore is refused and signalled as a second failure. The
        // missing undo folder shows that this happens before any copy of the current data is made.
        QVERIFY(!backups.restorePending());
        QCOMPARE(failed.size(), 2);
        QVERIFY(!QDir(BackupFile::undoFolder(here)).exists());
    }
};

QTEST_GUILESS_MAIN(tst_ShareControllers)
#include "tst_sharecontrollers.moc"
