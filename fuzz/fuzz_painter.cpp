// The icon painter with an imported layer, and an imported symbol, of any size and shape,
// in every kind of picture at small scales: each picture is drawn (no crash, no picture
// larger than what is drawn: AddressSanitizer's allocation limit stops a giant one) at
// the size the request asks for, and its background at any size is that size.
#include "fuzzsupport.h"
#include "hostilepicture.h"
#include "iconpainter.h"
#include <cmath>

namespace {

QString writePicture(const QString &dir, const QString &stem, const QImage &picture)
{
    // A new name for every input: the painter knows a file by its size and time, which
    // two inputs written in the same millisecond could share.
    static quint64 serial = 0;
    const QString name = QStringLiteral("%1-%2.png").arg(stem).arg(++serial);
    fuzz::check(picture.save(QDir(dir).filePath(name), "PNG", 90), "the picture is written");
    return name;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::Bytes in(fuzz::input(data, size));
    using IconPainter::Kind;
    static constexpr Kind kinds[] = {Kind::Tile, Kind::Export, Kind::Glyph, Kind::NeutralTile};
    const Kind kind = kinds[in.u8() % std::size(kinds)];
    const quint8 flags = in.u8();

    RenderContext context;
    const QString root = fuzz::scratchDir();
    context.customLayersDir = QDir(root).filePath(QStringLiteral("customLayers"));
    context.customSymbolsDir = QDir(root).filePath(QStringLiteral("customSymbols"));
    QDir().mkpath(context.customLayersDir);
    QDir().mkpath(context.customSymbolsDir);
    // Small scales keep each input fast: an exported picture is 500 points a side.
    context.scale = 0.02 + in.u8() / 255.0 * 0.4;
    context.iconSizePercent = 10 + in.u8();
    context.dark = flags & 1;
    context.applyAntiMaskingFrame = flags & 2;

    IconPainter::Request request;
    request.kind = kind;
    const int sideCode = in.u8(); // read for every kind, so that the bytes after it mean the same
    request.side = kind == Kind::Export ? IconPainter::exportBackSize : 1 + sideCode * 2;
    request.iconSize = 1 + in.u8();
    request.radius = in.u8() / 2.0;
    request.margin = in.u8() % 16;

    Theme theme = Theme::made(QStringLiteral("fuzz"), QStringLiteral("FF8800"), QStringLiteral("224466"));
    theme.backgroundImage = true;
    theme.shadow = bool(flags & 4);
    theme.opacity = in.u8() / 255.0;
    theme.angle = in.u8() * 360.0 / 255.0;
    if (flags & 8)
        theme.stripeColorHexes = QStringList{QStringLiteral("FF0000"), QStringLiteral("00FF00"), QStringLiteral("0000FF")};
    if (flags & 16) {
        theme.hasForeground = true;
        theme.foregroundName = QStringLiteral("missingTexture");
    }

    const QSize backgroundSize(1 + in.u8(), 1 + in.u8());

    // The layer, and with every other input the symbol, is the hostile picture.
    const QImage picture = fuzz::hostilePicture(in);
    fuzz::check(!picture.isNull(), "the picture is made");
    theme.imageName = writePicture(context.customLayersDir, QStringLiteral("layer"), picture);
    if (flags & 32) {
        request.isSystemIcon = false;
        request.iconName = writePicture(context.customSymbolsDir, QStringLiteral("symbol"), picture);
    } else {
        request.isSystemIcon = true;
        request.iconName = flags & 64 ? QStringLiteral("phone.fill") : QStringLiteral("no.such.symbol");
    }
    request.theme = theme;

    const QImage drawn = IconPainter::compose(request, context);
    const double want = (request.side + 2 * request.margin) * context.scale;
    fuzz::check(!drawn.isNull() && drawn.width() == drawn.height(), "a picture is drawn, square");
    fuzz::check(std::abs(drawn.width() - want) <= 2.0 || (want < 1 && drawn.width() <= 3), "a picture is the size asked for");

    fuzz::check(IconPainter::background(theme, backgroundSize, context).size() == backgroundSize,
                "a background is the size asked for");
    return 0;
}
