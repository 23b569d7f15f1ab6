// The wallpaper on pictures of any size and shape: the import's centred square (read,
// cropped, redrawn) and the thumbnail's fill of its areas (PictureFiles::filled and
// fillCrop). A picture too long one way is refused by its proportions; any other gives
// its centred square of the shorter side; every fill is the target's size, and every
// crop lies inside its picture with the target's proportions.
#include "fuzzsupport.h"
#include "hostilepicture.h"
#include "picturefiles.h"
#include "wallpaperimport.h"
#include <climits>
#include <cmath>

namespace {

void checkCentredSquare(const QSize &size)
{
    const QRect square = WallpaperImport::centredSquare(size);
    if (size.width() <= 0 || size.height() <= 0) {
        fuzz::check(square.isEmpty(), "an empty picture has no square");
        return;
    }
    const int side = std::min(size.width(), size.height());
    fuzz::check(square.width() == side && square.height() == side, "the square's side is the shorter edge");
    fuzz::check(QRect(QPoint(0, 0), size).contains(square), "the square lies inside the picture");
    // Centred: the room left and right (above and below) differs by a pixel at most.
    const qint64 left = square.left(), right = qint64(size.width()) - square.left() - side;
    const qint64 top = square.top(), bottom = qint64(size.height()) - square.top() - side;
    fuzz::check(std::abs(left - right) <= 1 && std::abs(top - bottom) <= 1, "the square is centred");
}

void checkFillCrop(const QSize &source, const QSize &target)
{
    const QRect crop = PictureFiles::fillCrop(source, target);
    if (source.isEmpty() || target.isEmpty()) {
        fuzz::check(crop.isEmpty(), "nothing to crop gives an empty crop");
        return;
    }
    fuzz::check(crop.width() >= 1 && crop.height() >= 1, "a crop is at least a pixel a side");
    fuzz::check(QRect(QPoint(0, 0), source).contains(crop), "a crop lies inside its picture");
    // The target's proportions, to the pixel the rounding may cost; a side the proportions
    // would make thinner than a pixel is one pixel.
    const double want = double(target.width()) / target.height();
    const bool fullWidth = crop.width() == source.width(), fullHeight = crop.height() == source.height();
    fuzz::check(fullWidth || fullHeight, "a crop keeps the whole picture one way");
    if (fullWidth)
        fuzz::check(std::abs(std::clamp(crop.width() / want, 1.0, double(source.height())) - crop.height()) <= 1.0,
                    "a crop has the target's proportions");
    if (fullHeight)
        fuzz::check(std::abs(std::clamp(crop.height() * want, 1.0, double(source.width())) - crop.width()) <= 1.0,
                    "a crop has the target's proportions");

    const QRectF cropF = PictureFiles::fillCrop(QSizeF(source), QSizeF(target));
    fuzz::check(QRectF(QPointF(0, 0), QSizeF(source)).adjusted(-1e-6, -1e-6, 1e-6, 1e-6).contains(cropF),
                "a crop in points lies inside its picture");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::Bytes in(fuzz::input(data, size));
    // Hostile sizes for the arithmetic alone, up to the largest an int holds.
    const auto anySide = [&in] {
        const quint8 kind = in.u8();
        const int v = in.u16();
        return kind % 4 == 0 ? INT_MAX - v : kind % 4 == 1 ? -v : v;
    };
    for (int i = 0; i < 2; ++i) {
        const QSize a(anySide(), anySide()), b(anySide(), anySide());
        checkCentredSquare(a);
        checkFillCrop(a.expandedTo({0, 0}), b.expandedTo({0, 0}));
    }
    const QSize area(1 + in.u8() * 8, 1 + in.u8() * 8); // the thumbnail's square and its page
    const QImage picture = fuzz::hostilePicture(in);
    fuzz::check(!picture.isNull(), "the picture is made");

    // The import, from a file as the user picks it.
    const QString path = QDir(fuzz::scratchDir()).filePath(QStringLiteral("picked.png"));
    fuzz::check(picture.save(path, "PNG", 90), "the picture is written");
    const WallpaperImport::Prepared prepared = WallpaperImport::prepare(path);
    const int shorter = std::min(picture.width(), picture.height()), longer = std::max(picture.width(), picture.height());
    const PictureReader::Limits limits;
    if (longer > limits.maxAspectRatio * shorter)
        fuzz::check(prepared.refusal != PictureReader::Refusal::None, "a picture too long one way is refused");
    if (prepared.refusal != PictureReader::Refusal::None) {
        fuzz::check(prepared.square.isNull(), "a refused picture gives no square");
        fuzz::check(!PictureReader::message(prepared.refusal).isEmpty(), "a refusal says why");
    } else {
        fuzz::check(prepared.square.width() == shorter && prepared.square.height() == shorter,
                    "the square is the picture's shorter side");
        fuzz::check(prepared.square.format() == QImage::Format_ARGB32_Premultiplied, "the square has an alpha channel");
        // Its middle is the picture's middle (an opaque pixel, whose colour the file keeps).
        const int side = shorter, mid = side / 2;
        const QColor got = prepared.square.pixelColor(mid, mid);
        bool found = false, opaque = true;
        for (const int dx : {0, 1})
            for (const int dy : {0, 1}) {
                const int x = (picture.width() - side + dx) / 2 + mid, y = (picture.height() - side + dy) / 2 + mid;
                const QColor want = picture.pixelColor(std::min(x, picture.width() - 1), std::min(y, picture.height() - 1));
                opaque = opaque && want.alpha() == 255;
                found = found || want.rgb() == got.rgb();
            }
        fuzz::check(!opaque || found, "the square is the picture's centre");
    }

    // The thumbnail: the picture, its 16-pixel blur, and both filling their areas.
    checkFillCrop(picture.size(), area);
    const QImage blurred = PictureFiles::filled(picture, QSize(16, 16));
    fuzz::check(blurred.size() == QSize(16, 16), "the blur is 16 pixels a side");
    checkFillCrop(blurred.size(), area);
    const QImage filled = PictureFiles::filled(picture, area);
    fuzz::check(filled.size() == area, "a fill is its target's size");
    const QImage fitted = PictureFiles::fitted(picture, area);
    fuzz::check(!fitted.isNull() && fitted.width() <= std::max(area.width(), 1) && fitted.height() <= std::max(area.height(), 1),
                "a fitted picture fits its box");
    fuzz::check(fitted.width() == area.width() || fitted.height() == area.height(), "a fitted picture fills its box one way");
    return 0;
}
