#pragma once
// Reads a picture the user picked, checking it before anything is decoded: only PNG
// and JPEG, a bounded file size, bounded declared dimensions and proportions, and the
// memory its decode needs under an allocation limit. Imported icons, layers and
// wallpapers all come in through here, and every imported file is read through it again
// to be drawn.
#include <QImage>
#include <QRect>
#include <QString>

namespace PictureReader {

enum class Refusal {
    None,
    Missing,      // no such file, or it cannot be opened
    NotAPicture,  // neither PNG nor JPEG by its contents
    FileTooLarge, // more bytes than the limit
    TooManyPixels, // declared dimensions beyond the limits
    Damaged,      // truncated or corrupt: decoding failed, stopped early or warned
    TooMuchMemory, // a picture whose decode needs more than the allocation limit
    ExtremeAspectRatio, // far longer one way than the other (an import rule)
    TooComplex,   // a JPEG in more scans than the limit: its decode would take minutes
    Abandoned,    // stopped part way: decodes were abandoned (the app is closing)
    LinkedOut,    // under the data folder, reached through a link that leads out of it
};

struct Limits {
    qint64 maxFileBytes = 64 * 1024 * 1024;
    int maxSide = 12000;
    qint64 maxPixels = 48'000'000; // a 48-megapixel photo
    int allocationLimitMB = 256;   // what one decode may allocate
    // The longer side over the shorter at most; 0: any. Every use crops such a picture
    // to almost nothing (a 10000 × 1 layer fills the square with one of its pixels), so
    // an import says so instead of keeping it. Drawing a file already kept allows any.
    int maxAspectRatio = 20;
    // A JPEG's scans at most (0: any). Each is a pass over the whole picture; libjpeg's
    // own tools warn beyond 100, and a progressive picture has about ten.
    int maxScans = 100;
};

struct Result {
    QImage image;
    Refusal refusal = Refusal::None;
    [[nodiscard]] bool ok() const { return refusal == Refusal::None; }
};

// Header checks only: format, file size, declared dimensions and proportions, the
// memory the decode needs. Nothing is decoded and only the head of the file is read, so
// a cut-off stream still passes.
[[nodiscard]] Refusal inspect(const QString &path, const Limits &limits = {});
// The same checks, then a walk of the stream to its end marker (a JPEG's picture data
// must also be long enough for its declared size), then the decode under the allocation
// limit; a JPEG decoder's warning about its data counts as damage, and a JPEG of more
// scans than the limit is refused before it is decoded. With `fitInto` the picture is
// decoded at most that large, keeping its proportions (a JPEG decodes much faster that way).
// With `centredSquare` only the centred square of the stored picture is decoded (side the
// shorter edge), so nothing larger than it is ever allocated; the allocation limit counts
// what is decoded, not the whole picture.
enum class Crop { Whole, CentredSquare };
[[nodiscard]] Result read(const QString &path, const Limits &limits = {}, const QSize &fitInto = {},
                          Crop crop = Crop::Whole);

// The centred square of a picture of `size`: side the shorter edge; empty for an empty size.
[[nodiscard]] QRect centredSquare(const QSize &size);

// Once set, every decode running or started stops at its next read of the file and is
// refused as Abandoned: the app is closing and nobody waits for the picture. Process-wide.
void setDecodesAbandoned(bool abandoned);

// What the user is told when a picture is refused.
[[nodiscard]] QString message(Refusal refusal);

// The alpha test looks at the bitmap's format, never at its pixels: a fully opaque
// picture decoded with an alpha channel has one; a JPEG, a greyscale picture or a mask
// (alpha only) has none, nor does a missing bitmap.
[[nodiscard]] bool hasAlphaChannel(const QImage &image);

} // namespace PictureReader
