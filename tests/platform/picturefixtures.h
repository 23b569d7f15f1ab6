#pragma once
// Pictures for import tests, made on the spot: honest ones in each format, and hostile
// ones (a lying header, a cut-off stream, a text file dressed as a picture).
#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QString>
#include <QtEndian>
#include <algorithm>

namespace fixtures {

inline QByteArray encode(const QImage &image, const char *format, int quality = -1)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, quality);
    return data;
}

inline QImage filled(QImage::Format format, QColor colour, QSize size = {24, 16})
{
    QImage image(size, format);
    image.fill(colour);
    return image;
}

// A logo-like picture: a disc on a transparent background.
inline QImage transparentLogo(QSize size = {32, 32})
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            if ((x - size.width() / 2) * (x - size.width() / 2) + (y - size.height() / 2) * (y - size.height() / 2)
                < size.width() * size.width() / 9)
                image.setPixelColor(x, y, QColor(20, 90, 200));
    return image;
}

inline QByteArray transparentPng() { return encode(transparentLogo(), "PNG"); }
// Alpha channel present, every pixel opaque.
inline QByteArray opaquePngWithAlpha() { return encode(filled(QImage::Format_ARGB32, QColor(200, 40, 40)), "PNG"); }
inline QByteArray opaquePng() { return encode(filled(QImage::Format_RGB32, QColor(200, 40, 40)), "PNG"); }
// A photo-like gradient, so most of the file is compressed picture data.
inline QByteArray jpeg()
{
    QImage image(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            image.setPixel(x, y, qRgb(x * 4, y * 4, (x * y) % 256));
    return encode(image, "JPEG", 90);
}

inline quint32 crc32(const QByteArray &bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        crc ^= quint8(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A real PNG whose header claims width × height, with a valid checksum so decoders
// believe it.
inline QByteArray pngDeclaring(quint32 width, quint32 height)
{
    QByteArray png = transparentPng();
    // Signature (8), IHDR length (4), "IHDR" (4), then width and height.
    qToBigEndian(width, png.data() + 16);
    qToBigEndian(height, png.data() + 20);
    qToBigEndian(crc32(png.mid(12, 17)), png.data() + 29);
    return png;
}

// A real JPEG whose frame header claims width × height.
inline QByteArray jpegDeclaring(quint16 width, quint16 height)
{
    QByteArray data = jpeg();
    for (int i = 2; i + 9 < data.size(); ++i) {
        const auto marker = quint8(data.at(i + 1));
        if (quint8(data.at(i)) == 0xFF && marker >= 0xC0 && marker <= 0xC2) {
            qToBigEndian(height, data.data() + i + 5);
            qToBigEndian(width, data.data() + i + 7);
            break;
        }
    }
    return data;
}

// Equal stripes of the colours given, side by side: a picture with a known palette.
inline QImage stripes(const QList<QColor> &colours, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    const double w = double(size.width()) / colours.size();
    for (int i = 0; i < colours.size(); ++i)
        p.fillRect(QRectF(i * w, 0, w + 1, size.height()), colours.at(i));
    return image;
}

// Cut inside the picture data: the header still reads.
inline QByteArray truncated(const QByteArray &data) { return data.left(data.size() - 60); }

// Cut JPEGs that still end in an end marker, so their structure looks whole: the headers
// of a frame claiming width × height with no picture data at all, and the first half of
// a real one.
inline QByteArray jpegHeadersDeclaring(quint16 width, quint16 height)
{
    const QByteArray data = jpegDeclaring(width, height);
    const qsizetype scan = data.indexOf("\xff\xda");
    return data.left(scan + 2 + qFromBigEndian<quint16>(data.constData() + scan + 2)) + "\xff\xd9";
}
inline QByteArray halfJpegWithItsEnd() { return jpeg().left(jpeg().size() / 2) + "\xff\xd9"; }

// A valid grey progressive JPEG of `size` with `extraScans` more scans after its own few:
// each codes every AC coefficient of the picture again as zero (one run of empty blocks), a
// few bytes that make the decoder pass over every block once more. Many of them make a
// "scan bomb": a small file that takes minutes to decode.
inline QByteArray progressiveJpeg(QSize size, int extraScans)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(true);
    writer.write(filled(QImage::Format_Grayscale8, QColor(128, 128, 128), size));
    const qsizetype frame = data.indexOf("\xff\xc2");
    const char component = data.at(frame + 10);
    QByteArray scans;
    // AC table 1: end-of-band runs of 2^r blocks and more, r = 0..14, as 4-bit codes r.
    scans += QByteArray("\xff\xc4\x00\x22\x11\x00\x00\x00\x0f", 9) + QByteArray(12, '\0');
    for (int r = 0; r < 15; ++r)
        scans += char(r << 4);
    const qint64 blocks = qint64((size.width() + 7) / 8) * ((size.height() + 7) / 8);
    for (int i = 0; i < extraScans; ++i) {
        // One component, DC table 0 and AC table 1, coefficients 1-63, full precision.
        scans += QByteArray("\xff\xda\x00\x08\x01", 5) + component + QByteArray("\x01\x01\x3f\x00", 4);
        quint32 bits = 0;
        int count = 0;
        const auto put = [&](quint32 value, int length) {
            for (int b = length - 1; b >= 0; --b) {
                bits = (bits << 1) | ((value >> b) & 1u);
                if (++count == 8) {
                    scans += char(bits);
                    if (bits == 0xFF)
                        scans += '\0'; // stuffed
                    bits = 0;
                    count = 0;
                }
            }
        };
        for (qint64 left = blocks; left > 0;) {
            const auto run = quint32(std::min<qint64>(left, 32767));
            int r = 0;
            while ((2u << r) <= run)
                ++r;
            put(quint32(r), 4);
            put(run - (1u << r), r);
            left -= run;
        }
        if (count > 0)
            put(0xFF, 8 - count); // padded with ones
    }
    return data.insert(data.lastIndexOf("\xff\xd9"), scans);
}

inline QByteArray notAPicture() { return QByteArrayLiteral("Dear diary, today I pretended to be a PNG.\n"); }

inline bool write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace fixtures
