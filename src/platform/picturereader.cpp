#include "picturereader.h"
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QtEndian>
#include <algorithm>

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

bool jpegEndsCleanly(const QByteArray &data)
{
    const auto byte = [&](qint64 i) { return quint8(data.at(i)); };
    qint64 at = 2; // SOI
    while (at + 1 < data.size()) {
        if (byte(at) != 0xFF)
            return false;
        const quint8 marker = byte(at + 1);
        if (marker == 0xFF) { // fill byte
            ++at;
            continue;
        }
        if (marker == 0xD9)
            return true;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) { // no length
            at += 2;
            continue;
        }
        if (at + 3 >= data.size())
            return false;
        at += 2 + ((qint64(byte(at + 2)) << 8) | byte(at + 3));
        if (marker != 0xDA)
            continue;
        // Entropy-coded data runs to the next marker other than a stuffed zero or a restart.
        while (at + 1 < data.size()
               && !(byte(at) == 0xFF && byte(at + 1) != 0x00 && !(byte(at + 1) >= 0xD0 && byte(at + 1) <= 0xD7)))
            ++at;
    }
    return false;
}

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

Refusal checkHeader(QIODevice *device, QImageReader &reader, const Limits &limits)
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
    return Refusal::None;
}

Refusal open(QFile &file, const Limits &limits)
{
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

PictureReader::Result PictureReader::read(const QString &path, const Limits &limits, const QSize &fitInto)
{
    Result result;
    QByteArray data;
    result.refusal = load(path, limits, &data);
    if (!result.ok())
        return result;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader;
    result.refusal = checkHeader(&buffer, reader, limits);
    if (!result.ok())
        return result;
    const bool complete = reader.format() == "png" ? pngEndsCleanly(data) : jpegEndsCleanly(data);
    if (!complete) {
        result.refusal = Refusal::Damaged;
        return result;
    }
    // Process-wide in Qt; every picture the app reads stays within the same bound.
    QImageReader::setAllocationLimit(limits.allocationLimitMB);
    reader.setAutoTransform(true);
    const QSize declared = reader.size();
    if (fitInto.isValid() && (declared.width() > fitInto.width() || declared.height() > fitInto.height()))
        reader.setScaledSize(declared.scaled(fitInto, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    if (!reader.read(&result.image) || result.image.isNull()) {
        result.image = {};
        result.refusal = Refusal::Damaged;
    }
    return result;
}

QString PictureReader::message(Refusal refusal)
{
    switch (refusal) {
    case Refusal::None:
        return {};
    case Refusal::Missing:
        return QStringLiteral("The picture could not be opened.");
    case Refusal::NotAPicture:
        return QStringLiteral("Only PNG and JPEG pictures can be imported.");
    case Refusal::FileTooLarge:
        return QStringLiteral("The picture's file is too large to import.");
    case Refusal::TooManyPixels:
        return QStringLiteral("The picture is too large to import.");
    case Refusal::Damaged:
        return QStringLiteral("The picture is damaged or incomplete.");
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
