#include "pngencoder.h"
#include <QPainter>
#include <QtEndian>
#include <mutex>
#include <cstdlib>
#include <cstring>
#include <isa-l/igzip_lib.h>
#include <libdeflate.h>
// The SSE paths, on x86-64 unless the build asks for plain code (LUMORA_PNG_SIMD=OFF); the
// plain loops write the same bytes.
#if defined(__SSE2__) && !defined(LUMORA_PNG_PLAIN)
#define LUMORA_PNG_SSE 1
#include <emmintrin.h>
#include <tmmintrin.h>
#endif

namespace {

using PngEncoder::Filter;
using Band = PngEncoder::SharedRows::Band;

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

bool isArgb32(QImage::Format f)
{
    return f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 || f == QImage::Format_ARGB32_Premultiplied;
}

bool rowsOpaque(const QImage &img, int first, int last)
{
    if (!img.hasAlphaChannel())
        return true;
    const int w = img.width();
    for (int y = first; y <= last; ++y) {
        const auto *p = reinterpret_cast<const quint32 *>(img.constScanLine(y));
        quint32 all = 0xff000000u;
        for (int x = 0; x < w; ++x)
            all &= p[x];
        if ((all >> 24) != 0xff)
            return false;
    }
    return true;
}

// Alpha is looked at in one layout only.
QImage normalised(const QImage &image)
{
    return image.hasAlphaChannel() && !isArgb32(image.format()) ? image.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                                                                : image;
}

// The rows as the encoder reads them: opaque 32-bit pictures (what the painter gives) are
// unpacked row by row to RGB, with no whole-picture conversion (premultiplied and straight
// colours agree when every pixel is opaque); anything else is converted once. A patch of
// the same kind may stand in for a rectangle of the picture: its rows are spliced in as
// they are unpacked, so that no copy of the picture with the patch is ever made.
class RowSource
{
public:
    RowSource(const QImage &img, bool opaque, const QImage &patch = QImage(), QPoint at = QPoint())
        : m_direct(opaque && isArgb32(img.format())),
          m_img(m_direct ? img : img.convertToFormat(opaque ? QImage::Format_RGB888 : QImage::Format_RGBA8888)),
          m_bytes(img.width() * (opaque ? 3 : 4)), m_patch(m_direct ? patch : QImage()), m_at(at),
          m_patchSize(m_patch.size())
    {
        Q_ASSERT(m_direct || patch.isNull());
        if (m_direct) {
            // Room for the 16-byte stores of the last pixels.
            m_rows[0].resize(size_t(m_bytes) + 16);
            m_rows[1].resize(size_t(m_bytes) + 16);
        }
    }
    // An opaque 32-bit picture whose rectangle `area` is painted by `paint` a band of rows
    // at a time, as the rows are read.
    RowSource(const QImage &img, const QRect &area, const PngEncoder::SharedRows::PatchPainter &paint)
        : RowSource(img, true, QImage(), area.topLeft())
    {
        Q_ASSERT(m_direct);
        m_patchSize = area.size();
        m_paint = &paint;
        m_band = QImage(area.width(), std::min(PngEncoder::bandRows, area.height()), img.format());
    }
    // False once a painted band turned out not to be opaque: the rows read are then wrong.
    [[nodiscard]] bool patchOpaque() const { return m_patchOpaque; }
    [[nodiscard]] int rowBytes() const { return m_bytes; }
    [[nodiscard]] int bpp() const { return m_direct ? 3 : m_bytes / m_img.width(); }
    // Valid until the row after next is asked for.
    const uchar *row(int y)
    {
        if (!m_direct)
            return m_img.constScanLine(y);
        uchar *out = m_rows[y & 1].data();
        const auto *in = reinterpret_cast<const quint32 *>(m_img.constScanLine(y));
        const int w = m_img.width();
        const int py = y - m_at.y();
        if ((m_patch.isNull() && !m_paint) || py < 0 || py >= m_patchSize.height()) {
            unpack(in, out, w);
            return out;
        }
        // Left to right: each unpack may write a few bytes past its end, which the next
        // one (or the row's spare room) takes.
        const int x0 = m_at.x(), x1 = m_at.x() + m_patchSize.width();
        unpack(in, out, x0);
        unpack(reinterpret_cast<const quint32 *>(patchRow(py)), out + 3 * x0, x1 - x0);
        unpack(in + x1, out + 3 * x1, w - x1);
        return out;
    }

private:
    const uchar *patchRow(int py)
    {
        if (!m_paint)
            return m_patch.constScanLine(py);
        if (py < m_bandFirst || py >= m_bandFirst + m_bandCount) {
            m_bandFirst = py;
            m_bandCount = std::min(m_band.height(), m_patchSize.height() - py);
            // A view of the band's first rows: the painter sees exactly the rows it paints.
            QImage rows(m_band.scanLine(0), m_band.width(), m_bandCount, m_band.bytesPerLine(), m_band.format());
            (*m_paint)(rows, py);
            if (!rowsOpaque(rows, 0, m_bandCount - 1))
                m_patchOpaque = false;
        }
        return m_band.constScanLine(py - m_bandFirst);
    }
    static void unpackScalar(const quint32 *in, uchar *out, int from, int w)
    {
        for (int x = from; x < w; ++x) {
            out[3 * x] = uchar(in[x] >> 16);
            out[3 * x + 1] = uchar(in[x] >> 8);
            out[3 * x + 2] = uchar(in[x]);
        }
    }
#ifdef LUMORA_PNG_SSE
    // BGRA in memory to RGB: one shuffle per four pixels.
    __attribute__((target("ssse3"))) static void unpackSsse3(const quint32 *in, uchar *out, int w)
    {
        const __m128i shuffle = _mm_setr_epi8(2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1);
        int x = 0;
        for (; x + 4 <= w; x += 4) {
            const __m128i px = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in + x));
            _mm_storeu_si128(reinterpret_cast<__m128i *>(out + 3 * x), _mm_shuffle_epi8(px, shuffle));
        }
        unpackScalar(in, out, x, w);
    }
