#include "picturereader.h"
#include <QCoreApplication>
#include "atomicfile.h"
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLoggingCategory>
#include <QtEndian>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <utility>

namespace {

using PictureReader::Limits;
using PictureReader::Refusal;

// The decoders report a truncated stream only as a warning and hand back a picture
// padded with grey, so the stream's structure is walked to its end marker first.
// Bytes after the end marker (some cameras append data there) are allowed.
bool pngEndsCleanly(const QByteArray &data)
{
    qint64 at = 8; // signature
    while (at + 12 <= data.size()) {
        const qint64 length = qFromBigEndian<quint32>(data.constData() + at);
        if (data.mid(at + 4, 4) == "IEND")
            return true;
        at += 12 + length; // length, type, data, CRC
    }
    return false;
}

// The 8 × 8 blocks of every component of the frame whose header (after its length) spans
// [segment, end) of `data`: the least a Huffman-coded frame must code.
qint64 frameBlocks(const QByteArray &data, qint64 segment, qint64 end)
{
    const auto byte = [&](qint64 i) { return quint8(data.at(i)); };
    const auto word = [&](qint64 i) { return (qint64(byte(i)) << 8) | byte(i + 1); };
    const qint64 height = word(segment + 3), width = word(segment + 5);
    const int count = int(std::min<qint64>(byte(segment + 7), (end - segment - 8) / 3));
    // Each component's horizontal and vertical sampling factors.
    const auto factors = [&](int c) {
        const quint8 hv = byte(segment + 9 + 3 * c);
        return std::pair(std::max(1, hv >> 4), std::max(1, hv & 0x0F));
    };
    int hMax = 1, vMax = 1;
    for (int c = 0; c < count; ++c) {
        hMax = std::max(hMax, factors(c).first);
        vMax = std::max(vMax, factors(c).second);
    }
    qint64 blocks = 0;
    for (int c = 0; c < count; ++c) {
        const auto [h, v] = factors(c);
        const qint64 w = (width * h + hMax - 1) / hMax, hh = (height * v + vMax - 1) / vMax;
        blocks += ((w + 7) / 8) * ((hh + 7) / 8);
    }
    return blocks;
}

// Whether a JPEG stream reaches its end marker with picture data enough for the frame it
// declares. Huffman coding spends at least one bit on every block of every component (a
// sequential scan two), so a stream with fewer bits of picture data than blocks was cut:
// decoded, it would be grey where the data is missing, after allocating the whole
// declared picture. Arithmetic-coded and lossless frames have no such bound.
// Its scans are counted too: each one is a pass over every block of its components
// whatever its size, so a small file of thousands of nearly empty scans (a progressive
// "scan bomb") takes minutes to decode. A progressive picture has about ten.
Refusal jpegStructure(const QByteArray &data, int maxScans)
{
    const auto byte = [&](qint64 i) { return quint8(data.at(i)); };
    qint64 blocks = -1;   // of the first Huffman DCT frame; -1: none yet
    qint64 scanBytes = 0; // picture data, with its stuffed bytes and restart markers
    int scans = 0;
    qint64 at = 2; // SOI
    while (at + 1 < data.size()) {
        if (byte(at) != 0xFF)
            return Refusal::Damaged;
        const quint8 marker = byte(at + 1);
        if (marker == 0xFF) { // fill byte
            ++at;
            continue;
        }
        if (marker == 0xD9)
            return scanBytes * 8 >= std::max<qint64>(blocks, 0) ? Refusal::None : Refusal::Damaged;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) { // no length
            at += 2;
            continue;
        }
        if (at + 3 >= data.size())
            return Refusal::Damaged;
        const qint64 segment = at + 2;
        at = segment + ((qint64(byte(segment)) << 8) | byte(segment + 1));
        if ((marker == 0xC0 || marker == 0xC1 || marker == 0xC2) && blocks < 0 && segment + 8 <= at && at <= data.size())
            blocks = frameBlocks(data, segment, at);
        if (marker != 0xDA)
            continue;
        if (maxScans > 0 && ++scans > maxScans)
            return Refusal::TooComplex;
        // Entropy-coded data runs to the next marker other than a stuffed zero or a restart.
        const qint64 start = at;
        while (at + 1 < data.size()
               && !(byte(at) == 0xFF && byte(at + 1) != 0x00 && !(byte(at + 1) >= 0xD0 && byte(at + 1) <= 0xD7)))
            ++at;
        scanBytes += at - start;
    }
    return Refusal::Damaged;
}

