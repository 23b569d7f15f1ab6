// A theme file made on one machine and opened on another: the same pictures, the same
// drawing, no copies on a second import, and the format's versions.
#include "atomicfile.h"
#include "iconpainter.h"
#include "rawzip.h"
#include "sharefixtures.h"
#include "themefile.h"
#include "ziparchive.h"
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

using namespace sharefixtures;

// Builds theme files, opens them again and imports them into temporary folders, then checks what
// arrives. The usual path is ThemeFile::build, openBytes, then import with a layers folder and the
// list of themes already installed; the version test packs its first archive by hand so that it
// can choose the format string. Pictures are compared by their bytes on disk and by what
// IconPainter draws from them, because importing gives them new names. No test depends on the
// folders of another.
class tst_ThemeFile : public QObject
{
    Q_OBJECT

    struct Folder {
        // Deleted together with the Folder, so a Folder has to outlive the use of any path or
        // context taken from it.
        QTemporaryDir dir;
        [[nodiscard]] QString layers() const { return dir.filePath(u"Documents/customLayers"_qs); }
        [[nodiscard]] RenderContext context() const
        {
            RenderContext c;
            c.customLayersDir = layers();
            c.customSymbolsDir = dir.filePath(u"Documents/customSymbols"_qs);
            // The same for every Folder, so two contexts differ in their folders alone and a
            // difference in drawing cannot come from the scale.
            c.scale = 2;
            return c;
        }
    };

    // A custom theme with its own background picture and foreground.
    static Theme customTheme(const Folder &folder)
    {
        put(folder.layers() + u"/A1B2.png"_qs, png(pattern({120, 90}, Qt::red, Qt::blue, true)));
        put(folder.layers() + u"/C3D4.jpg"_qs, jpeg(pattern({64, 64}, Qt::yellow, Qt::darkGreen)));
        Theme t = Theme::made(u"Sunset Glass"_qs, u"FFEEDD"_qs, u"112233"_qs);
        t.isCustomTheme = true;
        t.backgroundImage = true;
        t.imageName = u"A1B2.png"_qs;
        t.hasForeground = true;
        t.foregroundName = u"C3D4.jpg"_qs;
        t.shadow = true;
        return t;
    }

    static QByteArray manifest(const QString &format, const QJsonObject &extra = {})
    {
        // The extra keys go in first: insert replaces an existing key, so the three below win over
        // an extra of the same name.
        QJsonObject o = extra;
        o.insert(u"kind"_qs, u"theme"_qs);
        o.insert(u"format"_qs, format);
        o.insert(u"appVersion"_qs, u"9.1.0"_qs);
        return QJsonDocument(o).toJson();
    }

private slots:
    // Qt Test calls this before each test function and again for each data row, so the rows of
    // versions() start from it too.
    void init() { AtomicFile::setDataFolder(QString()); }

    void sharedThemeDrawsTheSameOnAFreshMachine()
    {
        // The sharer's machine and the receiver's. They have no path in common, so what the friend
        // draws must have come through the file's bytes.
        Folder mine, friends;
        const Theme theme = customTheme(mine);
        QString error;
        const QByteArray file = ThemeFile::build(theme, mine.layers(), QImage(), &error);
        QVERIFY2(!file.isEmpty(), qPrintable(error));

        const ThemeFile::Opened opened = ThemeFile::openBytes(file);
        QVERIFY2(opened.contents, qPrintable(opened.error));
        // One layer for the background picture and one for the foreground.
        QCOMPARE(opened.contents->layers.size(), 2);
        const ThemeFile::Imported imported = ThemeFile::import(*opened.contents, friends.layers(), {});
        QVERIFY2(imported.error.isEmpty(), qPrintable(imported.error));
        QVERIFY(!imported.alreadyInstalled);

        // New names, the same bytes, every other field as shared.
        const Theme &got = imported.theme;
        QVERIFY(got.imageName != theme.imageName && got.imageName.endsWith(u".png"_qs));
        QVERIFY(got.foregroundName->endsWith(u".jpg"_qs));
        QVERIFY(got.id != theme.id);
        QCOMPARE(read(friends.layers() + u'/' + got.imageName), read(mine.layers() + u"/A1B2.png"_qs));
        // Only the two names are carried over; the id still differs from the imported one, and
        // sameContent has to overlook that.
        Theme renamed = theme;
        renamed.imageName = got.imageName;
        renamed.foregroundName = got.foregroundName;
        QVERIFY(ThemeFile::sameContent(renamed, got));

        // The exported picture and the preview tile, drawn on each machine.
        const QImage exportMine = IconPainter::appImageToSave(theme, u"star.fill"_qs, true, mine.context());
        const QImage exportFriend = IconPainter::appImageToSave(got, u"star.fill"_qs, true, friends.context());
        // Two null images compare equal, so without this the next check could pass with nothing
        // drawn.
        QVERIFY(!exportMine.isNull());
        QCOMPARE(exportFriend, exportMine);
        const QImage tileMine = IconPainter::themedIconPreview(theme, u"star.fill"_qs, true, 40, 60, 12, mine.context());
        const QImage tileFriend = IconPainter::themedIconPreview(got, u"star.fill"_qs, true, 40, 60, 12, friends.context());
        // Equal tiles alone could mean that both fell back. The drawing below settles it: it uses
        // the sharer's folder, which has no file under the imported background name.
        QCOMPARE(tileFriend, tileMine);
        // Not drawn with the fallback: the picture is there.
        QVERIFY(tileFriend != IconPainter::themedIconPreview(Theme(got), u"star.fill"_qs, true, 40, 60, 12, mine.context()));
    }