#endif
    static void unpack(const quint32 *in, uchar *out, int w)
    {
#ifdef LUMORA_PNG_SSE
        static const bool ssse3 = __builtin_cpu_supports("ssse3");
        if (ssse3) {
            unpackSsse3(in, out, w);
            return;
        }
#endif
        unpackScalar(in, out, 0, w);
    }

    bool m_direct;
    QImage m_img;
    int m_bytes;
    QImage m_patch;
    QPoint m_at;
    QSize m_patchSize;
    const PngEncoder::SharedRows::PatchPainter *m_paint = nullptr;
    QImage m_band; // the painted patch rows m_bandFirst … m_bandFirst + m_bandCount - 1
    int m_bandFirst = 0, m_bandCount = 0;
    bool m_patchOpaque = true;
    std::vector<uchar> m_rows[2];
};

inline uchar paeth(int a, int b, int c)
{
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return uchar(pa <= pb && pa <= pc ? a : (pb <= pc ? b : c));
}

// out[i] = a[i] - b[i], sixteen bytes at a time.
void subtractBytes(const uchar *a, const uchar *b, uchar *out, int n)
{
    int i = 0;
#ifdef LUMORA_PNG_SSE
    for (; i + 16 <= n; i += 16) {
        const __m128i va = _mm_loadu_si128(reinterpret_cast<const __m128i *>(a + i));
        const __m128i vb = _mm_loadu_si128(reinterpret_cast<const __m128i *>(b + i));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out + i), _mm_sub_epi8(va, vb));
    }
#endif
    for (; i < n; ++i)
        out[i] = uchar(a[i] - b[i]);
}

// Writes the filter type byte and the filtered row; `prev` is null at a band's first row,
// which uses Sub: a decoder reads Up and Paeth against the row above, which the band
// must not depend on.
void filterRow(Filter filter, const uchar *row, const uchar *prev, uchar *out, int bytes, int bpp)
{
    if (!prev && filter != Filter::None)
        filter = Filter::Sub;
    switch (filter) {
    case Filter::None:
        out[0] = 0;
        std::memcpy(out + 1, row, size_t(bytes));
        return;
    case Filter::Sub:
        out[0] = 1;
        std::memcpy(out + 1, row, size_t(bpp));
        subtractBytes(row + bpp, row, out + 1 + bpp, bytes - bpp);
        return;
    case Filter::Up:
        out[0] = 2;
        subtractBytes(row, prev, out + 1, bytes);
        return;
    case Filter::Paeth:
        out[0] = 4;
        for (int i = 0; i < bytes; ++i) {
            const int a = i >= bpp ? row[i - bpp] : 0;
            const int b = prev[i];
            const int c = i >= bpp ? prev[i - bpp] : 0;
            out[i + 1] = uchar(row[i] - paeth(a, b, c));
        }
        return;
    }
}

