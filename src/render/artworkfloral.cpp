// Floral pictures, and the drawn foregrounds: flowers, vines, strawberries and leaves
// around the edges with a clear middle, so the glyph under them shows.
#include "artworkkit.h"
#include "artworkregistry.h"
#include <QLinearGradient>
#include <QRadialGradient>

using namespace art;

namespace {

// ---- single elements, centred at `c`, size `r` ----

void daisy(QPainter &p, QPointF c, double r, double angle, const QColor &petal, const QColor &heart, const QColor &line,
           int petals = 12)
{
    // An outline colour with zero alpha, such as Qt::transparent, switches the outline off. The
    // pen width is a share of r, so small and large daisies keep the same look.
    p.setPen(line.alpha() ? QPen(line, r * 0.045) : Qt::NoPen);
    p.setBrush(petal);
    for (int i = 0; i < petals; ++i) {
        // Petals are spread evenly over the full turn, so 12 of them stand 30 degrees apart and 5
        // stand 72 degrees apart.
        const double a = angle + i * 2 * pi / petals;
        p.drawPath(leaf(c, r, r * 0.2, a));
    }
    // The heart goes on after the petals, so it covers the point where they all meet.
    p.setBrush(heart);
    p.drawEllipse(c, r * 0.28, r * 0.28);
    // The pen is still off when this returns. blossomTapestry and blueDaisyCalico draw their next
    // shape straight after a daisy without setting a pen, so they depend on that.
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(heart.darker(140), 0.6));
    p.drawEllipse(c + QPointF(r * 0.06, r * 0.06), r * 0.14, r * 0.14);
}

// Builds the bloom from overlapping ellipses, largest ring first, so each tighter ring lies on top
// of the one before. The ellipses stay upright; only their centres turn with angle.
void rose(QPainter &p, QPointF c, double r, const QColor &colour, double angle)
{
    // Outer petals, then tighter rings turned a little each time, then the bud.
    p.setPen(QPen(colour.darker(150), r * 0.03));
    for (int ring = 0; ring < 4; ++ring) {
        // Ring radii run r, 0.78r, 0.56r and 0.34r.
        const double rr = r * (1.0 - ring * 0.22);
        // Integer division: rings 0 and 1 get five petals, rings 2 and 3 get four.
        const int petals = 5 - ring / 2;
        p.setBrush(ring % 2 ? colour : colour.lighter(112));
        for (int i = 0; i < petals; ++i) {
            const double a = angle + ring * 0.7 + i * 2 * pi / petals;
            // Petal centres sit 0.35 rr out and the half-width is 0.62 rr, so the outer ring
            // reaches 0.97r and the rose stays within its nominal radius.
            p.drawEllipse(c + QPointF(std::cos(a), std::sin(a)) * rr * 0.35, rr * 0.62, rr * 0.55);
        }
    }
    p.setBrush(colour.darker(120));
    p.drawEllipse(c, r * 0.2, r * 0.2);
    p.setBrush(Qt::NoBrush);
    // drawArc counts in sixteenths of a degree. The factor 2880 / pi is 180 / pi times 16, so an
    // angle of pi / 2 becomes 1440, which is 90 degrees. The sweep is 250 degrees, leaving the
    // curl open.
    p.drawArc(QRectF(c.x() - r * 0.14, c.y() - r * 0.14, r * 0.28, r * 0.28), int(angle * 2880 / pi), 16 * 250);
}

