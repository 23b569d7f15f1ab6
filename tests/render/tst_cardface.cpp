// The card's tilted grid: which theme each tile shows, where the tiles lie, and what is
// left plain.
#include "cardface.h"
#include <QTest>
#include <QTransform>
#include <cmath>

namespace {

// A point `offset` from a tile's centre (in the grid's own axes), in card pixels: the grid
// of three 65-point tiles 8 points apart is centred 22 points above the card's middle and
// turned 20 degrees.
QPoint probe(int row, int column, QSizeF card, double scale, QPointF offset = QPointF(-24, 0))
{
    QTransform t;
    t.translate(card.width() / 2, card.height() / 2 - 22);
    t.rotate(20);
    const double grid = 3 * 65 + 2 * 8;
    const QPointF centre(column * 73 + 32.5 - grid / 2, row * 73 + 32.5 - grid / 2);
    const QPointF p = t.map(centre + offset);
    return QPoint(int(std::lround(p.x() * scale)), int(std::lround(p.y() * scale)));
}

bool near(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) < 16 && std::abs(qGreen(a) - qGreen(b)) < 16 && std::abs(qBlue(a) - qBlue(b)) < 16
           && qAlpha(a) > 240;
}

} // namespace

class TstCardFace : public QObject
{
    Q_OBJECT
private slots:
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
        CardFace::Request req;
        for (int i = 0; i < themes; ++i)
            req.themes.append(Theme::made(QString(), u"FFFFFF"_qs, colours.at(i)));
        RenderContext ctx;
        ctx.scale = scale;
        const QImage card = CardFace::draw(req, ctx);
        QCOMPARE(card.size(), QSize(int(170 * scale), int(200 * scale)));
        int probed = 0;
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                const QPoint p = probe(row, column, req.card, scale);
                if (!card.rect().adjusted(2, 2, -2, -2).contains(p))
                    continue;
                const QRgb want = 0xff000000u | colours.at(CardFace::indexAt(row, column) % themes).toUInt(nullptr, 16);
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
        QCOMPARE(CardFace::indexAt(1, 0), 0);
        QCOMPARE(CardFace::indexAt(1, 2), 2);
        QCOMPARE(CardFace::indexAt(0, 0), 6);
        QCOMPARE(CardFace::indexAt(2, 2), 5);
        QCOMPARE(CardFace::symbolAt(1, 1), u"phone.fill"_qs);
    }

    // With no theme the face is its fill and band alone, in the rounded shape: what lies
    // behind shows at the corners, whatever it is.
    void noThemeFillBandCorners()
    {
        RenderContext ctx;
        ctx.scale = 2;
        CardFace::Request req;
        req.fill = QColor(0xf2, 0xf2, 0xf7);
        req.band = QColor(0, 0, 0, 255);
        const QImage face = CardFace::draw(req, ctx);
        QCOMPARE(face.size(), QSize(340, 400));
        QCOMPARE(qAlpha(face.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(face.pixel(339, 399)), 0);
        QCOMPARE(face.pixel(170, 2), req.fill.rgba());
        QCOMPARE(face.pixel(2, 150), req.fill.rgba());
        QCOMPARE(face.pixel(170, 400 - 10), req.band.rgba());
        // The corner's edge is smooth: some pixel along the diagonal is partly covered.
        bool partial = false;
        for (int i = 0; i < 30; ++i)
            partial |= qAlpha(face.pixel(i, i)) > 0 && qAlpha(face.pixel(i, i)) < 255;
        QVERIFY(partial);
    }

    // The title's band is frosted: the tiles under it show blurred, their edges gone,
    // while just above the band they stay sharp.
    void bandBlursTheTilesUnderIt()
    {
        RenderContext ctx;
        ctx.scale = 2;
        CardFace::Request req;
        for (const auto &c : {u"FF0000"_qs, u"0000FF"_qs, u"00FF00"_qs})
            req.themes.append(Theme::made(QString(), u"FFFFFF"_qs, c));
        req.band = QColor(255, 255, 255, 40);
        const QImage face = CardFace::draw(req, ctx);
        // The largest step between neighbours along a row, inside the rounded shape.
        const auto sharpest = [&](int y) {
            int most = 0;
            for (int x = 40; x < face.width() - 40; ++x) {
                const QRgb a = face.pixel(x, y), b = face.pixel(x + 1, y);
                const int step = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                           std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
                most = std::max(most, step);
            }
            return most;
        };
        const int bandTop = face.height() - int(req.bandHeight * ctx.scale);
        const int above = sharpest(bandTop - 6), inBand = sharpest(bandTop + 40);
        QVERIFY2(above > 60, qPrintable(QString::number(above)));
        QVERIFY2(inBand * 3 < above, qPrintable(QStringLiteral("band %1, above %2").arg(inBand).arg(above)));
        // Opaque, the band is its colour alone.
        req.band = QColor(10, 20, 30);
        QCOMPARE(CardFace::draw(req, ctx).pixel(170, bandTop + 40), req.band.rgba());
    }

    // Under the app's light band, a dark tile reads as a soft shade across the band rather
    // than a smear where it lies: along the band's middle the light and dark parts stay close.
    void bandIsAnEvenWash()
    {
        RenderContext ctx;
        ctx.scale = 2;
        CardFace::Request req;
        req.fill = Qt::white;
        req.themes.append(Theme::made(QString(), u"FFFFFF"_qs, u"000000"_qs));
        req.band = QColor::fromRgbF(0.98f, 0.98f, 0.99f, 0.72f);
        const QImage face = CardFace::draw(req, ctx);
        const int y = face.height() - int(req.bandHeight * ctx.scale / 2);
        int darkest = 255, lightest = 0;
        for (int x = 30; x < face.width() - 30; ++x) {
            const int luma = qGray(face.pixel(x, y));
            darkest = std::min(darkest, luma);
            lightest = std::max(lightest, luma);
        }
        QVERIFY2(lightest - darkest <= 34, qPrintable(QStringLiteral("%1 to %2").arg(darkest).arg(lightest)));
    }

    void keyFollowsWhatIsDrawn()
    {
        RenderContext ctx;
        const Theme red = Theme::made(QString(), u"FFFFFF"_qs, u"FF0000"_qs);
        const Theme blue = Theme::made(QString(), u"FFFFFF"_qs, u"0000FF"_qs);
        const CardFace::Request a{{red, blue}, {170, 200}, 8};
        CardFace::Request renamed = a;
        renamed.themes[0].title = u"Another title"_qs;
        const CardFace::Request swapped{{blue, red}, {170, 200}, 8};
        QCOMPARE(CardFace::cacheKey(renamed, ctx), CardFace::cacheKey(a, ctx));
        QVERIFY(CardFace::cacheKey(swapped, ctx) != CardFace::cacheKey(a, ctx));
        RenderContext twice = ctx;
        twice.scale = ctx.scale * 2;
        QVERIFY(CardFace::cacheKey(a, twice) != CardFace::cacheKey(a, ctx));
        const CardFace::Request wider{{red, blue}, {180, 200}, 8};
        QVERIFY(CardFace::cacheKey(wider, ctx) != CardFace::cacheKey(a, ctx));
        CardFace::Request darker = a;
        darker.fill = Qt::black;
        QVERIFY(CardFace::cacheKey(darker, ctx) != CardFace::cacheKey(a, ctx));
    }
};

QTEST_MAIN(TstCardFace)
#include "tst_cardface.moc"
