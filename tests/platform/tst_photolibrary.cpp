/*
 * Drives a folder-backed photo library through its access states, its picture files and its syncs,
 * and compares what callers see with what is on disk. Tests that need a library build it in a
 * fresh temporary folder, so no state passes from one to the next. The answer about access lives
 * in the file named by the second constructor argument; a status given as the third lets a test
 * start in the state it wants. Writing has two steps: add() puts a picture under its name, and a
 * later sync() passes the new files and their folder to the sync function. Both return an error
 * text, empty on success.
 */
#include "folderphotolibrary.h"
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using S = PhotoLibrary::AuthorizationStatus;
// The status travels inside QVariant, both as a test column and as the argument the signal spy
// records.
Q_DECLARE_METATYPE(S)

namespace {
LibraryPicture picture(const QString &title, int position, int count)
{
    // The bytes are no real PNG: these tests look at names, counts and syncs, and nothing decodes
    // the file. The title in them makes pictures of different apps differ.
    return LibraryPicture{QByteArray("png bytes ") + title.toUtf8(), QStringLiteral("png"), QSize(3, 3), title, position, count};
}
} // namespace

class TstPhotoLibrary : public QObject
{
    Q_OBJECT

private slots:
    // The prompt's answer is remembered across starts; a forced state is never written.
    void answerIsRemembered_data()
    {
        QTest::addColumn<bool>("allow");
        QTest::addColumn<S>("expected");
        QTest::newRow("allow") << true << S::Authorized;
        QTest::newRow("don't allow") << false << S::Denied;
    }

    void answerIsRemembered()
    {
        QFETCH(bool, allow);
        QFETCH(S, expected);
        QTemporaryDir dir;
        const QString access = dir.filePath(QStringLiteral("access.json"));
        {
            // This library is gone before the next one is built, so only the access file can carry
            // the answer over.
            FolderPhotoLibrary library(dir.filePath(QStringLiteral("Photos")), access);
            QCOMPARE(library.authorizationStatus(), S::NotDetermined);
            QSignalSpy prompt(&library, &PhotoLibrary::promptRequested);
            QSignalSpy answered(&library, &PhotoLibrary::authorizationAnswered);
            // While undecided, a request raises the prompt inside the call but answers nothing;
            // the answer waits for answerPrompt().
            library.requestAuthorization();
            QCOMPARE(prompt.size(), 1);
            QCOMPARE(answered.size(), 0);
            library.answerPrompt(allow);
            // wait() counts only signals that arrive after it starts, so an answer sent inside
            // answerPrompt() would fail here.
            QVERIFY(answered.wait(1000));
            QCOMPARE(answered.at(0).at(0).value<S>(), expected);
            // A second answer does not overturn the first.
            library.answerPrompt(!allow);
            QCOMPARE(library.authorizationStatus(), expected);
        }
        FolderPhotoLibrary again(dir.filePath(QStringLiteral("Photos")), access);
        QCOMPARE(again.authorizationStatus(), expected);
        // Decided: a request answers at once (later, never inside the call) without a prompt.
        QSignalSpy prompt(&again, &PhotoLibrary::promptRequested);
        QSignalSpy answered(&again, &PhotoLibrary::authorizationAnswered);
        again.requestAuthorization();
        QCOMPARE(answered.size(), 0);
        QVERIFY(answered.wait(1000));
        QCOMPARE(prompt.size(), 0);
    }

    void forcedStateIsNotWritten()
    {
        QTemporaryDir dir;
        const QString access = dir.filePath(QStringLiteral("access.json"));
        // Forced to undecided, the library still prompts and takes the answer, but keeps it in
        // memory only.
        FolderPhotoLibrary library(dir.filePath(QStringLiteral("Photos")), access, S::NotDetermined);
        library.requestAuthorization();
        library.answerPrompt(true);
        QCOMPARE(library.authorizationStatus(), S::Authorized);
        QVERIFY(!QFile::exists(access));
    }

    // The settings page changes a decided answer, except a restriction.
    void settingsSwitch_data()
    {
        QTest::addColumn<S>("from");
        QTest::addColumn<bool>("allow");
        QTest::addColumn<S>("expected");
        QTest::newRow("denied → allowed") << S::Denied << true << S::Authorized;
        QTest::newRow("authorized → none") << S::Authorized << false << S::Denied;
        QTest::newRow("restricted stays") << S::Restricted << true << S::Restricted;
    }

    void settingsSwitch()
    {
        QFETCH(S, from);
        QFETCH(bool, allow);
        QFETCH(S, expected);
        QTemporaryDir dir;
        FolderPhotoLibrary library(dir.filePath(QStringLiteral("Photos")), dir.filePath(QStringLiteral("a.json")), from);
        library.changeAccessInSettings(allow);
        QCOMPARE(library.authorizationStatus(), expected);
    }

