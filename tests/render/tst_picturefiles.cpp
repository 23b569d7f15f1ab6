// Picture names from data never reach outside their folder, decoded files follow
// changes on disk, and pictures of any shape fill or fit a target no larger than it.
#include "picturefiles.h"
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

class TestPictureFiles : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

    // A failed QVERIFY in here returns from this helper alone; the calling test is marked failed
    // but carries on.
    void writePng(const QString &path, const QColor &color, int side = 8)
    {
        QImage img(side, side, QImage::Format_ARGB32);
        img.fill(color);
        QVERIFY(img.save(path, "PNG"));
    }

private slots:
    void unsafeNameNeverReadsOutside()
    {
        QDir(m_dir.path()).mkpath(QStringLiteral("inner"));
        writePng(m_dir.filePath(QStringLiteral("outside.png")), Qt::red);
        // The file exists and is a valid picture, as the next load shows, so a null image here
        // comes from the name and not from a missing file.
        QVERIFY(PictureFiles::load(m_dir.filePath(QStringLiteral("inner")), QStringLiteral("../outside.png")).isNull());
        QVERIFY(!PictureFiles::load(m_dir.path(), QStringLiteral("outside.png")).isNull());
    }

    void reloadsWhenTheFileChanges()
    {
        const QString path = m_dir.filePath(QStringLiteral("pic.png"));
        writePng(path, Qt::red);
        QCOMPARE(PictureFiles::load(m_dir.path(), QStringLiteral("pic.png")).pixelColor(0, 0), QColor(Qt::red));
        // Same size on disk, so only the modification time tells them apart.
        writePng(path, Qt::blue);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadWrite));
        // Two writes in quick succession can get the same timestamp, so the time is pushed 5
        // seconds ahead to make the change certain to show. ReadWrite opens the file without
        // truncating it, which keeps the blue picture intact.
        QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
        f.close();
        QCOMPARE(PictureFiles::load(m_dir.path(), QStringLiteral("pic.png")).pixelColor(0, 0), QColor(Qt::blue));
        QVERIFY(QFile::remove(path));
        // A picture decoded earlier must not outlive its file.
        QVERIFY(PictureFiles::load(m_dir.path(), QStringLiteral("pic.png")).isNull());
    }

    // The part a fill keeps: centred, the target's proportions, at least a pixel a side.
    void fillCropKeepsTheMiddle_data()
    {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QSize>("target");
        QTest::addColumn<QRect>("crop");
        QTest::newRow("same shape") << QSize(800, 800) << QSize(1500, 1500) << QRect(0, 0, 800, 800);
        QTest::newRow("landscape") << QSize(1200, 800) << QSize(1500, 1500) << QRect(200, 0, 800, 800);
        QTest::newRow("portrait into landscape") << QSize(100, 300) << QSize(200, 100) << QRect(0, 125, 100, 50);
        QTest::newRow("1200 x 1") << QSize(1200, 1) << QSize(1500, 1500) << QRect(599, 0, 1, 1);
        QTest::newRow("1 x 1200") << QSize(1, 1200) << QSize(1500, 1500) << QRect(0, 599, 1, 1);
        QTest::newRow("1200 x 2") << QSize(1200, 2) << QSize(1500, 1500) << QRect(599, 0, 2, 2);
        QTest::newRow("line into a line across") << QSize(1, 20000) << QSize(20000, 1) << QRect(0, 9999, 1, 1);
        QTest::newRow("square into a line") << QSize(300, 300) << QSize(3000, 1) << QRect(0, 149, 300, 1);
        QTest::newRow("empty source") << QSize(0, 300) << QSize(100, 100) << QRect();
        QTest::newRow("empty target") << QSize(300, 300) << QSize(100, 0) << QRect();
    }

    void fillCropKeepsTheMiddle()
    {
        QFETCH(QSize, source);
        QFETCH(QSize, target);
        QFETCH(QRect, crop);
        QCOMPARE(PictureFiles::fillCrop(source, target), crop);
        const QRectF points = PictureFiles::fillCrop(QSizeF(source), QSizeF(target));
        QVERIFY(QRectF(QPointF(0, 0), QSizeF(source)).contains(points) || crop.isEmpty());
        QVERIFY(std::abs(points.width() - crop.width()) <= 1 && std::abs(points.height() - crop.height()) <= 1);
    }

    // Whatever the shapes, a filled picture is the target's size and a fitted one no
    // larger than its box, neither empty; the pixels are the middle's.
    void fillAndFitStayWithinTheTarget_data()
    {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QSize>("target");
        QTest::addColumn<int>("format");
        for (const QSize source : {QSize(1, 20000), QSize(20000, 1), QSize(2, 1200), QSize(1200, 1200), QSize(1, 1)})
            for (const QSize target : {QSize(1500, 1500), QSize(195, 195), QSize(1, 900), QSize(900, 1)})
                QTest::addRow("%d x %d into %d x %d", source.width(), source.height(), target.width(), target.height())
                    << source << target << int(QImage::Format_ARGB32_Premultiplied);
        // Formats the scaler converts first: the part cut from the middle columns must not
        // be read as whole rows from its first pixel, past the picture's end.
        for (const QImage::Format format : {QImage::Format_RGB888, QImage::Format_Grayscale8, QImage::Format_RGB16})
            for (const QSize source : {QSize(850, 3), QSize(1200, 300)})
                QTest::addRow("format %d, %d x %d into 195 x 195", int(format), source.width(), source.height())
                    << source << QSize(195, 195) << int(format);
    }

    void fillAndFitStayWithinTheTarget()
    {
        QFETCH(QSize, source);
        QFETCH(QSize, target);
        QFETCH(int, format);
        // Red ends, a green middle third along the longer side.
        QImage picture(source, QImage::Format(format));
        picture.fill(Qt::red);
        const bool wide = source.width() >= source.height();
        const int length = std::max(source.width(), source.height());
        const QRect middle = wide ? QRect(length / 3, 0, length - 2 * (length / 3), source.height())
                                  : QRect(0, length / 3, source.width(), length - 2 * (length / 3));
        QPainter(&picture).fillRect(middle, Qt::green);

        const QImage filled = PictureFiles::filled(picture, target);
        QCOMPARE(filled.size(), target);
        if (length >= 3)
            QCOMPARE(filled.pixelColor(target.width() / 2, target.height() / 2).rgb(),
                     picture.pixelColor(source.width() / 2, source.height() / 2).rgb());
        const QImage fitted = PictureFiles::fitted(picture, target);
        QVERIFY(!fitted.isNull());
        QVERIFY(fitted.width() <= target.width() && fitted.height() <= target.height());
    }

    void notAPictureIsNull()
    {
        QFile f(m_dir.filePath(QStringLiteral("text.png")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The name ends in .png but the content does not decode, so the extension alone is not
        // enough.
        f.write("not a png");
        f.close();
        QVERIFY(PictureFiles::load(m_dir.path(), QStringLiteral("text.png")).isNull());
        QVERIFY(PictureFiles::load(QString(), QStringLiteral("text.png")).isNull());
    }

    // An import refuses a picture this long and thin; one already kept is still drawn.
    void keptPictureOfAnyShapeLoads()
    {
        QImage line(10000, 1, QImage::Format_RGB32);
        line.fill(Qt::blue);
        QVERIFY(line.save(m_dir.filePath(QStringLiteral("line.png")), "PNG"));
        const QImage loaded = PictureFiles::load(m_dir.path(), QStringLiteral("line.png"));
        QCOMPARE(loaded.size(), QSize(2048, 1));
        QCOMPARE(loaded.pixelColor(1024, 0), QColor(Qt::blue));
    }
};

QTEST_GUILESS_MAIN(TestPictureFiles)
#include "tst_picturefiles.moc"
