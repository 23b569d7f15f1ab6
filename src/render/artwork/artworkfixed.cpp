// The app's own fixed pictures: the missing-picture texture, the anti-masking frame, the
// placeholder wallpaper, the phone outline, and the studio and sister-app marks.
#include "artwork.h"
#include "artworkkit.h"
#include "artworkregistry.h"
#include <QLinearGradient>
#include <QRadialGradient>

using namespace art;

namespace {

// The classic magenta and black checks: unmistakably "this picture is missing".
QImage missingTexture(QSize size, quint64)
{
    QImage img = blank(size, Qt::black);
    QPainter p(&img);
    const int cells = 8;
    // Each cell's width is the difference between two integer edges, so rounding leaves no gaps or
    // overlaps. At width 100 the edges fall at 0, 12, 25, 37 and so on, giving cells 12 or 13
    // pixels wide. The squares skipped here keep the black laid down by blank().
    for (int y = 0; y < cells; ++y)
        for (int x = 0; x < cells; ++x)
            if ((x + y) % 2 == 0)
                p.fillRect(QRect(x * size.width() / cells, y * size.height() / cells,
                                 (x + 1) * size.width() / cells - x * size.width() / cells,
                                 (y + 1) * size.height() / cells - y * size.height() / cells),
                           hex("#FF00DC"));
    return img;
}

// Transparent, with thin light lines along the four borders. The lines keep the exported
// picture's edge from being fully transparent, which is what stops it being re-masked.
QImage forceFlatFrame(QSize size, quint64)
{
    QImage img = blank(size);
    QPainter p(&img);
    Artwork::paintFlatFrame(p, size);
    return img;
}

QImage placeholderWallpaper(QSize size, quint64 seed)
{
    // The seed reaches only the mesh gradient; the curves laid over it have fixed coordinates.
    QImage img = meshGradient(size,
                              {{0.1, 0.05, 0.45, hex("#2B5CE6")},
                               {0.9, 0.2, 0.4, hex("#8A4FFF")},
                               {0.3, 0.55, 0.35, hex("#4FA8FF")},
                               {0.85, 0.75, 0.4, hex("#FF6FB1")},
                               {0.2, 0.95, 0.45, hex("#5B2BB8")}},
                              seed, 0.1);
    UnitPainter p(&img);
    // Two soft sweeping curves, in the manner of a stock wallpaper.
    for (int i = 0; i < 2; ++i) {
        QPainterPath wave;
        // The path starts and ends a tenth outside the picture and closes below it, so only the
        // curved top edge is ever seen.
        wave.moveTo(-0.1, 0.55 + i * 0.12);
        wave.cubicTo(0.3, 0.35 + i * 0.15, 0.6, 0.85 + i * 0.05, 1.1, 0.5 + i * 0.15);
        wave.lineTo(1.1, 1.1);
        wave.lineTo(-0.1, 1.1);
        wave.closeSubpath();
        QLinearGradient g(0, 0.4, 0, 1);
        // The first sweep starts at 0.18 opacity and the second at 0.12. Both fade to nothing at
        // the bottom, and their whites add up where they overlap.
        g.setColorAt(0, withAlpha(Qt::white, 0.18 - i * 0.06));
        g.setColorAt(1, withAlpha(Qt::white, 0.0));
        p.setBrush(g);
        p.drawPath(wave);
    }
    return img;
}

// The top of a phone: body, bezel, the island and side buttons; the screen is left clear
// so the wallpaper and icons drawn under it show through.
QImage phoneMockup(QSize size, quint64)
{
    QImage img = blank(size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Everything below is laid out on a 300 by 235 grid. The registered size of 1200 by 940 scales
    // it by 4 both ways; another aspect ratio would stretch the phone.
    p.scale(size.width() / 300.0, size.height() / 235.0);
    p.setPen(Qt::NoPen);
    p.setBrush(hex("#3A3A3C"));
    // The side buttons go first so that the metal drawn later covers their inner part. The right
    // one spans x 289 to 295 and the body ends at 292, which leaves 3 units sticking out.
    p.drawRoundedRect(QRectF(5, 70, 6, 24), 2, 2);
    p.drawRoundedRect(QRectF(5, 104, 6, 38), 2, 2);
    p.drawRoundedRect(QRectF(289, 96, 6, 56), 2, 2);
    QPainterPath body;
    // Body, screen and bezel all run past y 235, so the lower end of the phone is cropped away.
    // Their corners share the centre (100, 96): 8 + 92, 18 + 82 and 10.5 + 89.5 all give 100.
    // Change an inset and its radius together, or the rims stop being even.
    body.addRoundedRect(QRectF(8, 4, 284, 300), 92, 92);
    QPainterPath screen;
    screen.addRoundedRect(QRectF(18, 14, 264, 300), 82, 82);
    QLinearGradient metal(0, 0, 300, 0);
    metal.setColorAt(0, hex("#8E8E93"));
    metal.setColorAt(0.5, hex("#D1D1D6"));
    metal.setColorAt(1, hex("#8E8E93"));
    p.setBrush(metal);
    p.drawPath(body.subtracted(screen));
    QPainterPath bezel;
    bezel.addRoundedRect(QRectF(10.5, 6.5, 279, 300), 89.5, 89.5);
    p.setBrush(hex("#111113"));
    // Painted over the inner part of the metal ring, this leaves 2.5 units of metal showing
    // outside 7.5 units of black. Subtracting the screen again keeps the opening transparent.
    p.drawPath(bezel.subtracted(screen));
    p.setBrush(Qt::black);
    // The radius is half the height, which makes a pill. The lens below sits on its middle line,
    // at 26 + 11.5 = 37.5.
    p.drawRoundedRect(QRectF(110, 26, 80, 23), 11.5, 11.5);
    p.setBrush(hex("#1C2233"));
    p.drawEllipse(QPointF(176, 37.5), 4.5, 4.5);
    return img;
}

QImage kestrine(QSize size, quint64)
{
    QImage img = blank(size);
    UnitPainter p(&img);
    QLinearGradient g(0, 0, 1, 1);
    g.setColorAt(0, hex("#F2994A"));
    g.setColorAt(1, hex("#B3472B"));
    p.fillRect(QRectF(0, 0, 1, 1), g);
    // A kestrel hovering: swept wings, fanned tail, small head.
    QPainterPath bird;
    // The outline runs clockwise from the top of the head and mirrors about x = 0.5, so 0.92 on
    // one wing answers 0.08 on the other. Move a point on one side and its partner must move too.
    bird.moveTo(0.5, 0.3);
    bird.cubicTo(0.54, 0.3, 0.56, 0.36, 0.55, 0.42);
    bird.cubicTo(0.68, 0.36, 0.8, 0.3, 0.92, 0.34);
    bird.cubicTo(0.8, 0.4, 0.68, 0.48, 0.56, 0.52);
    bird.lineTo(0.6, 0.74);
    bird.lineTo(0.5, 0.7);
    bird.lineTo(0.4, 0.74);
    bird.lineTo(0.44, 0.52);
    bird.cubicTo(0.32, 0.48, 0.2, 0.4, 0.08, 0.34);
    bird.cubicTo(0.2, 0.3, 0.32, 0.36, 0.45, 0.42);
    bird.cubicTo(0.44, 0.36, 0.46, 0.3, 0.5, 0.3);
    p.setBrush(hex("#FFF6EC"));
    p.drawPath(bird);
    p.setBrush(hex("#B3472B"));
    p.drawEllipse(QPointF(0.515, 0.34), 0.008, 0.008);
    return img;
}

// The result is in the caller's units, because every coordinate is a multiple of s: the icon
// passes 0.64 on a unit canvas, the card 120 on its 1200 by 700 grid.
QPainterPath musicNotes(double s)
{
    // Two beamed eighth notes in a box of side s.
    QPainterPath path;
    path.addEllipse(QPointF(s * 0.3, s * 0.72), s * 0.12, s * 0.09);
    path.addEllipse(QPointF(s * 0.68, s * 0.64), s * 0.12, s * 0.09);
    path.addRect(QRectF(s * 0.38, s * 0.22, s * 0.05, s * 0.5));
    path.addRect(QRectF(s * 0.76, s * 0.14, s * 0.05, s * 0.5));
    QPolygonF beam;
    // The beam spans from the left side of the first stem to the right side of the second (0.76 +
    // 0.05 = 0.81). It climbs by 0.08, the same step as between the two note heads.
    beam << QPointF(s * 0.38, s * 0.22) << QPointF(s * 0.81, s * 0.14) << QPointF(s * 0.81, s * 0.26)
         << QPointF(s * 0.38, s * 0.34);
    path.addPolygon(beam);
    return path.simplified();
}

QImage vireoAppIcon(QSize size, quint64 seed)
{
    QImage img = meshGradient(size,
                              {{0.0, 0.0, 0.6, hex("#5B2BE0")},
                               {1.0, 0.1, 0.5, hex("#E0338F")},
                               {0.5, 1.0, 0.6, hex("#FF8A3D")}},
                              seed, 0.05);
    UnitPainter p(&img);
    p.setBrush(withAlpha(Qt::white, 0.96));
    // The notes fill about 0.18 to 0.81 of their box across, so this offset puts them at roughly
    // 0.30 to 0.70, near the centre of the icon.
    p.translate(0.18, 0.2);
    p.drawPath(musicNotes(0.64));
    return img;
}

QImage vireoCard(QSize size, quint64 seed)
{
    QImage img = meshGradient(size,
                              {{0.0, 0.0, 0.5, hex("#2A1B5E")},
                               {1.0, 0.0, 0.5, hex("#7A2E8C")},
                               {0.5, 1.0, 0.5, hex("#C2416B")}},
                              seed, 0.05);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size.width() / 1200.0, size.height() / 700.0);
    p.setPen(Qt::NoPen);
    Rng rng(seed);
    const QColor tiles[] = {hex("#FF6B6B"), hex("#FFD166"), hex("#06D6A0"), hex("#118AB2"), hex("#EF476F"),
                            hex("#8338EC"), hex("#FF9F1C"), hex("#2EC4B6")};
    // Three phones, each showing a wallpaper made of album covers.
    for (int k = 0; k < 3; ++k) {
        const double w = k == 1 ? 250 : 210, h = w * 2.05;
        // The middle phone is larger and centred on x 600; the side ones are centred on 295 and
        // 905, 305 away on either hand.
        const QRectF phone(k == 1 ? 475 : (k ? 800 : 190), k == 1 ? 90 : 150, w, h);
        p.setBrush(hex("#0E0E12"));
        p.drawRoundedRect(phone, w * 0.16, w * 0.16);
        const QRectF screen = phone.adjusted(w * 0.04, w * 0.04, -w * 0.04, -w * 0.04);
        p.save();
        QPainterPath clip;
        clip.addRoundedRect(screen, w * 0.13, w * 0.13);
        // Seven rows of square cells are taller than the screen: on the middle phone about 537
        // against 492.5, where six would reach only 460. The clip trims the last row and rounds
        // the corners.
        p.setClipPath(clip);
        const double cell = screen.width() / 3;
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 3; ++x) {
                // The bound must match the number of colours in tiles.
                const QColor c = tiles[rng.below(8)];
                const QRectF r(screen.left() + x * cell, screen.top() + y * cell, cell, cell);
                QLinearGradient g(r.topLeft(), r.bottomRight());
                g.setColorAt(0, c.lighter(120));
                g.setColorAt(1, c.darker(130));
                p.fillRect(r, g);
                p.setBrush(withAlpha(Qt::white, 0.25));
                p.drawEllipse(r.center(), cell * rng.range(0.12, 0.3), cell * rng.range(0.12, 0.3));
            }
        p.fillRect(screen, QColor(0, 0, 0, 50));
        // Drops the clip, which would otherwise cut off the next phone's body.
        p.restore();
        p.setBrush(Qt::black);
        p.drawRoundedRect(QRectF(phone.center().x() - w * 0.15, phone.top() + w * 0.07, w * 0.3, w * 0.08), w * 0.04,
                          w * 0.04);
    }
    p.setBrush(withAlpha(Qt::white, 0.9));
    // The offset is in grid units, as the scale is already set. The notes end near x 167, short of
    // the first phone at 190.
    p.translate(70, 470);
    p.drawPath(musicNotes(120));
    return img;
}

} // namespace

