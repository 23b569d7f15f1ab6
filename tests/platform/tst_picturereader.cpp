/*
 * Checks a reader that turns a picture file into an image or into one reason for refusing it. Test
 * bytes come from shared fixtures or from the builders below, which write PNG and JPEG structures
 * by hand where Qt's writers cannot help or the picture would be too large to hold. fileWith()
 * stores them in one temporary folder shared by the tests, and the reader gets only the path and,
 * in some tests, its own limits. inspect() judges the head of a file, read() decodes the whole.
 * Abandoning decodes is a switch outside any single read, so the test that sets it must also reset
 * it.
 */
#include "picturefixtures.h"
#include "picturereader.h"
#include <QDir>
#include <QTemporaryDir>
#include <QtConcurrent>
#include <QtTest>

using PictureReader::Refusal;

namespace {

// Deflate's bits, first bit lowest.
class BitWriter
{
public:
    // Adds the lowest count bits of a value above those still waiting, then moves whole bytes out;
    // fewer than 8 bits stay behind. The value must have no bits set beyond count, or they would
    // run into the next field. After put(1, 1) and put(1, 2) the waiting bits are 011, that is 3,
    // with a count of 3.
    void put(quint32 bits, int count)
    {
        m_bits |= quint64(bits) << m_count;
        for (m_count += count; m_count >= 8; m_count -= 8, m_bits >>= 8)
            m_out += char(m_bits & 0xFF);
    }
    // A fixed Huffman code, sent first bit highest.
    void code(quint32 code, int length)
    {
        // put() sends the lowest bit first, while Huffman codes go highest bit first, so the code
        // is mirrored: 0x30 in 8 bits, 00110000, becomes 00001100, 0x0C.
        quint32 reversed = 0;
        for (int i = 0; i < length; ++i)
            reversed |= ((code >> i) & 1u) << (length - 1 - i);
        put(reversed, length);
    }
    QByteArray finish()
    {
        // Zero bits fill the last byte. On a byte boundary nothing may be added, as the formula
        // would then give 8 and append a whole extra byte.
        if (m_count > 0)
            put(0, 8 - m_count);
        return m_out;
    }

private:
    QByteArray m_out;
    quint64 m_bits = 0;
    int m_count = 0;
};

// Lays out a chunk as length, type, data and checksum, with both numbers big-endian. The length
// counts the data alone, but the checksum covers the type as well. A chunk without data, such as
// IEND, is therefore 12 bytes long.
QByteArray pngChunk(const char *type, const QByteArray &data)
{
    QByteArray out(4, '\0');
    qToBigEndian(quint32(data.size()), out.data());
    const QByteArray body = QByteArray(type) + data;
    QByteArray crc(4, '\0');
    qToBigEndian(fixtures::crc32(body), crc.data());
    return out + body + crc;
}

// A whole, valid PNG of 16 bits a channel with alpha, every pixel clear, made without the
// picture in memory: its rows are zero bytes, which deflate codes as one literal and then
// copies of 258 bytes from one byte back (13 bits each).
QByteArray clear16BitPng(quint32 width, quint32 height)
{
    // The last three bytes stay zero: the standard compression and filter methods, and no
    // interlacing.
    QByteArray header(13, '\0');
    qToBigEndian(width, header.data());
    qToBigEndian(height, header.data() + 4);
    header[8] = 16; // bits a channel
    header[9] = 6;  // colour with alpha
    // The size of the unpacked rows, at 8 bytes a pixel. For 64 x 48 it is 48 * (1 + 512) = 24624
    // bytes. Both products are taken in 64 bits so that large sides do not wrap.
    const quint64 raw = quint64(height) * (1 + quint64(width) * 8); // a filter byte a row
    BitWriter bits;
    bits.put(1, 1); // the last block
    bits.put(1, 2); // fixed codes
    bits.code(0x30, 8); // literal 0
    // The literal just written counts as the first byte, and the copies need it, since each one
    // reads from one byte back. Of the 24623 bytes left for 64 x 48, 95 copies cover 24510 and the
    // other 113 follow as literals.
    quint64 left = raw - 1;
    for (; left >= 258; left -= 258) {
        bits.code(0xC5, 8); // length 258
        bits.code(0, 5);    // distance 1
    }
    // A rest shorter than 258 is written byte by byte, which needs no further length codes.
    for (; left > 0; --left)
        bits.code(0x30, 8);
    bits.code(0, 7); // end of block
    // The two bytes in front are the zlib header, which a PNG's picture data must carry around the
    // deflate stream.
    QByteArray zlib = QByteArray("\x78\x01") + bits.finish();
    // Adler-32 of zero bytes: the first sum stays 1, the second counts them.
    QByteArray adler(4, '\0');
    // The second sum goes in the upper half, modulo 65521. For 64 x 48 it is 24624, giving
    // 0x60300001. A wrong value here would make the picture count as damaged instead of whole.
    qToBigEndian(quint32(((raw % 65521) << 16) | 1), adler.data());
    zlib += adler;
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) + pngChunk("IDAT", zlib) + pngChunk("IEND", {});
}