// Stacks seven filled ellipses from the outside in. They must be drawn in this order, as each one
// hides the middle of the layer beneath it.
void ranunculus(QPainter &p, QPointF c, double r, const QColor &colour)
{
    // Many cupped layers, each a little smaller and deeper in colour.
    for (int ring = 0; ring < 7; ++ring) {
        // Shrinks from r at ring 0 to 0.22r at ring 6.
        const double rr = r * (1.0 - ring * 0.13);
        // Dividing by 6.0 makes the blend run from exactly 0 to exactly 1 over the seven rings; an
        // integer 6 would give 0 for all but the last.
        const QColor col = mix(colour.lighter(115), colour.darker(135), ring / 6.0);
        p.setPen(QPen(col.darker(125), r * 0.025));
        p.setBrush(col);
        // Each layer also moves up by 0.025r, 0.15r in total, so the flower seems to tilt and more
        // of the lower rims shows. The dark centre below sits at 0.17r to match.
        p.drawEllipse(c + QPointF(0, -ring * r * 0.025), rr, rr * 0.92);
        p.setBrush(Qt::NoBrush);
        // Qt measures arc angles counterclockwise from three o'clock, so 200 to 340 degrees is the
        // bottom of the layer. This draws the front rim of the cup.
        p.drawArc(QRectF(c.x() - rr * 0.8, c.y() - rr * 0.6 - ring * r * 0.025, rr * 1.6, rr * 1.4), 200 * 16, 140 * 16);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(colour.darker(160));
    p.drawEllipse(c + QPointF(0, -r * 0.17), r * 0.12, r * 0.1);
}

// Draws five wide petals, then the dark centre, then a ring of small dots. The petals reach out to
// r, since their centres lie 0.45r out and they are 0.55r wide on each side.
void poppy(QPainter &p, QPointF c, double r, const QColor &colour, double angle)
{
    p.setPen(QPen(colour.darker(130), r * 0.03));
    for (int i = 0; i < 5; ++i) {
        const double a = angle + i * 2 * pi / 5;
        // The gradient is centred on the flower and not on the petal, so all five petals darken
        // towards the same point and read as one bloom.
        QRadialGradient g(c, r);
        g.setColorAt(0, colour.darker(115));
        g.setColorAt(1, colour.lighter(110));
        p.setBrush(g);
        p.drawEllipse(c + QPointF(std::cos(a), std::sin(a)) * r * 0.45, r * 0.55, r * 0.5);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(hex("#3B2A1E"));
    p.drawEllipse(c, r * 0.22, r * 0.22);
    p.setBrush(hex("#7A8B3A"));
    p.drawEllipse(c, r * 0.1, r * 0.1);
    for (int i = 0; i < 14; ++i) {
        const double a = i * 2 * pi / 14;
        p.setBrush(hex("#2A1E14"));
        // The dots sit at 0.27r with a radius of 0.03r, so their inner side is at 0.24r, just
        // clear of the dark centre, which ends at 0.22r.
        p.drawEllipse(c + QPointF(std::cos(a), std::sin(a)) * r * 0.27, r * 0.03, r * 0.03);
    }
}

// The leaf grows from base in the direction of angle, in radians with y pointing down: 0 is right,
// pi / 2 is down. Outline and vein widths follow len.
void leafWithVein(QPainter &p, QPointF base, double len, double width, double angle, const QColor &colour,
                  const QColor &line)
{
    p.setPen(line.alpha() ? QPen(line, len * 0.04) : Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(leaf(base, len, width, angle));
    // Without an outline colour the vein falls back to a darker shade of the leaf, so it is drawn
    // in both cases. At 0.85 of the length it stops short of the tip.
    p.setPen(QPen(line.alpha() ? line : colour.darker(130), len * 0.03, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(base, base + QPointF(std::cos(angle), std::sin(angle)) * len * 0.85);
}

void strawberry(QPainter &p, QPointF c, double r, double angle, const QColor &line)
{
    // From here on the berry is drawn around its own origin, with the point at (0, r), so an angle
    // of 0 hangs straight down. restore() at the end also gives the caller back its pen and brush.
    p.save();
    p.translate(c);
    // rotate() takes degrees, while the angles in these helpers are radians.
    p.rotate(angle * 180 / pi);
    QPainterPath berry;
    berry.moveTo(0, r);
    berry.cubicTo(-r * 1.2, r * 0.2, -r * 0.9, -r * 0.8, 0, -r * 0.7);
    berry.cubicTo(r * 0.9, -r * 0.8, r * 1.2, r * 0.2, 0, r);
    p.setPen(QPen(line, r * 0.06));
    p.setBrush(hex("#FF5A6E"));
    p.drawPath(berry);
    p.setPen(Qt::NoPen);
    p.setBrush(hex("#FFE9A8"));
    for (int i = 0; i < 9; ++i) {
        // A fixed scatter, the same on every berry. 37 % 9 is 1, so x steps once through the nine
        // columns from -4 to 4, while 53 % 7 is 4, so the rows jump about. x is then pulled
        // inwards the further y lies from the middle, to follow the narrowing outline: at y =
        // 0.59r it is scaled by about 0.7.
        const double x = ((i * 37) % 9 - 4) * r * 0.14, y = ((i * 53) % 7 - 3) * r * 0.18 + r * 0.05;
        p.drawEllipse(QPointF(x * (1 - std::abs(y) / r * 0.5), y), r * 0.05, r * 0.08);
    }
    p.setPen(QPen(line, r * 0.05));
    p.setBrush(hex("#6FBF5A"));
    // Five leaves fan out from the top of the berry. The middle one (i = 2) points straight up,
    // and the outer ones lean 1.2 radians to either side.
    for (int i = 0; i < 5; ++i)
        p.drawPath(leaf(QPointF(0, -r * 0.7), r * 0.55, r * 0.16, -pi / 2 + (i - 2) * 0.6));
    p.restore();
}

// Draws a slightly bent stem with buds or leaves on alternating sides. With roundLeaves they are
// outlined circles along most of the stem; otherwise they are narrow ovals without an outline on
// its outer part.
void sprig(QPainter &p, QPointF base, double len, double angle, const QColor &stem, const QColor &bud, int buds,
           double budSize, bool roundLeaves)
{
    // nrm is dir turned a quarter, a unit vector across the stem. It bends the stem and pushes
    // buds to either side.
    const QPointF dir(std::cos(angle), std::sin(angle)), nrm(-dir.y(), dir.x());
    const QPointF tip = base + dir * len;
    p.setPen(QPen(stem, len * 0.02, Qt::SolidLine, Qt::RoundCap));
    QPainterPath path(base);
    // The control point is moved 0.08 len sideways, which bows the middle of the curve by half of
    // that, 0.04 len.
    path.quadTo(base + dir * len * 0.5 + nrm * len * 0.08, tip);
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.setPen(roundLeaves ? QPen(bud.darker(130), len * 0.008) : QPen(Qt::NoPen));
    for (int i = 0; i < buds; ++i) {
        // Keeps t within 0.15 to 1 for leaves and 0.45 to 1 for buds, the range pointAtPercent
        // accepts. std::max prevents a division by zero when there is only one bud.
        const double t = roundLeaves ? 0.15 + 0.85 * i / std::max(1, buds - 1) : 0.45 + 0.55 * i / std::max(1, buds - 1);
        const QPointF at = path.pointAtPercent(t);
        const double side = (i % 2 ? 1.0 : -1.0);
        // Sizes taper towards the tip: leaves from about 1.03 to 0.6 of budSize, buds from 0.82 to
        // 0.6.
        const double s = budSize * (roundLeaves ? (1.1 - 0.5 * t) : (1.0 - 0.4 * t));
        p.setBrush(i % 3 ? bud : bud.lighter(115));
        if (roundLeaves)
            p.drawEllipse(at + nrm * side * s * 0.9, s, s);
        else
            p.drawEllipse(at + nrm * side * s * 0.5, s * 0.6, s);
    }
}

// ---- layout: spots around the border, the corners given the larger elements ----

struct Spot {
    // In unit coordinates, where the picture spans 0 to 1 both ways.
    QPointF at;
    double scale;  // 1 at the corners, smaller along the edges
    double inward; // angle pointing into the picture
};

// Walks the border from corner to corner and returns 4 * (perSide + 1) spots, so perSide 2 gives
// 12. inset is the distance of the ring from the edge; with 0 the spots lie on the edge itself.
std::vector<Spot> borderSpots(Rng &rng, int perSide, double inset)
{
    std::vector<Spot> spots;
    const QPointF corners[] = {{inset, inset}, {1 - inset, inset}, {1 - inset, 1 - inset}, {inset, 1 - inset}};
    for (int k = 0; k < 4; ++k) {
        // Corners get a fixed scale of 1.25, against 0.65 to 0.9 along the edges. The inward angle
        // is taken from the exact corner, not from the shifted point.
        spots.push_back({corners[k] + QPointF(rng.range(-0.02, 0.02), rng.range(-0.02, 0.02)), 1.25,
                         std::atan2(0.5 - corners[k].y(), 0.5 - corners[k].x())});
        const QPointF a = corners[k], b = corners[(k + 1) % 4];
        for (int i = 1; i <= perSide; ++i) {
            // Spaces the spots evenly between two corners, then shifts them a little. With perSide
            // 2 they lie near 1/3 and 2/3. The shift of 0.04 is under half the spacing for the
            // counts used here, at most 5, so neighbours don't swap places.
            const double t = double(i) / (perSide + 1) + rng.range(-0.04, 0.04);
            const QPointF pt = a + (b - a) * t;
            spots.push_back({pt, rng.range(0.65, 0.9), std::atan2(0.5 - pt.y(), 0.5 - pt.x())});
        }
    }
    return spots;
}

// Nothing may cover the middle, where the glyph sits.
void clearMiddle(QImage &img)
{
    // A plain QPainter, so this works in pixels and not in unit coordinates.
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // DestinationOut removes what is already in the image in proportion to the alpha painted. Only
    // the gradient's alpha counts; black is just an opaque colour.
    p.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    const double w = img.width(), h = img.height();
    QRadialGradient g(QPointF(w / 2, h / 2), std::min(w, h) * 0.3);
    g.setColorAt(0, Qt::black);
    // Full erasure holds out to 0.8 of the radius, then fades. On a 1000 by 1000 image everything
    // within 240 pixels of the centre goes, and the drawing is untouched from 300 pixels on.
    g.setColorAt(0.8, Qt::black);
    g.setColorAt(1, Qt::transparent);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QPointF(w / 2, h / 2), std::min(w, h) * 0.3, std::min(w, h) * 0.3);
}

// Shared frame for the drawn foregrounds: start blank, let paint draw in unit coordinates, then
// erase the centre. paint runs before this returns, so callers can safely capture their arguments
// by reference.
QImage foreground(QSize size, const std::function<void(QPainter &)> &paint)
{
    QImage img = blank(size);
    {
        // The inner block ends this painter before clearMiddle opens its own, as Qt allows only
        // one active painter on an image.
        UnitPainter p(&img);
        paint(p);
    }
    clearMiddle(img);
    return img;
}

// Leaves fanned out behind a flower at a spot.
void leavesAround(QPainter &p, Rng &rng, const Spot &s, double r, const QColor &colour, const QColor &line, int n = 3)
{
    for (int i = 0; i < n; ++i) {
        // inward plus pi points out of the picture, and the spread is about 80 degrees to each
        // side. The leaves start at the centre of the spot, so callers draw them first and let the
        // flower cover their bases.
        const double a = s.inward + pi + rng.range(-1.4, 1.4);
        leafWithVein(p, s.at, r * rng.range(1.3, 1.8), r * 0.38, a, colour, line);
    }
}

QImage drawnVines(QSize size, quint64 seed)
{
    return foreground(size, [&](QPainter &p) {
        Rng rng(seed);
        const QColor line = hex("#3E5A2A"), green = hex("#7FA65A");
        // One vine along each edge, wandering in and out, leaves on both sides.
        for (int side = 0; side < 4; ++side) {
            // Turns by 90 degrees around the centre of the unit square, so the one vine described
            // along the top edge serves all four sides.
            QTransform t;
            t.translate(0.5, 0.5);
            t.rotate(90 * side);
            t.translate(-0.5, -0.5);
            QPainterPath vine;
            // Starts left of the picture, and the last segment ends at x = 1.02, so both ends of
            // the vine run off the edge.
            vine.moveTo(-0.05, 0.06);
            for (int k = 1; k <= 6; ++k)
                vine.quadTo(k / 6.0 - 0.08, 0.06 + (k % 2 ? 0.08 : -0.03), k / 6.0 + 0.02, 0.07);
            // The path is mapped instead of turning the painter, so the points and angles read
            // from it below are already in picture coordinates.
            vine = t.map(vine);
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(line, 0.008, Qt::SolidLine, Qt::RoundCap));
            p.drawPath(vine);
            for (int k = 0; k < 14; ++k) {
                const double at = (k + 0.5) / 14;
                const QPointF pt = vine.pointAtPercent(at);
                // angleAtPercent gives degrees counterclockwise, so the sign is flipped for
                // radians with y pointing down. Leaves then stand about 69 degrees off the vine,
                // on alternate sides.
                const double a = -vine.angleAtPercent(at) * pi / 180 + (k % 2 ? pi / 2.6 : -pi / 2.6);
                leafWithVein(p, pt, rng.range(0.05, 0.08), 0.022, a, k % 3 ? green : green.lighter(120), line);
            }
        }
        // Curling tendrils at the corners.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(line, 0.005, Qt::SolidLine, Qt::RoundCap));
        for (const QPointF &c : {QPointF(0.12, 0.12), QPointF(0.88, 0.12), QPointF(0.88, 0.88), QPointF(0.12, 0.88)}) {
            QPainterPath curl(c);
            for (int k = 1; k < 30; ++k) {
                // Winds inwards for just over two turns (29 * 0.45 is about 13 radians) while the
                // radius shrinks from 0.034 to nearly 0.
                const double a = k * 0.45, r = 0.035 * (1 - k / 30.0);
                curl.lineTo(c + QPointF(std::cos(a) * r, std::sin(a) * r));
            }
            p.drawPath(curl);
        }
    });
}

QImage drawnStrawberry(QSize size, quint64 seed)
{
    return foreground(size, [&](QPainter &p) {
        // One generator feeds the whole picture in sequence. Adding, removing or reordering a draw
        // changes everything placed after it for the same seed.
        Rng rng(seed);
        const QColor line = hex("#7A3B3B");
        for (const Spot &s : borderSpots(rng, 2, 0.1)) {
            leavesAround(p, rng, s, 0.05 * s.scale, hex("#8CCB6E"), line, 2);
            strawberry(p, s.at, 0.07 * s.scale, rng.range(-0.5, 0.5), line);
        }
        // Small blossoms between the berries.
        for (const Spot &s : borderSpots(rng, 3, 0.04))
            daisy(p, s.at, 0.025, rng.range(0, pi), Qt::white, hex("#FFD36B"), line, 5);
    });
}

QImage drawnSprout(QSize size, quint64 seed)
{
    return foreground(size, [&](QPainter &p) {
        Rng rng(seed);
        const QColor line = hex("#5B6B45"), green = hex("#A9BD84");
        // Sprouts rise from the bottom edge and hang from the top.
        for (int i = 0; i < 9; ++i) {
            for (int edge = 0; edge < 2; ++edge) {
                const double x = (i + 0.5) / 9 + rng.range(-0.02, 0.02);
                // The first and last sprouts are 1.5 times taller, which gives the corners more
                // weight.
                const double h = rng.range(0.08, 0.16) * (i == 0 || i == 8 ? 1.5 : 1.0);
                // Edge 0 is the top and 1 the bottom. Stems start 0.02 outside the picture so that
                // no cut end shows, and dirY makes them grow inwards.
                const double y0 = edge ? 1.02 : -0.02, dirY = edge ? -1 : 1;
                QPainterPath stem(QPointF(x, y0));
                stem.quadTo(x + rng.range(-0.03, 0.03), y0 + dirY * h * 0.5, x + rng.range(-0.02, 0.02), y0 + dirY * h);
                p.setBrush(Qt::NoBrush);
                p.setPen(QPen(line, 0.007, Qt::SolidLine, Qt::RoundCap));
                p.drawPath(stem);
                const QPointF tip = stem.pointAtPercent(1.0);
                // The direction of growth, so the two leaves open to either side of the stem's
                // end: downwards at the top edge, upwards at the bottom.
                const double up = edge ? -pi / 2 : pi / 2;
                leafWithVein(p, tip, 0.05, 0.018, up - 0.9, green, line);
                leafWithVein(p, tip, 0.05, 0.018, up + 0.9, green.lighter(110), line);
            }
        }
        for (int side = 0; side < 2; ++side)
            for (int i = 0; i < 4; ++i) {
                const double y = 0.2 + i * 0.2;
                // Side leaves start on the edge itself and point inwards, within half a radian of
                // level.
                const QPointF base(side ? 1.0 : 0.0, y);
                leafWithVein(p, base, 0.07, 0.022, side ? pi + rng.range(-0.5, 0.5) : rng.range(-0.5, 0.5), green, line);
            }
    });
}

QImage drawnSapling(QSize size, quint64 seed)
{
    return foreground(size, [&](QPainter &p) {
        Rng rng(seed);
        const QColor line = hex("#3F7A46"), green = hex("#74D47D"), trunk = hex("#8A6A4A");
        // A sapling in each bottom corner and small ones along the bottom; leafy sprigs at the top.
        for (int i = 0; i < 6; ++i) {
            // The first two are the tall corner saplings at 0.1 and 0.9; the other four stand at
            // 0.22, 0.41, 0.60 and 0.79.
            const double x = i < 2 ? (i ? 0.9 : 0.1) : 0.22 + (i - 2) * 0.19;
            const double h = i < 2 ? 0.3 : 0.12;
            const QPointF base(x, 1.0), top(x + rng.range(-0.02, 0.02), 1.0 - h);
            p.setPen(QPen(trunk, h * 0.06, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(base, top);
            for (int k = 0; k < (i < 2 ? 9 : 4); ++k) {
                const double t = 0.35 + 0.65 * k / 8.0;
                const QPointF at = base + (top - base) * t;
                // Leaves point up and lean 0.5 to 1.1 radians to alternate sides.
                const double a = -pi / 2 + (k % 2 ? 1.0 : -1.0) * rng.range(0.5, 1.1);
                leafWithVein(p, at, h * rng.range(0.22, 0.3), h * 0.08, a, k % 2 ? green : green.darker(110), line);
            }
        }
        for (int i = 0; i < 5; ++i)
            sprig(p, QPointF(0.1 + i * 0.2, -0.01), rng.range(0.1, 0.16), pi / 2 + rng.range(-0.4, 0.4), line, green, 6,
                  0.018, true);
    });
}

QImage creamFlower(QSize size, quint64 seed)
{
    return foreground(size, [&](QPainter &p) {
        Rng rng(seed);
        const QColor line = hex("#5E6B3C");
        for (const Spot &s : borderSpots(rng, 2, 0.09)) {
            leavesAround(p, rng, s, 0.05 * s.scale, hex("#8FAE6B"), line, 3);
            daisy(p, s.at, 0.085 * s.scale, rng.range(0, pi), hex("#FFFBEA"), hex("#F2B632"), line, 14);
        }
    });
}

QImage blueFlowers(QSize size, quint64 seed)
{
    return foreground(size, [&](QPainter &p) {
        Rng rng(seed);
        const QColor line = hex("#1F5E80");
        for (const Spot &s : borderSpots(rng, 3, 0.08)) {
            leavesAround(p, rng, s, 0.04 * s.scale, withAlpha(hex("#9CCFE6"), 0.9), line, 2);
            daisy(p, s.at, 0.07 * s.scale, rng.range(0, pi), hex("#5BA8D6"), hex("#FFFFFF"), line, 6);
        }
        // Doodled dots and little swirls between the flowers.
        p.setPen(Qt::NoPen);
        p.setBrush(hex("#308AB1"));
        // Five per side gives 24 dots, close to the edge and drawn over the flowers.
        for (const Spot &s : borderSpots(rng, 5, 0.03))
            p.drawEllipse(s.at, 0.007, 0.007);
    });
}

QImage blueDaisies(QSize size, quint64 seed)
{
    return foreground(size, [&](QPainter &p) {
        Rng rng(seed);
        for (const Spot &s : borderSpots(rng, 2, 0.08)) {
            // The transparent line leaves leaf and petals without an outline; the leaf veins then
            // take a darker green.
            leavesAround(p, rng, s, 0.05 * s.scale, hex("#5E9E5A"), Qt::transparent, 3);
            daisy(p, s.at, 0.095 * s.scale, rng.range(0, pi), hex("#6FB3F2"), hex("#F6C945"), Qt::transparent, 16);
        }
        for (const Spot &s : borderSpots(rng, 3, 0.03))
            daisy(p, s.at, 0.035, rng.range(0, pi), hex("#A9D3FA"), hex("#F6C945"), Qt::transparent, 10);
    });
}

QImage lavender(QSize size, quint64 seed)
{
    return foreground(size, [&](QPainter &p) {
        Rng rng(seed);
        // Bundles of sprigs from the bottom corners, leaning in; a few from the top.
        for (int i = 0; i < 14; ++i) {
            const bool left = i % 2 == 0;
            const QPointF base(left ? rng.range(-0.02, 0.12) : rng.range(0.88, 1.02), 1.02);
            // -pi / 2 is straight up. Adding turns to the right and subtracting to the left, so
            // both bundles lean towards the middle by up to about 31 degrees.
            const double a = -pi / 2 + (left ? 1 : -1) * rng.range(0.05, 0.55);
            sprig(p, base, rng.range(0.3, 0.5), a, hex("#6E8B5E"), i % 3 ? hex("#9B6FD1") : hex("#B48BE3"), 14, 0.014,
                  false);
        }
        for (int i = 0; i < 6; ++i) {
            const QPointF base(rng.range(0.0, 1.0), -0.02);
            sprig(p, base, rng.range(0.12, 0.2), pi / 2 + rng.range(-0.5, 0.5), hex("#6E8B5E"), hex("#A77BDA"), 9,
                  0.012, false);
        }
    });
}

QImage pinkRoses(QSize size, quint64 seed)
{
    return foreground(size, [&](QPainter &p) {
        Rng rng(seed);
        for (const Spot &s : borderSpots(rng, 2, 0.08)) {
            leavesAround(p, rng, s, 0.06 * s.scale, hex("#4F8A4B"), Qt::transparent, 3);
            rose(p, s.at, 0.085 * s.scale, rng.chance(0.5) ? hex("#E8658E") : hex("#F49AB5"), rng.range(0, pi));
        }
    });
}

QImage pinkRanunculus(QSize size, quint64 seed)
{
    return foreground(size, [&](QPainter &p) {
        Rng rng(seed);
        for (const Spot &s : borderSpots(rng, 1, 0.07)) {
            leavesAround(p, rng, s, 0.07 * s.scale, hex("#6E9A62"), Qt::transparent, 3);
            ranunculus(p, s.at, 0.1 * s.scale, rng.chance(0.5) ? hex("#FFF1F4") : hex("#D2557C"));
        }
        // The small blooms come last and nearer the edge, so they lie over the large ones where
        // they meet.
        for (const Spot &s : borderSpots(rng, 3, 0.02))
            ranunculus(p, s.at, 0.035, hex("#FBE3EA"));
    });
}

QImage eucalyptus(QSize size, quint64 seed)
{
    return foreground(size, [&](QPainter &p) {
        Rng rng(seed);
        for (const Spot &s : borderSpots(rng, 2, 0.0)) {
            for (int k = 0; k < 2; ++k) {
                const double a = s.inward + rng.range(-0.9, 0.9);
                // Softens the effect of the spot's scale: corner sprigs are 1.1 times the drawn
                // length, and the smallest edge ones 0.86.
                sprig(p, s.at, rng.range(0.16, 0.26) * (0.6 + 0.4 * s.scale), a, hex("#7A8A7A"),
                      k ? hex("#9CC5A8") : hex("#7FAF95"), 9, 0.03, true);
            }
        }
    });
}

QImage poppyForeground(QSize size, quint64 seed)
{
    return foreground(size, [&](QPainter &p) {
        Rng rng(seed);
        for (const Spot &s : borderSpots(rng, 1, 0.08)) {
            leavesAround(p, rng, s, 0.06 * s.scale, hex("#9CAF88"), Qt::transparent, 2);
            poppy(p, s.at, 0.1 * s.scale, hex("#F7D9BD"), rng.range(0, pi));
        }
        // Buds on curved stems.
        for (const Spot &s : borderSpots(rng, 2, 0.02)) {
            p.setPen(Qt::NoPen);
            p.setBrush(hex("#B5C29A"));
            p.drawEllipse(s.at, 0.018, 0.026);
        }
    });
}

// ---- full floral pictures ----

QImage blush(QSize size, quint64 seed)
{
    return paintedAt(size, 1000, [&](QPainter &p) {
        p.fillRect(QRectF(0, 0, 1, 1), hex("#E7A9A2"));
        Rng rng(seed);
        const QColor line = hex("#C47A78");
        for (int i = 0; i < 26; ++i) {
            const QPointF c(rng.uniform(), rng.uniform());
            // Every third element is a leaf, which gives 9 leaves and 17 flowers. They are drawn
            // in mixed order, so either may cover the other.
            if (i % 3 == 0)
                leafWithVein(p, c, 0.07, 0.025, rng.range(0, 2 * pi), hex("#F3C4BE"), line);
            else
                daisy(p, c, rng.range(0.03, 0.06), rng.range(0, pi), hex("#FBE3DE"), hex("#D98880"), line, 5 + rng.below(3));
        }
    });
}

QImage orangeMeadow(QSize size, quint64 seed)
{
    return paintedAt(size, 1000, [&](QPainter &p) {
        QLinearGradient sky(0, 0, 0, 0.45);
        sky.setColorAt(0, hex("#9CCBEA"));
        sky.setColorAt(1, hex("#F6E7C8"));
        p.fillRect(QRectF(0, 0, 1, 0.45), sky);
        QLinearGradient field(0, 0.4, 0, 1);
        field.setColorAt(0, hex("#9BBF6A"));
        field.setColorAt(1, hex("#4E7F2E"));
        // The field starts at 0.4 while the sky runs down to 0.45, so the two overlap and leave no
        // gap at the horizon.
        p.fillRect(QRectF(0, 0.4, 1, 0.6), field);
        const Noise n(seed);
        p.setBrush(hex("#87A95C"));
        p.drawPath(skyline(n, 0.42, 0.03, 2, 3));
        Rng rng(seed);
        // Flowers in perspective: small and many near the horizon, big in front.
        for (int i = 0; i < 220; ++i) {
            // A power above 1 pushes values towards 0, so flowers crowd near the horizon. A draw
            // of 0.5 becomes about 0.33 and lands at y = 0.63, not halfway down the field.
            const double y = 0.43 + std::pow(rng.uniform(), 1.6) * 0.6;
            // Size grows with y, from 0.004 at the horizon to 0.052 at the lowest position. It
            // passes 0.02, where dots give way to full poppies, at y = 0.63.
            const double r = 0.004 + (y - 0.43) * 0.08;
            const QColor c = rng.chance(0.8) ? hex("#FF7A1A") : hex("#FFB02E");
            if (r > 0.02)
                poppy(p, QPointF(rng.uniform(), y), r, c, rng.range(0, pi));
            else {
                p.setPen(Qt::NoPen);
                p.setBrush(c);
                p.drawEllipse(QPointF(rng.uniform(), y), r, r * 0.7);
            }
        }
    });
}

QImage roses(QSize size, quint64 seed)
{
    return paintedAt(size, 760, [&](QPainter &p) {
        p.fillRect(QRectF(0, 0, 1, 1), hex("#1E3A1E"));
        Rng rng(seed);
        for (int i = 0; i < 40; ++i)
            leafWithVein(p, QPointF(rng.uniform(), rng.uniform()), 0.12, 0.045, rng.range(0, 2 * pi), hex("#2F5E2F"),
                         Qt::transparent);
        for (int i = 0; i < 22; ++i) {
            const QColor c = mix(hex("#B3122E"), hex("#E0314F"), rng.uniform());
            // Centres may lie slightly outside the picture, so that roses are also cut by the
            // edges.
            rose(p, QPointF(rng.range(-0.05, 1.05), rng.range(-0.05, 1.05)), rng.range(0.09, 0.14), c, rng.range(0, pi));
        }
    });
}

QImage japaneseWatercolor(QSize size, quint64 seed)
{
    QImage img = blank(size, hex("#F8F1E5"));
    const QImage wash = paintedAt(size, 200, [&](QPainter &p) {
        Rng rng(seed);
        for (int i = 0; i < 10; ++i)
            softDisc(p, {rng.uniform(), rng.uniform()}, rng.range(0.12, 0.3),
                     withAlpha(i % 2 ? hex("#F3B7C3") : hex("#E8C9A8"), 0.4), 0.3);
    });
    QPainter base(&img);
    base.drawImage(0, 0, wash);
    // The painter for the wash must end before UnitPainter opens on the same image.
    base.end();
    UnitPainter p(&img);
    // A different seed from the wash, so the blossoms don't reuse the numbers that placed the
    // discs.
    Rng rng(seed + 1);
    // A cherry branch across the top corner, blossoms along it.
    QPainterPath branch(QPointF(-0.05, 0.35));
    branch.cubicTo(0.25, 0.3, 0.4, 0.05, 0.75, -0.05);
    QPainterPath twig(QPointF(0.25, 0.27));
    twig.quadTo(0.4, 0.3, 0.55, 0.22);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(hex("#4A3A35"), 0.018, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(branch);
    p.setPen(QPen(hex("#4A3A35"), 0.009, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(twig);
    for (int i = 0; i < 14; ++i) {
        // Two of three blossoms go on the branch and the third on the twig, each moved a little
        // off the line.
        const QPointF at = (i % 3 ? branch : twig).pointAtPercent(rng.range(0.1, 0.95)) +
                           QPointF(rng.range(-0.03, 0.03), rng.range(-0.03, 0.03));
        daisy(p, at, rng.range(0.025, 0.04), rng.range(0, pi), withAlpha(hex("#F7A8BA"), 0.9), hex("#C94F6D"),
              Qt::transparent, 5);
    }
    // No pen or brush is set here, so the petals take what the last daisy left: no outline and a
    // translucent, darker shade of its heart colour.
    for (int i = 0; i < 8; ++i) // falling petals
        p.drawPath(leaf(QPointF(rng.uniform(), rng.range(0.4, 1.0)), 0.02, 0.01, rng.range(0, 2 * pi)));
    return img;
}

QImage petalWhisper(QSize size, quint64 seed)
{
    return paintedAt(size, 900, [&](QPainter &p) {
        QLinearGradient g(0, 0, 1, 1);
        g.setColorAt(0, hex("#F6F0FB"));
        g.setColorAt(1, hex("#E7DDF3"));
        p.fillRect(QRectF(0, 0, 1, 1), g);
        Rng rng(seed);
        const QColor tones[] = {hex("#D9C6EE"), hex("#F3C9DC"), hex("#CBB8E6"), hex("#FADDE6")};
        for (int i = 0; i < 60; ++i) {
            const QPointF c(rng.uniform(), rng.uniform());
            const double len = rng.range(0.04, 0.09), a = rng.range(0, 2 * pi);
            // The gradient runs from the petal's base to its tip, so the shading turns with each
            // petal.
            QLinearGradient pg(c, c + QPointF(std::cos(a), std::sin(a)) * len);
            const QColor t = tones[rng.below(4)];
            pg.setColorAt(0, t.darker(108));
            pg.setColorAt(1, t.lighter(108));
            p.setBrush(pg);
            p.drawPath(leaf(c, len, len * 0.45, a, rng.range(-0.3, 0.3)));
        }
    });
}

// A repeating floral print: motifs on a grid, every other row shifted.
QImage tiledPrint(QSize size, quint64 seed, const QColor &ground, int perRow,
                  const std::function<void(QPainter &, QPointF, double, Rng &)> &motif)
{
    return paintedAt(size, 1000, [&](QPainter &p) {
        p.fillRect(QRectF(0, 0, 1, 1), ground);
        Rng rng(seed);
        // Side of one cell. motif receives the cell's centre and this size, and has to scale its
        // shapes by it to fit other values of perRow.
        const double step = 1.0 / perRow;
        // Rows and columns go one cell past the picture on both sides, so motifs crossing the edge
        // are complete. For r = -1, r % 2 is -1, which still counts as shifted. With perRow 5, a
        // shifted row has centres at x = 0, 0.2 and so on, up to and beyond 1.
        for (int r = -1; r <= perRow; ++r)
            for (int c = -1; c <= perRow; ++c)
                motif(p, QPointF((c + (r % 2 ? 0.5 : 0.0)) * step + step / 2, r * step + step / 2), step, rng);
    });
}

QImage blossomTapestry(QSize size, quint64 seed)
{
    return tiledPrint(size, seed, hex("#DDE6EE"), 5, [](QPainter &p, QPointF c, double s, Rng &rng) {
        leafWithVein(p, c, s * 0.45, s * 0.12, -0.6, hex("#A9C3B0"), Qt::transparent);
        leafWithVein(p, c, s * 0.4, s * 0.1, 2.4, hex("#A9C3B0"), Qt::transparent);
        const QColor tones[] = {hex("#F2B8C6"), hex("#F7D6A8"), hex("#C9B8E8")};
        daisy(p, c, s * 0.28, rng.range(0, pi), tones[rng.below(3)], hex("#F4E3A1"), Qt::transparent, 6);
        p.setBrush(withAlpha(Qt::white, 0.8));
        // Half a cell to the right of the flower, so the dot falls midway between two neighbours
        // in a row.
        p.drawEllipse(c + QPointF(s * 0.5, s * 0.02), s * 0.05, s * 0.05);
    });
}

QImage blueDaisyCalico(QSize size, quint64 seed)
{
    return tiledPrint(size, seed, hex("#FBF6EA"), 9, [](QPainter &p, QPointF c, double s, Rng &rng) {
        // A shift of at most 0.2 plus the radius of 0.3 makes half a cell, so neighbouring daisies
        // can touch but not overlap.
        const QPointF at = c + QPointF(rng.range(-0.2, 0.2) * s, rng.range(-0.2, 0.2) * s);
        daisy(p, at, s * 0.3, rng.range(0, pi), hex("#7FB2D4"), hex("#F2C94C"), Qt::transparent, 8);
        p.setBrush(hex("#9CC59A"));
        p.drawPath(leaf(at + QPointF(s * 0.25, s * 0.2), s * 0.25, s * 0.08, rng.range(0, 2 * pi)));
    });
}

QImage petalsMosaic(QSize size, quint64 seed)
{
    return tiledPrint(size, seed, hex("#F3E4EC"), 6, [](QPainter &p, QPointF c, double s, Rng &rng) {
        const QColor tones[] = {hex("#E7B7CF"), hex("#D99AB9"), hex("#F2CADB"), hex("#CFA0C4")};
        p.setPen(QPen(hex("#FFFFFF"), s * 0.03));
        for (int k = 0; k < 4; ++k) {
            p.setBrush(tones[(k + rng.below(4)) % 4]);
            // The four petals point along the diagonals, towards the corners of the cell.
            p.drawPath(leaf(c, s * 0.48, s * 0.2, k * pi / 2 + pi / 4));
        }
        p.setPen(Qt::NoPen);
        p.setBrush(hex("#B8739A"));
        p.drawEllipse(c, s * 0.07, s * 0.07);
    });
}

QImage retroStems(QSize size, quint64 seed)
{
    return tiledPrint(size, seed, hex("#F6E8CF"), 4, [](QPainter &p, QPointF c, double s, Rng &rng) {
        // A tall stem with a round seventies bloom and two paddle leaves.
        const QPointF top = c + QPointF(0, -s * 0.25), bottom = c + QPointF(0, s * 0.45);
        p.setPen(QPen(hex("#7A8B3A"), s * 0.04, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(bottom, top);
        p.setPen(Qt::NoPen);
        p.setBrush(hex("#9AA84A"));
        p.drawPath(leaf(c + QPointF(0, s * 0.2), s * 0.3, s * 0.1, -0.7));
        p.drawPath(leaf(c + QPointF(0, s * 0.3), s * 0.3, s * 0.1, pi + 0.7));
        // The last tone equals the ground colour of the print, so that ring looks like a hole in
        // the bloom. Change both together.
        const QColor rings[] = {hex("#E07A3C"), hex("#F2B544"), hex("#B5532E"), hex("#F6E8CF")};
        const int first = rng.below(2);
        for (int k = 0; k < 4; ++k) {
            p.setBrush(rings[(k + first) % 4]);
            // Radii go 0.26, 0.20, 0.14 and 0.08 of a cell, largest first, so each smaller disc
            // leaves a ring of the previous one visible.
            p.drawEllipse(top, s * (0.26 - k * 0.06), s * (0.26 - k * 0.06));
        }
    });
}

QImage roseFusion(QSize size, quint64 seed)
{
    QImage img = meshGradient(size,
                              {{0.1, 0.1, 0.45, hex("#E2366B")},
                               {0.9, 0.2, 0.4, hex("#FF8FA3")},
                               {0.5, 0.6, 0.35, hex("#C2185B")},
                               {0.2, 0.9, 0.4, hex("#FF6F61")},
                               {0.9, 0.9, 0.4, hex("#8E1B4F")}},
                              seed, 0.15);
    // The roses are painted on a layer of their own, so they can be blended with the gradient as a
    // whole afterwards.
    const QImage blooms = paintedAt(size, 240, [&](QPainter &p) {
        Rng rng(seed);
        for (int i = 0; i < 6; ++i)
            rose(p, QPointF(rng.uniform(), rng.uniform()), rng.range(0.15, 0.25), withAlpha(hex("#FFD1DC"), 0.35),
                 rng.range(0, pi));
    });
    QPainter p(&img);
    // Soft light lets the roses lighten or darken the gradient instead of covering it. The mode
    // has to be set before the layer is drawn.
    p.setCompositionMode(QPainter::CompositionMode_SoftLight);
    p.drawImage(0, 0, blooms);
    return img;
}

} // namespace

// Pairs each name with its painter, and is the only way to reach these functions from outside. The
// first twelve, up to Poppy, have a cleared middle; the other ten fill the whole picture. Some
// names contain spaces and others don't, so a lookup has to use the exact spelling.
std::vector<Entry> art::floralPictures()
{
    return {
        {QStringLiteral("DrawnVines"), drawnVines},
        {QStringLiteral("DrawnStrawberry"), drawnStrawberry},
        {QStringLiteral("DrawnSprout"), drawnSprout},
        {QStringLiteral("DrawnSapling"), drawnSapling},
        {QStringLiteral("CreamFlower"), creamFlower},
        {QStringLiteral("BlueFlowers"), blueFlowers},
        {QStringLiteral("Blue Daisies"), blueDaisies},
        {QStringLiteral("Lavender"), lavender},
        {QStringLiteral("Pink Roses"), pinkRoses},
        {QStringLiteral("PinkRanunculus"), pinkRanunculus},
        {QStringLiteral("Eucalyptus"), eucalyptus},
        {QStringLiteral("Poppy"), poppyForeground},
        {QStringLiteral("Blush"), blush},
        {QStringLiteral("Orange Meadow"), orangeMeadow},
        {QStringLiteral("Roses"), roses},
        {QStringLiteral("Japanese Watercolor"), japaneseWatercolor},
        {QStringLiteral("Petal Whisper"), petalWhisper},
        {QStringLiteral("Blossom Tapestry"), blossomTapestry},
        {QStringLiteral("Blue Daisy Calico"), blueDaisyCalico},
        {QStringLiteral("Petals Mosaic"), petalsMosaic},
        {QStringLiteral("Retro Stems"), retroStems},
        {QStringLiteral("Rose Fusion"), roseFusion},
    };
}
