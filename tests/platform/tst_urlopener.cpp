/*
 * Checks how DesktopUrlOpener finds out what the desktop can open, and what UrlOpener does with
 * the answer. The desktop is faked with files: init() points the XDG variables into a temporary
 * home, a test writes handler lists there, and the opener is then asked. Choosing between the
 * Shortcuts app and its store page runs on RecordingUrlOpener, which notes addresses instead of
 * opening them.
 */
#include "urlopener.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TstUrlOpener : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;

    void writeFile(const QString &path, const QByteArray &text)
    {
        // init() leaves the home empty, so the parent folders have to be made first. The text is
        // complete on disk once f goes out of scope, before the caller asks the opener.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(text);
    }

private slots:
    // Qt Test calls this before each test function and before each data row, so a handler file
    // from one row cannot reach the next.
    void init()
    {
        // A desktop of our own: no handler is registered unless a test writes one.
        QDir(m_home.path()).removeRecursively();
        // removeRecursively() deletes the home directory itself along with its contents, so it is
        // made again under the same path.
        QDir().mkpath(m_home.path());
        // All four have to be set: for an unset one the XDG rules fall back to standard places
        // such as ~/.config or /usr/share, and the machine's real handlers would decide the
        // results.
        qputenv("XDG_CONFIG_HOME", m_home.filePath(u"config"_qs).toUtf8());
        qputenv("XDG_CONFIG_DIRS", m_home.filePath(u"etc"_qs).toUtf8());
        qputenv("XDG_DATA_HOME", m_home.filePath(u"data"_qs).toUtf8());
        qputenv("XDG_DATA_DIRS", m_home.filePath(u"share"_qs).toUtf8());
    }

    void schemeHandlers_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("openable");
        QTest::newRow("nothing registered") << "" << QByteArray() << false;
        QTest::newRow("user default") << "config/mimeapps.list"
                                      << QByteArray("[Default Applications]\nx-scheme-handler/shortcuts=sc.desktop\n") << true;
        QTest::newRow("system cache") << "share/applications/mimeinfo.cache"
                                      << QByteArray("[MIME Cache]\nx-scheme-handler/shortcuts=a.desktop;b.desktop;\n") << true;
        // Same file and key as the "user default" row; only the section differs, so a lookup that
        // ignored section headings would fail here.
        QTest::newRow("removed association") << "config/mimeapps.list"
                                             << QByteArray("[Removed Associations]\nx-scheme-handler/shortcuts=sc.desktop\n") << false;
        // The key must match as a whole: "shortcutsx" begins with the wanted scheme but is a
        // different one.
        QTest::newRow("another scheme") << "config/mimeapps.list"
                                        << QByteArray("[Default Applications]\nx-scheme-handler/shortcutsx=sc.desktop\n") << false;
    }

    void schemeHandlers()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, text);
        QFETCH(bool, openable);
        if (!file.isEmpty())
            writeFile(m_home.filePath(file), text);
        DesktopUrlOpener opener;
        QCOMPARE(opener.canOpenUrl(QUrl(UrlOpener::shortcutsUrl)), openable);
    }

    void canSendMailFollowsMailtoHandler()
    {
        DesktopUrlOpener opener;
        QVERIFY(!opener.canSendMail());
        writeFile(m_home.filePath(u"data/applications/mimeapps.list"_qs),
                  "[Added Associations]\nx-scheme-handler/mailto=mail.desktop;\n");
        // The same opener said no a moment ago, so handlers must be looked up at each question and
        // not remembered from the first.
        QVERIFY(opener.canSendMail());
    }

    // The store page is the fallback when nothing opens "shortcuts://".
    void shortcutsOrStorePage_data()
    {
        QTest::addColumn<QStringList>("schemes");
        QTest::addColumn<QString>("opened");
        QTest::newRow("shortcuts installed") << QStringList{u"shortcuts"_qs, u"https"_qs} << UrlOpener::shortcutsUrl;
        QTest::newRow("not installed") << QStringList{u"https"_qs} << UrlOpener::shortcutsStorePage();
        QTest::newRow("no browser either") << QStringList{} << QString();
    }

    void shortcutsOrStorePage()
    {
        QFETCH(QStringList, schemes);
        QFETCH(QString, opened);
        RecordingUrlOpener opener(schemes);
        QCOMPARE(opener.openShortcutsOrStorePage(), opened);
        // The returned address and the record must agree; when nothing can be opened, the result
        // is empty and no attempt may be recorded.
        QCOMPARE(opener.opened(), opened.isEmpty() ? QList<QUrl>{} : QList<QUrl>{QUrl(opened)});
    }

    // A folder is shown only by a registered file manager, and only when it exists. The
    // case that would start a real file manager is left to the recording fake.
    void showFolder_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("folderExists");
        QTest::addColumn<QStringList>("handlers");
        QTest::newRow("no file manager") << "" << QByteArray() << true << QStringList{};
        QTest::newRow("removed association")
            << "config/mimeapps.list" << QByteArray("[Removed Associations]\ninode/directory=fm.desktop\n") << true
            << QStringList{};
        QTest::newRow("a scheme handler is no file manager")
            << "config/mimeapps.list" << QByteArray("[Default Applications]\nx-scheme-handler/file=fm.desktop\n")
            << true << QStringList{};
        // Here a file manager is found, so the missing folder alone must make showFolder() return
        // false.
        QTest::newRow("file manager, folder missing")
            << "share/applications/mimeinfo.cache" << QByteArray("[MIME Cache]\ninode/directory=fm.desktop;\n") << false
            << QStringList{u"fm.desktop"_qs};
    }

    void showFolder()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, text);
        QFETCH(bool, folderExists);
        QFETCH(QStringList, handlers);
        if (!file.isEmpty())
            writeFile(m_home.filePath(file), text);
        const QString folder = m_home.filePath(u"Photos"_qs);
        if (folderExists)
            QVERIFY(QDir().mkpath(folder));
        // showFolder() returns false in all these rows, so the handler list is compared on its own
        // to show which condition held it back.
        QCOMPARE(DesktopUrlOpener::mimeHandlers(u"inode/directory"_qs), handlers);
        DesktopUrlOpener opener;
        QVERIFY(!opener.showFolder(folder));
    }

    void mailUrl()
    {
        const QUrl url = UrlOpener::mailUrl({u"support@example.com"_qs}, u"Lumora Support"_qs, u"a&b=c ü"_qs);
        // "&" and "=" in the body must become %26 and %3D, or the mail program would read "b=c ü"
        // as another field. Spaces become %20, and "ü" its two UTF-8 bytes, C3 BC.
        QCOMPARE(url.toString(QUrl::FullyEncoded),
                 u"mailto:support@example.com?subject=Lumora%20Support&body=a%26b%3Dc%20%C3%BC"_qs);
    }
};

QTEST_MAIN(TstUrlOpener)
#include "tst_urlopener.moc"