std::vector<Entry> art::fixedPictures()
{
    // Sizes given here share the proportions of the grid their painter draws on, so change the two
    // together.
    return {
        {QStringLiteral("missingTexture"), missingTexture},
        {QStringLiteral("forceFlatFrame"), forceFlatFrame},
        {QStringLiteral("placeholderWallpaper"), placeholderWallpaper, QSize(1170, 2532)},
        {QStringLiteral("InAppIPhoneMockup"), phoneMockup, QSize(1200, 940)},
        {QStringLiteral("Kestrine"), kestrine},
        {QStringLiteral("VireoAppIcon"), vireoAppIcon},
        {QStringLiteral("VireoCard"), vireoCard, QSize(1200, 700)},
    };
}

void Artwork::paintFlatFrame(QPainter &p, const QSize &size)
{
    // The thickness is 0.4 % of the shorter side, but at least one pixel: 1000 gives 4, while 100
    // would round to 0 and is raised to 1.
    const int t = std::max(1, int(std::lround(std::min(size.width(), size.height()) * 0.004)));
    const QColor line = withAlpha(Qt::white, 0.35);
    p.fillRect(QRect(0, 0, size.width(), t), line);
    p.fillRect(QRect(0, size.height() - t, size.width(), t), line);
    // The side strips leave out the corners, which the top and bottom strips already cover.
    // Painting translucent white there twice would make them brighter.
    p.fillRect(QRect(0, t, t, size.height() - 2 * t), line);
    p.fillRect(QRect(size.width() - t, t, t, size.height() - 2 * t), line);
}
