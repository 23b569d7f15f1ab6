// Symbol masks: the ".circle.fill" forms the toolbars use before version 26 must read as
// filled discs with the glyph cut out, never as their bare forms; no two icon-library
// marks look alike; each glyph's frame is the 512-px probe's, recorded by the build.
#include "glyphframes.h"
#include "glyphprobe.h"
#include "glyphs.h"
#include <QDirIterator>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

namespace {

// How much two masks differ, 0 to 1, each centred in a square of `side`.
double difference(const QImage &a, const QImage &b, int side)
{
    auto at = [side](const QImage &m, int x, int y) {
        const int mx = x - (side - m.width()) / 2, my = y - (side - m.height()) / 2;
        return mx >= 0 && my >= 0 && mx < m.width() && my < m.height() ? m.constScanLine(my)[mx] : 0;
    };
    double sum = 0;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            sum += std::abs(at(a, x, y) - at(b, x, y));
    return sum / (255.0 * side * side);
}

// Clear pixels inside the disc's middle: the glyph's strokes cut out of the fill.
int clearPixelsInMiddle(const QImage &mask)
{
    int clear = 0;
    const int side = mask.width(), from = side * 3 / 10, to = side * 7 / 10;
    for (int y = from; y < to; ++y)
        for (int x = from; x < to; ++x)
            clear += mask.constScanLine(y)[x] < 40;
    return clear;
}

} // namespace

