/*
 * Turns a QImage into a complete PNG in memory. Rows are reduced to RGB when every pixel is
 * opaque, or RGBA otherwise, and filtered into one raw buffer, which libdeflate compresses as a
 * single zlib stream. That stream is then placed between the header and end chunks. A null image
 * or a failed compression gives an empty array.
 */
#include "pngencoder.h"
#include <QtEndian>
#include <cstdlib>
#include <cstring>
#include <libdeflate.h>
#include <memory>
#include <vector>

namespace {

struct CompressorDeleter {
    void operator()(libdeflate_compressor *c) const { libdeflate_free_compressor(c); }
};

// One compressor per thread and level: allocating one costs more than a small picture.
libdeflate_compressor *compressorFor(int level)
{
    // Thirteen slots match levels 0 to 12, so the clamped level is always a valid index. The slots
    // are freed when their thread ends, so the returned pointer must stay on the calling thread.
    thread_local std::unique_ptr<libdeflate_compressor, CompressorDeleter> cached[13];
    level = qBound(0, level, 12);
    if (!cached[level])
        cached[level].reset(libdeflate_alloc_compressor(level));
    return cached[level].get();
}

// The length field counts the data alone, while the checksum covers type and data, which is why it
// starts at header + 4.
void appendChunk(QByteArray &out, const char type[4], const uchar *data, qsizetype size)
{
    uchar header[8];
    qToBigEndian<quint32>(quint32(size), header);
    std::memcpy(header + 4, type, 4);
    out.append(reinterpret_cast<const char *>(header), 8);
    out.append(reinterpret_cast<const char *>(data), size);
    quint32 crc = libdeflate_crc32(0, header + 4, 4);
    if (size > 0) // a null buffer would restart the checksum
        crc = libdeflate_crc32(crc, data, size_t(size));
    uchar tail[4];
    qToBigEndian<quint32>(crc, tail);
    out.append(reinterpret_cast<const char *>(tail), 4);
}

bool isOpaque(const QImage &img)
{
    if (!img.hasAlphaChannel())
        return true;
    for (int y = 0; y < img.height(); ++y) {
        const auto *p = reinterpret_cast<const quint32 *>(img.constScanLine(y));
        // ANDing a row leaves the top byte at 0xff only if every alpha is 0xff: one pixel at 0xfe
        // is enough to clear a bit. The pixels must be 32-bit with alpha on top.
        quint32 all = 0xff000000u;
        for (int x = 0; x < img.width(); ++x)
            all &= p[x];
        if ((all >> 24) != 0xff)
            return false;
    }
    return true;
}

inline uchar paeth(int a, int b, int c)
{
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    // Ties go to a, then b, as a decoder resolves them. For a = 10, b = 20, c = 15, p is 15 and
    // the distances are 5, 5 and 0, so c is predicted.
    return uchar(pa <= pb && pa <= pc ? a : (pb <= pc ? b : c));
}

void filterRow(PngEncoder::Filter filter, const uchar *row, const uchar *prev, uchar *out, int bytes, int bpp)
{
    using F = PngEncoder::Filter;
    switch (filter) {
    case F::None:
        std::memcpy(out, row, size_t(bytes));
        return;
    case F::Sub:
        std::memcpy(out, row, size_t(bpp));
        // Differences wrap modulo 256: 5 after 250 is stored as 11, and 250 + 11 wraps back to 5
        // when decoded.
        for (int i = bpp; i < bytes; ++i)
            out[i] = uchar(row[i] - row[i - bpp]);
        return;
    case F::Up:
        if (!prev) {
            std::memcpy(out, row, size_t(bytes));
            return;
        }
        for (int i = 0; i < bytes; ++i)
            out[i] = uchar(row[i] - prev[i]);
        return;
    case F::Paeth:
        for (int i = 0; i < bytes; ++i) {
            const int a = i >= bpp ? row[i - bpp] : 0;
            const int b = prev ? prev[i] : 0;
            const int c = (prev && i >= bpp) ? prev[i - bpp] : 0;
            out[i] = uchar(row[i] - paeth(a, b, c));
        }
        return;
    }
}

} // namespace

