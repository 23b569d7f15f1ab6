// A name from data resolves only as a plain file name inside its folder.
#include "plainfilename.h"
#include <QDir>
#include <QFileInfo>
#include <QTest>

using namespace Qt::StringLiterals;

class TestPlainFileName : public QObject
{
    Q_OBJECT

private slots:
    // A leading dot, a slash, a backslash, a leading colon or a control character makes a name
    // fail; two dots further in, as in "a..b.jpg" or "x..", are ordinary text.
    void rule_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("plain");
        QTest::newRow("uuid png") << u"9F1C2D3E-0000-4000-8000-000000000001.png"_s << true;
        QTest::newRow("no extension") << u"customWallpaper"_s << true;
        QTest::newRow("dots inside") << u"a..b.jpg"_s << true;
        QTest::newRow("trailing dot-dot") << u"x.."_s << true;
        QTest::newRow("spaces") << u"my icon.png"_s << true;
        QTest::newRow("non-ASCII") << u"été ☀.png"_s << true;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("parent") << u".."_s << false;
        QTest::newRow("current") << u"."_s << false;
        QTest::newRow("hidden") << u".secret.png"_s << false;
        QTest::newRow("traversal") << u"../applist.json"_s << false;
        QTest::newRow("parent at the end") << u"a/.."_s << false;
        QTest::newRow("subfolder") << u"sub/x.png"_s << false;
        QTest::newRow("trailing slash") << u"x/"_s << false;
        // Expected to fail on all platforms, although Unix allows a backslash within a file name,
        // so data gives the same verdict wherever it is read.
        QTest::newRow("backslash") << u"sub\\x.png"_s << false;
        QTest::newRow("backslash traversal") << u"..\\x.png"_s << false;
        QTest::newRow("absolute") << u"/etc/passwd"_s << false;
        QTest::newRow("resource path") << u":/lumora/defaults/favorites.json"_s << false;
        QTest::newRow("resource lookalike") << u":icon.png"_s << false;
        // QString carries its length, so the NUL stays inside a six-character name, while a system
        // call taking a C string would stop after "a". The outer QString gives the column its
        // exact type.
        QTest::newRow("NUL") << QString(u"a"_s + QChar(0) + u".png"_s) << false;
        QTest::newRow("newline") << u"a\nb.png"_s << false;
        QTest::newRow("delete character") << u"a\u007Fb.png"_s << false;
    }
    void rule()
    {
        QFETCH(QString, name);
        QFETCH(bool, plain);
        QCOMPARE(PlainFileName::isPlain(name), plain);
        // What the rule is for: an accepted name joined to a folder names a file directly in it.
        if (plain) {
            // filePath() only joins text and absoluteDir() only takes the parent of that path, so
            // the named file need not exist.
            const QDir folder(QDir::tempPath());
            QCOMPARE(QFileInfo(folder.filePath(name)).absoluteDir(), folder);
        }
    }
};

QTEST_GUILESS_MAIN(TestPlainFileName)
#include "tst_plainfilename.moc"