// Set when the app is closing: the decodes still running are no longer wanted.
std::atomic<bool> decodesAbandoned = false;

// The file's bytes as the decoders read them, ending early once decodes are abandoned:
// a decoder that finds no more data stops at once (a JPEG as if at its end marker, a PNG
// with a read error), however long the rest would have taken. Not a QBuffer: Qt's JPEG
// decoder takes a buffer's bytes all at once and would never ask again.
class AbandonableReader : public QIODevice
{
public:
    explicit AbandonableReader(const QByteArray &data) : m_data(data) { open(QIODevice::ReadOnly | QIODevice::Unbuffered); }
    [[nodiscard]] qint64 size() const override { return m_data.size(); }

protected:
    qint64 readData(char *to, qint64 most) override
    {
        if (decodesAbandoned.load(std::memory_order_relaxed))
            return -1;
        const qint64 count = std::clamp<qint64>(m_data.size() - pos(), 0, most);
        std::memcpy(to, m_data.constData() + pos(), size_t(count));
        return count;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    const QByteArray &m_data;
};

// PNG or JPEG by the file's first bytes, whatever its name says; empty for anything else.
// Told the format, Qt loads the one decoder; left to find it, it loads every image plugin
// installed to ask each of them.
QByteArray formatOf(QIODevice *device)
{
    const QByteArray head = device->peek(8);
    if (head == QByteArrayLiteral("\x89PNG\r\n\x1a\n"))
        return QByteArrayLiteral("png");
    if (head.startsWith(QByteArrayLiteral("\xff\xd8\xff")))
        return QByteArrayLiteral("jpeg");
    return {};
}

// The bytes QImage would allocate for the decode, as Qt's allocation limit counts them.
qint64 decodeBytes(const QSize &size, QImage::Format format)
{
    const int depth = format == QImage::Format_Invalid ? 32 : QImage::toPixelFormat(format).bitsPerPixel();
    const qint64 bytesPerLine = ((qint64(size.width()) * depth + 31) >> 5) << 2;
    return bytesPerLine * size.height();
}

QRect squareOf(const QSize &size)
{
    const int side = std::min(size.width(), size.height());
    if (side <= 0)
        return {};
    return {(size.width() - side) / 2, (size.height() - side) / 2, side, side};
}

// The size a decode of a stored picture of `size` allocates: the crop, then the fit. A
// decoder that cannot crop or scale as it decodes (PNG's) decodes the whole picture and
// Qt crops or scales afterwards.
QSize decodeSize(const QImageReader &reader, QSize size, const QSize &fitInto, PictureReader::Crop crop)
{
    if (crop == PictureReader::Crop::CentredSquare && reader.supportsOption(QImageIOHandler::ClipRect))
        size = squareOf(size).size();
    if (fitInto.isValid() && reader.supportsOption(QImageIOHandler::ScaledSize) && (size.width() > fitInto.width() || size.height() > fitInto.height()))
        size = size.scaled(fitInto, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    return size;
}

Refusal checkHeader(QIODevice *device, QImageReader &reader, const Limits &limits, const QSize &fitInto = {},
                    PictureReader::Crop crop = PictureReader::Crop::Whole)
{
    const QByteArray format = formatOf(device);
    if (format.isEmpty())
        return Refusal::NotAPicture;
    reader.setDevice(device);
    reader.setFormat(format);
    reader.setAutoDetectImageFormat(false);
    if (!reader.canRead())
        return Refusal::Damaged;
    const QSize declared = reader.size();
    if (!declared.isValid() || declared.isEmpty())
        return Refusal::Damaged;
    if (declared.width() > limits.maxSide || declared.height() > limits.maxSide
        || qint64(declared.width()) * declared.height() > limits.maxPixels)
        return Refusal::TooManyPixels;
    const int shorter = std::min(declared.width(), declared.height());
    if (limits.maxAspectRatio > 0 && std::max(declared.width(), declared.height()) > qint64(shorter) * limits.maxAspectRatio)
        return Refusal::ExtremeAspectRatio;
    // Within the pixel limits a picture of 16 bits a channel can still need more than the
    // allocation limit; Qt would only report that its data could not be read.
    if (limits.allocationLimitMB > 0
        && decodeBytes(decodeSize(reader, declared, fitInto, crop), reader.imageFormat())
               > qint64(limits.allocationLimitMB) * 1024 * 1024)
        return Refusal::TooMuchMemory;
    return Refusal::None;
}

// Whether the JPEG decoder warned of its data while a decode ran on this thread. It
// reports lost or corrupt data only through Qt's log, and hands back a picture with grey
// where the data was. A handler installed once notes the warnings of the decode running
// on the calling thread and passes every message on.
thread_local bool *jpegDamage = nullptr;
std::atomic<QtMessageHandler> nextHandler = nullptr;
std::atomic<QLoggingCategory::CategoryFilter> nextFilter = nullptr;
constexpr char jpegCategory[] = "qt.gui.imageio.jpeg";

// libjpeg's warnings that leave every pixel decoded: bytes between segments, an unknown
// header version, a bad colour profile or sampling note. Any other is damage. libjpeg
// prints only the first warning of a decode, so a harmless first one hides later ones.
bool harmlessJpegWarning(const QString &text)
{
    static const char *const harmless[] = {"extraneous bytes before marker", "unknown JFIF revision", "bad ICC marker",
                                           "Invalid SOS parameters for sequential JPEG",
                                           "thumbnail image size does not match", "Unknown Adobe color transform"};
    return std::any_of(std::begin(harmless), std::end(harmless),
                       [&](const char *known) { return text.contains(QLatin1StringView(known)); });
}

void noteDecoderMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (bool *damage = jpegDamage; damage && context.category && qstrcmp(context.category, jpegCategory) == 0
                                   && !harmlessJpegWarning(text))
        *damage = true;
    if (const QtMessageHandler next = nextHandler.load())
        next(type, context, text);
    else // only while the handler is being installed
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}

// Logging rules that silence those warnings would hide the damage; they stay on.
void keepDecoderWarnings(QLoggingCategory *category)
{
    if (const auto next = nextFilter.load())
        next(category);
    if (qstrcmp(category->categoryName(), jpegCategory) == 0)
        category->setEnabled(QtWarningMsg, true);
}

// Installed once, before the first decode, in front of whatever handler and filter were
// there (a handler installed later must pass messages on, as Qt's own do).
void listenToDecoders()
{
    static const bool installed = [] {
        nextFilter = QLoggingCategory::installFilter(keepDecoderWarnings);
        nextHandler = qInstallMessageHandler(noteDecoderMessage);
        return true;
    }();
    Q_UNUSED(installed);
}

Refusal open(QFile &file, const Limits &limits)
{
    // A kept picture (a layer, an icon, the wallpaper) is read under the same link rule
    // as it is written: a link planted in the data folder does not make us read elsewhere.
    if (!AtomicFile::followsLinkRule(file.fileName()))
        return Refusal::LinkedOut;
    if (!QFileInfo(file.fileName()).isFile() || !file.open(QIODevice::ReadOnly))
        return Refusal::Missing;
    return file.size() > limits.maxFileBytes ? Refusal::FileTooLarge : Refusal::None;
}

// The whole file, read once so that what is checked is what gets decoded.
Refusal load(const QString &path, const Limits &limits, QByteArray *data)
{
    QFile file(path);
    if (const Refusal refusal = open(file, limits); refusal != Refusal::None)
        return refusal;
    // As much as the file holds (one byte more tells a file that grew past the limit):
    // asking for the limit itself would reserve that much for every picture.
    *data = file.read(std::min(file.size(), limits.maxFileBytes) + 1);
    return data->size() > limits.maxFileBytes ? Refusal::FileTooLarge : Refusal::None;
}

} // namespace

