// Symbol masks: the ".circle.fill" forms the toolbars use before version 26 must read as
// filled discs with the glyph cut out, never as their bare forms; no two icon-library
// marks look alike.
#include "glyphs.h"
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
