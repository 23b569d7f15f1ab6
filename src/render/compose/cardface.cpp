#include "cardface.h"
#include "blur.h"
#include "continuouscorners.h"
#include "iconpainter.h"
#include "budgetedcache.h"
#include <QPainter>
#include <cmath>

namespace {

constexpr double tileSide = 65.0;
constexpr double glyphSide = 35.0;
constexpr double tileRadius = 20.0;
constexpr double tilt = 20.0;  // degrees, clockwise
constexpr double lift = 22.0;  // points above the card's middle
// Each tile casts black at 30 % with a blur radius of 4 points (sigma 2), which fades
// out by 6 points.
constexpr double shadowRadius = 4.0;
constexpr double shadowSpread = 6.0;
const QColor shadowColour(0, 0, 0, 77);

const char *const symbols[3][3] = {
    {"message.fill", "camera.fill", "cloud.sun.fill"},
    {"envelope.fill", "phone.fill", "gearshape.fill"},
    {"film.stack.fill", "cloud.sun.fill", "photo.fill.on.rectangle.fill"},
};
constexpr int indices[3][3] = {{6, 7, 8}, {0, 1, 2}, {3, 4, 5}};

IconPainter::Request tileRequest(const Theme &theme, int row, int column)
{
    IconPainter::Request r{IconPainter::Kind::Tile, theme, CardFace::symbolAt(row, column), true,
                           tileSide, glyphSide, tileRadius, 0.0};
    r.margin = IconPainter::shadowMargin(r);
    return r;
}

// Every tile of every card casts the same shadow: one per scale.
QImage tileShadow(double scale)
{
    static BudgetedCache<int, QImage> byScale;
    const int key = int(std::lround(scale * 100));
    if (std::optional<QImage> hit = byScale.find(key))
        return *hit;
    const int side = int(std::lround(tileSide * scale));
    QImage shadow = Blur::roundedRectShadow(QSize(side, side), tileRadius * scale, shadowRadius * scale / 2.0,
                                            shadowSpread * scale, shadowColour);
    byScale.insert(key, shadow, shadow.sizeInBytes());
    return shadow;
}

// The nine tiles with their shadows, turned about the grid's middle.
void drawGrid(QPainter &p, const CardFace::Request &request, const RenderContext &context)
{
    const qsizetype n = request.themes.size();
    p.save();
    const double grid = 3 * tileSide + 2 * request.spacing;
    p.translate(request.card.width() / 2, request.card.height() / 2 - lift);
    p.rotate(tilt);
    p.translate(-grid / 2, -grid / 2);
    const QImage shadow = tileShadow(context.scale > 0 ? context.scale : 1.0);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const QRectF tile(column * (tileSide + request.spacing), row * (tileSide + request.spacing), tileSide, tileSide);
            p.drawImage(tile.adjusted(-shadowSpread, -shadowSpread, shadowSpread, shadowSpread), shadow);
            IconPainter::paint(p, tile, tileRequest(request.themes.at(indices[row][column] % n), row, column), context);
        }
    }
    p.restore();
}

} // namespace

QString CardFace::symbolAt(int row, int column)
{
    return QString::fromLatin1(symbols[row][column]);
}

int CardFace::indexAt(int row, int column)
{
    return indices[row][column];
}

QByteArray CardFace::cacheKey(const Request &request, const RenderContext &context)
{
    QByteArray key = QByteArray::number(request.card.width()) + 'x' + QByteArray::number(request.card.height()) + '/'
                     + QByteArray::number(request.spacing) + '/' + QByteArray::number(request.radius) + '/'
                     + request.fill.name(QColor::HexArgb).toLatin1() + '/' + request.band.name(QColor::HexArgb).toLatin1()
                     + '/' + QByteArray::number(request.bandHeight) + '@' + QByteArray::number(context.scale);
    const qsizetype n = request.themes.size();
    for (int row = 0; row < 3 && n > 0; ++row) {
        for (int column = 0; column < 3; ++column)
            key += '|' + IconPainter::cacheKey(tileRequest(request.themes.at(indexAt(row, column) % n), row, column), context);
    }
    return key;
}

QImage CardFace::draw(const Request &request, const RenderContext &context)
{
    const double s = context.scale > 0 ? context.scale : 1.0;
    const QSize pixels(std::max(1, int(std::lround(request.card.width() * s))),
                       std::max(1, int(std::lround(request.card.height() * s))));
    QImage canvas(pixels, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter p(&canvas);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // Points from here on.
    p.scale(double(pixels.width()) / request.card.width(), double(pixels.height()) / request.card.height());
    const QRectF card(QPointF(0, 0), request.card);
    p.fillRect(card, request.fill);
    if (!request.themes.isEmpty())
        drawGrid(p, request, context);
    // The title's band is a material: what lies under it, blurred, then its tint.
    const QRectF bandRect(0, card.height() - request.bandHeight, card.width(), request.bandHeight);
    const QRect bandPixels = p.transform().mapRect(bandRect).toAlignedRect().intersected(canvas.rect());
    if (request.band.alpha() > 0 && request.band.alpha() < 255 && !bandPixels.isEmpty()) {
        const QTransform points = p.transform();
        p.end();
        // Blurred wide, and together with the tiles just above the band, as glass shows what
        // is around it too: a narrow blur of the strip alone (its top row repeated upward)
        // left a dark tile or glyph under the band as a smear where it lay.
        const double sigma = 22.0 * s;
        const QRect sampled = bandPixels.adjusted(0, -int(std::ceil(3 * sigma)), 0, 0).intersected(canvas.rect());
        const QImage under = Blur::frosted(canvas.copy(sampled), sigma);
        p.begin(&canvas);
        p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        // In place of the sharp strip, which a translucent card would show through.
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(bandPixels.topLeft(), under, QRect(bandPixels.topLeft() - sampled.topLeft(), bandPixels.size()));
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        p.setTransform(points);
    }
    p.fillRect(bandRect, request.band);
    // Outside the rounded shape the card is cleared, with smooth edges (a clip path would
    // cut them hard).
    QPainterPath outside;
    outside.addRect(card.adjusted(-1, -1, 1, 1));
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.fillPath(outside.subtracted(ContinuousCorners::path(card, request.radius)), Qt::black);
    return canvas;
}