PictureReader::Refusal PictureReader::inspect(const QString &path, const Limits &limits)
{
    QFile file(path);
    if (const Refusal refusal = open(file, limits); refusal != Refusal::None)
        return refusal;
    QImageReader reader;
    return checkHeader(&file, reader, limits);
}

PictureReader::Result PictureReader::read(const QString &path, const Limits &limits, const QSize &fitInto, Crop crop)
{
    Result result;
    if (decodesAbandoned) {
        result.refusal = Refusal::Abandoned;
        return result;
    }
    QByteArray data;
    result.refusal = load(path, limits, &data);
    if (!result.ok())
        return result;
    AbandonableReader device(data);
    QImageReader reader;
    result.refusal = checkHeader(&device, reader, limits, fitInto, crop);
    if (!result.ok()) {
        if (decodesAbandoned) // its header could no longer be read
            result.refusal = Refusal::Abandoned;
        return result;
    }
    result.refusal = reader.format() == "png" ? (pngEndsCleanly(data) ? Refusal::None : Refusal::Damaged)
                                              : jpegStructure(data, limits.maxScans);
    if (!result.ok())
        return result;
    // Process-wide in Qt; every picture the app reads stays within the same bound.
    QImageReader::setAllocationLimit(limits.allocationLimitMB);
    reader.setAutoTransform(true);
    const QSize declared = reader.size();
    // The clip is taken from the stored picture before its orientation is applied; a
    // centred square stays centred (to within a pixel) whichever way the picture is turned.
    QSize region = declared;
    if (crop == Crop::CentredSquare) {
        reader.setClipRect(squareOf(declared));
        region = reader.clipRect().size();
    }
    if (fitInto.isValid() && (region.width() > fitInto.width() || region.height() > fitInto.height()))
        reader.setScaledSize(region.scaled(fitInto, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    listenToDecoders();
    bool damage = false;
    jpegDamage = &damage;
    const bool decoded = reader.read(&result.image) && !result.image.isNull();
    jpegDamage = nullptr;
    if (decodesAbandoned) {
        result.image = {};
        result.refusal = Refusal::Abandoned;
    } else if (!decoded || damage) {
        result.image = {};
        result.refusal = Refusal::Damaged;
    }
    return result;
}

QRect PictureReader::centredSquare(const QSize &size)
{
    return squareOf(size);
}

void PictureReader::setDecodesAbandoned(bool abandoned)
{
    decodesAbandoned = abandoned;
}

QString PictureReader::message(Refusal refusal)
{
    switch (refusal) {
    case Refusal::None:
        return {};
    case Refusal::Missing:
        return QCoreApplication::translate("PictureReader", "The picture could not be opened.");
    case Refusal::NotAPicture:
        return QCoreApplication::translate("PictureReader", "Only PNG and JPEG pictures can be imported.");
    case Refusal::FileTooLarge:
        return QCoreApplication::translate("PictureReader", "The picture's file is too large to import.");
    case Refusal::TooManyPixels:
        return QCoreApplication::translate("PictureReader", "The picture is too large to import.");
    case Refusal::Damaged:
        return QCoreApplication::translate("PictureReader", "The picture is damaged or incomplete.");
    case Refusal::TooMuchMemory:
        return QCoreApplication::translate("PictureReader", "The picture needs too much memory to open.");
    case Refusal::ExtremeAspectRatio:
        return QCoreApplication::translate("PictureReader", "The picture is too narrow or too wide to import.");
    case Refusal::TooComplex:
        return QCoreApplication::translate("PictureReader", "The picture is stored in too many passes to open.");
    case Refusal::Abandoned:
        return QCoreApplication::translate("PictureReader", "The picture's import was stopped.");
    case Refusal::LinkedOut:
        return QCoreApplication::translate("PictureReader", "The picture is reached through a link that leads out of the app's folder.");
    }
    return {};
}

bool PictureReader::hasAlphaChannel(const QImage &image)
{
    if (image.isNull())
        return false;
    switch (image.format()) {
    case QImage::Format_Alpha8: // a mask alone carries no colour to show
    case QImage::Format_Grayscale8:
    case QImage::Format_Grayscale16:
        return false;
    default:
        return image.hasAlphaChannel();
    }
}
