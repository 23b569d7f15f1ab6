// Pixel probes for the layer rules of the icon painter: backgrounds, tinting, opacity,
// shadows, fill pictures, imported files, frames, tiles and the render cache.
#include "artwork.h"
#include "colors.h"
#include "continuouscorners.h"
#include "iconpainter.h"
#include "importfolders.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <cerrno>
#include <cstdlib>

using IconPainter::Kind;
using IconPainter::Request;

// While a block cap is set, malloc refuses any block larger, as a machine without the
// memory would (Qt then hands back a null picture), and notes the largest it refused.
// Sanitizer builds keep their own allocator and set no cap.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define CAPS_BLOCKS 0
#else
#define CAPS_BLOCKS 1
#endif
namespace {
std::atomic<std::size_t> blockCap{SIZE_MAX};
std::atomic<std::size_t> largestRefused{0};

class BlockCap
{
public:
    explicit BlockCap(std::size_t bytes)
    {
        largestRefused = 0;
        blockCap = bytes;
    }
    ~BlockCap() { blockCap = SIZE_MAX; }
    [[nodiscard]] static bool available() { return CAPS_BLOCKS; }
    // The largest block asked for past the cap, 0 if none.
    [[nodiscard]] std::size_t refused() const { return largestRefused; }
};
} // namespace

#if CAPS_BLOCKS
namespace {
bool refuse(std::size_t bytes)
{
    if (bytes <= blockCap.load(std::memory_order_relaxed))
        return false;
    std::size_t seen = largestRefused.load();
    while (seen < bytes && !largestRefused.compare_exchange_weak(seen, bytes)) {
    }
    errno = ENOMEM;
    return true;
}
} // namespace

extern "C" {
void *__libc_malloc(std::size_t);
void *__libc_calloc(std::size_t, std::size_t);
void *__libc_realloc(void *, std::size_t);

void *malloc(std::size_t bytes) noexcept { return refuse(bytes) ? nullptr : __libc_malloc(bytes); }
void *calloc(std::size_t count, std::size_t size) noexcept
{
    const std::size_t bytes = size && count > SIZE_MAX / size ? SIZE_MAX : count * size;
    return refuse(bytes) ? nullptr : __libc_calloc(count, size);
}
void *realloc(void *block, std::size_t bytes) noexcept { return refuse(bytes) ? nullptr : __libc_realloc(block, bytes); }
}
#endif

namespace {

// Compares channel by channel, with the tolerance inclusive. Alpha counts too, so a clear pixel
// never passes for an opaque one of the same colour. The slack of 3 absorbs rounding in blends:
// half-opaque red over blue may come out as 127 or 128.
bool near(const QColor &a, const QColor &b, int tolerance = 3)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
           && std::abs(a.blue() - b.blue()) <= tolerance && std::abs(a.alpha() - b.alpha()) <= tolerance;
}

Theme colourTheme(const QString &icon, const QString &background)
{
    return Theme::made(QStringLiteral("probe"), icon, background);
}

} // namespace

// A macro rather than a function, so that the return inside QVERIFY2 leaves the test itself and
// not just a helper. Both arguments appear twice in the expansion, so pass only expressions
// without side effects.
#define QVERIFY_NEAR(a, b) QVERIFY2(near((a), (b)), qPrintable((a).name(QColor::HexArgb) + QStringLiteral(" vs ") + (b).name(QColor::HexArgb)))

