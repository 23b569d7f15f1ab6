#pragma once
// A picture of any size and shape made from fuzz input, for the targets that draw or
// sample pictures: the input's head chooses the size and the pixel format, its tail gives
// the pixels (repeated over every row). 1 × 20000 and 20000 × 1 are as easy to reach as a
// square, and the pixel count stays small enough for thousands of inputs a second.
#include <QImage>
#include <QByteArray>
#include <QColor>
#include <algorithm>
#include <cstring>

namespace fuzz {

// The input read from the front, a byte at a time; past its end every read gives 0.
class Bytes
{
public:
    explicit Bytes(const QByteArray &bytes) : m_bytes(bytes) {}
    quint8 u8() { return m_pos < m_bytes.size() ? quint8(m_bytes.at(m_pos++)) : 0; }
    quint16 u16() { return quint16(u8() | u8() << 8); }
    // What is left, not consumed.
    [[nodiscard]] QByteArray rest() const { return m_bytes.mid(m_pos); }

private:
    QByteArray m_bytes;
    qsizetype m_pos = 0;
};

// The longest side a picture here has, and the most pixels.
inline constexpr int hostileMaxSide = 20000;
inline constexpr qint64 hostileMaxPixels = 1 << 16;

// A side from two bytes: small sides, and sides near the longest, come often.
inline int hostileSide(Bytes &in)
{
    const int code = in.u16();
    switch (code >> 14) {
    case 0: return 1 + (code & 0x3f);           // 1 to 64
    case 1: return 1 + (code & 0x7ff);          // 1 to 2048
    case 2: return hostileMaxSide - (code & 0x3ff); // near 20000
    default: return 1 + (code & 0x3fff) % hostileMaxSide;
    }
}

// Reads four bytes of size and one of format, then uses up the rest as pixels.
inline QImage hostilePicture(Bytes &in)
{
    static constexpr QImage::Format formats[] = {
        QImage::Format_RGB32,     QImage::Format_ARGB32,   QImage::Format_ARGB32_Premultiplied,
        QImage::Format_Grayscale8, QImage::Format_Indexed8, QImage::Format_RGB888,
        QImage::Format_Mono,      QImage::Format_RGBA64,   QImage::Format_Alpha8,
    };
    int w = hostileSide(in);
    int h = hostileSide(in);
    // Over the pixel budget the shorter side gives way, so the proportions only grow.
    if (qint64(w) * h > hostileMaxPixels) {
        if (w >= h)
            h = int(std::max<qint64>(1, hostileMaxPixels / w));
        else
            w = int(std::max<qint64>(1, hostileMaxPixels / h));
    }
    const QImage::Format format = formats[in.u8() % std::size(formats)];
    QImage image(w, h, format);
    if (image.isNull())
        return image;
    if (format == QImage::Format_Indexed8 || format == QImage::Format_Mono) {
        QList<QRgb> table;
        for (int i = 0; i < (format == QImage::Format_Mono ? 2 : 256); ++i)
            table.append(qRgba(i * 37, i * 91, i * 13, i % 3 ? 255 : i));
        image.setColorTable(table);
    }
    QByteArray pixels = in.rest();
    if (pixels.isEmpty())
        pixels = QByteArray(1, char(0x80));
    const qsizetype row = image.bytesPerLine();
    for (int y = 0; y < h; ++y) {
        uchar *line = image.scanLine(y);
        // Each row starts further into the pixels, so rows differ.
        qsizetype from = (qsizetype(y) * 7) % pixels.size();
        for (qsizetype done = 0; done < row;) {
            const qsizetype n = std::min(row - done, pixels.size() - from);
            std::memcpy(line + done, pixels.constData() + from, size_t(n));
            done += n;
            from = 0;
        }
    }
    return image;
}

} // namespace fuzz
