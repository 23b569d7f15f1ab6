// Writes the PNG encoder's output for a table of pictures into a folder, one file each,
// after checking that every file decodes to its picture. Built twice, with the encoder as
// the build configured it and with the plain one; the test compares the two folders byte
// for byte. The widths cover the vector loops' tails (not a multiple of 4 or 16 pixels),
// the heights a band's edge, the pictures both the RGB and the RGBA paths.
#include "pngencoder.h"
#include <QDir>
#include <QFile>
#include <QImage>
#include <cstdio>
#include <cstring>

namespace {

// Pixels from a fixed sequence: every filter has differences to code.
QImage picture(int w, int h, bool translucent, quint32 seed)
{
    QImage img(w, h, translucent ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    quint32 state = seed;
    for (int y = 0; y < h; ++y) {
        auto *row = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            state = state * 1664525u + 1013904223u;
            const int a = translucent ? int(state >> 24) : 255;
            // Smooth gradients with noise, as pictures are.
            const int r = (x * 7 + int(state >> 8 & 15)) & 255, g = (y * 5 + int(state >> 16 & 15)) & 255,
                      b = (x + y) & 255;
            row[x] = qPremultiply(qRgba(r, g, b, a));
        }
    }
    return img;
}

bool decodesTo(const QByteArray &png, const QImage &source)
{
    QImage back;
    if (!back.loadFromData(png, "PNG"))
        return false;
    const QImage::Format f = source.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    return back.convertToFormat(f) == source.convertToFormat(f);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT_DIR\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(out.path()))
        return 1;
    int failures = 0;
    const auto write = [&](const QString &name, const QByteArray &png, const QImage &source) {
        QFile f(out.filePath(name + QStringLiteral(".png")));
        if (png.isEmpty() || !decodesTo(png, source) || !f.open(QIODevice::WriteOnly) || f.write(png) != png.size()) {
            std::fprintf(stderr, "%s: not written or not the picture\n", qPrintable(name));
            ++failures;
        }
    };

    const struct {
        const char *name;
        PngEncoder::Filter filter;
    } filters[] = {{"none", PngEncoder::Filter::None},
                   {"sub", PngEncoder::Filter::Sub},
                   {"up", PngEncoder::Filter::Up},
                   {"paeth", PngEncoder::Filter::Paeth}};
    const QSize sizes[] = {{1, 1}, {3, 2}, {5, 33}, {15, 31}, {16, 32}, {17, 64}, {131, 70}};
    quint32 seed = 1;
    for (const bool translucent : {false, true}) {
        for (const QSize size : sizes) {
            const QImage img = picture(size.width(), size.height(), translucent, ++seed);
            for (const auto &f : filters) {
                const QString name = QStringLiteral("%1-%2x%3-%4")
                                         .arg(translucent ? u"rgba"_qs : u"rgb"_qs)
                                         .arg(size.width())
                                         .arg(size.height())
                                         .arg(QLatin1StringView(f.name));
                write(name, PngEncoder::encode(img, {1, f.filter}), img);
            }
        }
    }
    for (int level = 0; level <= 3; ++level) {
        const QImage img = picture(97, 45, false, 99);
        write(QStringLiteral("level-%1").arg(level), PngEncoder::encode(img, {level, PngEncoder::Filter::Paeth}), img);
    }

    // An export's shared rows: a patch at an odd place and width, given whole and painted
    // band by band.
    const QImage base = picture(150, 100, false, 7);
    const PngEncoder::SharedRows shared(base);
    const QImage patch = picture(37, 41, false, 8);
    const QPoint at(13, 29);
    QImage whole = base;
    for (int y = 0; y < patch.height(); ++y)
        std::memcpy(whole.scanLine(at.y() + y) + 4 * at.x(), patch.constScanLine(y), size_t(4 * patch.width()));
    write(QStringLiteral("shared-patch"), shared.encodePatch(patch, at), whole);
    write(QStringLiteral("shared-painted"),
          shared.encodePatch(QRect(at, patch.size()),
                             [&patch](QImage &rows, int first) {
                                 for (int y = 0; y < rows.height(); ++y)
                                     std::memcpy(rows.scanLine(y), patch.constScanLine(first + y), size_t(4 * patch.width()));
                             }),
          whole);
    write(QStringLiteral("shared-rows"), shared.encode(whole, at.y(), at.y() + patch.height() - 1), whole);
    return failures == 0 ? 0 : 1;
}
