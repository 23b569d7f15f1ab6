#include "pngencoder.h"
#include <QPainter>
#include <QtTest>
#include <thread>
#include <vector>

using Filter = PngEncoder::Filter;
Q_DECLARE_METATYPE(Filter)

namespace {
// Gradients, hard edges and noise: every filter predictor gets exercised.
QImage sample(QSize size, bool translucent)
{
    QImage img(size, QImage::Format_ARGB32);
    quint32 seed = 7;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            seed = seed * 1103515245u + 12345u;
            const int a = translucent ? int((x * 37 + y * 11) % 256) : 255;
            img.setPixel(x, y, qRgba((x * 255) / qMax(1, size.width() - 1), (y * 7) % 256, int(seed >> 24), a));
        }
    }
    return img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}
} // namespace

class TstPngEncoder : public QObject
{
    Q_OBJECT

private slots:
    // Whatever filter and level, a decoder reads back exactly the pixels given.
    void roundTrip_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("translucent");
        QTest::addColumn<Filter>("filter");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("format"); // the source's QImage format
        for (const Filter f : {Filter::None, Filter::Sub, Filter::Up, Filter::Paeth}) {
            const QByteArray name = QByteArray::number(int(f));
            QTest::newRow("opaque, filter " + name) << QSize(37, 23) << false << f << 1 << int(QImage::Format_ARGB32_Premultiplied);
            QTest::newRow("translucent, filter " + name) << QSize(37, 23) << true << f << 1 << int(QImage::Format_ARGB32_Premultiplied);
        }
        QTest::newRow("one pixel") << QSize(1, 1) << true << Filter::Up << 1 << int(QImage::Format_ARGB32_Premultiplied);
        QTest::newRow("one column") << QSize(1, 9) << false << Filter::Paeth << 6 << int(QImage::Format_ARGB32_Premultiplied);
        QTest::newRow("stored") << QSize(16, 16) << false << Filter::Sub << 0 << int(QImage::Format_ARGB32_Premultiplied);
        QTest::newRow("strongest") << QSize(16, 40) << true << Filter::Paeth << 3 << int(QImage::Format_ARGB32_Premultiplied);
        // Sources in other layouts take the converting paths.
        QTest::newRow("RGB32") << QSize(20, 11) << false << Filter::Up << 1 << int(QImage::Format_RGB32);
        QTest::newRow("RGB888") << QSize(20, 11) << false << Filter::Up << 1 << int(QImage::Format_RGB888);
        QTest::newRow("RGBA8888 opaque") << QSize(20, 11) << false << Filter::Up << 1 << int(QImage::Format_RGBA8888);
        QTest::newRow("RGBA8888 translucent") << QSize(20, 11) << true << Filter::Sub << 1 << int(QImage::Format_RGBA8888);
    }

    void roundTrip()
    {
        QFETCH(QSize, size);
        QFETCH(bool, translucent);
        QFETCH(Filter, filter);
        QFETCH(int, level);
        QFETCH(int, format);
        const QImage src = sample(size, translucent).convertToFormat(QImage::Format(format));
        const QByteArray png = PngEncoder::encode(src, {level, filter});
        QVERIFY(png.startsWith("\x89PNG\r\n\x1a\n"));
        // Colour type: RGB for an opaque picture, RGBA otherwise.
        QCOMPARE(int(uchar(png.at(25))), translucent ? 6 : 2);
        const QImage back = QImage::fromData(png, "PNG");
        QVERIFY(!back.isNull());
        QCOMPARE(back.size(), size);
        const QImage expected = src.convertToFormat(QImage::Format_RGBA8888);
        QCOMPARE(back.convertToFormat(QImage::Format_RGBA8888), expected);
    }

    // Rows shared with a base picture are spliced in: the bytes are those of encoding the
    // picture whole, and it decodes to itself, wherever the changed rows fall.
    void sharedRows_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("translucent");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<Filter>("filter");
        const int band = PngEncoder::bandRows;
        QTest::newRow("first row") << QSize(40, 5 * band + 3) << false << 0 << 0 << Filter::Up;
        QTest::newRow("inside one band") << QSize(40, 5 * band + 3) << false << band + 2 << band + 5 << Filter::Up;
        QTest::newRow("across a band edge") << QSize(40, 5 * band + 3) << false << 2 * band - 1 << 2 * band << Filter::Up;
        QTest::newRow("last, short band") << QSize(40, 5 * band + 3) << false << 5 * band + 2 << 5 * band + 2 << Filter::Paeth;
        QTest::newRow("everything") << QSize(40, 5 * band + 3) << false << 0 << 5 * band + 2 << Filter::Sub;
        QTest::newRow("nothing") << QSize(40, 5 * band + 3) << false << 1 << 0 << Filter::Up;
        QTest::newRow("translucent") << QSize(40, 3 * band) << true << band << band + 3 << Filter::Up;
    }

    void sharedRows()
    {
        QFETCH(QSize, size);
        QFETCH(bool, translucent);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(Filter, filter);
        const QImage base = sample(size, translucent);
        QImage image = base.copy();
        for (int y = first; y <= last; ++y)
            for (int x = 3; x < size.width() - 3; ++x)
                image.setPixel(x, y, translucent ? qRgba(10, 20, 30, 40) : qRgb(255 - x, y % 256, 90));
        const PngEncoder::SharedRows shared(base, {1, filter});
        const QByteArray spliced = shared.encode(image, first, last);
        QCOMPARE(spliced, PngEncoder::encode(image, {1, filter}));
        const QImage back = QImage::fromData(spliced, "PNG");
        QCOMPARE(back.convertToFormat(QImage::Format_RGBA8888), image.convertToFormat(QImage::Format_RGBA8888));
    }

    // A patch narrower than the picture is spliced into each row as the rows are read: the
    // bytes are still those of the whole picture, wherever the patch lies (odd widths and
    // edges exercise the 4-pixel unpacking around its sides).
    void sharedRowsPatch_data()
    {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<bool>("translucent");
        const int band = PngEncoder::bandRows;
        QTest::newRow("inside") << QRect(7, band - 3, 13, 9) << false;
        QTest::newRow("left edge") << QRect(0, 2, 5, band) << false;
        QTest::newRow("right edge, last rows") << QRect(38, 4 * band, 3, band + 3) << false;
        QTest::newRow("one pixel") << QRect(20, 20, 1, 1) << false;
        QTest::newRow("whole picture") << QRect(0, 0, 41, 5 * band + 3) << false;
        QTest::newRow("three bands, unaligned") << QRect(6, band + 5, 30, 2 * band + 1) << false;
        QTest::newRow("translucent base") << QRect(9, band, 11, 5) << true;
    }

    void sharedRowsPatch()
    {
        QFETCH(QRect, area);
        QFETCH(bool, translucent);
        const QImage base = sample(QSize(41, 5 * PngEncoder::bandRows + 3), translucent);
        QImage patch(area.size(), QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < area.height(); ++y)
            for (int x = 0; x < area.width(); ++x)
                patch.setPixel(x, y, qRgb(200 - 3 * x, 17 * y % 256, 60 + x + y));
        QImage whole = base.copy();
        for (int y = 0; y < area.height(); ++y)
            for (int x = 0; x < area.width(); ++x)
                whole.setPixel(area.x() + x, area.y() + y, patch.pixel(x, y));
        const PngEncoder::SharedRows shared(base);
        const QByteArray spliced = shared.encodePatch(patch, area.topLeft());
        QCOMPARE(spliced, PngEncoder::encode(whole));
        QCOMPARE(QImage::fromData(spliced, "PNG").convertToFormat(QImage::Format_RGBA8888),
                 whole.convertToFormat(QImage::Format_RGBA8888));

        // Painted a band at a time: the same bytes, each row painted once, in order, and
        // never more than a band held at once.
        int nextRow = 0;
        bool inOrder = true;
        const QByteArray painted = shared.encodePatch(area, [&](QImage &rows, int first) {
            inOrder = inOrder && first == nextRow && rows.height() <= PngEncoder::bandRows && rows.width() == area.width();
            nextRow = first + rows.height();
            for (int y = 0; y < rows.height(); ++y)
                std::memcpy(rows.scanLine(y), patch.constScanLine(first + y), size_t(area.width()) * 4);
        });
        QVERIFY(inOrder);
        QCOMPARE(nextRow, area.height());
        QCOMPARE(painted, spliced);
    }

    // Pictures encoded on several threads at once from one base, whose bands are compressed
    // on first use: every picture is still exactly its own whole encoding.
    void sharedRowsManyThreads()
    {
        const QImage base = sample(QSize(37, 7 * PngEncoder::bandRows + 5), false);
        const PngEncoder::SharedRows shared(base);
        constexpr int pictures = 16;
        std::vector<QByteArray> spliced(pictures), expected(pictures);
        std::vector<QImage> wholes(pictures);
        std::vector<QRect> areas(pictures);
        for (int i = 0; i < pictures; ++i) {
            // Patches of different heights, so that each picture needs other bands of the base.
            areas[size_t(i)] = QRect(i % 5, (i * 13) % (5 * PngEncoder::bandRows), 9, 3 + (i * 7) % (2 * PngEncoder::bandRows));
            QImage whole = base.copy();
            QPainter(&whole).fillRect(areas[size_t(i)], QColor::fromHsv(i * 20, 200, 220));
            expected[size_t(i)] = PngEncoder::encode(whole);
            wholes[size_t(i)] = whole;
        }
        std::vector<std::thread> threads;
        for (int i = 0; i < pictures; ++i)
            threads.emplace_back([&, i] {
                const QImage patch = wholes[size_t(i)].copy(areas[size_t(i)]);
                spliced[size_t(i)] = shared.encodePatch(patch, areas[size_t(i)].topLeft());
            });
        for (std::thread &t : threads)
            t.join();
        for (int i = 0; i < pictures; ++i)
            QCOMPARE(spliced[size_t(i)], expected[size_t(i)]);
        // A picture with nothing changed needs every band: the same as the base's own.
        QCOMPARE(shared.encodePatch(QImage(), QPoint()), PngEncoder::encode(base));
    }

    // A patch in another layout, or reaching outside the base, still gives the picture.
    void sharedRowsPatchOddInput()
    {
        const QImage base = sample(QSize(30, 40), false);
        const PngEncoder::SharedRows shared(base);
        QImage straight(4, 3, QImage::Format_ARGB32);
        straight.fill(qRgba(255, 0, 0, 128));
        QImage whole = base.copy();
        {
            QPainter p(&whole);
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.drawImage(QPoint(28, 5), straight);
        }
        const QImage back = QImage::fromData(shared.encodePatch(straight, QPoint(28, 5)), "PNG");
        QCOMPARE(back.convertToFormat(QImage::Format_ARGB32_Premultiplied), whole);
        QCOMPARE(shared.encodePatch(QImage(), QPoint()), PngEncoder::encode(base));
    }

    // A picture that is not like the base (another size; translucent rows over an opaque
    // base) is encoded whole rather than spliced wrong.
    void sharedRowsFallBack()
    {
        // Tall enough for an area of two whole bands below row 3, with the hole in the second.
        const QRect area(2, 3, 10, 2 * PngEncoder::bandRows);
        const int holeRow = area.y() + PngEncoder::bandRows + 2;
        const QImage base = sample(QSize(30, area.bottom() + 8), false);
        const PngEncoder::SharedRows shared(base);
        const QImage other = sample(QSize(30, base.height() + 1), false);
        QCOMPARE(shared.encode(other, 0, 0), PngEncoder::encode(other));
        QImage holed = base.copy();
        holed.setPixel(5, holeRow, qRgba(0, 0, 0, 0));
        const QByteArray png = shared.encode(holed, holeRow, holeRow);
        QCOMPARE(int(uchar(png.at(25))), 6); // RGBA
        QCOMPARE(QImage::fromData(png, "PNG").pixelColor(5, holeRow).alpha(), 0);

        // The same hole painted late, in the second band of the area: the rows already
        // packed as RGB are dropped and the picture is packed with its alpha.
        const QByteArray late = shared.encodePatch(area, [&](QImage &rows, int first) {
            for (int y = 0; y < rows.height(); ++y)
                std::memcpy(rows.scanLine(y), holed.constScanLine(area.y() + first + y) + area.x() * 4,
                            size_t(area.width()) * 4);
        });
        QCOMPARE(int(uchar(late.at(25))), 6);
        QCOMPARE(QImage::fromData(late, "PNG").convertToFormat(QImage::Format_ARGB32_Premultiplied), holed);
    }

    void nullImageGivesNothing()
    {
        QVERIFY(PngEncoder::encode(QImage()).isEmpty());
    }
};

QTEST_MAIN(TstPngEncoder)
#include "tst_pngencoder.moc"