// zlib's adler32_combine: the checksum of A followed by B from those of A and B.
quint32 adlerCombine(quint32 a, quint32 b, qint64 lengthB)
{
    constexpr quint32 base = 65521;
    const quint32 rem = quint32(lengthB % base);
    quint32 sum1 = a & 0xffff;
    quint32 sum2 = quint32((quint64(rem) * sum1) % base);
    sum1 += (b & 0xffff) + base - 1;
    sum2 += ((a >> 16) & 0xffff) + ((b >> 16) & 0xffff) + base - rem;
    if (sum1 >= base)
        sum1 -= base;
    if (sum1 >= base)
        sum1 -= base;
    if (sum2 >= (base << 1))
        sum2 -= (base << 1);
    if (sum2 >= base)
        sum2 -= base;
    return sum1 | (sum2 << 16);
}

// One compressor per thread, reset for every band so that a band owes nothing to the
// bands before it.
struct Deflater {
    isal_zstream stream{};
    std::vector<uint8_t> levelBuffer;
    int level = -1;
};

bool deflateBand(const uchar *raw, size_t size, int level, Band &band)
{
    thread_local Deflater d;
    level = qBound(0, level, 3);
    if (d.level != level) {
        static constexpr size_t sizes[] = {ISAL_DEF_LVL0_DEFAULT, ISAL_DEF_LVL1_DEFAULT, ISAL_DEF_LVL2_DEFAULT,
                                           ISAL_DEF_LVL3_DEFAULT};
        d.levelBuffer.assign(sizes[level], 0);
        isal_deflate_init(&d.stream);
        d.stream.level = uint32_t(level);
        d.stream.level_buf = d.levelBuffer.empty() ? nullptr : d.levelBuffer.data();
        d.stream.level_buf_size = uint32_t(d.levelBuffer.size());
        d.stream.gzip_flag = IGZIP_DEFLATE;
        d.stream.flush = FULL_FLUSH;
        d.stream.end_of_stream = 0;
        d.level = level;
    }
    isal_deflate_reset(&d.stream);
    // Compressed into room for the worst case (incompressible rows grow by a few bytes per
    // stored block), kept by the thread; the band keeps only the bytes it needs, since a
    // shrunk array would keep its whole allocation.
    thread_local std::vector<uint8_t> out;
    out.resize(size + size / 8 + 1024);
    d.stream.next_in = const_cast<uint8_t *>(raw);
    d.stream.avail_in = uint32_t(size);
    d.stream.next_out = out.data();
    d.stream.avail_out = uint32_t(out.size());
    if (isal_deflate(&d.stream) != COMP_OK || d.stream.avail_in != 0)
        return false;
    band.deflated = QByteArray(reinterpret_cast<const char *>(out.data()), qsizetype(d.stream.total_out));
    band.adler = isal_adler32(1, raw, size);
    band.rawSize = qint64(size);
    return true;
}

// Filters and compresses rows [first, first + count) of `rows`.
bool encodeBand(RowSource &rows, int first, int count, const PngEncoder::Options &options, Band &band)
{
    thread_local std::vector<uchar> raw;
    const int bytes = rows.rowBytes();
    raw.resize(size_t(bytes + 1) * size_t(count));
    const uchar *prev = nullptr;
    for (int i = 0; i < count; ++i) {
        const uchar *row = rows.row(first + i);
        filterRow(options.filter, row, prev, raw.data() + size_t(i) * size_t(bytes + 1), bytes, rows.bpp());
        prev = row;
    }
    return deflateBand(raw.data(), raw.size(), options.level, band);
}

