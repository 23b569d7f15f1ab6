#pragma once
// Imported pictures (customSymbols, customLayers) looked up by a name that comes from
// data. A name resolves only as a plain file name inside its folder; decoded pictures
// are kept until the file's size or modification time changes. And how any picture is
// scaled to a target, in memory bounded by the target. Safe from any thread.
#include <QDateTime>
#include <QImage>
#include <QRect>
#include <QString>

namespace PictureFiles {
// dir/name when the name is a plain file name (PlainFileName) and dir is set; empty otherwise.
[[nodiscard]] QString resolve(const QString &dir, const QString &name);

// What identifies one version of a file: its size and modification time.
struct Stamp {
    qint64 size = -1;
    qint64 modified = 0; // ms since the epoch
    [[nodiscard]] bool exists() const { return size >= 0; }
    friend bool operator==(const Stamp &, const Stamp &) = default;
};
[[nodiscard]] Stamp stamp(const QString &path);

// Whether a picture decoded now is kept for the draws after this one. A picture drawn
// once per run of work (an export's background) is not: kept, it would hold memory the
// work after it could have reused. A kept one is used either way.
enum class Keep { ForLater, ThisDrawOnly };

// The decoded picture of dir/name, at most 2048 pixels a side, or a null image when the
// name is not plain, the file is missing, or it fails the checks pictures pass at import.
[[nodiscard]] QImage load(const QString &dir, const QString &name, Keep keep = Keep::ForLater);

// Filling a target crops the picture to the target's proportions before scaling, so the
// scaled picture is the target's size whatever the picture's shape: scaled first, a
// 1200 × 1 layer filling 1500 × 1500 would be 1.8 million × 1500 pixels.
// The centred part of a picture of `source` with the proportions of `target`, at least
// one pixel a side; empty when either is empty.
[[nodiscard]] QRect fillCrop(const QSize &source, const QSize &target);
// The same in points, for QPainter::drawImage(target, picture, fillCrop(…)).
[[nodiscard]] QRectF fillCrop(const QSizeF &source, const QSizeF &target);
// `picture` filling exactly `target` pixels, centred, the overflow cut, smoothly scaled.
// A picture one pixel thin fills it with its middle pixel. Null when either is empty.
[[nodiscard]] QImage filled(const QImage &picture, const QSize &target);
// `picture` inside `box`, its proportions kept and at least one pixel a side.
[[nodiscard]] QImage fitted(const QImage &picture, const QSize &box);
} // namespace PictureFiles
