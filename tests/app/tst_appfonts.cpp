// The UI font comes from the app's resources, not from the machine, and emoji fall back
// to the colour emoji font. The process sees only the fonts of a small fontconfig setup
// without Inter, so a pass cannot come from a system-wide copy of the same font.
#include "appfonts.h"
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QRawFont>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QtTest>

class TestAppFonts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(!QFontDatabase::families().contains(AppFonts::uiFamily),
                 "the test's fontconfig setup should not offer the UI font");
        QCOMPARE(AppFonts::install(), AppFonts::uiFamily);
        // A second start-up (every QML test file makes one) changes nothing.
        QCOMPARE(AppFonts::install(), AppFonts::uiFamily);
    }

    void weightsComeFromTheShippedFiles_data()
    {
        QTest::addColumn<int>("weight");
        QTest::addColumn<QString>("file");
        QTest::newRow("regular") << int(QFont::Normal) << "Inter-Regular.otf";
        QTest::newRow("medium") << int(QFont::Medium) << "Inter-Medium.otf";
        QTest::newRow("semibold") << int(QFont::DemiBold) << "Inter-SemiBold.otf";
        QTest::newRow("bold") << int(QFont::Bold) << "Inter-Bold.otf";
    }
    void weightsComeFromTheShippedFiles()
    {
        QFETCH(int, weight);
        QFETCH(QString, file);
        const QRawFont shipped(AppFonts::resourceDir + u'/' + file, 17);
        QVERIFY2(shipped.isValid(), qPrintable(file + " is not in the resources"));

        // What a Text with no family of its own draws with.
        QFont font = QGuiApplication::font();
        font.setPixelSize(17);
        font.setWeight(QFont::Weight(weight));
        QCOMPARE(QFontInfo(font).family(), AppFonts::uiFamily);
        const QRawFont inEffect = QRawFont::fromFont(font);
        QCOMPARE(inEffect.styleName(), shipped.styleName());
        // The same outlines, not a synthesised weight of another file.
        QCOMPARE(inEffect.fontTable("head"), shipped.fontTable("head"));
        QCOMPARE(inEffect.fontTable("hmtx"), shipped.fontTable("hmtx"));
    }

    // Card titles are 17-point semibold on a 170-point card with a 16-point lead.
    void cardTitlesFit_data()
    {
        QTest::addColumn<QString>("title");
        QTest::newRow("Blue Bubblegum") << "Blue Bubblegum";
        QTest::newRow("Oceanic Serenity") << "Oceanic Serenity";
        QTest::newRow("Pleasant Meadow") << "Pleasant Meadow";
    }
    void cardTitlesFit()
    {
        QFETCH(QString, title);
        QFont font = QGuiApplication::font();
        font.setPixelSize(17);
        font.setWeight(QFont::DemiBold);
        QVERIFY2(QFontMetricsF(font).horizontalAdvance(title) <= 170 - 16,
                 qPrintable(QString::number(QFontMetricsF(font).horizontalAdvance(title))));
    }

    void emojiDrawFromTheColourFont()
    {
        QVERIFY2(QFontDatabase::families().contains(AppFonts::emojiFamily), "the colour emoji font is not installed");
        QFont font = QGuiApplication::font();
        font.setPixelSize(22);
        font.setBold(true);
        QTextLayout layout(QStringLiteral("No themes found \U0001F440"), font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        bool found = false;
        for (const QGlyphRun &run : layout.glyphRuns()) {
            if (run.rawFont().familyName() != AppFonts::emojiFamily)
                continue;
            found = true;
            QCOMPARE(run.glyphIndexes().size(), 1);
            QVERIFY(run.glyphIndexes().constFirst() != 0); // 0 is the missing-glyph box
            QVERIFY(run.rawFont().supportsCharacter(char32_t(0x1F440)));
        }
        QVERIFY2(found, "the emoji is not drawn with the colour emoji font");
    }
};

int main(int argc, char *argv[])
{
    // Only the machine's fallback fonts and the emoji font, as on a machine without Inter.
    QTemporaryDir dir;
    QFile conf(dir.filePath(QStringLiteral("fonts.conf")));
    if (!dir.isValid() || !conf.open(QIODevice::WriteOnly))
        return 1;
    conf.write("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n<fontconfig>\n"
               "  <dir>/usr/share/fonts/truetype/dejavu</dir>\n"
               "  <dir>/usr/share/fonts/truetype/noto</dir>\n"
               "  <cachedir>" + dir.filePath(QStringLiteral("cache")).toUtf8() + "</cachedir>\n"
               "</fontconfig>\n");
    conf.close();
    qputenv("FONTCONFIG_FILE", conf.fileName().toLocal8Bit());

    QGuiApplication app(argc, argv);
    TestAppFonts test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_appfonts.moc"