// The PNG around the bands: signature, header, one IDAT with the zlib stream, end. The
// stream is written straight into the file's bytes: no second copy of a large buffer.
QByteArray assemble(int w, int h, bool opaque, const std::vector<const Band *> &bands)
{
    qsizetype packed = 2 + 5 + 4;
    for (const Band *b : bands)
        packed += b->deflated.size();
    QByteArray out;
    out.reserve(packed + 64);
    out.append("\x89PNG\r\n\x1a\n", 8);
    uchar ihdr[13];
    qToBigEndian<quint32>(quint32(w), ihdr);
    qToBigEndian<quint32>(quint32(h), ihdr + 4);
    ihdr[8] = 8;              // bits per channel
    ihdr[9] = opaque ? 2 : 6; // RGB or RGBA
    ihdr[10] = ihdr[11] = ihdr[12] = 0;
    appendChunk(out, "IHDR", ihdr, 13);

    const qsizetype idat = out.size();
    out.append("\0\0\0\0IDAT", 8);
    out.append("\x78\x01", 2); // deflate, 32 KiB window, fastest
    quint32 adler = 1;
    for (const Band *b : bands) {
        out.append(b->deflated);
        adler = adlerCombine(adler, b->adler, b->rawSize);
    }
    out.append("\x01\x00\x00\xff\xff", 5); // the final block: empty and stored
    uchar tail[4];
    qToBigEndian<quint32>(adler, tail);
    out.append(reinterpret_cast<const char *>(tail), 4);
    const qsizetype length = out.size() - idat - 8;
    qToBigEndian<quint32>(quint32(length), out.data() + idat);
    qToBigEndian<quint32>(libdeflate_crc32(0, out.constData() + idat + 4, size_t(length) + 4), tail);
    out.append(reinterpret_cast<const char *>(tail), 4);
    appendChunk(out, "IEND", nullptr, 0);
    return out;
}

int bandCount(int h) { return (h + PngEncoder::bandRows - 1) / PngEncoder::bandRows; }
int bandSize(int band, int h) { return std::min(PngEncoder::bandRows, h - band * PngEncoder::bandRows); }

} // namespace

QByteArray PngEncoder::encode(const QImage &image, const Options &options)
{
    if (image.isNull())
        return {};
    const QImage img = normalised(image);
    const bool opaque = rowsOpaque(img, 0, img.height() - 1);
    RowSource rows(img, opaque);
    const int n = bandCount(img.height());
    std::vector<Band> bands(static_cast<size_t>(n));
    std::vector<const Band *> order;
    for (int b = 0; b < n; ++b) {
        if (!encodeBand(rows, b * bandRows, bandSize(b, img.height()), options, bands[size_t(b)]))
            return {};
        order.push_back(&bands[size_t(b)]);
    }
    return assemble(img.width(), img.height(), opaque, order);
}

struct PngEncoder::SharedRows::Bands {
    explicit Bands(size_t n) : bands(n), encoded(new std::once_flag[n]), ok(n, 0) {}
    std::vector<Band> bands;
    std::unique_ptr<std::once_flag[]> encoded;
    std::vector<char> ok; // written once, under its band's flag
};

PngEncoder::SharedRows::SharedRows(const QImage &base, const Options &options)
    : m_base(normalised(base)), m_options(options)
{
    if (m_base.isNull())
        return;
    m_opaque = rowsOpaque(m_base, 0, m_base.height() - 1);
    m_bands = std::make_shared<Bands>(size_t(bandCount(m_base.height())));
}

int PngEncoder::SharedRows::bandTotal() const
{
    return m_bands ? int(m_bands->bands.size()) : 0;
}

const PngEncoder::SharedRows::Band *PngEncoder::SharedRows::band(int b) const
{
    Bands &s = *m_bands;
    std::call_once(s.encoded[size_t(b)], [&] {
        RowSource rows(m_base, m_opaque);
        s.ok[size_t(b)] = encodeBand(rows, b * bandRows, bandSize(b, m_base.height()), m_options, s.bands[size_t(b)]);
    });
    return s.ok[size_t(b)] ? &s.bands[size_t(b)] : nullptr;
}

QByteArray PngEncoder::SharedRows::encode(const QImage &image, int firstRow, int lastRow) const
{
    if (isNull() || image.isNull() || image.size() != m_base.size())
        return PngEncoder::encode(image, m_options);
    firstRow = std::max(0, firstRow);
    lastRow = std::min(image.height() - 1, lastRow);
    if (firstRow > lastRow) // nothing changed
        return encodePatch(QImage(), QPoint());
    // The changed rows, as a view of the image's own rows.
    const QImage rows(image.constScanLine(firstRow), image.width(), lastRow - firstRow + 1, image.bytesPerLine(),
                      image.format());
    return encodePatch(rows, QPoint(0, firstRow));
}