// A sequential JPEG with a restart interval declared (DRI) and restart markers in its
// picture data: Qt cannot write one, so they go after its last block, where the decoder
// passes over them.
QByteArray withRestarts(const QByteArray &jpeg)
{
    QByteArray out = jpeg;
    // Start of scan: the restart interval must be declared before it. The input has to contain
    // this marker and an end marker, as neither search is checked.
    const qsizetype scan = out.indexOf("\xff\xda");
    // The explicit length is needed because the segment holds a zero byte, where a plain string
    // would stop. The segment declares its own length as 4 and an interval of 32767 units, so a
    // picture with fewer units never reaches a restart the decoder would wait for.
    out.insert(scan, QByteArray("\xff\xdd\x00\x04\x7f\xff", 6));
    return out.insert(out.lastIndexOf("\xff\xd9"), QByteArray("\xff\xd0\xff\xd1", 4));
}

QByteArray opaquePngOf(QSize size) { return fixtures::encode(fixtures::filled(QImage::Format_RGB32, Qt::darkCyan, size), "PNG"); }

} // namespace

class TstPictureReader : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Stops the whole run on failure, because QVERIFY cannot be used in a function that returns a
    // value. Reusing a name replaces the earlier file, so files needed at the same time must have
    // different names.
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

        // Every pixel uses entry 1, opaque red, yet the picture counts as having alpha because
        // entry 0 of its table is clear.
        QImage palette(8, 8, QImage::Format_Indexed8);
        palette.setColorTable({qRgba(0, 0, 0, 0), qRgba(255, 0, 0, 255)});
        palette.fill(1);

        const auto ok = int(Refusal::None);
        QTest::newRow("transparent png") << fixtures::transparentPng() << "a.png" << ok << true;
        QTest::newRow("opaque png that carries alpha") << fixtures::opaquePngWithAlpha() << "b.png" << ok << true;
        QTest::newRow("opaque png without alpha") << fixtures::opaquePng() << "c.png" << ok << false;
        QTest::newRow("jpeg") << fixtures::jpeg() << "d.jpg" << ok << false;
        // The content decides, not the suffix: a JPEG under a PNG name is read as the JPEG it is.
        QTest::newRow("jpeg named png") << fixtures::jpeg() << "e.png" << ok << false;
        QTest::newRow("grey png") << fixtures::encode(fixtures::filled(QImage::Format_Grayscale8, Qt::gray), "PNG")
                                  << "f.png" << ok << false;
        QTest::newRow("png with bytes after its end") << fixtures::transparentPng() + QByteArray(4000, 'x') << "a2.png" << ok << true;
        QTest::newRow("jpeg with bytes after its end") << fixtures::jpeg() + QByteArray(4000, '\xff') << "d2.jpg" << ok << false;
        QTest::newRow("palette png with a clear entry") << fixtures::encode(palette, "PNG") << "g.png" << ok << true;
        // libjpeg warns of bytes between the picture data and the end marker, but every
        // pixel is there.
        QTest::newRow("jpeg with stray bytes before its end")
            << fixtures::jpeg().chopped(2) + QByteArray(100, '\0') + "\xff\xd9" << "d3.jpg" << ok << false;
        QTest::newRow("16-bit png") << clear16BitPng(64, 48) << "g2.png" << ok << true;
        QTest::newRow("png 20 times as wide as high") << opaquePngOf({400, 20}) << "g3.png" << ok << false;
        QTest::newRow("png 20 times as high as wide") << opaquePngOf({20, 400}) << "g4.png" << ok << false;

        const auto notPicture = int(Refusal::NotAPicture);
        QTest::newRow("text named png") << fixtures::notAPicture() << "h.png" << notPicture << false;
        QTest::newRow("empty file") << QByteArray() << "i.png" << notPicture << false;
        QTest::newRow("bmp") << fixtures::encode(fixtures::transparentLogo(), "BMP") << "j.bmp" << notPicture << false;

        // These sizes are refused from what the header declares. The 20000 x 1 row would break the
        // limit on proportions as well, so it also fixes which reason wins. 8000 x 8000 is 64
        // million pixels and is refused, although 12000 x 4000 below, with a longer side but 48
        // million pixels, passes the size check.
        const auto huge = int(Refusal::TooManyPixels);
        QTest::newRow("png declaring 100000 x 100000") << fixtures::pngDeclaring(100000, 100000) << "k.png" << huge << false;
        QTest::newRow("png declaring 20000 x 1") << fixtures::pngDeclaring(20000, 1) << "l.png" << huge << false;
        QTest::newRow("png declaring 20000 x 20000") << fixtures::pngDeclaring(20000, 20000) << "l2.png" << huge << false;
        QTest::newRow("png declaring 8000 x 8000") << fixtures::pngDeclaring(8000, 8000) << "m.png" << huge << false;
        QTest::newRow("jpeg declaring 65000 x 65000") << fixtures::jpegDeclaring(65000, 65000) << "n.jpg" << huge << false;

        // The tag matters here: read() expects inspect() to accept any row whose tag starts with
        // "truncated". The 0 x 0 row must not start that way, because its head already shows the
        // damage.
        const auto damaged = int(Refusal::Damaged);
        QTest::newRow("truncated png") << fixtures::truncated(fixtures::transparentPng()) << "o.png" << damaged << false;
        QTest::newRow("truncated jpeg") << fixtures::truncated(fixtures::jpeg()) << "p.jpg" << damaged << false;
        QTest::newRow("png declaring 0 x 0") << fixtures::pngDeclaring(0, 0) << "q.png" << damaged << false;
        // Whole in structure, end marker and all, but with too little picture data: the
        // decoder warns and fills the rest with grey.
        QTest::newRow("truncated jpeg: headers declaring 12000 x 4000, then its end")
            << fixtures::jpegHeadersDeclaring(12000, 4000) << "r.jpg" << damaged << false;
        QTest::newRow("truncated jpeg: its first half, then its end") << fixtures::halfJpegWithItsEnd() << "s.jpg"
                                                                       << damaged << false;

        // Within the pixel limits, but 8 bytes a pixel: more than a decode may allocate.
        QTest::newRow("16-bit png of 5800 x 5800") << clear16BitPng(5800, 5800) << "t.png" << int(Refusal::TooMuchMemory)
                                                   << false;

        // A ratio of 20 passes above and 21 is refused here, in whichever direction the picture is
        // long. The 10000-pixel lines stay within the limit on sides, so the proportions are what
        // refuses them.
        const auto extreme = int(Refusal::ExtremeAspectRatio);
        QTest::newRow("png 21 times as wide as high") << opaquePngOf({420, 20}) << "u.png" << extreme << false;
        QTest::newRow("png 10000 x 1") << opaquePngOf({10000, 1}) << "v.png" << extreme << false;
        QTest::newRow("png 1 x 10000") << opaquePngOf({1, 10000}) << "w.png" << extreme << false;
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
        // For all the other rows the head must already give the same refusal as the full read,
        // including too much memory, which is thus known before any decode.
        QCOMPARE(int(PictureReader::inspect(path)), cutOff ? int(Refusal::None) : refusal);
        const PictureReader::Result result = PictureReader::read(path);
        QCOMPARE(int(result.refusal), refusal);
        QCOMPARE(result.image.isNull(), refusal != int(Refusal::None));
        // A refused read returns a null image, which has no alpha; that is why every refused row
        // expects false.
        QCOMPARE(PictureReader::hasAlphaChannel(result.image), alpha);
        QCOMPARE(PictureReader::message(result.refusal).isEmpty(), refusal == int(Refusal::None));
    }

    void limitsAreTheCallers_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("maxFileBytes");
        QTest::addColumn<int>("maxSide");
        QTest::addColumn<int>("maxAspectRatio");
        QTest::addColumn<int>("allocationLimitMB");
        QTest::addColumn<int>("refusal");
        const QByteArray logo = fixtures::transparentPng(); // 32 x 32
        QTest::newRow("within") << logo << 1'000'000 << 32 << 20 << 256 << int(Refusal::None);
        // The limit is set one byte below the file's size, so the file is the smallest that is too
        // large. The cast matches the column's type, which the test data checks when a value is
        // added.
        QTest::newRow("file one byte over") << logo << int(logo.size()) - 1 << 32 << 20 << 256 << int(Refusal::FileTooLarge);
        QTest::newRow("side one pixel over") << logo << 1'000'000 << 31 << 20 << 256 << int(Refusal::TooManyPixels);
        // The ratio is 3000, so a limit of 2999 refuses it, while 0 turns the check off. maxSide
        // is raised to let a line of 3000 pixels through.
        const QByteArray line = opaquePngOf({3000, 1});
        QTest::newRow("any proportions") << line << 1'000'000 << 12000 << 0 << 256 << int(Refusal::None);
        QTest::newRow("proportions one over") << line << 1'000'000 << 12000 << 2999 << 256 << int(Refusal::ExtremeAspectRatio);
        // 1000 x 1000 at 8 bytes a pixel: 7.6 MB.
        const QByteArray deep = clear16BitPng(1000, 1000);
        QTest::newRow("decode within memory") << deep << 1'000'000 << 12000 << 20 << 8 << int(Refusal::None);
        QTest::newRow("decode over memory") << deep << 1'000'000 << 12000 << 20 << 7 << int(Refusal::TooMuchMemory);
    }

    void limitsAreTheCallers()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, maxFileBytes);
        QFETCH(int, maxSide);
        QFETCH(int, maxAspectRatio);
        QFETCH(int, allocationLimitMB);
        QFETCH(int, refusal);
        // Fields not set here, such as maxScans, keep their defaults.
        PictureReader::Limits limits;
        limits.maxFileBytes = maxFileBytes;
        limits.maxSide = maxSide;
        limits.maxAspectRatio = maxAspectRatio;
        limits.allocationLimitMB = allocationLimitMB;
        const QString path = fileWith(QStringLiteral("limits.png"), bytes);
        QCOMPARE(int(PictureReader::read(path, limits).refusal), refusal);
    }

    // The decoder's warnings belong to the thread that decodes: damaged and whole
    // pictures read at once each get their own answer.
    void readsAtOnceKeepTheirOwnWarnings()
    {
        const QString whole = fileWith(QStringLiteral("whole.jpg"), fixtures::jpeg());
        const QString half = fileWith(QStringLiteral("half.jpg"), fixtures::halfJpegWithItsEnd());
        QStringList paths;
        for (int i = 0; i < 64; ++i)
            paths << (i % 2 ? half : whole);
        // Results come back in the order of the paths, whichever thread finishes first, so odd
        // places must be damaged and even ones whole. A warning kept in shared state could turn up
        // in a neighbour's result.
        const QList<int> refusals =
            QtConcurrent::blockingMapped(paths, [](const QString &path) { return int(PictureReader::read(path).refusal); });
        for (int i = 0; i < paths.size(); ++i)
            QCOMPARE(refusals.at(i), int(i % 2 ? Refusal::Damaged : Refusal::None));
    }

    // A JPEG's scans are counted before it is decoded, walking its segments and picture
    // data (stuffed bytes and restart markers are data, not scans): a small file of many
    // scans is refused at once instead of decoding for minutes.
    void scansAreCounted_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("maxScans");
        QTest::addColumn<int>("refusal");
        const QByteArray sequential = fixtures::jpeg();
        // Without a stuffed byte in the fixture the first row would prove nothing. The length is
        // given because the pair ends in a zero byte.
        QVERIFY(sequential.contains(QByteArray("\xff\x00", 2)));
        QTest::newRow("sequential, stuffed bytes in its data, one scan") << sequential << 1 << int(Refusal::None);
        QTest::newRow("sequential with restart markers") << withRestarts(sequential) << 1 << int(Refusal::None);
        const QByteArray progressive = fixtures::progressiveJpeg({64, 48}, 0);
        // Counting the start-of-scan pair in the raw bytes works because an FF within coded
        // picture data is followed by a stuffed zero. The count is then the exact limit: own scans
        // pass, and own - 1 refuses the same file.
        const int own = int(progressive.count(QByteArray("\xff\xda", 2)));
        QVERIFY(own > 1);
        QTest::newRow("progressive at its limit") << progressive << own << int(Refusal::None);
        QTest::newRow("progressive one over") << progressive << own - 1 << int(Refusal::TooComplex);
        QTest::newRow("progressive of 90 scans more, default limit")
            << fixtures::progressiveJpeg({64, 48}, 90) << 100 << int(Refusal::None);
        QTest::newRow("scan bomb of 2000 scans, default limit")
            << fixtures::progressiveJpeg({640, 480}, 2000) << 100 << int(Refusal::TooComplex);
        // A limit of 0 means none: the 2000 added scans are then decoded, on a small picture to
        // keep the test short.
        QTest::newRow("scan bomb, no limit") << fixtures::progressiveJpeg({64, 48}, 2000) << 0 << int(Refusal::None);
    }
    void scansAreCounted()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, maxScans);
        QFETCH(int, refusal);
        PictureReader::Limits limits;
        limits.maxScans = maxScans;
        const PictureReader::Result result = PictureReader::read(fileWith(QStringLiteral("scans.jpg"), bytes), limits);
        QCOMPARE(int(result.refusal), refusal);
        QCOMPARE(result.image.isNull(), refusal != int(Refusal::None));
        // An accepted grey picture must also have its expected mid-grey value, so the extra scans
        // may not change the result.
        if (result.ok() && result.image.format() == QImage::Format_Grayscale8) // the progressive ones: grey
            QCOMPARE(qGray(result.image.pixel(5, 5)), 128);
    }

    // Abandoned decodes (the app is closing) end at their next read, refused as such, PNG
    // and JPEG alike, until decodes are wanted again.
    void abandonedDecodesStop()
    {
        const QString png = fileWith(QStringLiteral("abandoned.png"), opaquePngOf({300, 200}));
        const QString jpeg = fileWith(QStringLiteral("abandoned.jpg"), fixtures::progressiveJpeg({300, 200}, 50));
        PictureReader::setDecodesAbandoned(true);
        // A failing check returns from the test at once. Without the guard the switch would stay
        // on and later tests would see their reads refused. Resetting it a second time, after the
        // explicit call below, changes nothing.
        const auto wanted = qScopeGuard([] { PictureReader::setDecodesAbandoned(false); });
        for (const QString &path : {png, jpeg}) {
            const PictureReader::Result result = PictureReader::read(path);
            QCOMPARE(result.refusal, Refusal::Abandoned);
            QVERIFY(result.image.isNull());
        }
        PictureReader::setDecodesAbandoned(false);
        // The same two files now read well, which shows that the switch alone refused them.
        QVERIFY(PictureReader::read(png).ok());
        QVERIFY(PictureReader::read(jpeg).ok());
    }

    void everyRefusalSaysItsOwnReason()
    {
        QStringList seen;
        // The list is kept by hand, so a new refusal must be added here to be checked. None is
        // left out because its message is empty.
        for (const Refusal r : {Refusal::Missing, Refusal::NotAPicture, Refusal::FileTooLarge, Refusal::TooManyPixels,
                                Refusal::Damaged, Refusal::TooMuchMemory, Refusal::ExtremeAspectRatio,
                                Refusal::TooComplex, Refusal::Abandoned}) {
            const QString text = PictureReader::message(r);
            QVERIFY(!text.isEmpty());
            QVERIFY2(!seen.contains(text), qPrintable(text));
            seen << text;
        }
    }

    void missingOrNotAFile()
    {
        QCOMPARE(PictureReader::read(m_dir.filePath(QStringLiteral("nothing.png"))).refusal, Refusal::Missing);
        // A folder counts as missing even under a picture's name, rather than as something that is
        // not a picture.
        QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("folder.png")));
        QCOMPARE(PictureReader::read(m_dir.filePath(QStringLiteral("folder.png"))).refusal, Refusal::Missing);
    }

    void alphaRuleLooksAtTheFormat_data()
    {
        QTest::addColumn<QImage>("image");
        QTest::addColumn<bool>("alpha");
        QTest::newRow("no bitmap") << QImage() << false;
        // All pixels here are opaque, yet the answer is true: the rule goes by what the format can
        // hold, not by what the pixels contain.
        QTest::newRow("argb32 opaque") << fixtures::filled(QImage::Format_ARGB32, Qt::black) << true;
        QTest::newRow("premultiplied") << fixtures::filled(QImage::Format_ARGB32_Premultiplied, Qt::black) << true;
        QTest::newRow("rgba8888") << fixtures::filled(QImage::Format_RGBA8888, Qt::black) << true;
        QTest::newRow("rgb32 (alpha skipped)") << fixtures::filled(QImage::Format_RGB32, Qt::black) << false;
        QTest::newRow("rgbx8888") << fixtures::filled(QImage::Format_RGBX8888, Qt::black) << false;
        QTest::newRow("rgb888") << fixtures::filled(QImage::Format_RGB888, Qt::black) << false;
        // A format with nothing but alpha counts as having no alpha channel, even though its
        // pixels are clear.
        QTest::newRow("alpha only") << fixtures::filled(QImage::Format_Alpha8, Qt::transparent) << false;
    }

    void alphaRuleLooksAtTheFormat()
    {
        QFETCH(QImage, image);
        QFETCH(bool, alpha);
        QCOMPARE(PictureReader::hasAlphaChannel(image), alpha);
    }
};

// QImage works without a GUI application, so this test runs without a display.
QTEST_GUILESS_MAIN(TstPictureReader)
#include "tst_picturereader.moc"
