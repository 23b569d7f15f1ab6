// `lumora contact-sheet --out FILE.png [--icon SYMBOL]`: every built-in theme as its
// preview tile, titled, grouped by list, in one picture drawn by the app's own painter.
#include "appcontext.h"
#include "atomicfile.h"
#include "commandregistry.h"
#include "drawingpool.h"
#include "glyphs.h"
#include "iconpainter.h"
#include "listofthemes.h"
#include "pngencoder.h"
#include <QCommandLineParser>
#include <QPainter>

namespace {

// Symbols the tiles cycle through, so a sheet shows more than one glyph per theme style.
const QStringList sampleSymbols{
    QStringLiteral("message.fill"),  QStringLiteral("gearshape.fill"), QStringLiteral("envelope.fill"),
    QStringLiteral("phone.fill"),    QStringLiteral("video.fill"),     QStringLiteral("cloud.sun.fill"),
    QStringLiteral("camera.fill"),   QStringLiteral("safari.fill"),    QStringLiteral("map.fill"),
    QStringLiteral("newspaper.fill"), QStringLiteral("alarm.fill"),    QStringLiteral("cart.fill"),
    QStringLiteral("calendar"),      QStringLiteral("mic.fill"),       QStringLiteral("heart.fill")};

// Sizes in points, as in the gallery: a 65-point tile with a 35-point glyph.
constexpr double tile = 65, glyph = 35, radius = 20, gap = 14, titleHeight = 26, headerHeight = 34;
constexpr int columns = 10;
// The whole catalogue is some 4000 points tall; beyond this the sheet takes gigabytes and
// most image viewers refuse it.
constexpr int maxSheetSide = 16384;

int run(const QCommandLineParser &args, AppContext &context)
{
    const QString out = args.value(QStringLiteral("out"));
    if (out.isEmpty())
        return cli::fail(QStringLiteral("contact-sheet: --out FILE.png is required"));
    const QString icon = args.value(QStringLiteral("icon"));
    // The screens draw no glyph for a symbol they do not know; the sheet matches them.
    if (!icon.isEmpty() && !Glyphs::hasSystemSymbol(icon))
        cli::warn(QStringLiteral("contact-sheet: the symbol \"%1\" is unknown, so the tiles have no glyph").arg(icon));

    const RenderContext ctx = context.renderContext();
    const ListOfThemes catalogue;
    struct Cell {
        Theme theme;
        QString symbol;
        QPointF at; // points
    };
    QList<Cell> cells;
    struct Header {
        QString text;
        double y;
    };
    QList<Header> headers;
    double y = gap;
    int n = 0;
    for (const ListOfThemes::Category &c : catalogue.categories()) {
        headers.append({QStringLiteral("%1  ·  %2 (%3)").arg(c.title, c.name).arg(c.themes.size()), y});
        y += headerHeight;
        for (int i = 0; i < c.themes.size(); ++i, ++n) {
            const double x = gap + (i % columns) * (tile + gap);
            const double rowY = y + (i / columns) * (tile + titleHeight + gap);
            cells.append({c.themes.at(i), icon.isEmpty() ? sampleSymbols.at(n % sampleSymbols.size()) : icon,
                          QPointF(x, rowY)});
        }
        y += ((c.themes.size() + columns - 1) / columns) * (tile + titleHeight + gap) + gap;
    }
    const QSizeF sheetPoints(gap + columns * (tile + gap), y);
    if (const QString tooLarge = cli::checkPictureSize(sheetPoints * ctx.scale, maxSheetSide, QStringLiteral("lower --scale"));
        !tooLarge.isEmpty())
        return cli::fail(QStringLiteral("contact-sheet: ") + tooLarge);
    const QSize pixels = (sheetPoints * ctx.scale).toSize();

    // The painter is safe on worker threads; tiles are independent. Each keeps room for
    // the shadows that spill past it, as on screen.
    const auto request = [](const Cell &cell) {
        IconPainter::Request req{IconPainter::Kind::Tile, cell.theme, cell.symbol, true, tile, glyph, radius, 0.0};
        req.margin = IconPainter::shadowMargin(req);
        return req;
    };
    QList<QImage> tiles(cells.size());
    DrawingPool::forEach(int(cells.size()), [&](int i) { tiles[i] = IconPainter::render(request(cells.at(i)), ctx); });

    QImage sheet(pixels, QImage::Format_ARGB32_Premultiplied);
    sheet.setDevicePixelRatio(ctx.scale);
    sheet.fill(QColor(0xF2, 0xF2, 0xF7));
    QPainter p(&sheet);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    QFont headerFont = p.font();
    headerFont.setPointSizeF(15);
    headerFont.setBold(true);
    QFont titleFont = p.font();
    titleFont.setPointSizeF(8);
    p.setPen(QColor(0x1C, 0x1C, 0x1E));
    p.setFont(headerFont);
    for (const Header &h : headers)
        p.drawText(QRectF(gap, h.y, sheetPoints.width() - 2 * gap, headerHeight - 6), Qt::AlignLeft | Qt::AlignBottom,
                   h.text);
    p.setFont(titleFont);
    const QFontMetricsF fm(titleFont);
    for (int i = 0; i < cells.size(); ++i) {
        const Cell &cell = cells.at(i);
        const double m = request(cell).margin;
        p.drawImage(QRectF(cell.at, QSizeF(tile, tile)).adjusted(-m, -m, m, m), tiles.at(i));
        const QRectF titleBox(cell.at.x() - gap / 2, cell.at.y() + tile + 3, tile + gap, titleHeight - 4);
        p.drawText(titleBox, Qt::AlignHCenter | Qt::AlignTop,
                   fm.elidedText(cell.theme.title, Qt::ElideRight, titleBox.width()));
    }
    p.end();

    // Our encoder: Qt's PNG writer, one thread of zlib at its default level, took most of
    // the command's time for a sheet of every theme.
    const QByteArray png = PngEncoder::encode(sheet);
    if (png.isEmpty())
        return cli::fail(QStringLiteral("contact-sheet: cannot encode the sheet of %1 x %2 pixels")
                             .arg(sheet.width())
                             .arg(sheet.height()));
    if (const QString error = AtomicFile::write(out, png); !error.isEmpty())
        return cli::fail(QStringLiteral("contact-sheet: cannot write %1: %2").arg(out, error));
    return 0;
}

const CommandRegistry::Registration registration(QStringLiteral("contact-sheet"),
                                                 QStringLiteral("contact-sheet --out FILE.png [--icon SYMBOL] [--scale N]"),
                                                 {cli::valued(QStringLiteral("out"), QStringLiteral("FILE.png")),
                                                  cli::valued(QStringLiteral("icon"), QStringLiteral("SYMBOL"))}, run);

} // namespace
