// Colour strings both ways, and the named colours.
#include "colors.h"
#include <QTest>

// Checks the conversion between hex text and colours in both directions, then looks up named
// colours for the light and dark appearance. The two conversions are driven by data tables, where
// each row is one input with its expected result and a _data slot fills the table for the test of
// the same name. One further test chains writing and reading to pin down that they order opacity
// differently. The tests share no state, so they can run in any order.
class TestColors : public QObject
{
    Q_OBJECT
private slots:
    void readsHex_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("r");
        QTest::addColumn<int>("g");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("a");
        QTest::newRow("upper") << "FFFFFF" << 255 << 255 << 255 << 255;
        QTest::newRow("hash") << "#FFFFFF" << 255 << 255 << 255 << 255;
        QTest::newRow("lower") << "ffffff" << 255 << 255 << 255 << 255;
        QTest::newRow("punctuation around") << " #ffffff!" << 255 << 255 << 255 << 255;
        QTest::newRow("three digits") << "#FFF" << 255 << 255 << 255 << 255;
        // Each single digit stands for a pair, so 1, a, 9 become 11, AA, 99.
        QTest::newRow("three digits doubled") << "1a9" << 0x11 << 0xAA << 0x99 << 255;
        QTest::newRow("catalogue colour") << "553d34" << 0x55 << 0x3D << 0x34 << 255;
        // With eight digits the first pair is the opacity: 80 is 128, and FF0000 gives the red.
        QTest::newRow("alpha first") << "80FF0000" << 255 << 0 << 0 << 128;
        // Text whose remaining length fits no known form gives this fixed, almost transparent
        // colour instead of an invalid one.
        QTest::newRow("empty") << "" << 1 << 1 << 0 << 1;
        QTest::newRow("five digits") << "12345" << 1 << 1 << 0 << 1;
        QTest::newRow("only punctuation") << "#!?" << 1 << 1 << 0 << 1;
        QTest::newRow("no digit read") << "GGGGGG" << 0 << 0 << 0 << 255;
        // The length of six is accepted first, then reading ends at G with 0x12345, which fills
        // the channels from the right as 01, 23, 45.
        QTest::newRow("stops at non-hex") << "12345G" << 0x01 << 0x23 << 0x45 << 255;
        QTest::newRow("0x prefix") << "0x1234" << 0 << 0x12 << 0x34 << 255;
        // The space counts towards the six characters but ends the number, so only 0x12 is read
        // and lands in blue.
        QTest::newRow("inner space counts") << "12 456" << 0 << 0 << 0x12 << 255;
    }
    void readsHex()
    {
        QFETCH(QString, text);
        QFETCH(int, r);
        QFETCH(int, g);
        QFETCH(int, b);
        QFETCH(int, a);
        const QColor c = colorFromHex(text);
        QCOMPARE(c.spec(), QColor::Rgb);
        QCOMPARE(c.red(), r);
        QCOMPARE(c.green(), g);
        QCOMPARE(c.blue(), b);
        QCOMPARE(c.alpha(), a);
        // Built from a string, every component is an exact multiple of 1/255.
        QCOMPARE(c.redF() * 255.0f, float(r));
    }

    void writesHex_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QString>("hex");
        QTest::newRow("opaque red") << QColor::fromRgbF(1, 0, 0) << "FF0000";
        // 0.5 of 255 is 127.5, written as 128, hex 80.
        QTest::newRow("half rounds up") << QColor::fromRgbF(1, 0.5f, 0) << "FF8000";
        QTest::newRow("translucent, alpha last") << QColor::fromRgbF(1, 0, 0, 0.5f) << "FF000080";
        QTest::newRow("lower-case digits never") << QColor(0xab, 0xcd, 0xef) << "ABCDEF";
        QTest::newRow("hsv converts") << QColor::fromHsv(0, 255, 255) << "FF0000";
        // Components outside 0 to 1 are cut to the nearest end: 1.3 gives FF and -0.2 gives 00.
        QTest::newRow("wide gamut clamps") << QColor::fromRgbF(1.3f, -0.2f, 0.5f) << "FF0080";
    }
    void writesHex()
    {
        QFETCH(QColor, color);
        QFETCH(QString, hex);
        QCOMPARE(hexFromColor(color), std::optional<QString>(hex));
    }

    void invalidColourWritesNothing() { QCOMPARE(hexFromColor(QColor()), std::nullopt); }

    void translucentDoesNotRoundTrip()
    {
        // Reading puts the opacity first, writing puts it last.
        const QColor back = colorFromHex(*hexFromColor(QColor::fromRgbF(1, 0, 0, 0.5f)));
        // The text written is FF000080; read back, FF is the opacity and 80 the blue, so
        // translucent red returns as opaque dark blue.
        QCOMPARE(back, QColor(0, 0, 0x80, 255));
        QCOMPARE(colorFromHex(*hexFromColor(QColor(0x55, 0x3d, 0x34))), QColor(0x55, 0x3d, 0x34));
    }

    void namedColoursHaveBothAppearances()
    {
        for (const char *name : {"Alternative", "SecondColor", "TextColor", "FirstColor", "LogoOrange", "LogoPink"}) {
            const QColor light = NamedColors::color(QLatin1String(name), false);
            const QColor dark = NamedColors::color(QLatin1String(name), true);
            QVERIFY2(light.isValid() && dark.isValid(), name);
            QCOMPARE(light.alpha(), 255);
        }
        // Text must stand out from the tiles it sits on in both appearances.
        for (bool dark : {false, true}) {
            const int text = NamedColors::color(QStringLiteral("TextColor"), dark).lightness();
            const int tile = NamedColors::color(QStringLiteral("SecondColor"), dark).lightness();
            // The absolute difference lets text be the lighter or the darker of the two; lightness
            // runs from 0 to 255.
            QVERIFY(std::abs(text - tile) > 150);
        }
        QVERIFY(NamedColors::accent(false).isValid());
        QVERIFY(!NamedColors::color(QStringLiteral("NoSuchColour"), false).isValid());
    }
};

// QColor needs no GUI application, so these tests run without a display.
QTEST_GUILESS_MAIN(TestColors)
#include "tst_colors.moc"
