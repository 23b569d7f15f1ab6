#pragma once
// Our PNG writer for exported pictures. Encoding a 1500 × 1500 picture is a large part of
// an export, so it is built for speed: ISA-L's deflate at a fast level, SIMD row filters,
// and RGB instead of RGBA when the picture is opaque (an exported picture's background
// covers it). Rows are packed in bands of `bandRows`, each its own run of deflate blocks
// ending in a full flush and starting a fresh dictionary, with the adler32s combined; a
// band's bytes therefore depend on its own rows only, which lets an export encode the rows
// its pictures share once (SharedRows) and splice them into every picture.
// Thread-safe; no shared state.
#include <QByteArray>
#include <QImage>
#include <functional>
#include <memory>
#include <vector>

namespace PngEncoder {
enum class Filter { None, Sub, Up, Paeth };

struct Options {
    int level = 1;              // ISA-L level 0 (fastest) to 3
    Filter filter = Filter::Up; // the first row of every band uses Sub (None stays None)
};

// Rows per independently compressed band. Each band restarts the compressor (its tables, an
// empty dictionary, a first row without the row above): 32 rows encode a little smaller and
// faster than 16, while a picture's changed rows round up to only a few more.
inline constexpr int bandRows = 32;

// An empty array for a null image.
[[nodiscard]] QByteArray encode(const QImage &image, const Options &options = {});

// The encoded bands of a base picture. encode(image, first, last) gives exactly the bytes of
// PngEncoder::encode(image) for an image of the base's size that equals the base outside
// rows first…last, compressing only the bands those rows fall in. A band of the base is
// compressed when a picture first needs it (so the rows every picture changes never are),
// once, whichever thread asks; copies share them.
class SharedRows
{
public:
    SharedRows() = default;
    explicit SharedRows(const QImage &base, const Options &options = {});
    [[nodiscard]] bool isNull() const { return m_base.isNull(); }
    [[nodiscard]] QByteArray encode(const QImage &image, int firstRow, int lastRow) const;
    // The same from only what changed: the picture is the base with `patch` in place of the
    // rectangle of its size at `at`; a null patch when nothing changed.
    [[nodiscard]] QByteArray encodePatch(const QImage &patch, QPoint at) const;
    // Paints the patch's rows [first, first + rows.height()) into `rows`, an image of the
    // patch's width in the base's format.
    using PatchPainter = std::function<void(QImage &rows, int first)>;
    // The same with the patch painted a band at a time, just before its rows are encoded:
    // only a band of it is ever held in memory.
    [[nodiscard]] QByteArray encodePatch(const QRect &area, const PatchPainter &paint) const;

    struct Band {
        QByteArray deflated; // deflate blocks ending in a full flush
        quint32 adler = 1;   // of the band's filtered bytes
        qint64 rawSize = 0;
    };

private:
    struct Bands;
    // Band `b` of the base, compressed on first use; null when it could not be.
    [[nodiscard]] const Band *band(int b) const;
    [[nodiscard]] int bandTotal() const;
    // The picture from the base's bands, with bands firstBand…lastBand encoded by
    // `encodeOwn` instead; empty when a band could not be (or `encodeOwn` refuses one).
    using BandEncoder = std::function<bool(int band, Band &out)>;
    [[nodiscard]] QByteArray spliceBands(int firstBand, int lastBand, const BandEncoder &encodeOwn) const;

    QImage m_base;
    Options m_options;
    bool m_opaque = true;
    std::shared_ptr<Bands> m_bands;
};
} // namespace PngEncoder