    void importingAgainAddsNothing()
    {
        Folder mine, friends;
        const ThemeFile::Opened opened =
            ThemeFile::openBytes(ThemeFile::build(customTheme(mine), mine.layers(), QImage(), nullptr));
        // The contents are dereferenced from here on, so a failed open has to end the test;
        // QVERIFY returns on failure.
        QVERIFY(opened.contents);
        const ThemeFile::Imported first = ThemeFile::import(*opened.contents, friends.layers(), {});
        const auto filesAfterFirst = tree(friends.layers());
        // The installed list now holds the first result, which has to be recognised although its
        // pictures were renamed on arrival.
        const ThemeFile::Imported second = ThemeFile::import(*opened.contents, friends.layers(), {first.theme});
        QVERIFY(second.alreadyInstalled);
        // The caller gets the theme it already has, not a new one with an id of its own.
        QCOMPARE(second.theme.id, first.theme.id);
        QCOMPARE(tree(friends.layers()), filesAfterFirst);
        // The sharer opening their own file: their pictures are the same bytes.
        const Theme original = customTheme(mine);
        const ThemeFile::Imported own = ThemeFile::import(*opened.contents, mine.layers(), {original});
        QVERIFY(own.alreadyInstalled);
        // Still A1B2.png and C3D4.jpg: the second customTheme call wrote to the same two names and
        // the import added no third file.
        QCOMPARE(QDir(mine.layers()).entryList(QDir::Files).size(), 2);
    }

    void builtInArtworkIsNotPacked()
    {
        Folder mine;
        Theme t = Theme::made(u"Plain"_qs, u"FFFFFF"_qs, u"000000"_qs);
        t.backgroundImage = true;
        t.imageName = u"missingTexture"_qs;
        // A real picture under the artwork's name, put there on purpose: deciding by whether the
        // file exists would pack it.
        put(mine.layers() + u"/missingTexture"_qs, png(pattern({8, 8}, Qt::red, Qt::blue)));
        QVERIFY(ThemeFile::layerNames(t, mine.layers()).isEmpty());
        const ThemeFile::Opened opened = ThemeFile::openBytes(ThemeFile::build(t, mine.layers(), QImage(), nullptr));
        QVERIFY(opened.contents);
        // The name comes through unchanged, whereas a packed picture would have been given a new
        // one.
        QCOMPARE(ThemeFile::import(*opened.contents, mine.layers(), {}).theme.imageName, u"missingTexture"_qs);
    }

    void versions_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("opens");
        QTest::newRow("this one") << u"1.0"_qs << true;
        QTest::newRow("newer minor") << u"1.7"_qs << true;
        QTest::newRow("newer major") << u"2.0"_qs << false;
        // Refused although it is lower than 1.0, so being no newer is not enough to open.
        QTest::newRow("never written") << u"0.9"_qs << false;
        QTest::newRow("not a version") << u"one"_qs << false;
    }
    void versions()
    {
        QFETCH(QString, format);
        QFETCH(bool, opens);
        Theme t = Theme::made(u"Future"_qs, u"FFFFFF"_qs, u"000000"_qs);
        QJsonObject json = t.toJson();
        json.insert(u"sparkle"_qs, 0.5); // what a newer format might add
        // Packed by hand because build is given no format to write. The extra manifest key
        // signedBy must not stop the file from opening either.
        const QByteArray file = rawzip::build({{"manifest.json", manifest(format, {{u"signedBy"_qs, u"x"_qs}})},
                                               {"theme.json", QJsonDocument(json).toJson()}});
        const ThemeFile::Opened opened = ThemeFile::openBytes(file);
        QCOMPARE(bool(opened.contents), opens);
        if (!opens) {
            // For a newer major the message has to name the file's format, 2.0, and the appVersion
            // that manifest() wrote, 9.1.0.
            if (format == u"2.0"_qs)
                QVERIFY2(opened.error.contains(u"2.0"_qs) && opened.error.contains(u"9.1.0"_qs), qPrintable(opened.error));
            // A refused file has no contents, so the checks below would dereference nothing.
            return;
        }
        QCOMPARE(opened.contents->theme.title, u"Future"_qs);
        QCOMPARE(opened.contents->unknown.value(u"sparkle"_qs).toDouble(), 0.5);
        // Written again, the keys this version does not know are still there.
        const QByteArray again = ThemeFile::build(opened.contents->theme, QString(), QImage(), nullptr, opened.contents->unknown);
        const ThemeFile::Opened reopened = ThemeFile::openBytes(again);
        QVERIFY(reopened.contents);
        QCOMPARE(reopened.contents->unknown.value(u"sparkle"_qs).toDouble(), 0.5);
    }

    void writeGoesToTheNamedFile()
    {
        Folder mine;
        QTemporaryDir out;
        const QString path = out.filePath(u"friend.lumoratheme"_qs);
        QImage preview(40, 40, QImage::Format_ARGB32);
        preview.fill(Qt::magenta);
        // The return value is the error text, so an empty string means success.
        QCOMPARE(ThemeFile::write(path, customTheme(mine), mine.layers(), preview), QString());
        const ThemeFile::Opened opened = ThemeFile::open(path);
        QVERIFY2(opened.contents, qPrintable(opened.error));
        QCOMPARE(opened.contents->preview.pixelColor(20, 20), QColor(Qt::magenta));
        // The parent folders do not exist, and the failure has to come back as a message.
        QVERIFY(!ThemeFile::write(out.filePath(u"no/such/folder/x.lumoratheme"_qs), customTheme(mine), mine.layers(),
                                  preview).isEmpty());
    }
};

// Runs with a QCoreApplication only, so the drawing under test has to work on QImage, without
// QPixmap or a display.
QTEST_GUILESS_MAIN(tst_ThemeFile)
#include "tst_themefile.moc"
