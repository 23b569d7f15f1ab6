/*
 * Checks how links, mail and folders are handed to the desktop. The handler tests write
 * association files into a temporary home that the XDG variables point to, then ask a
 * DesktopUrlOpener what it can open. The showItems test puts a fake file manager on a private bus
 * and passes the opener a callback that records the fallback. The choice between the shortcuts
 * link and the store page runs against a RecordingUrlOpener, so nothing is really launched. init()
 * must run before each test, since the files of one row would otherwise decide the next.
 */
#include "privatebus.h"
#include "urlopener.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// The file manager's service as desktops offer it; it records what it was asked to show.
class FakeFileManager : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")
public:
    // Method names in order of arrival, while uris holds just the latest call's list.
    QStringList calls;
    QStringList uris;
public slots:
    // The second string is ignored but has to stay: D-Bus matches a call by its argument types,
    // and without it the slot would no longer fit.
    void ShowItems(const QStringList &items, const QString &)
    {
        calls << QStringLiteral("ShowItems");
        uris = items;
    }
    void ShowFolders(const QStringList &folders, const QString &)
    {
        calls << QStringLiteral("ShowFolders");
        uris = folders;
    }
};

class TstUrlOpener : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;

    // Creates the parent folders first, as QFile does not. The file is closed when f goes out of
    // scope, so its text is on disk by the time the caller goes on.
    void writeFile(const QString &path, const QByteArray &text)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(text);
    }

private slots:
    void init()
    {
        // A desktop of our own: no handler is registered unless a test writes one.
        QDir(m_home.path()).removeRecursively();
        // removeRecursively() deletes the directory itself as well, so it is made again under the
        // same path.
        QDir().mkpath(m_home.path());
        // All four are set because an unset variable means the standard default location, where
        // the handlers of the machine running the tests would be found.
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
        // An empty file name tells schemeHandlers() to write nothing.
        QTest::newRow("nothing registered") << "" << QByteArray() << false;
        // sc.desktop itself is never written, so the registration alone has to be enough.
        QTest::newRow("user default") << "config/mimeapps.list"
                                      << QByteArray("[Default Applications]\nx-scheme-handler/shortcuts=sc.desktop\n") << true;
        QTest::newRow("system cache") << "share/applications/mimeinfo.cache"
                                      << QByteArray("[MIME Cache]\nx-scheme-handler/shortcuts=a.desktop;b.desktop;\n") << true;
        QTest::newRow("removed association") << "config/mimeapps.list"
                                             << QByteArray("[Removed Associations]\nx-scheme-handler/shortcuts=sc.desktop\n") << false;
        // "shortcutsx" begins with "shortcuts", so a lookup by prefix would wrongly pass; the
        // whole key up to "=" has to match.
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
        // One opener is asked before and after the file is written, so the first "no" must not be
        // remembered.
        DesktopUrlOpener opener;
        QVERIFY(!opener.canSendMail());
        writeFile(m_home.filePath(u"data/applications/mimeapps.list"_qs),
                  "[Added Associations]\nx-scheme-handler/mailto=mail.desktop;\n");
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
        // Only the address that really opened is recorded: with https alone the list holds the
        // store page and no trace of the shortcuts attempt. The empty case needs its own branch,
        // since QUrl(QString()) would still make a list of one.
        QCOMPARE(opener.opened(), opened.isEmpty() ? QList<QUrl>{} : QList<QUrl>{QUrl(opened)});
    }

    // Decided by trying: the file manager on the bus shows the folder with the new
    // pictures selected; with none there the folder is opened instead; a folder that is
    // not there is neither.
    void showItems_data()
    {
        QTest::addColumn<bool>("fileManager");
        QTest::addColumn<bool>("folderExists");
        QTest::addColumn<bool>("fallbackWorks");
        QTest::addColumn<QString>("called"); // the file manager's method, or "open" for the fallback
        QTest::addColumn<bool>("shown");
        QTest::newRow("file manager") << true << true << true << u"ShowItems"_qs << true;
        QTest::newRow("no file manager: opened") << false << true << true << u"open"_qs << true;
        QTest::newRow("nothing opens folders") << false << true << false << u"open"_qs << false;
        // File manager and fallback both work here, so the false result can come only from the
        // missing folder.
        QTest::newRow("folder missing") << true << false << true << QString() << false;
    }

    void showItems()
    {
        QFETCH(bool, fileManager);
        QFETCH(bool, folderExists);
        QFETCH(bool, fallbackWorks);
        QFETCH(QString, called);
        QFETCH(bool, shown);
        PrivateBus bus;
        if (!bus.isUp())
            QSKIP("no dbus-daemon");
        QDBusConnection desktop = bus.connect(u"desktop"_qs);
        FakeFileManager manager;
        // When this is skipped nobody owns the service name, the call fails and the opener has to
        // turn to its callback.
        if (fileManager) {
            QVERIFY(desktop.registerObject(u"/org/freedesktop/FileManager1"_qs, &manager, QDBusConnection::ExportAllSlots));
            QVERIFY(desktop.registerService(u"org.freedesktop.FileManager1"_qs));
        }
        const QString folder = m_home.filePath(u"Photos"_qs);
        QStringList files;
        if (folderExists) {
            QVERIFY(QDir().mkpath(folder));
            for (const char *name : {"01-Phone.png", "02-Mail.png"}) {
                files << QDir(folder).filePath(QString::fromLatin1(name));
                writeFile(files.last(), "png");
            }
        }
        QList<QUrl> opened;
        // The callback stands for opening a URL and its result becomes the verdict of the
        // fallback. It holds references to opened and fallbackWorks, which are declared before the
        // opener and so outlive it.
        DesktopUrlOpener opener(bus.connect(u"app"_qs), [&](const QUrl &url) {
            opened << url;
            return fallbackWorks;
        });
        QCOMPARE(opener.showItems(folder, files), shown);
        if (called == u"ShowItems") {
            QCOMPARE(manager.calls, QStringList{u"ShowItems"_qs});
            QCOMPARE(manager.uris, (QStringList{QUrl::fromLocalFile(files[0]).toString(), QUrl::fromLocalFile(files[1]).toString()}));
            QVERIFY(opened.isEmpty());
        } else if (called == u"open") {
            // Also holds when the fallback fails: the attempt is recorded once, and only the
            // result differs.
            QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(folder)});
        } else {
            QVERIFY(manager.calls.isEmpty());
            QVERIFY(opened.isEmpty());
        }
        // With no pictures to select, the folder itself is shown.
        if (fileManager && folderExists) {
            QVERIFY(opener.showItems(folder, {}));
            // Only the "file manager" row gets here, with ShowItems already in the list, hence
            // last().
            QCOMPARE(manager.calls.last(), u"ShowFolders"_qs);
            QCOMPARE(manager.uris, QStringList{QUrl::fromLocalFile(folder).toString()});
        }
    }

    void mailUrl()
    {
        // An unescaped "&" would end the body after "a", so it must become %26 and "=" %3D. Spaces
        // are %20 rather than "+", and "ü" is its two UTF-8 bytes, %C3%BC.
        const QUrl url = UrlOpener::mailUrl({u"support@example.com"_qs}, u"Lumora Support"_qs, u"a&b=c ü"_qs);
        QCOMPARE(url.toString(QUrl::FullyEncoded),
                 u"mailto:support@example.com?subject=Lumora%20Support&body=a%26b%3Dc%20%C3%BC"_qs);
    }
};

QTEST_MAIN(TstUrlOpener)
#include "tst_urlopener.moc"