class tst_glyphs : public QObject
{
    Q_OBJECT

private slots:
    // A glyph is cut to its drawn shape, so the shape spans its mask from edge to edge
    // (across or down: our own marks on a pill badge are square masks): an icon fills the
    // frame it is given the way a symbol image does, whatever padding its source drawing
    // has around it.
    void everyGlyphReachesItsEdges()
    {
        const QSize box(64, 64);
        const auto check = [&](const QString &what, const QImage &mask) {
            QVERIFY2(!mask.isNull(), qPrintable(what));
            const int w = mask.width(), h = mask.height();
            int left = w, right = -1, top = h, bottom = -1;
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x) {
                    if (mask.constScanLine(y)[x] > 0) {
                        left = std::min(left, x), right = std::max(right, x);
                        top = std::min(top, y), bottom = std::max(bottom, y);
                    }
                }
            }
            QVERIFY2(w == 64 || h == 64, qPrintable(QStringLiteral("%1 is %2x%3").arg(what).arg(w).arg(h)));
            QVERIFY2((left <= 1 && right >= w - 2) || (top <= 1 && bottom >= h - 2),
                     qPrintable(QStringLiteral("%1: shape %2,%3 to %4,%5 in %6x%7")
                                    .arg(what).arg(left).arg(top).arg(right).arg(bottom).arg(w).arg(h)));
        };
        for (const QString &name : Glyphs::systemSymbolNames())
            check(name, Glyphs::systemSymbol(name, box));
        for (const QString &name : Glyphs::assetMarkNames())
            check(name, Glyphs::assetMark(name, box));
    }

    // The frames every exported picture has been drawn in: the probe's pixels covered by
    // more than a trace, one pixel wider and taller, and half a pixel around. Shapes on a
    // view box of 256 (two probe pixels a unit) unless said.
    void probeFrames_data()
    {
        QTest::addColumn<QByteArray>("shape");
        QTest::addColumn<QRect>("drawn");
        QTest::addColumn<QRectF>("frame");
        const QByteArray box = "viewBox='0 0 256 256'";
        QTest::newRow("whole pixels") << box + "><rect x='64' y='32' width='64' height='128'/>"
                                      << QRect(QPoint(128, 64), QPoint(255, 319)) << QRectF(63.75, 31.75, 65, 129);
        // 0.02 of pixel 128 is a trace and is left out; 0.2 of pixel 63 counts.
        QTest::newRow("partly covered pixels")
            << box + "><rect x='64.49' y='31.9' width='63.51' height='128.1'/>"
            << QRect(QPoint(129, 63), QPoint(255, 319)) << QRectF(64.25, 31.25, 64.5, 129.5);
        QTest::newRow("only a trace") << box + "><rect x='64' y='32' width='64' height='128' fill-opacity='0.02'/>"
                                      << QRect() << QRectF(0, 0, 256, 256);
        QTest::newRow("nothing drawn") << box + "/>" << QRect() << QRectF(0, 0, 256, 256);
        // A view box of 24 away from the origin: 512 / 24 probe pixels a unit.
        QTest::newRow("view box off the origin")
            << QByteArray("viewBox='-12 8 24 24'><rect x='-6' y='14' width='12' height='6'/>")
            << QRect(QPoint(128, 128), QPoint(383, 255)) << QRectF(-6.0234375, 13.9765625, 12.09375, 6.09375);
    }
    void probeFrames()
    {
        QFETCH(QByteArray, shape);
        QFETCH(QRect, drawn);
        QFETCH(QRectF, frame);
        QSvgRenderer svg("<svg xmlns='http://www.w3.org/2000/svg' " + shape + "</svg>");
        QVERIFY(svg.isValid());
        QCOMPARE(GlyphProbe::drawnBounds(svg), drawn);
        QCOMPARE(GlyphProbe::frame(svg.viewBoxF(), drawn), frame);
    }

    // The build's record holds every built-in glyph and nothing else, each with what the
    // probe finds now: a record left behind by a changed glyph or probe fails here.
    void recordedFramesAreTheProbes()
    {
        QStringList glyphs;
        QDirIterator it(QStringLiteral(":/lumora/glyphs"), {QStringLiteral("*.svg")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            glyphs << it.next();
        QVERIFY(!glyphs.isEmpty());
        const QHash<QString, QRect> &recorded = GlyphFrames::recorded();
        for (const QString &path : glyphs) {
            QSvgRenderer svg(path);
            QVERIFY2(recorded.contains(path), qPrintable(path + QStringLiteral(" is not recorded")));
            const QRect probed = GlyphProbe::drawnBounds(svg);
            QVERIFY2(recorded.value(path) == probed,
                     qPrintable(QStringLiteral("%1: recorded %2,%3 to %4,%5, probed %6,%7 to %8,%9")
                                    .arg(path).arg(recorded.value(path).left()).arg(recorded.value(path).top())
                                    .arg(recorded.value(path).right()).arg(recorded.value(path).bottom())
                                    .arg(probed.left()).arg(probed.top()).arg(probed.right()).arg(probed.bottom())));
        }
        QCOMPARE(recorded.size(), glyphs.size());
    }

    // A glyph the build did not record is probed, into the frame the record gives the same
    // drawing.
    void unrecordedGlyphIsProbed()
    {
        const QString builtIn = QStringLiteral(":/lumora/glyphs/phosphor/house.svg");
        QTemporaryDir dir;
        const QString copy = dir.filePath(QStringLiteral("house.svg"));
        QVERIFY(QFile::copy(builtIn, copy));
        QVERIFY(GlyphFrames::recorded().contains(builtIn));
        QVERIFY(!GlyphFrames::recorded().contains(copy));
        QSvgRenderer recorded(builtIn), probed(copy);
        const QRectF frame = GlyphFrames::tightViewBox(copy, probed);
        QCOMPARE(frame, GlyphFrames::tightViewBox(builtIn, recorded));
        QVERIFY(frame != probed.viewBoxF());
    }

    void circledDiffersFromBare_data()
    {
        QTest::addColumn<QString>("bare");
        QTest::addColumn<QString>("circled");
        QTest::newRow("gear") << "gear" << "gear.circle.fill";
        QTest::newRow("filter") << "line.3.horizontal.decrease" << "line.3.horizontal.decrease.circle.fill";
        QTest::newRow("plus") << "plus" << "plus.circle.fill";
        QTest::newRow("xmark") << "xmark" << "xmark.circle.fill";
    }
    void circledDiffersFromBare()
    {
        QFETCH(QString, bare);
        QFETCH(QString, circled);
        const QSize box(96, 96);
        const QImage b = Glyphs::systemSymbol(bare, box);
        const QImage c = Glyphs::systemSymbol(circled, box);
        QVERIFY2(!b.isNull() && !c.isNull(), "both symbols are in the map");
        QCOMPARE(c.size(), box);

        // A disc: opaque along its rim, clear in the square's corners.
        QVERIFY(c.pixelColor(48, 2).alpha() > 200);
        QVERIFY(c.pixelColor(2, 48).alpha() > 200);
        QVERIFY(c.pixelColor(1, 1).alpha() < 20);
        QVERIFY(clearPixelsInMiddle(c) > 40);
        // A fifth of the square or more differs: the two never look alike.
        const double d = difference(b, c, box.width());
        QVERIFY2(d > 0.2, qPrintable(QString::number(d)));
    }

    // Every brand in the icon library has a mark of its own: no two are the same shape,
    // even where the brands share an initial.
    void assetMarksAreDistinct()
    {
        const QStringList names = Glyphs::assetMarkNames();
        QVERIFY(names.size() > 40);
        const QSize box(64, 64);
        QList<QImage> masks;
        for (const QString &n : names) {
            masks << Glyphs::assetMark(n, box);
            QVERIFY2(!masks.last().isNull(), qPrintable(n));
        }
        for (int i = 0; i < names.size(); ++i)
            for (int j = i + 1; j < names.size(); ++j) {
                const double d = difference(masks.at(i), masks.at(j), box.width());
                QVERIFY2(d > 0.05, qPrintable(QStringLiteral("%1 and %2: %3").arg(names.at(i), names.at(j)).arg(d)));
            }
    }

    // Monogram badges take the shape named for them.
    void monogramBadgeShapes()
    {
        const QSize box(96, 96);
        const QImage pill = Glyphs::assetMark(QStringLiteral("max"), box);
        const QImage disc = Glyphs::assetMark(QStringLiteral("chicfila"), box);
        const QImage squircle = Glyphs::assetMark(QStringLiteral("craft"), box);
        QCOMPARE(pill.size(), box);
        QVERIFY(pill.pixelColor(48, 8).alpha() < 20);   // above the pill
        QVERIFY(pill.pixelColor(4, 48).alpha() > 200);  // its rounded end
        QVERIFY(disc.pixelColor(6, 6).alpha() < 20);    // outside the disc
        QVERIFY(disc.pixelColor(48, 2).alpha() > 200);  // its rim
        QVERIFY(squircle.pixelColor(10, 10).alpha() > 200); // the rounded square's corner
    }
};

// Monogram marks are lettered, and fonts need a GUI application.
QTEST_MAIN(tst_glyphs)
#include "tst_glyphs.moc"
