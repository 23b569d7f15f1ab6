// The generated artwork: every picture name in use has a picture; pictures come at the
// size asked for, the same every time; foregrounds leave the middle clear; backgrounds
// and fills are opaque.
#include "artwork.h"
#include "artworkkit.h"
#include "colors.h"
#include "listofthemes.h"
#include <QDeadlineTimer>
#include <QThreadPool>
#include <QtConcurrent>
#include <QtTest>
#include <atomic>
#include <numeric>

using namespace Qt::StringLiterals;

namespace {

const QStringList fixedNames{u"missingTexture"_s, u"forceFlatFrame"_s, u"placeholderWallpaper"_s,
                             u"InAppIPhoneMockup"_s, u"Kestrine"_s, u"VireoAppIcon"_s, u"VireoCard"_s};

QStringList foregroundNames()
{
    QStringList names;
    const ListOfThemes catalogue;
    for (const Theme &t : catalogue.allThemes())
        if (t.foregroundName && !names.contains(*t.foregroundName))
            names << *t.foregroundName;
    return names;
}

// Fraction of pixels in the rectangle (unit coordinates) whose alpha passes `test`.
template<typename Test>
double share(const QImage &img, QRectF area, Test test)
{
    const QRect r(int(area.left() * img.width()), int(area.top() * img.height()), int(area.width() * img.width()),
                  int(area.height() * img.height()));
    int hits = 0, all = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x, ++all)
            hits += test(qAlpha(img.pixel(x, y))) ? 1 : 0;
    return all ? double(hits) / all : 0.0;
}

// Near white: every channel at least `floor`, so neither hue nor lightness sets a white
// shape apart from it.
bool whitish(QRgb c, int floor)
{
    return std::min({qRed(c), qGreen(c), qBlue(c)}) >= floor;
}

// Fraction of the rectangle (unit coordinates) too pale for a white shape to show on.
double paleShare(const QImage &img, QRectF area)
{
    const QRect r(int(area.left() * img.width()), int(area.top() * img.height()), int(area.width() * img.width()),
                  int(area.height() * img.height()));
    int pale = 0, all = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x, ++all)
            pale += whitish(img.pixel(x, y), 190) ? 1 : 0;
    return all ? double(pale) / all : 0.0;
}

// Each picture the catalogue uses in the way `pick` selects (it returns the picture's
// name, or nothing), once, with the title of the first theme that uses it so.
template<typename Pick>
QList<std::pair<QString, QString>> picturesUsedAs(Pick pick)
{
    QList<std::pair<QString, QString>> out;
    QStringList seen;
    const ListOfThemes catalogue;
    for (const Theme &t : catalogue.allThemes()) {
        const QString name = pick(t);
        if (!name.isEmpty() && !seen.contains(name)) {
            seen << name;
            out.append({t.title, name});
        }
    }
    return out;
}

// How sharp the picture's edges are: the luma step between neighbouring pixels that only
// one in fifty exceeds. An edge drawn at the picture's size is a pixel or two wide at any
// size; one drawn small and enlarged is as many pixels wide as it was enlarged, so its
// steps shrink by that factor.
double edgeSharpness(const QImage &img)
{
    std::vector<int> steps;
    steps.reserve(size_t(img.width()) * size_t(img.height()));
    const auto luma = [](QRgb c) { return (qRed(c) * 3 + qGreen(c) * 6 + qBlue(c)) / 10; };
    for (int y = 0; y < img.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        for (int x = 1; x < img.width(); ++x)
            steps.push_back(std::abs(luma(line[x]) - luma(line[x - 1])));
    }
    const size_t k = steps.size() - steps.size() / 50;
    std::nth_element(steps.begin(), steps.begin() + qsizetype(k), steps.end());
    return steps[k];
}

int luma(QRgb c)
{
    return (qRed(c) * 3 + qGreen(c) * 6 + qBlue(c)) / 10;
}