QByteArray PngEncoder::encode(const QImage &image, const Options &options)
{
    if (image.isNull())
        return {};
    const int w = image.width(), h = image.height();
    const auto argb = [](QImage::Format f) {
        return f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 || f == QImage::Format_ARGB32_Premultiplied;
    };
    // Alpha is looked at in one layout only.
    const QImage img = image.hasAlphaChannel() && !argb(image.format())
        ? image.convertToFormat(QImage::Format_ARGB32_Premultiplied)
        : image;
    const bool opaque = isOpaque(img);
    const int bpp = opaque ? 3 : 4;
    const int rowBytes = w * bpp;
    const uchar code = uchar(options.filter == Filter::None ? 0
                             : options.filter == Filter::Sub ? 1
                             : options.filter == Filter::Up  ? 2
                                                             : 4);

    // Opaque 32-bit pictures (what the painter gives) are unpacked row by row straight
    // into the filter's input: no whole-picture conversion. Premultiplied and straight
    // colours agree when every pixel is opaque.
    const bool direct = opaque && argb(img.format());
    // RGBA8888 holds straight colours, as PNG requires, so this conversion also undoes
    // premultiplication.
    const QImage src = direct ? img
        : opaque              ? img.convertToFormat(QImage::Format_RGB888)
                              : img.convertToFormat(QImage::Format_RGBA8888);
    std::vector<uchar> rows[2] = {std::vector<uchar>(direct ? size_t(rowBytes) : 0),
                                  std::vector<uchar>(direct ? size_t(rowBytes) : 0)};
    const auto rowAt = [&](int y) -> const uchar * {
        if (!direct)
            return src.constScanLine(y);
        // Two buffers take turns so that prev still holds the row above while this one is
        // unpacked; a single buffer would overwrite it.
        uchar *out = rows[y & 1].data();
        const auto *in = reinterpret_cast<const quint32 *>(src.constScanLine(y));
        for (int x = 0; x < w; ++x, out += 3) {
            out[0] = uchar(in[x] >> 16);
            out[1] = uchar(in[x] >> 8);
            out[2] = uchar(in[x]);
        }
        return rows[y & 1].data();
    };

    // Each row is one filter byte plus its pixels, without scan line padding: an RGB picture 2
    // wide takes 7 bytes a row, so row 3 starts at 21.
    std::vector<uchar> raw(size_t(rowBytes + 1) * size_t(h));
    const uchar *prev = nullptr;
    for (int y = 0; y < h; ++y) {
        uchar *out = raw.data() + size_t(y) * size_t(rowBytes + 1);
        // The first row has no row above: Up is the same as None there.
        out[0] = (y == 0 && options.filter == Filter::Up) ? 0 : code;
        const uchar *row = rowAt(y);
        filterRow(options.filter, row, prev, out + 1, rowBytes, bpp);
        prev = row;
    }

    libdeflate_compressor *compressor = compressorFor(options.level);
    if (!compressor)
        return {};
    std::vector<uchar> packed(libdeflate_zlib_compress_bound(compressor, raw.size()));
    const size_t packedSize = libdeflate_zlib_compress(compressor, raw.data(), raw.size(), packed.data(), packed.size());
    if (packedSize == 0)
        return {};

    QByteArray out;
    // Besides the packed data the file takes 57 bytes: 8 of signature, 12 around each of three
    // chunks and 13 of header.
    out.reserve(qsizetype(packedSize) + 64);
    out.append("\x89PNG\r\n\x1a\n", 8);
    uchar ihdr[13];
    qToBigEndian<quint32>(quint32(w), ihdr);
    qToBigEndian<quint32>(quint32(h), ihdr + 4);
    ihdr[8] = 8;                 // bits per channel
    ihdr[9] = opaque ? 2 : 6;    // RGB or RGBA
    ihdr[10] = ihdr[11] = ihdr[12] = 0;
    appendChunk(out, "IHDR", ihdr, 13);
    appendChunk(out, "IDAT", packed.data(), qsizetype(packedSize));
    appendChunk(out, "IEND", nullptr, 0);
    return out;
}
