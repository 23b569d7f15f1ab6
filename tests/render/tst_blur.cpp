// The separable blur behind every shadow comes close to a true Gaussian.
#include "blur.h"
#include <QPainter>
#include <QTest>
#include <cmath>

namespace {

QImage blank(int w, int h)
{
    QImage img(w, h, QImage::Format_Alpha8);
    img.fill(0);
    return img;
}

double gaussian(double x, double sigma) { return std::exp(-x * x / (2 * sigma * sigma)); }

} // namespace

class TestBlur : public QObject
{
    Q_OBJECT
private slots:
    void boxesMatchTheVariance_data()
    {
        QTest::addColumn<double>("sigma");
        for (double s : {1.0, 2.5, 3.5, 10.5, 30.0})
            QTest::newRow(qPrintable(QString::number(s))) << s;
    }
    void boxesMatchTheVariance()
    {
        QFETCH(double, sigma);
        double variance = 0;
        for (int w : Blur::boxWidths(sigma)) {
            QCOMPARE(w % 2, 1);
            variance += (w * w - 1) / 12.0;
        }
        QVERIFY2(std::abs(std::sqrt(variance) - sigma) < 0.35 + sigma * 0.05, qPrintable(QString::number(std::sqrt(variance))));
    }

    // A wide bar (so 8-bit rounding stays small) blurred across one axis has the
    // Gaussian's error-function edge: half at the edge, ~16 % one sigma outside.
    void edgeProfileIsGaussian_data()
    {
        QTest::addColumn<double>("sigma");
        QTest::newRow("shadow of a tile") << 10.5;
        QTest::newRow("glyph shadow at 1x") << 3.0;
        QTest::newRow("gray shadow at 3x") << 30.0;
    }
    void edgeProfileIsGaussian()
    {
        QFETCH(double, sigma);
        // Tall enough that the rows blurred in from beyond the top and bottom (transparent)
        // do not reach the middle row.
        const int w = int(sigma * 16), h = int(sigma * 8) + 1, edge = w / 2;
        QImage img = blank(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < edge; ++x)
                img.scanLine(y)[x] = 255;
        Blur::gaussianAlpha(img, sigma);
        auto value = [&](int d) { return img.constScanLine(h / 2)[edge + d] / 255.0; };
        // Pixel edge + d has its centre d + 0.5 beyond the edge: 1 - Φ((d + 0.5) / sigma).
        auto expected = [&](int d) { return 0.5 * std::erfc((d + 0.5) / (sigma * std::sqrt(2.0))); };
        for (int d : {-int(3 * sigma), -int(sigma), -1, 0, int(sigma), int(2 * sigma), int(3 * sigma)})
            QVERIFY2(std::abs(value(d) - expected(d)) < 0.025,
                     qPrintable(QStringLiteral("d=%1: %2 vs %3").arg(d).arg(value(d)).arg(expected(d))));
    }

    void impulseSpreadsLikeAGaussian()
    {
        const double sigma = 4.0;
        QImage img = blank(101, 101);
        // A filled square keeps enough mass for the 8-bit result to have a shape.
        for (int y = 45; y <= 55; ++y)
            for (int x = 45; x <= 55; ++x)
                img.scanLine(y)[x] = 255;
        QImage blurred = img;
        Blur::gaussianAlpha(blurred, sigma);
        // Mass is kept (nothing leaks off a large enough canvas).
        qint64 before = 0, after = 0;
        for (int y = 0; y < 101; ++y)
            for (int x = 0; x < 101; ++x)
                before += img.constScanLine(y)[x], after += blurred.constScanLine(y)[x];
        QVERIFY(std::abs(after - before) < before / 50);
        // Symmetric about the centre in both axes.
        for (int d = 1; d < 20; ++d) {
            QVERIFY(std::abs(blurred.constScanLine(50)[50 - d] - blurred.constScanLine(50)[50 + d]) <= 1);
            QVERIFY(std::abs(blurred.constScanLine(50 - d)[50] - blurred.constScanLine(50)[50 - d]) <= 1);
        }
        // Falls off like the square convolved with a Gaussian (separable: row × column).
        auto expected = [&](int x) {
            double s = 0;
            for (int i = 45; i <= 55; ++i)
                s += gaussian(x - i, sigma);
            return s / (sigma * std::sqrt(2 * M_PI));
        };
        for (int x : {50, 56, 60, 64}) {
            const double got = blurred.constScanLine(50)[x];
            const double want = 255.0 * expected(x) * expected(50);
            QVERIFY2(std::abs(got - want) < 6, qPrintable(QStringLiteral("x=%1 got %2 want %3").arg(x).arg(got).arg(want)));
        }
    }

