// Pictures the user picks: the checks before decoding (format by content, file size,
// declared dimensions, a cut-off stream) and the decode under its limits.
#include "fuzzsupport.h"
#include "picturereader.h"

using PictureReader::Refusal;

namespace {

// Small limits, so that a fuzzed header can cross every one of them cheaply.
PictureReader::Limits smallLimits()
{
    PictureReader::Limits limits;
    limits.maxFileBytes = 48 * 1024;
    limits.maxSide = 600;
    limits.maxPixels = 120'000;
    limits.allocationLimitMB = 16;
    return limits;
}

void checkRead(const QString &path, const PictureReader::Limits &limits, const QSize &fitInto)
{
    const Refusal header = PictureReader::inspect(path, limits);
    const PictureReader::Result result = PictureReader::read(path, limits, fitInto);
    fuzz::check(result.ok() != result.image.isNull(), "a picture comes exactly when nothing is refused");
    fuzz::check(result.ok() || !PictureReader::message(result.refusal).isEmpty(), "every refusal has a message");
    // The read makes every check the inspection makes, on the same bytes.
    if (header != Refusal::None)
        fuzz::check(result.refusal == header, "a picture refused by its header is refused when read");
    if (!result.ok())
        return;
    fuzz::check(header == Refusal::None, "a picture that reads passes the inspection");
    const QSize got = result.image.size();
    fuzz::check(got.width() <= limits.maxSide && got.height() <= limits.maxSide
                    && qint64(got.width()) * got.height() <= limits.maxPixels,
                "a decoded picture stays within the limits");
    if (fitInto.isValid())
        fuzz::check(got.width() <= fitInto.width() && got.height() <= fitInto.height(), "a fitted picture fits");
    (void)PictureReader::hasAlphaChannel(result.image);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzz::input(data, size);
    const QString path = QDir(fuzz::scratchDir()).filePath(QStringLiteral("picked.png"));
    fuzz::writeFile(path, bytes);
    checkRead(path, smallLimits(), {});
    checkRead(path, smallLimits(), QSize(32, 32)); // square, as the app asks
    // The app's own limits: only the header is looked at, so a giant declared size costs nothing.
    const Refusal real = PictureReader::inspect(path);
    fuzz::check(real != Refusal::FileTooLarge, "a small file is never too large");
    return 0;
}
