/*
 * Checks which files PictureReader accepts, which refusal it gives for the others and when it
 * reports an alpha channel. Fixture bytes are written to a directory shared by the whole class,
 * then go through inspect(), which judges the head, and read(), which decodes the whole file.
 * Further cases vary the caller's limits, try paths that are no file, and put the alpha rule to
 * images built in memory.
 */
#include "picturefixtures.h"
#include "picturereader.h"
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using PictureReader::Refusal;

class TstPictureReader : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Names are shared across the class, so a new row needs its own file name. A failed write ends
    // the run here; otherwise read() would report a missing file and hide the cause.
    QString fileWith(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(name);
        if (!fixtures::write(path, bytes))
            qFatal("cannot write fixture");
        return path;
    }

private slots:
    void read_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("refusal");
        QTest::addColumn<bool>("alpha");

        QImage palette(8, 8, QImage::Format_Indexed8);
        // Entry 0 is fully transparent, but every pixel uses entry 1, opaque red. The row below
        // still expects alpha, so a clear palette entry counts even when no pixel uses it.
        palette.setColorTable({qRgba(0, 0, 0, 0), qRgba(255, 0, 0, 255)});
        palette.fill(1);

        const auto ok = int(Refusal::None);
        QTest::newRow("transparent png") << fixtures::transparentPng() << "a.png" << ok << true;
        QTest::newRow("opaque png that carries alpha") << fixtures::opaquePngWithAlpha() << "b.png" << ok << true;
        QTest::newRow("opaque png without alpha") << fixtures::opaquePng() << "c.png" << ok << false;
        QTest::newRow("jpeg") << fixtures::jpeg() << "d.jpg" << ok << false;
        // The content decides, not the suffix: JPEG bytes under a .png name are read as the JPEG
        // they are.
        QTest::newRow("jpeg named png") << fixtures::jpeg() << "e.png" << ok << false;
        QTest::newRow("grey png") << fixtures::encode(fixtures::filled(QImage::Format_Grayscale8, Qt::gray), "PNG")
                                  << "f.png" << ok << false;
        QTest::newRow("png with bytes after its end") << fixtures::transparentPng() + QByteArray(4000, 'x') << "a2.png" << ok << true;
        // 0xFF is the byte that introduces JPEG markers, so this tail looks more like picture data
        // than the letters in the PNG row; both must be ignored.
        QTest::newRow("jpeg with bytes after its end") << fixtures::jpeg() + QByteArray(4000, '\xff') << "d2.jpg" << ok << false;
        QTest::newRow("palette png with a clear entry") << fixtures::encode(palette, "PNG") << "g.png" << ok << true;

        const auto notPicture = int(Refusal::NotAPicture);
        QTest::newRow("text named png") << fixtures::notAPicture() << "h.png" << notPicture << false;
        QTest::newRow("empty file") << QByteArray() << "i.png" << notPicture << false;
        // Qt can decode a BMP, yet the reader refuses it with the same answer as plain text.
        QTest::newRow("bmp") << fixtures::encode(fixtures::transparentLogo(), "BMP") << "j.bmp" << notPicture << false;

        const auto huge = int(Refusal::TooManyPixels);
        QTest::newRow("png declaring 100000 x 100000") << fixtures::pngDeclaring(100000, 100000) << "k.png" << huge << false;
        // Only 20,000 pixels in total, far fewer than 8000 x 8000, so it is the length of the side
        // that gets this one refused.
        QTest::newRow("png declaring 20000 x 1") << fixtures::pngDeclaring(20000, 1) << "l.png" << huge << false;
        QTest::newRow("png declaring 20000 x 20000") << fixtures::pngDeclaring(20000, 20000) << "l2.png" << huge << false;
        QTest::newRow("png declaring 8000 x 8000") << fixtures::pngDeclaring(8000, 8000) << "m.png" << huge << false;
        QTest::newRow("jpeg declaring 65000 x 65000") << fixtures::jpegDeclaring(65000, 65000) << "n.jpg" << huge << false;

        const auto damaged = int(Refusal::Damaged);
        QTest::newRow("truncated png") << fixtures::truncated(fixtures::transparentPng()) << "o.png" << damaged << false;
        QTest::newRow("truncated jpeg") << fixtures::truncated(fixtures::jpeg()) << "p.jpg" << damaged << false;
        // Unlike the truncated rows, this damage shows in the declared size, so inspect() has to
        // report it as well.
        QTest::newRow("png declaring 0 x 0") << fixtures::pngDeclaring(0, 0) << "q.png" << damaged << false;
    }

    void read()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, name);
        QFETCH(int, refusal);
        QFETCH(bool, alpha);

        const QString path = fileWith(name, bytes);
        // Only the head is inspected; a cut-off stream shows when the whole file is read.
        const bool cutOff = QByteArray(QTest::currentDataTag()).startsWith("truncated");
        QCOMPARE(int(PictureReader::inspect(path)), cutOff ? int(Refusal::None) : refusal);
        const PictureReader::Result result = PictureReader::read(path);
        QCOMPARE(int(result.refusal), refusal);
        QCOMPARE(result.image.isNull(), refusal != int(Refusal::None));
        // A refused file leaves a null image, which has no alpha channel; that is why the refusal
        // rows all carry false.
        QCOMPARE(PictureReader::hasAlphaChannel(result.image), alpha);
        QCOMPARE(PictureReader::message(result.refusal).isEmpty(), refusal == int(Refusal::None));
    }

    void limitsAreTheCallers_data()
    {
        QTest::addColumn<int>("maxFileBytes");
        QTest::addColumn<int>("maxSide");
        QTest::addColumn<int>("refusal");
        QTest::newRow("within") << 1'000'000 << 32 << int(Refusal::None);
        // The limit is one less than the fixture's real size, so the row keeps its meaning if the
        // fixture changes. The cast matches the int column, as Qt Test requires the streamed type
        // to fit.
        QTest::newRow("file one byte over") << int(fixtures::transparentPng().size()) - 1 << 32 << int(Refusal::FileTooLarge);
        // The fixture passes at 32 and fails at 31, so its longer side is 32 and a side equal to
        // the limit is still allowed.
        QTest::newRow("side one pixel over") << 1'000'000 << 31 << int(Refusal::TooManyPixels);
    }

    void limitsAreTheCallers()
    {
        QFETCH(int, maxFileBytes);
        QFETCH(int, maxSide);
        QFETCH(int, refusal);
        PictureReader::Limits limits;
        limits.maxFileBytes = maxFileBytes;
        limits.maxSide = maxSide;
        const QString path = fileWith(QStringLiteral("limits.png"), fixtures::transparentPng());
        QCOMPARE(int(PictureReader::read(path, limits).refusal), refusal);
    }

    void missingOrNotAFile()
    {
        QCOMPARE(PictureReader::read(m_dir.filePath(QStringLiteral("nothing.png"))).refusal, Refusal::Missing);
        // A directory with a picture's name exists on disk but counts as missing, because there is
        // no file to read.
        QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("folder.png")));
        QCOMPARE(PictureReader::read(m_dir.filePath(QStringLiteral("folder.png"))).refusal, Refusal::Missing);
    }

    void alphaRuleLooksAtTheFormat_data()
    {
        QTest::addColumn<QImage>("image");
        QTest::addColumn<bool>("alpha");
        QTest::newRow("no bitmap") << QImage() << false;
        // Black here is fully opaque: the format alone makes the answer true, with no look at the
        // pixels.
        QTest::newRow("argb32 opaque") << fixtures::filled(QImage::Format_ARGB32, Qt::black) << true;
        QTest::newRow("premultiplied") << fixtures::filled(QImage::Format_ARGB32_Premultiplied, Qt::black) << true;
        QTest::newRow("rgba8888") << fixtures::filled(QImage::Format_RGBA8888, Qt::black) << true;
        QTest::newRow("rgb32 (alpha skipped)") << fixtures::filled(QImage::Format_RGB32, Qt::black) << false;
        QTest::newRow("rgbx8888") << fixtures::filled(QImage::Format_RGBX8888, Qt::black) << false;
        QTest::newRow("rgb888") << fixtures::filled(QImage::Format_RGB888, Qt::black) << false;
        // Alpha8 holds nothing but alpha, and the rule still says false, so it is not simply a
        // question of whether the format stores alpha.
        QTest::newRow("alpha only") << fixtures::filled(QImage::Format_Alpha8, Qt::transparent) << false;
    }

    void alphaRuleLooksAtTheFormat()
    {
        QFETCH(QImage, image);
        QFETCH(bool, alpha);
        QCOMPARE(PictureReader::hasAlphaChannel(image), alpha);
    }
};

QTEST_GUILESS_MAIN(TstPictureReader)
#include "tst_picturereader.moc"
