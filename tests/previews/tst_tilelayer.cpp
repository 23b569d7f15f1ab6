// An animated band's tile background is the painter's own: the same pixels as the
// preview tile of the same theme, on screen at the window's scale.
#include "iconpainter.h"
#include "tilelayer.h"
#include <QQuickWindow>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

constexpr double kSide = 65.0;
constexpr double kScale = 2.0;

Theme striped(const QStringList &hexes)
{
    Theme t = Theme::made(u"Bands"_s, u"FFFFFF"_s, u"000000"_s);
    t.stripeColorHexes = hexes;
    return t;
}

bool close(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) <= 2 && std::abs(qGreen(a) - qGreen(b)) <= 2
        && std::abs(qBlue(a) - qBlue(b)) <= 2;
}

} // namespace

class TestTileLayer : public QObject
{
    Q_OBJECT

public:
    // Band edges fall between pixels only at a scale above 1, as on the devices.
    static void initMain() { qputenv("QT_SCALE_FACTOR", QByteArray::number(kScale)); }

private slots:
    void backgroundMatchesThePainter_data()
    {
        QTest::addColumn<Theme>("theme");
        QTest::newRow("three bands") << striped({u"FF0000"_s, u"00FF00"_s, u"0000FF"_s});
        QTest::newRow("seven bands") << striped({u"E40303"_s, u"FF8C00"_s, u"FFED00"_s, u"008026"_s, u"24408E"_s,
                                                 u"732982"_s, u"000000"_s});
        QTest::newRow("colour") << Theme::made(u"Plain"_s, u"FFFFFF"_s, u"3CB371"_s);
        Theme picture = Theme::made(u"Marble"_s, u"FFFFFF"_s, u"FFFFFF"_s);
        picture.backgroundImage = true;
        picture.imageName = u"WhiteMarble"_s;
        QTest::newRow("picture") << picture;
    }
    void backgroundMatchesThePainter()
    {
        QFETCH(Theme, theme);
        QQuickWindow window;
        window.resize(int(kSide), int(kSide));
        TileLayer layer(window.contentItem());
        layer.setSize(QSizeF(kSide, kSide));
        layer.setTheme(theme);
        layer.setRadius(20);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage shown = window.grabWindow().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), QSize(int(kSide * kScale), int(kSide * kScale)));

        RenderContext ctx;
        ctx.scale = kScale;
        // A tile with no glyph: only its background.
        const QImage painted =
            IconPainter::compose({IconPainter::Kind::Tile, theme, QString(), true, kSide, 35.0, 20.0, 0.0}, ctx)
                .convertToFormat(QImage::Format_RGB32);
        QCOMPARE(painted.size(), shown.size());

        // Down the middle column and across the middle row, clear of the rounded corners.
        const int n = shown.width(), mid = n / 2;
        for (int i = 0; i < n; ++i) {
            if (!close(shown.pixel(mid, i), painted.pixel(mid, i)))
                QFAIL(qPrintable(u"row %1: shown %2, painted %3"_s.arg(i).arg(shown.pixel(mid, i), 8, 16).arg(
                    painted.pixel(mid, i), 8, 16)));
            if (!close(shown.pixel(i, mid), painted.pixel(i, mid)))
                QFAIL(qPrintable(u"column %1: shown %2, painted %3"_s.arg(i).arg(shown.pixel(i, mid), 8, 16).arg(
                    painted.pixel(i, mid), 8, 16)));
        }
    }
};

QTEST_MAIN(TestTileLayer)
#include "tst_tilelayer.moc"