    void shadowCopyMatchesFullBlur()
    {
        const double sigma = 30.0;
        QImage img = blank(400, 400);
        for (int y = 120; y < 280; ++y)
            for (int x = 120; x < 280; ++x)
                img.scanLine(y)[x] = 255;
        QImage exact = img;
        Blur::gaussianAlpha(exact, sigma);
        const QImage quick = Blur::shadowAlpha(img, sigma);
        QCOMPARE(quick.size(), img.size());
        QCOMPARE(quick.format(), QImage::Format_Alpha8);
        int worst = 0;
        for (int y = 0; y < 400; y += 7)
            for (int x = 0; x < 400; x += 7)
                worst = std::max(worst, std::abs(quick.constScanLine(y)[x] - exact.constScanLine(y)[x]));
        QVERIFY2(worst <= 8, qPrintable(QString::number(worst)));
    }

    // The shadow's own reduce and enlarge keep to what Qt's smooth scaling of the same mask
    // gives, within rounding: a shift of the sampling grid or a lost edge would show as
    // differences of tens of levels along the shadow's slopes.
    void shadowMatchesSmoothScaling_data()
    {
        QTest::addColumn<double>("sigma");
        QTest::addColumn<QSize>("size");
        QTest::newRow("glyph shadow at 3x, factor 2") << 9.0 << QSize(331, 347);
        QTest::newRow("gray shadow at 3x, factor 7") << 30.0 << QSize(421, 433);
        QTest::newRow("tile shadow at 2x, factor 1") << 3.5 << QSize(90, 90);
        QTest::newRow("whole blocks, factor 4") << 16.0 << QSize(320, 200);
    }
    void shadowMatchesSmoothScaling()
    {
        QFETCH(double, sigma);
        QFETCH(QSize, size);
        // A glyph-like mask: a disc with a hard-edged notch and an antialiased bar.
        QImage mask(size, QImage::Format_ARGB32_Premultiplied);
        mask.fill(Qt::transparent);
        {
            QPainter p(&mask);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::black);
            const QRectF r = QRectF(mask.rect()).adjusted(size.width() * 0.25, size.height() * 0.25, -size.width() * 0.25,
                                                           -size.height() * 0.2);
            p.drawEllipse(r);
            p.setCompositionMode(QPainter::CompositionMode_Clear);
            p.fillRect(QRectF(r.center(), QSizeF(r.width() / 3, r.height() / 5)), Qt::black);
            p.setCompositionMode(QPainter::CompositionMode_SourceOver);
            p.fillRect(QRectF(r.left(), r.bottom() + 3.4, r.width() * 0.8, 7.3), Qt::black);
        }
        const QImage alpha = mask.convertToFormat(QImage::Format_Alpha8);
        // What Qt's scaling would give: down by the factor, blur, back up.
        const int factor = std::clamp(int(sigma / 4.0), 1, 8);
        QImage reference = alpha;
        if (factor > 1) {
            QImage small = alpha.scaled(alpha.size() / factor, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                               .convertToFormat(QImage::Format_Alpha8);
            Blur::gaussianAlpha(small, sigma / factor);
            reference = small.scaled(alpha.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                            .convertToFormat(QImage::Format_Alpha8);
        } else {
            Blur::gaussianAlpha(reference, sigma);
        }
        const QImage shadow = Blur::shadowAlpha(alpha, sigma);
        QCOMPARE(shadow.size(), alpha.size());
        QCOMPARE(shadow.format(), QImage::Format_Alpha8);
        int worst = 0;
        qint64 total = 0, mass = 0, referenceMass = 0;
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                const int d = std::abs(shadow.constScanLine(y)[x] - reference.constScanLine(y)[x]);
                worst = std::max(worst, d);
                total += d;
                mass += shadow.constScanLine(y)[x];
                referenceMass += reference.constScanLine(y)[x];
            }
        }
        QVERIFY(mass > 0);
        // Qt's own fixed-point steps cut lower: a few levels apart at most, on the steepest
        // slopes of the smallest blur.
        QVERIFY2(worst <= 6, qPrintable(QStringLiteral("worst %1").arg(worst)));
        QVERIFY2(double(total) / (size.width() * size.height()) < 0.5, qPrintable(QString::number(total)));
        QVERIFY2(std::abs(mass - referenceMass) < referenceMass / 100, qPrintable(QStringLiteral("%1 vs %2").arg(mass).arg(referenceMass)));
    }

    void zeroSigmaLeavesImageAlone()
    {
        QImage img = blank(10, 10);
        img.scanLine(5)[5] = 200;
        Blur::gaussianAlpha(img, 0.0);
        QCOMPARE(int(img.constScanLine(5)[5]), 200);
    }
};

QTEST_MAIN(TestBlur)
#include "tst_blur.moc"