class TestIconPainter : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    // Shared by all tests, which change it freely; init() puts the changed fields back. A test
    // that sets any other field has to restore it there too.
    RenderContext m_ctx;

    // At scale 1 one point is one pixel, so the probes below can be read as coordinates: the
    // 300-point glyph is centred in the 500-point picture and spans 100 to 400 both ways, since
    // (500 - 300) / 2 = 100.
    QImage exportOf(const Theme &theme, const QString &icon, bool system = true) const
    {
        return IconPainter::compose({Kind::Export, theme, icon, system, 500, 300, 0, 0}, m_ctx);
    }
    static QColor at(const QImage &img, int x, int y) { return img.pixelColor(x, y); }

    // The whole picture is filled with the top colour, then the lower half is overwritten; with an
    // odd height the middle row takes the bottom colour. A failed save marks the test as failed
    // but returns only from this helper, so the calling test runs on.
    void writeSquarePng(const QString &path, const QColor &top, const QColor &bottom, QSize size = {100, 100})
    {
        QImage img(size, QImage::Format_ARGB32);
        img.fill(top);
        for (int y = size.height() / 2; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                img.setPixelColor(x, y, bottom);
        QVERIFY(img.save(path, "PNG"));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_ctx = contextWithImportFolders(m_dir);
    }

    // Qt Test runs this before every test function and again before every data row. Clearing the
    // cache keeps a picture drawn by one test or row from answering for the next.
    void init()
    {
        m_ctx.scale = 1.0;
        m_ctx.iconSizePercent = 100.0;
        m_ctx.dark = false;
        m_ctx.applyAntiMaskingFrame = false;
        IconPainter::clearCache();
    }

    void exportSizeFollowsScale()
    {
        m_ctx.scale = 3.0;
        // The size is in pixels, 500 points × 3 = 1500, while the device pixel ratio still tells
        // users of the picture that it measures 500 points.
        const QImage img = IconPainter::appImageToSave(colourTheme("FFFFFF", "000000"), "phone.fill", true, m_ctx);
        QCOMPARE(img.size(), QSize(1500, 1500));
        QCOMPARE(img.devicePixelRatio(), 3.0);
    }

    void glyphIsTintedAndCentred()
    {
        const QImage img = exportOf(colourTheme("FF0000", "336699"), "circle.fill");
        QCOMPARE(at(img, 250, 250), QColor(255, 0, 0));
        QCOMPARE(at(img, 30, 30), QColor(0x33, 0x66, 0x99));
        // The glyph's 300-point square: the circle touches its edges and no further.
        QCOMPARE(at(img, 105, 250), QColor(255, 0, 0));
        QCOMPARE(at(img, 95, 250), QColor(0x33, 0x66, 0x99));
    }

    void opacityFadesTheGlyph()
    {
        Theme t = colourTheme("FF0000", "0000FF");
        t.opacity = 0.5;
        // Red at half opacity over blue: 255 × 0.5 = 127.5 in both channels, which may round
        // either way, hence the comparison with tolerance.
        QVERIFY_NEAR(at(exportOf(t, "circle.fill"), 250, 250), QColor(128, 0, 127));
    }

    void absentColoursReadAsWhite()
    {
        // Neither colour is set here. The first probe lies in the glyph, the second in the
        // background, and both must come out white.
        Theme t;
        t.title = QStringLiteral("bare");
        const QImage img = exportOf(t, "circle.fill");
        QCOMPARE(at(img, 250, 250), QColor(Qt::white));
        QCOMPARE(at(img, 20, 20), QColor(Qt::white));
    }

    void backgroundKinds_data()
    {
        QTest::addColumn<bool>("image");
        QTest::addColumn<QStringList>("stripes");
        QTest::addColumn<QList<QColor>>("expected"); // at y = 50, 250, 450 (x = 20)
        const QColor bg(0x20, 0x40, 0x60);
        QTest::newRow("colour") << false << QStringList() << QList<QColor>{bg, bg, bg};
        QTest::newRow("empty stripes fall through to the colour") << false << QStringList{} << QList<QColor>{bg, bg, bg};
        // Three stripes share 500 pixels, about 167 each, so the probes at 50, 250 and 450 land
        // well inside the first, second and third.
        QTest::newRow("three stripes top to bottom")
            << false << QStringList{"FF0000", "00FF00", "0000FF"}
            << QList<QColor>{QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255)};
        // The stripe keeps its place instead of being dropped, and the theme's background colour
        // does not show through it: that would read as alpha 255, while the tolerance lets through
        // 4 at most.
        QTest::newRow("unreadable stripe is practically transparent")
            << false << QStringList{"FF0000", "zz", "0000FF"}
            << QList<QColor>{QColor(255, 0, 0), QColor(1, 1, 0, 1), QColor(0, 0, 255)};
    }
    void backgroundKinds()
    {
        QFETCH(bool, image);
        QFETCH(QStringList, stripes);
        QFETCH(QList<QColor>, expected);
        Theme t = colourTheme("FFFFFF", "204060");
        t.backgroundImage = image;
        t.stripeColorHexes = stripes;
        // A symbol that draws nothing leaves the background alone in the picture.
        const QImage img = exportOf(t, "no.such.symbol");
        for (int i = 0; i < 3; ++i)
            QVERIFY_NEAR(at(img, 20, 50 + 200 * i), expected.at(i));
    }

    // The picture flag decides, even when the named picture does not exist: the stripes must not
    // step in as a substitute. The two themes differ only in their stripes, so equal pictures
    // prove that these were ignored.
    void pictureBeatsStripes()
    {
        Theme withStripes = colourTheme("FFFFFF", "204060");
        withStripes.backgroundImage = true;
        withStripes.imageName = QStringLiteral("no-such-picture");
        withStripes.stripeColorHexes = QStringList{"FF0000", "00FF00"};
        Theme plain = withStripes;
        plain.stripeColorHexes = QStringList{};
        const QImage a = exportOf(withStripes, "no.such.symbol");
        QCOMPARE(a, exportOf(plain, "no.such.symbol"));
        QVERIFY(at(a, 20, 50) != QColor(255, 0, 0));
    }

    void importedLayerFillsTheSquare()
    {
        // 50 × 100, green over yellow: filling 500 × 500 keeps the middle half.
        writeSquarePng(QDir(m_ctx.customLayersDir).filePath("layer.png"), Qt::green, Qt::yellow, {50, 100});
        Theme t = colourTheme("FFFFFF", "000000");
        t.backgroundImage = true;
        t.imageName = QStringLiteral("layer.png");
        const QImage img = exportOf(t, "no.such.symbol");
        // The file is scaled by 10 to 500 × 1000 and loses 250 rows at the top and at the bottom,
        // so the change from green to yellow, at row 500 of the scaled picture, ends up at y =
        // 250.
        QCOMPARE(at(img, 10, 10), QColor(Qt::green));
        QCOMPARE(at(img, 490, 490), QColor(Qt::yellow));
        // A name that leaves the folder is not found: the missing-texture picture shows.
        t.imageName = QStringLiteral("../customLayers/layer.png");
        // The path leads back to the very file written above, so green here would mean that it had
        // been followed.
        const QImage missing = exportOf(t, "no.such.symbol");
        QVERIFY(at(missing, 10, 10) != QColor(Qt::green));
    }

    // A layer of any shape, 1 : 20000 to 20000 : 1, fills the exported picture at scale 3
    // and a tile on screen with its middle, asking for no block larger than the 9 MB of
    // the exported picture: scaled before it was cropped, a 1200 × 1 layer asked for a
    // picture of 1.8 million × 1500 (10 GB). Its middle third is green, the rest red. A
    // side over the reader's 12000 pixels is refused, and the missing-texture picture shows.
    void layerOfAnyShapeFillsCropped_data()
    {
        QTest::addColumn<QSize>("size");
        for (const QSize size : {QSize(1, 20000), QSize(1, 12000), QSize(1, 1200), QSize(2, 1200), QSize(60, 1200),
                                 QSize(600, 1200), QSize(1200, 1200), QSize(1200, 600), QSize(1200, 60), QSize(1200, 2),
                                 QSize(1200, 1), QSize(12000, 1), QSize(20000, 1)})
            QTest::addRow("%d x %d", size.width(), size.height()) << size;
    }

    void layerOfAnyShapeFillsCropped()
    {
        QFETCH(QSize, size);
        QImage layer(size, QImage::Format_RGB32);
        layer.fill(Qt::red);
        const bool wide = size.width() >= size.height();
        const int length = std::max(size.width(), size.height());
        for (int i = length / 3; i < length - length / 3; ++i)
            for (int j = 0; j < std::min(size.width(), size.height()); ++j)
                layer.setPixelColor(wide ? i : j, wide ? j : i, Qt::green);
        const QString name = QStringLiteral("shape-%1x%2.png").arg(size.width()).arg(size.height());
        QVERIFY(layer.save(QDir(m_ctx.customLayersDir).filePath(name), "PNG"));
        Theme t = colourTheme("FFFFFF", "000000");
        t.backgroundImage = true;
        t.imageName = name;
        Theme missing = t;
        missing.imageName = QStringLiteral("no-such-layer.png");
        const Request picture{Kind::Export, t, "no.such.symbol", true, 500, 300, 0, 0};
        const Request tile{Kind::Tile, t, "no.such.symbol", true, 65, 35, 20, 0};
        m_ctx.scale = 3.0;
        // What a refused layer shows.
        Request missingPicture = picture, missingTile = tile;
        missingPicture.theme = missingTile.theme = missing;
        const QImage missingImage = IconPainter::compose(missingPicture, m_ctx);
        const QImage missingTileImage = IconPainter::compose(missingTile, m_ctx);

        QImage exported, onScreen;
        {
            const BlockCap cap(16 << 20);
            exported = IconPainter::compose(picture, m_ctx);
            onScreen = IconPainter::compose(tile, m_ctx);
            QCOMPARE(cap.refused(), std::size_t(0));
        }
        if (!BlockCap::available())
            qInfo("no cap on blocks in a sanitizer build: only the pictures are checked");
        QCOMPARE(exported.size(), QSize(1500, 1500));
        QCOMPARE(onScreen.size(), QSize(195, 195));
        if (length > 12000) {
            QCOMPARE(exported, missingImage);
            QCOMPARE(onScreen, missingTileImage);
            return;
        }
        QCOMPARE(at(exported, 750, 750), QColor(Qt::green));
        QCOMPARE(at(onScreen, 97, 97), QColor(Qt::green));
        // Three times as long as it is wide or more: only the green middle shows, to the
        // edges, not the whole picture squeezed in.
        if (length >= 3 * std::min(size.width(), size.height())) {
            for (const QPoint p : {QPoint(2, 750), QPoint(1497, 750), QPoint(750, 2), QPoint(750, 1497)})
                QCOMPARE(at(exported, p.x(), p.y()), QColor(Qt::green));
            for (const QPoint p : {QPoint(3, 97), QPoint(191, 97), QPoint(97, 3), QPoint(97, 191)})
                QCOMPARE(at(onScreen, p.x(), p.y()), QColor(Qt::green));
        }
    }

    void unknownSymbolDrawsNothing()
    {
        const QImage img = exportOf(colourTheme("FF0000", "336699"), "no.such.symbol");
        QImage plain(500, 500, QImage::Format_ARGB32_Premultiplied);
        plain.fill(QColor(0x33, 0x66, 0x99));
        // QImage equality also compares the pixel format, so both sides are brought to the same
        // one first.
        QCOMPARE(img.convertToFormat(QImage::Format_ARGB32_Premultiplied), plain.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }

    // Names that are not system symbols. Unlike an unknown system symbol, which draws nothing, an
    // unknown name here ends in a visible fallback glyph.
    void glyphLookupOrder()
    {
        const Theme t = colourTheme("FF0000", "000000");
        // An asset mark of the icon library.
        const QImage mark = exportOf(t, "spotify", false);
        QCOMPARE(at(mark, 150, 250), QColor(255, 0, 0));
        // An imported file: an opaque square fills the glyph's whole frame.
        writeSquarePng(QDir(m_ctx.customSymbolsDir).filePath("square.png"), Qt::blue, Qt::blue);
        const QImage file = exportOf(t, "square.png", false);
        // The file is blue but the result is red: an imported picture lends only its shape, and
        // the theme's icon colour fills it. Both probes sit 10 pixels inside opposite corners of
        // the glyph's frame.
        QCOMPARE(at(file, 110, 110), QColor(255, 0, 0));
        QCOMPARE(at(file, 390, 390), QColor(255, 0, 0));
        // Nothing by that name: the fallback symbol, which does not fill the corners.
        const QImage fallback = exportOf(t, "missing.png", false);
        QCOMPARE(at(fallback, 110, 110), QColor(0, 0, 0));
        int tinted = 0;
        for (int x = 100; x < 400; ++x)
            tinted += at(fallback, x, 250) == QColor(255, 0, 0);
        // Black corners alone would also fit an empty drawing; the tinted pixels along the middle
        // row show that the fallback really is drawn.
        QVERIFY(tinted > 50);
        // The same file reached through a path is not found.
        QCOMPARE(exportOf(t, "../customSymbols/square.png", false), fallback);
        // A file that is not a picture counts as not found.
        QFile junk(QDir(m_ctx.customSymbolsDir).filePath("junk.png"));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("junk");
        junk.close();
        QCOMPARE(exportOf(t, "junk.png", false), fallback);
    }

    // All three draws use the same arguments, so only the state of the file on disk can tell the
    // painter that an earlier picture is out of date.
    void cacheFollowsImportedFile()
    {
        const QString path = QDir(m_ctx.customSymbolsDir).filePath("changing.png");
        writeSquarePng(path, Qt::blue, Qt::blue);
        const Theme t = colourTheme("FF0000", "000000");
        QCOMPARE(at(IconPainter::appImageToSave(t, "changing.png", false, m_ctx), 110, 110), QColor(255, 0, 0));
        // Replaced by a picture whose top half is transparent.
        writeSquarePng(path, Qt::transparent, Qt::blue);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadWrite));
        // Both versions are written within moments of each other and might carry the same
        // modification time; moving it 10 seconds ahead makes the change certain to show.
        QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(10), QFileDevice::FileModificationTime));
        f.close();
        QCOMPARE(at(IconPainter::appImageToSave(t, "changing.png", false, m_ctx), 110, 110), QColor(0, 0, 0));
        // Deleted: the fallback at the next draw.
        QVERIFY(QFile::remove(path));
        const QImage after = IconPainter::appImageToSave(t, "changing.png", false, m_ctx);
        // The expected picture comes from a different name that was never written, so it is the
        // plain fallback.
        QCOMPARE(after, exportOf(t, "gone.png", false));
    }

    void shadows()
    {
        Theme t = colourTheme("FF0000", "FFFFFF");
        const QImage flat = exportOf(t, "circle.fill");
        t.shadow = true;
        const QImage shadowed = exportOf(t, "circle.fill");
        // The circle ends at y = 400. The black shadow (5 down, radius 6) darkens just
        // below it; the gray one (13 down, radius 20) reaches much further.
        QCOMPARE(at(flat, 250, 403), QColor(Qt::white));
        // Three pixels below the circle the black shadow is still dense. Further down, at 415,
        // only the gray one is left, so the limit there is much looser.
        QVERIFY(at(shadowed, 250, 403).lightness() < 130);
        QCOMPARE(at(flat, 250, 415), QColor(Qt::white));
        QVERIFY(at(shadowed, 250, 415).lightness() < 230);
        // Straight down more than above: the shadows fall downwards.
        QVERIFY(at(shadowed, 250, 403).lightness() < at(shadowed, 250, 97).lightness());

        // A tile has the glyph's black shadow but not the picture's gray one.
        const QImage tile = IconPainter::compose({Kind::Tile, t, "circle.fill", true, 500, 300, 0, 0}, m_ctx);
        QVERIFY(at(tile, 250, 403).lightness() < 130);
        // This probe is 15 below the circle, beyond the black shadow's reach of 5 + 6 = 11 but
        // within the gray one's 13 + 20 = 33, so pure white means the gray shadow is absent.
        QCOMPARE(at(tile, 250, 415), QColor(Qt::white));
    }

    void fillPicture()
    {
        Theme t = colourTheme("FF0000", "204060");
        t.maskedImage = QString();
        QCOMPARE(at(exportOf(t, "circle.fill"), 250, 250), QColor(255, 0, 0));
        // A fill picture that does not exist: no glyph at all.
        t.maskedImage = QStringLiteral("no-such-fill");
        // The icon colour does not step in for a missing fill picture; the background shows where
        // the glyph would be.
        QCOMPARE(at(exportOf(t, "circle.fill"), 250, 250), QColor(0x20, 0x40, 0x60));
        const QStringList pictures = Artwork::names();
        // On an empty list value(0) gives an empty string instead of failing, which leads to the
        // skip below.
        const QString fill = pictures.contains(u"Rainbow") ? QStringLiteral("Rainbow") : pictures.value(0);
        if (fill.isEmpty())
            QSKIP("no artwork in this build to fill with");
        t.maskedImage = fill;
        const QImage img = exportOf(t, "circle.fill");
        // The fill covers the glyph's 300-point frame, not the whole picture. That frame starts at
        // 100, so the export's pixel (250, 250) matches the fill's (150, 150).
        const QImage picture = Artwork::image(fill, QSize(300, 300));
        // The picture shows through the glyph, the icon colour does not.
        QVERIFY_NEAR(at(img, 250, 250), picture.pixelColor(150, 150));
        QCOMPARE(at(img, 30, 30), QColor(0x20, 0x40, 0x60));
    }

    void iconSizePreferenceScalesTheGlyph_data()
    {
        QTest::addColumn<double>("percent");
        QTest::newRow("100") << 100.0;
        QTest::newRow("75") << 75.0;
        QTest::newRow("115") << 115.0;
    }
    void iconSizePreferenceScalesTheGlyph()
    {
        QFETCH(double, percent);
        m_ctx.iconSizePercent = percent;
        const QImage img = exportOf(colourTheme("FF0000", "000000"), "circle.fill");
        QCOMPARE(img.width(), 500);
        int width = 0;
        for (int x = 0; x < 500; ++x)
            width += at(img, x, 250).red() > 127;
        // The row through the centre measures the circle's diameter: 75 percent gives 225 pixels,
        // 115 percent gives 345, while the picture stays 500 wide. Two pixels are allowed for the
        // soft edges.
        QVERIFY2(std::abs(width - 300 * percent / 100) <= 2, qPrintable(QString::number(width)));
    }

    void antiMaskingFrameOnlyOnExportsWhenOn()
    {
        const Theme t = colourTheme("FFFFFF", "204060");
        const QColor bg(0x20, 0x40, 0x60);
        // init() has switched the frame off, so the outermost column is still plain background.
        QCOMPARE(at(exportOf(t, "no.such.symbol"), 0, 250), bg);
        m_ctx.applyAntiMaskingFrame = true;
        const QImage framed = exportOf(t, "no.such.symbol");
        QVERIFY(at(framed, 0, 250) != bg);
        QVERIFY(at(framed, 250, 0) != bg);
        QCOMPARE(at(framed, 250, 250), bg);
        const QImage tile = IconPainter::compose({Kind::Tile, t, "no.such.symbol", true, 500, 300, 0, 0}, m_ctx);
        QCOMPARE(at(tile, 2, 250), bg);
    }

    void whiteTileShadowOnlyForExactText_data()
    {
        QTest::addColumn<QVariant>("background"); // null: absent
        QTest::addColumn<bool>("shadow");
        QTest::newRow("FFFFFF") << QVariant(QStringLiteral("FFFFFF")) << true;
        QTest::newRow("ffffff") << QVariant(QStringLiteral("ffffff")) << false;
        QTest::newRow("#FFFFFF") << QVariant(QStringLiteral("#FFFFFF")) << false;
        QTest::newRow("absent") << QVariant() << false;
    }
    // All four backgrounds draw as white, but only the exact text FFFFFF brings the shadow; other
    // spellings and an absent colour do not.
    void whiteTileShadowOnlyForExactText()
    {
        QFETCH(QVariant, background);
        QFETCH(bool, shadow);
        Theme t;
        t.title = QStringLiteral("white");
        if (background.isValid())
            t.backgroundColor = background.toString();
        m_ctx.scale = 2.0;
        Request r{Kind::Tile, t, "no.such.symbol", true, 60, 35, 15, 0};
        // The margin is asked for first, as room is needed only where a shadow is drawn. It is
        // then fixed at 10 for every row, so that all pictures have the same size and the same
        // probes fit.
        r.margin = IconPainter::shadowMargin(r);
        QCOMPARE(r.margin > 0, shadow);
        r.margin = 10;
        const QImage img = IconPainter::compose(r, m_ctx);
        // (60 + 2 × 10) points × scale 2 = 160 pixels; the tile itself covers pixels 20 to 140.
        QCOMPARE(img.size(), QSize(160, 160));
        // Inside: white. Just below the tile's bottom edge: shadow or nothing.
        QCOMPARE(at(img, 80, 80), QColor(Qt::white));
        // 2 × (10 + 60) + 4 = 144, four pixels below the tile's bottom edge at 140 and inside the
        // margin, where anything but a shadow leaves alpha 0.
        const int below = at(img, 80, 2 * (10 + 60) + 4).alpha();
        QCOMPARE(below > 0, shadow);
        // The rounded corner is cut away in every case.
        QVERIFY(at(img, 21, 21).alpha() < 128);
    }

    void tileForegroundIsClipped()
    {
        Theme t = colourTheme("FFFFFF", "204060");
        t.hasForeground = true;
        t.foregroundName = QStringLiteral("no-such-foreground");
        // A foreground that does not exist draws nothing; the rest is drawn as usual.
        const QImage with = IconPainter::compose({Kind::Tile, t, "circle.fill", true, 65, 35, 20, 0}, m_ctx);
        // Only the flag is switched off and the name stays set, so the name by itself must have no
        // effect.
        t.hasForeground = false;
        QCOMPARE(with, IconPainter::compose({Kind::Tile, t, "circle.fill", true, 65, 35, 20, 0}, m_ctx));
    }

    void neutralTileFollowsAppearance()
    {
        for (bool dark : {false, true}) {
            m_ctx.dark = dark;
            const QImage img = IconPainter::nonThemedPreview("circle.fill", true, 40, 65, m_ctx);
            QCOMPARE(img.size(), QSize(65, 65));
            QCOMPARE(at(img, 32, 32), dark ? QColor(Qt::white) : QColor(Qt::black));
            // The 40-point glyph starts about 12 pixels in from the left edge, so x = 3 shows the
            // tile's own colour.
            QCOMPARE(at(img, 3, 32), NamedColors::color(QStringLiteral("Alternative"), dark));
            QVERIFY(at(img, 0, 0).alpha() < 64); // corner radius 20
        }
    }

    void cacheKeyCoversWhatChangesPixels()
    {
        const Theme a = colourTheme("FF0000", "000000");
        Theme renamed = a;
        renamed.title = QStringLiteral("other");
        renamed.id = QUuid::createUuid();
        const Request r{Kind::Tile, a, "phone.fill", true, 65, 35, 20, 0};
        Request r2 = r;
        r2.theme = renamed;
        // Title and id do not change a pixel, so renamed or copied themes share one cached
        // picture. A new field that does change pixels has to enter the key, or stale pictures
        // would be served.
        QCOMPARE(IconPainter::cacheKey(r, m_ctx), IconPainter::cacheKey(r2, m_ctx));
        r2.theme.iconColor = QStringLiteral("00FF00");
        QVERIFY(IconPainter::cacheKey(r, m_ctx) != IconPainter::cacheKey(r2, m_ctx));
        RenderContext other = m_ctx;
        other.iconSizePercent = 90;
        QVERIFY(IconPainter::cacheKey(r, m_ctx) != IconPainter::cacheKey(r, other));
        // Starting again from m_ctx keeps it to one difference at a time, so each check stands for
        // a single field.
        other = m_ctx;
        other.scale = 2;
        QVERIFY(IconPainter::cacheKey(r, m_ctx) != IconPainter::cacheKey(r, other));
        // Appearance matters to the neutral tile only.
        other = m_ctx;
        other.dark = true;
        QCOMPARE(IconPainter::cacheKey(r, m_ctx), IconPainter::cacheKey(r, other));
        Request n = r;
        n.kind = Kind::NeutralTile;
        QVERIFY(IconPainter::cacheKey(n, m_ctx) != IconPainter::cacheKey(n, other));
    }

    void continuousCorners()
    {
        const QRectF rect(0, 0, 100, 100);
        const QPainterPath p = ContinuousCorners::path(rect, 20);
        QVERIFY(p.contains(QPointF(50, 50)));
        QVERIFY(p.contains(QPointF(50, 0.5)));
        QVERIFY(!p.contains(QPointF(1, 1)));
        // Smoother than a circular corner: it leaves the edge earlier, so 0.86 r from the
        // corner it is already 0.0225 r in, where a circular arc would be 0.0098 r in.
        const QPainterPath wide = ContinuousCorners::path(QRectF(0, 0, 1000, 1000), 100);
        // At x = 86 a circular arc of radius 100 would lie 100 - √(100² - 14²) ≈ 1 below the edge
        // and take in y = 1.6. The continuous corner lies about 2.25 below it, so 1.6 is outside
        // and 2.6 inside.
        QVERIFY(!wide.contains(QPointF(86, 1.6)));
        QVERIFY(wide.contains(QPointF(86, 2.6)));
        QCOMPARE(p.boundingRect(), rect);
        // Too large a radius shrinks to fit instead of folding over.
        const QPainterPath big = ContinuousCorners::path(rect, 500);
        // A radius of 500 cannot fit a 100-point square; the path must still reach all four sides
        // and keep its middle filled. Radius 0 likewise gives the full rectangle, not an empty
        // path.
        QCOMPARE(big.boundingRect(), rect);
        QVERIFY(big.contains(QPointF(50, 50)));
        QCOMPARE(ContinuousCorners::path(rect, 0).boundingRect(), rect);
    }
};

// Runs with a QCoreApplication only, which is enough for painting on images. A test that draws
// text would need QTEST_MAIN, since fonts require a GUI application.
QTEST_GUILESS_MAIN(TestIconPainter)
#include "tst_iconpainter.moc"
