// The card's tilted grid: which theme each tile shows, where the tiles lie, and what is
// left plain.
#include "cardgrid.h"
#include <QTest>
#include <QTransform>
#include <cmath>

namespace {

// A point `offset` from a tile's centre (in the grid's own axes), in card pixels: the grid
// of three 65-point tiles 8 points apart is centred 22 points above the card's middle and
// turned 20 degrees.
QPoint probe(int row, int column, QSizeF card, double scale, QPointF offset = QPointF(-24, 0))
{
    // QTransform applies the last call first: a point is turned 20 degrees about the grid's
    // centre, then moved to its place on the card. Swapping translate and rotate would swing the
    // grid's centre round the card's corner.
    QTransform t;
    t.translate(card.width() / 2, card.height() / 2 - 22);
    t.rotate(20);
    const double grid = 3 * 65 + 2 * 8;
    // A tile and its gap take 73 points and the grid is 211 wide, so the centres fall at -73, 0
    // and 73 on each axis.
    const QPointF centre(column * 73 + 32.5 - grid / 2, row * 73 + 32.5 - grid / 2);
    const QPointF p = t.map(centre + offset);
    return QPoint(int(std::lround(p.x() * scale)), int(std::lround(p.y() * scale)));
}

// Only the first colour's alpha is checked, so pass the drawn pixel first and the wanted colour
// second.
bool near(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) < 16 && std::abs(qGreen(a) - qGreen(b)) < 16 && std::abs(qBlue(a) - qBlue(b)) < 16
           && qAlpha(a) > 240;
}

} // namespace

class TstCardGrid : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs tilesShowTheirThemes once for each row added here.
    void tilesShowTheirThemes_data()
    {
        QTest::addColumn<int>("themes");
        QTest::addColumn<double>("scale");
        QTest::newRow("one theme, scale 1") << 1 << 1.0;
        QTest::newRow("two themes alternate, scale 2") << 2 << 2.0;
        QTest::newRow("three themes, scale 3") << 3 << 3.0;
    }
    void tilesShowTheirThemes()
    {
        QFETCH(int, themes);
        QFETCH(double, scale);
        const QStringList colours{u"FF0000"_qs, u"0000FF"_qs, u"00FF00"_qs};
        CardGrid::Request req;
        // The icons are white and only the backgrounds differ, so the probe, 24 points left of a
        // tile's centre, has to meet the background.
        for (int i = 0; i < themes; ++i)
            req.themes.append(Theme::made(QString(), u"FFFFFF"_qs, colours.at(i)));
        RenderContext ctx;
        ctx.scale = scale;
        const QImage card = CardGrid::draw(req, ctx);
        QCOMPARE(card.size(), QSize(int(170 * scale), int(200 * scale)));
        int probed = 0;
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                const QPoint p = probe(row, column, req.card, scale);
                // The turned grid overhangs the card: the probe of tile 1,0 lands near x = -6 and
                // is skipped. That of tile 0,1 lies about 1.2 points down, so it is skipped at
                // scale 1 but counted at scale 2.
                if (!card.rect().adjusted(2, 2, -2, -2).contains(p))
                    continue;
                // Tiles beyond the last theme start again from the first: index 5 shows colour 1
                // of two themes, or colour 2 of three.
                const QRgb want = 0xff000000u | colours.at(CardGrid::indexAt(row, column) % themes).toUInt(nullptr, 16);
                QVERIFY2(near(card.pixel(p), want), qPrintable(QStringLiteral("tile %1,%2 at %3,%4 is %5")
                                                                    .arg(row).arg(column).arg(p.x()).arg(p.y())
                                                                    .arg(card.pixel(p), 8, 16)));
                ++probed;
            }
        }
        // Five of the tiles have their probe well inside the card.
        QVERIFY2(probed >= 5, qPrintable(QString::number(probed)));
        // Between two tiles of the middle row the card shows through their shadows.
        const QPoint gap = probe(1, 0, req.card, scale, QPointF(36.5, 0));
        QVERIFY2(qAlpha(card.pixel(gap)) < 128, qPrintable(QString::number(card.pixel(gap), 16)));
    }

    void middleRowHoldsTheFirstThemes()
    {
        QCOMPARE(CardGrid::indexAt(1, 0), 0);
        QCOMPARE(CardGrid::indexAt(1, 2), 2);
        QCOMPARE(CardGrid::indexAt(0, 0), 6);
        QCOMPARE(CardGrid::indexAt(2, 2), 5);
        QCOMPARE(CardGrid::symbolAt(1, 1), u"phone.fill"_qs);
    }

    void noThemeNoTiles()
    {
        RenderContext ctx;
        ctx.scale = 2;
        // An empty request still gives a full-sized picture, 170 by 200 points at scale 2, and not
        // a null one.
        const QImage card = CardGrid::draw({}, ctx);
        QCOMPARE(card.size(), QSize(340, 400));
        for (int y = 0; y < card.height(); y += 7) {
            for (int x = 0; x < card.width(); x += 7)
                QCOMPARE(qAlpha(card.pixel(x, y)), 0);
        }
    }

    void keyFollowsWhatIsDrawn()
    {
        RenderContext ctx;
        const Theme red = Theme::made(QString(), u"FFFFFF"_qs, u"FF0000"_qs);
        const Theme blue = Theme::made(QString(), u"FFFFFF"_qs, u"0000FF"_qs);
        const CardGrid::Request a{{red, blue}, {170, 200}, 8};
        CardGrid::Request renamed = a;
        // Only the title differs, and no tile shows it, so the key must stay the same.
        renamed.themes[0].title = u"Another title"_qs;
        // The order of the themes decides which tile shows which, so the same two reversed need
        // another key.
        const CardGrid::Request swapped{{blue, red}, {170, 200}, 8};
        QCOMPARE(CardGrid::cacheKey(renamed, ctx), CardGrid::cacheKey(a, ctx));
        QVERIFY(CardGrid::cacheKey(swapped, ctx) != CardGrid::cacheKey(a, ctx));
        RenderContext twice = ctx;
        twice.scale = ctx.scale * 2;
        QVERIFY(CardGrid::cacheKey(a, twice) != CardGrid::cacheKey(a, ctx));
        const CardGrid::Request wider{{red, blue}, {180, 200}, 8};
        QVERIFY(CardGrid::cacheKey(wider, ctx) != CardGrid::cacheKey(a, ctx));
    }
};

QTEST_MAIN(TstCardGrid)
#include "tst_cardgrid.moc"