QByteArray PngEncoder::SharedRows::encodePatch(const QImage &patchIn, QPoint at) const
{
    if (isNull())
        return {};
    if (patchIn.isNull())
        return spliceBands(0, -1, {});
    const QImage patch = normalised(patchIn);
    const QRect area(at, patch.size());
    const int h = m_base.height();
    // A patch that is not inside the base, not of its kind, or whose own alpha changes the
    // picture's colour type: the picture is encoded whole (what lies outside is cut).
    if (!m_base.rect().contains(area) || patch.format() != m_base.format()
        || (m_opaque && !rowsOpaque(patch, 0, patch.height() - 1))) {
        QImage whole = m_base.copy();
        {
            QPainter p(&whole);
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.drawImage(at, patch);
        }
        return PngEncoder::encode(whole, m_options);
    }

    const int firstBand = area.top() / bandRows;
    const int lastBand = area.bottom() / bandRows;
    // Opaque 32-bit rows are spliced as they are read; others are converted, so only the
    // bands the patch falls in are copied out of the base with the patch laid in.
    const bool spliced = m_opaque && isArgb32(m_base.format());
    QImage bandRowsImage;
    int rowOffset = 0;
    if (!spliced) {
        rowOffset = firstBand * bandRows;
        bandRowsImage = m_base.copy(0, rowOffset, m_base.width(), std::min(h, (lastBand + 1) * bandRows) - rowOffset);
        const size_t pixelBytes = size_t(patch.depth() / 8);
        for (int y = 0; y < patch.height(); ++y)
            std::memcpy(bandRowsImage.scanLine(at.y() - rowOffset + y) + size_t(at.x()) * pixelBytes,
                        patch.constScanLine(y), size_t(patch.width()) * pixelBytes);
    }
    RowSource source = spliced ? RowSource(m_base, m_opaque, patch, at) : RowSource(bandRowsImage, m_opaque);
    return spliceBands(firstBand, lastBand, [&](int b, Band &own) {
        return encodeBand(source, b * bandRows - rowOffset, bandSize(b, h), m_options, own);
    });
}

QByteArray PngEncoder::SharedRows::encodePatch(const QRect &area, const PatchPainter &paint) const
{
    if (isNull())
        return {};
    if (area.isEmpty())
        return encodePatch(QImage(), QPoint());
    const auto whole = [&] {
        QImage patch(area.size(), m_base.format());
        paint(patch, 0);
        return encodePatch(patch, area.topLeft());
    };
    // Only opaque 32-bit rows are spliced as they are read; anything else is painted whole.
    if (!m_base.rect().contains(area) || !m_opaque || !isArgb32(m_base.format()))
        return whole();
    const int h = m_base.height();
    const int firstBand = area.top() / bandRows;
    const int lastBand = area.bottom() / bandRows;
    RowSource source(m_base, area, paint);
    // Transparent pixels over an opaque base change the picture's colour type.
    bool changedType = false;
    const QByteArray png = spliceBands(firstBand, lastBand, [&](int b, Band &own) {
        if (!encodeBand(source, b * bandRows, bandSize(b, h), m_options, own))
            return false;
        changedType = !source.patchOpaque();
        return !changedType;
    });
    return changedType ? whole() : png;
}

QByteArray PngEncoder::SharedRows::spliceBands(int firstBand, int lastBand, const BandEncoder &encodeOwn) const
{
    std::vector<Band> own(size_t(std::max(0, lastBand - firstBand + 1)));
    std::vector<const Band *> order;
    for (int b = 0; b < bandTotal(); ++b) {
        const bool changed = b >= firstBand && b <= lastBand;
        const Band *next = changed ? &own[size_t(b - firstBand)] : band(b);
        if (!next || (changed && !encodeOwn(b, own[size_t(b - firstBand)])))
            return {};
        order.push_back(next);
    }
    return assemble(m_base.width(), m_base.height(), m_opaque, order);
}