// How hard the picture's edges are, whatever their share of it: the mean of its largest
// steps in luma between neighbours, as many of them as a few lines across the picture
// hold. Lines and outlines drawn at the picture's size are a pixel or two wide at any
// size, so this stays the same as the picture grows; computed small and enlarged, every
// edge is spread over as many pixels as it was enlarged, and this drops by that factor.
double edgeStrength(const QImage &img)
{
    std::vector<int> steps;
    steps.reserve(size_t(img.width()) * size_t(img.height()) * 2);
    for (int y = 1; y < img.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        const auto *above = reinterpret_cast<const QRgb *>(img.constScanLine(y - 1));
        for (int x = 1; x < img.width(); ++x) {
            steps.push_back(std::abs(luma(line[x]) - luma(line[x - 1])));
            steps.push_back(std::abs(luma(line[x]) - luma(above[x])));
        }
    }
    const size_t k = size_t(img.width()) * 4;
    std::nth_element(steps.begin(), steps.begin() + qsizetype(k), steps.end(), std::greater<>());
    return std::accumulate(steps.begin(), steps.begin() + qsizetype(k), 0.0) / double(k);
}

// Mean luma of the rectangle (unit coordinates).
double meanLuma(const QImage &img, QRectF area)
{
    const QRect r(int(area.left() * img.width()), int(area.top() * img.height()), int(area.width() * img.width()),
                  int(area.height() * img.height()));
    double sum = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            sum += luma(img.pixel(x, y));
    return sum / (double(r.width()) * r.height());
}

} // namespace

class TstArtwork : public QObject
{
    Q_OBJECT

private slots:
    void everyNameInUseHasAPicture_data()
    {
        QTest::addColumn<QString>("name");
        const ListOfThemes catalogue;
        for (const QString &n : catalogue.pictureNames() + fixedNames)
            QTest::newRow(qPrintable(n)) << n;
    }
    void everyNameInUseHasAPicture()
    {
        QFETCH(QString, name);
        QVERIFY(Artwork::has(name));
        QVERIFY(Artwork::names().contains(name));
        const QImage img = Artwork::image(name, QSize(48, 48));
        QCOMPARE(img.size(), QSize(48, 48));
        QVERIFY(Artwork::naturalSize(name).isValid());
    }

    void unknownNamesAndEmptySizes()
    {
        QVERIFY(!Artwork::has(u"NoSuchPicture"_s));
        QVERIFY(!Artwork::has(u"whitemarble"_s)); // names are case-sensitive
        QVERIFY(Artwork::image(u"NoSuchPicture"_s, QSize(32, 32)).isNull());
        QVERIFY(Artwork::image(u"WhiteMarble"_s, QSize(0, 32)).isNull());
        QVERIFY(!Artwork::naturalSize(u"NoSuchPicture"_s).isValid());
    }

    void exactSizeAndShape()
    {
        QCOMPARE(Artwork::image(u"Leaves"_s, QSize(37, 91)).size(), QSize(37, 91));
        QCOMPARE(Artwork::image(u"DrawnVines"_s, QSize(120, 40)).size(), QSize(120, 40));
        const QSize phone = Artwork::naturalSize(u"InAppIPhoneMockup"_s);
        QVERIFY(std::abs(double(phone.width()) / phone.height() - 300.0 / 235.0) < 0.01);
        QCOMPARE(Artwork::naturalSize(u"WhiteMarble"_s).width(), Artwork::naturalSize(u"WhiteMarble"_s).height());
    }

    // Same name and size: the same pixels, also after the cache is emptied; different
    // names: different pictures.
    void deterministic()
    {
        QHash<QString, QImage> first;
        for (const QString &n : Artwork::names())
            first.insert(n, Artwork::image(n, QSize(40, 40)).copy());
        Artwork::clearCache();
        QSet<QByteArray> distinct;
        for (const QString &n : Artwork::names()) {
            const QImage again = Artwork::image(n, QSize(40, 40));
            QVERIFY2(again == first.value(n), qPrintable(n));
            distinct.insert(QByteArray(reinterpret_cast<const char *>(again.constBits()), again.sizeInBytes()));
        }
        QCOMPARE(distinct.size(), Artwork::names().size());
    }

