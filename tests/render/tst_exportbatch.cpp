// An export's pictures drawn from shared layers, and their PNGs spliced from shared rows,
// against the painter drawing each picture whole: the same pixels, theme after theme.
#include "artwork.h"
#include "exportbatch.h"
#include "iconpainter.h"
#include "importfolders.h"
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <thread>

namespace {

Theme themeOf(const QString &icon, const QString &background)
{
    return Theme::made(QStringLiteral("batch"), icon, background);
}

// A premultiplied picture as a PNG holds it: straight colours.
QImage straight(const QImage &img)
{
    return img.convertToFormat(QImage::Format_ARGB32);
}

struct App {
    QString icon;
    bool system;
};
} // namespace
Q_DECLARE_METATYPE(App)

class TestExportBatch : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    RenderContext m_ctx;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_ctx = contextWithImportFolders(m_dir);
        // An imported icon: a ring with soft alpha; an imported background with a gradient.
        QImage icon(120, 90, QImage::Format_ARGB32);
        icon.fill(Qt::transparent);
        for (int y = 0; y < icon.height(); ++y)
            for (int x = 0; x < icon.width(); ++x) {
                const int d = (x - 60) * (x - 60) + (y - 45) * (y - 45);
                if (d > 400 && d < 1600)
                    icon.setPixelColor(x, y, QColor(0, 0, 0, (x * 255) / 119));
            }
        QVERIFY(icon.save(QDir(m_ctx.customSymbolsDir).filePath(QStringLiteral("ring.png"))));
        QImage layer(64, 48, QImage::Format_RGB32);
        for (int y = 0; y < layer.height(); ++y)
            for (int x = 0; x < layer.width(); ++x)
                layer.setPixelColor(x, y, QColor(x * 4, y * 5, 128));
        QVERIFY(layer.save(QDir(m_ctx.customLayersDir).filePath(QStringLiteral("layer.png"))));
        for (const char *name : {"PinkRanunculus", "DarkGoldBokeh", "PurpleGlitterBokeh"})
            QVERIFY2(Artwork::has(QString::fromLatin1(name)), name);
    }

    // Every kind of layer, several apps per export (glyphs of different shapes and
    // places, an imported icon, a symbol that draws nothing): each picture is the
    // painter's, pixel for pixel, and its PNG decodes to it.
    void sameAsThePainter_data()
    {
        QTest::addColumn<QJsonObject>("theme");
        QTest::addColumn<double>("scale");
        QTest::addColumn<bool>("frame");

        const auto row = [](const char *name, const Theme &t, double scale = 1.0, bool frame = true) {
            QTest::newRow(name) << t.toJson() << scale << frame;
        };
        row("colour", themeOf("FFFFFF", "FF6600"));
        row("colour, no frame, scale 2", themeOf("112233", "FFFFFF"), 2.0, false);
        Theme stripes = themeOf("FFFFFF", "000000");
        stripes.stripeColorHexes = QStringList{"FF0000", "00FF00", "0000FF", "FFFF00", "00FFFF", "FF00FF", "808080"};
        row("stripes", stripes);
        Theme picture = themeOf("FFFFFF", "336699");
        picture.backgroundImage = true;
        picture.imageName = QStringLiteral("PurpleGlitterBokeh");
        picture.shadow = true;
        row("picture background, shadow", picture, 3.0);
        Theme layer = picture;
        layer.imageName = QStringLiteral("layer.png");
        layer.hasForeground = true;
        layer.foregroundName = QStringLiteral("PinkRanunculus");
        row("imported background, foreground, shadow", layer);
        Theme faded = themeOf("FFD60A", "1C1C1E");
        faded.opacity = 0.45;
        faded.shadow = true;
        row("faded glyph with shadow", faded);
        Theme filled = themeOf("FFFFFF", "204060");
        filled.maskedImage = QStringLiteral("DarkGoldBokeh");
        filled.hasForeground = true;
        filled.foregroundName = QStringLiteral("PinkRanunculus");
        row("picture-filled glyph, foreground", filled);
        // A colour that is not quite opaque: the picture keeps its alpha (RGBA rows).
        row("translucent background", themeOf("FFFFFF", "80336699"));
        Theme missing = themeOf("FFFFFF", "000000");
        missing.backgroundImage = true;
        missing.imageName = QStringLiteral("no-such-picture");
        row("missing background picture", missing);
    }

    void sameAsThePainter()
    {
        QFETCH(QJsonObject, theme);
        QFETCH(double, scale);
        QFETCH(bool, frame);
        const std::optional<Theme> t = Theme::fromJson(theme);
        QVERIFY(t);
        RenderContext ctx = m_ctx;
        ctx.scale = scale;
        ctx.applyAntiMaskingFrame = frame;
        const ExportBatch batch(*t, ctx);
        const QList<App> apps{{"phone.fill", true}, {"heart.fill", true}, {"ring.png", false},
                              {"no.such.symbol", true}, {"music.note.list", true}};
        for (const App &app : apps) {
            const QImage expected = IconPainter::appImageToSave(*t, app.icon, app.system, ctx);
            const QImage picture = batch.picture(app.icon, app.system);
            QVERIFY2(picture == expected, qPrintable(app.icon));
            const ExportBatch::Encoded png = batch.png(app.icon, app.system);
            QCOMPARE(png.size, expected.size());
            const QImage decoded = QImage::fromData(png.png, "PNG");
            QVERIFY2(!decoded.isNull(), qPrintable(app.icon));
            QVERIFY2(straight(decoded) == straight(expected), qPrintable(app.icon));
        }
    }

    // A glyph as large as the picture: its area reaches the edges, where the frame's lines
    // are drawn into it too.
    void glyphOverTheFrame()
    {
        Theme t = themeOf("FFFFFF", "336699");
        t.shadow = true;
        RenderContext ctx = m_ctx;
        ctx.applyAntiMaskingFrame = true;
        const QString disc = QStringLiteral("person.crop.circle.fill");
        const ExportBatch batch(t, ctx, 40, 48);
        const QImage expected = IconPainter::appImageToSave(t, disc, true, ctx, 40, 48);
        const QImage bare = IconPainter::appImageToSave(t, QStringLiteral("no.such.symbol"), true, ctx, 40, 48);
        // The glyph does reach the frame's lines at the top edge.
        QVERIFY(expected.pixel(expected.width() / 2, 0) != bare.pixel(bare.width() / 2, 0));
        QVERIFY(batch.picture(disc, true) == expected);
        const QImage decoded = QImage::fromData(batch.png(disc, true).png, "PNG");
        QVERIFY(straight(decoded) == straight(expected));
    }

    // The overlays are drawn over the background in place. An artwork background is the
    // artwork cache's own picture: it stays as it was, and the next export (and the next
    // tile) start from it unchanged.
    void artworkBackgroundLeftAsItWas()
    {
        Theme t = themeOf("FFFFFF", "336699");
        t.backgroundImage = true;
        t.imageName = QStringLiteral("PurpleGlitterBokeh");
        t.hasForeground = true;
        t.foregroundName = QStringLiteral("PinkRanunculus");
        RenderContext ctx = m_ctx;
        ctx.applyAntiMaskingFrame = true;
        const int pixels = int(IconPainter::exportBackSize * ctx.scale);
        const QSize side(pixels, pixels);
        const QImage before = IconPainter::background(t, side, ctx).copy();
        for (int round = 0; round < 2; ++round) {
            const ExportBatch batch(t, ctx);
            const QImage decoded = QImage::fromData(batch.png(QStringLiteral("heart.fill"), true).png, "PNG");
            QVERIFY(straight(decoded) == straight(IconPainter::appImageToSave(t, QStringLiteral("heart.fill"), true, ctx)));
            QVERIFY2(IconPainter::background(t, side, ctx) == before, "the cached background was drawn over");
        }
    }

    // Pictures of one batch drawn on several threads at once, the shared layers made by
    // whichever comes first.
    void concurrentPictures()
    {
        Theme t = themeOf("FFFFFF", "336699");
        t.shadow = true;
        t.hasForeground = true;
        t.foregroundName = QStringLiteral("PinkRanunculus");
        const ExportBatch batch(t, m_ctx);
        const QStringList icons{"phone.fill", "heart.fill", "star.fill", "house.fill", "map.fill", "book.fill"};
        QList<QByteArray> pngs(icons.size());
        std::vector<std::thread> threads;
        for (qsizetype i = 0; i < icons.size(); ++i)
            threads.emplace_back([&, i] { pngs[i] = batch.png(icons.at(i), true).png; });
        for (auto &th : threads)
            th.join();
        for (qsizetype i = 0; i < icons.size(); ++i) {
            const QImage expected = IconPainter::appImageToSave(t, icons.at(i), true, m_ctx);
            QVERIFY2(straight(QImage::fromData(pngs.at(i), "PNG")) == straight(expected), qPrintable(icons.at(i)));
        }
    }
};

QTEST_GUILESS_MAIN(TestExportBatch)
#include "tst_exportbatch.moc"