    // Pictures are named by position and app name; repeated exports never overwrite.
    void repeatedExportsKeepEarlierPictures()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("Photos"));
        FolderPhotoLibrary library(folder, dir.filePath(QStringLiteral("a.json")), S::Authorized);
        // The second run adds the same titles and positions, so only the prefix can keep its files
        // apart. The name-sorted checks below also need the later run's prefix to sort after the
        // earlier one's.
        for (int run = 0; run < 2; ++run) {
            QCOMPARE(library.add(picture(QStringLiteral("Phone"), 1, 2)), QString());
            QCOMPARE(library.add(picture(QStringLiteral("Mail"), 2, 2)), QString());
        }
        const QStringList files = QDir(folder).entryList(QDir::Files, QDir::Name);
        QCOMPARE(files.size(), 4);
        QVERIFY(files.at(0).endsWith(u" 01-Phone.png"));
        QVERIFY(files.at(1).endsWith(u" 02-Mail.png"));
        QVERIFY(files.at(2).endsWith(u" 01-Phone.png"));
        QVERIFY(files.at(3).endsWith(u" 02-Mail.png"));
        // Each export shares one prefix; the two exports have different ones.
        const auto prefix = [](const QString &f) { return f.section(u' ', 0, 0); };
        // The prefix is the text before the first space. Files 0 and 1 come from the first run,
        // file 2 from the second.
        QCOMPARE(prefix(files.at(0)), prefix(files.at(1)));
        QVERIFY(prefix(files.at(0)) != prefix(files.at(2)));
    }

    // Pictures are synced together: every file written since the last sync, then the folder,
    // once each; a failing sync is reported with the file it failed on, never as saved.
    void syncsEveryPictureAndTheFolderOnce_data()
    {
        QTest::addColumn<int>("failAt"); // the sync call that fails, from 1; 0: none
        QTest::newRow("all synced") << 0;
        QTest::newRow("a picture's sync fails") << 2;
        QTest::newRow("the folder's sync fails") << 4;
    }

    void syncsEveryPictureAndTheFolderOnce()
    {
        QFETCH(int, failAt);
        QTemporaryDir dir;
        FolderPhotoLibrary library(dir.filePath(QStringLiteral("Photos")), QString(), S::Authorized);
        // Without the prefix the names are known in advance, as in "01-App1.png".
        library.setPrefixed(false);
        QStringList synced;
        // Takes the place of the system's sync and records what each descriptor is open on, read
        // from its link under /proc, which ties this test to Linux.
        library.setFileSync([&](int fd) {
            synced << QFileInfo(QStringLiteral("/proc/self/fd/%1").arg(fd)).symLinkTarget();
            // The path is already recorded, so the size is the number of this call: 2 fails on
            // App2, 4 on the folder after three pictures. It is at least 1 here, so 0 never
            // matches.
            if (synced.size() == failAt) {
                errno = EIO;
                return -1;
            }
            return 0;
        });
        for (int i = 1; i <= 3; ++i)
            QCOMPARE(library.add(picture(QStringLiteral("App%1").arg(i), i, 3)), QString());
        // Each is whole under its name before any sync.
        QVERIFY(synced.isEmpty());
        // Hidden files are listed too, so a temporary dot file left behind would raise the count
        // above 3.
        QCOMPARE(QDir(library.folder()).entryList(QDir::Files | QDir::Hidden).size(), 3);
        const QString error = library.sync();
        // Links under /proc show resolved paths, so the folder must be resolved as well or a
        // symbolic link in the temporary path would break the comparison.
        const QString folder = QFileInfo(library.folder()).canonicalFilePath();
        if (failAt == 0) {
            QCOMPARE(error, QString());
            QCOMPARE(synced, (QStringList{folder + u"/01-App1.png"_qs, folder + u"/02-App2.png"_qs,
                                          folder + u"/03-App3.png"_qs, folder}));
            // Nothing is left to sync.
            synced.clear();
            QCOMPARE(library.sync(), QString());
            QVERIFY(synced.isEmpty());
        } else {
            QVERIFY2(error.contains(u"Input/output error"), qPrintable(error));
            // The message ends with what failed: the second picture's name, or the folder's path
            // as the library gives it.
            QVERIFY2(error.endsWith(failAt == 4 ? library.folder() : u"02-App2.png"_qs), qPrintable(error));
        }
    }

    void addingNeedsAccess_data()
    {
        QTest::addColumn<S>("status");
        QTest::addColumn<bool>("adds");
        QTest::newRow("not determined") << S::NotDetermined << false;
        QTest::newRow("restricted") << S::Restricted << false;
        QTest::newRow("denied") << S::Denied << false;
        QTest::newRow("authorized") << S::Authorized << true;
        // Limited access is enough to add pictures.
        QTest::newRow("limited") << S::Limited << true;
    }

    void addingNeedsAccess()
    {
        QFETCH(S, status);
        QFETCH(bool, adds);
        QTemporaryDir dir;
        FolderPhotoLibrary library(dir.filePath(QStringLiteral("Photos")), dir.filePath(QStringLiteral("a.json")), status);
        QCOMPARE(library.add(picture(QStringLiteral("Phone"), 1, 1)).isEmpty(), adds);
    }

    void fileNames_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << "Phone" << 1 << 6 << "01-Phone.png";
        QTest::newRow("spaces kept") << "App Store" << 12 << 20 << "12-App Store.png";
        // Positions have at least two digits and grow with the count, so names sort in list order:
        // of 120 pictures the seventh is 007.
        QTest::newRow("wide list") << "Mail" << 7 << 120 << "007-Mail.png";
        QTest::newRow("separators") << "a/b\\c:d" << 1 << 1 << "01-a_b_c_d.png";
        // Separators become underscores, giving ".._.._etc", and the leading dots go, leaving
        // "_.._etc". The name can then neither leave the folder nor be hidden.
        QTest::newRow("climbing out") << "../../etc" << 1 << 1 << "01-_.._etc.png";
        QTest::newRow("hidden") << ".profile" << 1 << 1 << "01-profile.png";
        QTest::newRow("empty") << "" << 3 << 3 << "03-App.png";
        QTest::newRow("letters of any script") << "Café 日本" << 2 << 2 << "02-Café 日本.png";
    }

    void fileNames()
    {
        QFETCH(QString, title);
        QFETCH(int, position);
        QFETCH(int, count);
        QFETCH(QString, expected);
        // Called on the class without a library, so the expected names carry no export prefix.
        QCOMPARE(PhotoLibrary::pictureFileName(picture(title, position, count)), expected);
    }
};

QTEST_MAIN(TstPhotoLibrary)
#include "tst_photolibrary.moc"