    void concurrentRequestsAgree()
    {
        Artwork::clearCache();
        const QStringList names = Artwork::names();
        const QList<QImage> parallel = QtConcurrent::blockingMapped(names, [](const QString &n) {
            return Artwork::image(n, QSize(72, 72)).copy();
        });
        Artwork::clearCache();
        for (int i = 0; i < names.size(); ++i)
            QVERIFY2(parallel.at(i) == Artwork::image(names.at(i), QSize(72, 72)), qPrintable(names.at(i)));
    }

    void foregroundsLeaveTheMiddleClear_data()
    {
        QTest::addColumn<QString>("name");
        const QStringList names = foregroundNames();
        QCOMPARE(names.size(), 12);
        for (const QString &n : names)
            QTest::newRow(qPrintable(n)) << n;
    }
    void foregroundsLeaveTheMiddleClear()
    {
        QFETCH(QString, name);
        const QImage img = Artwork::image(name, QSize(200, 200));
        // The glyph's middle is fully see-through…
        QCOMPARE(share(img, QRectF(0.36, 0.36, 0.28, 0.28), [](int a) { return a == 0; }), 1.0);
        // …and the decoration really is there, around the edges.
        const double edge = share(img, QRectF(0, 0, 1, 0.12), [](int a) { return a > 128; })
                            + share(img, QRectF(0, 0.88, 1, 0.12), [](int a) { return a > 128; });
        QVERIFY2(edge > 0.1, qPrintable(QString::number(edge)));
    }

    // The glyph's square (60 % of the side, as the export draws it) stays clear at every
    // size a foreground is drawn at, tile to full-size export.
    void foregroundsKeepTheGlyphSquareClear_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("side");
        for (const QString &n : foregroundNames())
            for (const int side : {180, 500, 1500})
                QTest::newRow(qPrintable(n + u'@' + QString::number(side))) << n << side;
    }
    void foregroundsKeepTheGlyphSquareClear()
    {
        QFETCH(QString, name);
        QFETCH(int, side);
        const QImage img = Artwork::image(name, QSize(side, side));
        const double covered = share(img, QRectF(0.2, 0.2, 0.6, 0.6), [](int a) { return a > 0; });
        QVERIFY2(covered == 0.0, qPrintable(QString::number(covered)));
    }

    // Tiers of a tree overlap; the tree must be solid where they do, trunk joined on.
    void coniferIsSolid()
    {
        for (quint64 seed = 1; seed <= 8; ++seed) {
            art::Rng rng(seed);
            const QPainterPath tree = art::conifer(QPointF(0.5, 0.05), 0.9, 0.4, rng);
            QImage img(400, 400, QImage::Format_ARGB32_Premultiplied);
            img.fill(Qt::white);
            {
                art::UnitPainter p(&img);
                p.setRenderHint(QPainter::Antialiasing, false);
                p.setBrush(Qt::black);
                p.drawPath(tree);
            }
            // Down the middle, from just below the tip to the foot of the trunk…
            for (int y = int(0.08 * 400); y < int(0.94 * 400); ++y)
                QVERIFY2(img.pixel(200, y) == qRgb(0, 0, 0), qPrintable(QStringLiteral("seed %1, row %2").arg(seed).arg(y)));
            // …and across every row one unbroken span.
            for (int y = int(0.08 * 400); y < int(0.9 * 400); ++y) {
                int spans = 0;
                for (int x = 1; x < 400; ++x)
                    spans += img.pixel(x, y) == qRgb(0, 0, 0) && img.pixel(x - 1, y) != qRgb(0, 0, 0) ? 1 : 0;
                QVERIFY2(spans == 1, qPrintable(QStringLiteral("seed %1, row %2: %3 spans").arg(seed).arg(y).arg(spans)));
            }
        }
    }

    // Pictures made of small hard-edged shapes (glitter flakes, sand grains) are drawn
    // at the size asked for: their edges at full size are as crisp as on a small picture,
    // not the small picture's pixels enlarged into steps.
    void edgesStayCrispWhenLarge_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *n : {"PurpleGlitter", "GoldGlitter", "PurpleGlitterBokeh", "Black Sand"})
            QTest::newRow(n) << QString::fromLatin1(n);
    }
    void edgesStayCrispWhenLarge()
    {
        QFETCH(QString, name);
        const double small = edgeSharpness(Artwork::image(name, QSize(750, 750)));
        const double large = edgeSharpness(Artwork::image(name, QSize(1500, 1500)));
        QVERIFY2(large >= 0.75 * small, qPrintable(QStringLiteral("%1 at 750 px, %2 at 1500 px").arg(small).arg(large)));
    }

    // The dark backdrop's vignette is a slow ramp over few grey levels: dithered, no
    // pixel row of it is a run of one level hundreds of pixels long.
    void darkBackdropHasNoBands()
    {
        const QImage img = Artwork::image(u"DarkMode"_s, QSize(1500, 1500));
        int longest = 0;
        for (int y = 1000; y < 1500; y += 50) {
            int run = 1;
            for (int x = 1; x < 1500; ++x) {
                run = img.pixel(x, y) == img.pixel(x - 1, y) ? run + 1 : 1;
                longest = std::max(longest, run);
            }
        }
        QVERIFY2(longest < 40, qPrintable(QString::number(longest)));
    }

    void backgroundsAndFillsAreOpaque_data()
    {
        QTest::addColumn<QString>("name");
        const ListOfThemes catalogue;
        const QStringList foregrounds = foregroundNames();
        for (const QString &n : catalogue.pictureNames())
            if (!foregrounds.contains(n))
                QTest::newRow(qPrintable(n)) << n;
        for (const QString &n : {u"missingTexture"_s, u"placeholderWallpaper"_s, u"Kestrine"_s, u"VireoAppIcon"_s,
                                 u"VireoCard"_s})
            QTest::newRow(qPrintable(n)) << n;
    }
    void backgroundsAndFillsAreOpaque()
    {
        QFETCH(QString, name);
        const QImage img = Artwork::image(name, QSize(64, 64));
        QCOMPARE(share(img, QRectF(0, 0, 1, 1), [](int a) { return a == 255; }), 1.0);
    }

    // A symbol must keep its whole shape on its picture. A white symbol drawn straight
    // onto a picture (no fill, no shadow) needs the middle, where it sits, darker than
    // white nearly everywhere. A fill picture is seen through the symbol on a white tile:
    // a pale patch anywhere in it cuts a piece out of every symbol.
    void symbolsKeepTheirShape_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRectF>("area");
        QTest::addColumn<double>("limit");
        const QRectF middle(0.25, 0.25, 0.5, 0.5), whole(0, 0, 1, 1);
        for (const auto &[title, name] : picturesUsedAs([](const Theme &t) {
                 const bool white = whitish(colorFromHex(t.iconColorOrWhite()).rgb(), 245);
                 return t.usesBackgroundImage() && white && !t.hasMaskedImage() && !t.castsShadow() ? t.imageName
                                                                                                   : QString();
             }))
            QTest::newRow(qPrintable(u"white on "_s + title)) << name << middle << 0.1;
        for (const auto &[title, name] : picturesUsedAs([](const Theme &t) {
                 const bool whiteTile = !t.usesBackgroundImage() && !t.hasStripes()
                                        && whitish(colorFromHex(t.backgroundColorOrWhite()).rgb(), 245);
                 return whiteTile && t.hasMaskedImage() ? *t.maskedImage : QString();
             }))
            QTest::newRow(qPrintable(u"fill of "_s + title)) << name << whole << 0.04;
    }
    void symbolsKeepTheirShape()
    {
        QFETCH(QString, name);
        QFETCH(QRectF, area);
        QFETCH(double, limit);
        const double pale = paleShare(Artwork::image(name, QSize(130, 130)), area);
        QVERIFY2(pale < limit, qPrintable(QString::number(pale)));
    }

    void frameIsThinLinesOnClear()
    {
        const QImage img = Artwork::image(u"forceFlatFrame"_s, QSize(300, 300));
        for (const QPoint p : {QPoint(150, 0), QPoint(0, 150), QPoint(299, 150), QPoint(150, 299), QPoint(0, 0)})
            QVERIFY2(qAlpha(img.pixel(p)) > 0, qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
        QCOMPARE(share(img, QRectF(0.02, 0.02, 0.96, 0.96), [](int a) { return a == 0; }), 1.0);
    }

    // The frame's lines drawn straight onto a picture, whole or a part at a time through a
    // translated painter, give the pixels of its picture laid over it.
    void frameDrawnEqualsItsPicture()
    {
        const QSize size(301, 257);
        QImage base(size, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                base.setPixel(x, y, qRgb((x * 7) % 256, (y * 3) % 256, (x + y) % 256));
        QImage expected = base.copy();
        {
            QPainter p(&expected);
            p.drawImage(0, 0, Artwork::image(u"forceFlatFrame"_s, size));
        }
        QImage whole = base.copy();
        {
            QPainter p(&whole);
            Artwork::paintFlatFrame(p, size);
        }
        QCOMPARE(whole, expected);
        // In parts: rows 0-99 and 100-256, as views of their own.
        QImage parts = base.copy();
        for (const auto &[y0, y1] : {std::pair{0, 100}, std::pair{100, size.height()}}) {
            QImage rows(parts.scanLine(y0), size.width(), y1 - y0, parts.bytesPerLine(), parts.format());
            QPainter p(&rows);
            p.translate(0, -y0);
            Artwork::paintFlatFrame(p, size);
        }
        QCOMPARE(parts, expected);
    }

    // A large picture is painted in bands on several threads: shapes in plain colours,
    // filled and stroked, across the bands' edges, come out exactly as one painter draws
    // them.
    void paintedInBandsAsWhole()
    {
        const auto paint = [](QPainter &p) {
            QPainterPath petal;
            petal.moveTo(0.1, 0.5);
            petal.cubicTo(0.3, 0.05, 0.7, 0.95, 0.9, 0.5);
            petal.quadTo(0.5, 0.2, 0.1, 0.5);
            p.setBrush(QColor(200, 40, 90, 180));
            p.drawPath(petal);
            p.setBrush(QColor(20, 160, 90));
            p.drawEllipse(QPointF(0.5, 0.5), 0.31, 0.17);
            p.setPen(QPen(QColor(250, 250, 200, 140), 0.013, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(0.02, 0.98), QPointF(0.97, 0.03));
            p.setPen(Qt::NoPen);
        };
        const QSize size(601, 733);
        QImage whole = art::blank(size);
        {
            art::UnitPainter p(&whole);
            paint(p);
        }
        QImage banded = art::blank(size);
        art::paintUnit(banded, paint);
        QCOMPARE(banded, whole);
        // Small pictures are painted whole, on the calling thread.
        QImage small = art::blank(QSize(64, 64));
        const QThread *caller = QThread::currentThread();
        art::paintUnit(small, [caller](QPainter &) { QCOMPARE(QThread::currentThread(), caller); });
    }

    // A large picture's bands are painted at the same time, even while Qt's global pool is
    // partly busy with other work (as when Qt scales a large image there): each band waits,
    // up to a generous limit, for the other to begin.
    void bandsPaintedTogether()
    {
        QThreadPool *global = QThreadPool::globalInstance();
        std::atomic_bool release = false;
        for (int i = 0; i < global->maxThreadCount() - 1; ++i)
            global->start([&release] {
                while (!release)
                    QThread::msleep(1);
            });
        const auto freeThePool = qScopeGuard([&] {
            release = true;
            global->waitForDone();
        });
        std::atomic_int begun = 0;
        std::atomic_int metTheOther = 0;
        QImage img = art::blank(QSize(300, 1024));
        art::paintUnit(img, [&](QPainter &) {
            ++begun;
            QDeadlineTimer limit(10000);
            while (begun < 2 && !limit.hasExpired())
                QThread::msleep(1);
            if (begun == 2)
                ++metTheOther;
        });
        QCOMPARE(begun.load(), 2);
        QCOMPARE(metTheOther.load(), 2);
    }

    // Pictures with edges of their own (cracks, veins, mortar, beams) are computed at the
    // size asked for: their edges are as hard at 1500 px as at 500 px.
    void edgedPicturesAreDrawnAtFullSize_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *n : {"Ice", "Brickwork", "WhiteMarble", "BlackMarble", "Refraction", "PurpleGlitter"})
            QTest::newRow(n) << QString::fromLatin1(n);
    }
    void edgedPicturesAreDrawnAtFullSize()
    {
        QFETCH(QString, name);
        const double small = edgeStrength(Artwork::image(name, QSize(500, 500)));
        const double large = edgeStrength(Artwork::image(name, QSize(1500, 1500)));
        QVERIFY2(large >= 0.75 * small, qPrintable(QStringLiteral("%1 at 500 px, %2 at 1500 px").arg(small).arg(large)));
    }

    // The pride flag: the chevron's five bands all meet the hoist, white in the middle,
    // the outer ones running on into the top and bottom edges; the rainbow's six stripes
    // reach the fly.
    void chevronReachesTheEdges()
    {
        const QImage img = Artwork::image(u"Stonewall"_s, QSize(600, 600));
        const QList<QRgb> chevron{qRgb(0, 0, 0), qRgb(0x78, 0x4F, 0x17), qRgb(0x5B, 0xCE, 0xFA), qRgb(0xF5, 0xA9, 0xB8),
                                  qRgb(255, 255, 255)};
        // The runs of chevron colours down the hoist, each at least 10 pixels long.
        QList<int> runs;
        for (int y = 0, run = 0; y < 600; ++y) {
            const int k = int(chevron.indexOf(img.pixel(1, y)));
            run = k >= 0 && y > 0 && img.pixel(1, y) == img.pixel(1, y - 1) ? run + 1 : 0;
            if (k >= 0 && run == 10)
                runs << k;
        }
        QCOMPARE(runs, (QList<int>{0, 1, 2, 3, 4, 3, 2, 1, 0}));
        const QList<QRgb> rainbow{qRgb(0xE4, 0x03, 0x03), qRgb(0xFF, 0x8C, 0x00), qRgb(0xFF, 0xED, 0x00),
                                  qRgb(0x00, 0x80, 0x26), qRgb(0x24, 0x40, 0x8E), qRgb(0x73, 0x29, 0x82)};
        for (const int y : {0, 599}) {
            QCOMPARE(img.pixel(12, y), chevron[0]);
            QCOMPARE(img.pixel(60, y), y ? rainbow[5] : rainbow[0]);
        }
        for (int i = 0; i < 6; ++i)
            QCOMPARE(img.pixel(598, 50 + 100 * i), rainbow[i]);
        QCOMPARE(img.pixel(int(0.5 * 600), 300), chevron[0]); // the point lies past the middle
    }

    // A symbol filled with a picture over a picture shows only by how far the two differ:
    // the fill on average clearly lighter or darker than the middle of the ground.
    void filledSymbolsStandOutFromTheirGround_data()
    {
        QTest::addColumn<QString>("ground");
        QTest::addColumn<QString>("fill");
        const ListOfThemes catalogue;
        QStringList seen;
        for (const Theme &t : catalogue.allThemes()) {
            if (!t.usesBackgroundImage() || !t.hasMaskedImage() || seen.contains(t.title))
                continue;
            seen << t.title;
            QTest::newRow(qPrintable(t.title)) << t.imageName << *t.maskedImage;
        }
    }
    void filledSymbolsStandOutFromTheirGround()
    {
        QFETCH(QString, ground);
        QFETCH(QString, fill);
        const double g = meanLuma(Artwork::image(ground, QSize(200, 200)), QRectF(0.2, 0.2, 0.6, 0.6));
        const double f = meanLuma(Artwork::image(fill, QSize(120, 120)), QRectF(0, 0, 1, 1));
        QVERIFY2(std::abs(f - g) >= 50, qPrintable(QStringLiteral("fill %1, ground %2").arg(f).arg(g)));
    }

    void phoneOutlineLeavesTheScreenClear()
    {
        const QImage img = Artwork::image(u"InAppIPhoneMockup"_s, QSize(600, 470));
        QCOMPARE(qAlpha(img.pixel(300, 300)), 0);  // the screen
        QCOMPARE(qAlpha(img.pixel(2, 460)), 0);    // outside the body
        QVERIFY(qAlpha(img.pixel(300, 14)) > 200);  // the top of the body
        QVERIFY(qAlpha(img.pixel(300, 75)) > 200);  // the island
    }
};

QTEST_MAIN(TstArtwork)
#include "tst_artwork.moc"
