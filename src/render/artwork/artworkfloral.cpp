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
    p.setPen(line.alpha() ? QPen(line, r * 0.045) : Qt::NoPen);
    p.setBrush(petal);
    for (int i = 0; i < petals; ++i) {
        const double a = angle + i * 2 * pi / petals;
        p.drawPath(leaf(c, r, r * 0.2, a));
    }
    p.setBrush(heart);
    p.drawEllipse(c, r * 0.28, r * 0.28);
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(heart.darker(140), 0.6));
    p.drawEllipse(c + QPointF(r * 0.06, r * 0.06), r * 0.14, r * 0.14);
}

void rose(QPainter &p, QPointF c, double r, const QColor &colour, double angle)
{
    // Outer petals, then tighter rings turned a little each time, then the bud.
    p.setPen(QPen(colour.darker(150), r * 0.03));
    for (int ring = 0; ring < 4; ++ring) {
        const double rr = r * (1.0 - ring * 0.22);
        const int petals = 5 - ring / 2;
        p.setBrush(ring % 2 ? colour : colour.lighter(112));
        for (int i = 0; i < petals; ++i) {
            const double a = angle + ring * 0.7 + i * 2 * pi / petals;
            p.drawEllipse(c + QPointF(std::cos(a), std::sin(a)) * rr * 0.35, rr * 0.62, rr * 0.55);
        }
    }
    p.setBrush(colour.darker(120));
    p.drawEllipse(c, r * 0.2, r * 0.2);
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(c.x() - r * 0.14, c.y() - r * 0.14, r * 0.28, r * 0.28), int(angle * 2880 / pi), 16 * 250);
}

// A ranunculus seen from above: ring upon ring of thin cupped petals, many more than a
// rose has, packed tighter and deeper in colour towards a small green eye.
void ranunculus(QPainter &p, QPointF c, double r, const QColor &colour, double angle)
{
    const int rings = 8;
    for (int ring = 0; ring < rings; ++ring) {
        const double f = double(ring) / rings;
        const double rr = r * (1.0 - 0.88 * f);
        const int petals = std::max(5, 14 - ring);
        const QColor col = mix(colour.lighter(108), colour.darker(128), f * f);
        const double span = 2 * pi / petals;
        for (int i = 0; i < petals; ++i) {
            const double a = angle + ring * 0.55 + i * span;
            const QPointF dir(std::cos(a), std::sin(a));
            // A cupped petal: a broad rounded lobe, its rim a darker edge showing around it
            // (two fills: a stroke costs several times as much at export size).
            const QPointF nrm(-dir.y(), dir.x());
            const auto lobe = [&](double reach, double width) {
                const QPointF inner = c + dir * rr * 0.25, outer = c + dir * rr * reach;
                const double half = rr * std::sin(span * 0.5) * 1.4 * width;
                // Square-on to the radius at the rim: a round petal end, not a point.
                QPainterPath petal(inner);
                petal.cubicTo(inner + nrm * half, outer + nrm * half, outer);
                petal.cubicTo(outer - nrm * half, inner - nrm * half, inner);
                return petal;
            };
            p.setPen(Qt::NoPen);
            p.setBrush(col.darker(135));
            p.drawPath(lobe(1.0, 1.0));
            p.setBrush(i % 2 ? col : col.lighter(104));
            p.drawPath(lobe(0.97, 0.9));
        }
    }
    QRadialGradient shade(c, r);
    shade.setColorAt(0, withAlpha(colour.darker(200), 0.35));
    shade.setColorAt(0.6, withAlpha(colour.darker(200), 0.0));
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawEllipse(c, r, r);
    p.setBrush(hex("#7E9A4E"));
    p.drawEllipse(c, r * 0.09, r * 0.09);
    p.setBrush(hex("#4E6B2E"));
    p.drawEllipse(c, r * 0.045, r * 0.045);
}

// A poppy seen from above: four broad, papery petals with ruffled rims and fine creases,
// a ring of dark stamens and the ribbed seed head in the middle.
void poppy(QPainter &p, QPointF c, double r, const QColor &colour, double angle)
{
    p.save();
    p.translate(c);
    p.rotate(angle * 180 / pi);
    const QColor rim = colour.darker(135), heart = mix(colour, hex("#E07A4F"), 0.55);
    for (int i = 0; i < 4; ++i) {
        p.save();
        p.rotate(i * 90 + (i % 2 ? 8 : -4));
        // A fan from the centre, its outer edge ruffled by small lobes.
        QPainterPath petal;
        petal.moveTo(0, 0);
        petal.cubicTo(r * 0.35, -r * 0.55, r * 0.95, -r * 0.72, r * 1.0, -r * 0.1);
        const int lobes = 5;
        QPointF prev(r * 1.0, -r * 0.1);
        for (int k = 1; k <= lobes; ++k) {
            const double t = double(k) / lobes;
            const double a = -0.1 + t * 1.2;
            const QPointF to(r * 1.0 * std::cos(a) * (1.0 - 0.25 * t), r * (0.62 * std::sin(a) + 0.15 * t));
            const QPointF mid = (prev + to) / 2 + QPointF(r * 0.08, r * 0.04);
            petal.quadTo(mid, to);
            prev = to;
        }
        petal.cubicTo(r * 0.5, r * 0.6, r * 0.2, r * 0.3, 0, 0);
        QRadialGradient g(QPointF(0, 0), r);
        g.setColorAt(0, heart);
        g.setColorAt(0.35, colour);
        g.setColorAt(1, colour.lighter(104));
        p.setPen(QPen(rim, r * 0.025));
        p.setBrush(g);
        p.drawPath(petal);
        // Creases fanning out from the centre.
        p.setPen(QPen(withAlpha(rim, 0.45), r * 0.012, Qt::SolidLine, Qt::RoundCap));
        for (int k = 0; k < 6; ++k) {
            const double a = -0.45 + k * 0.19;
            p.drawLine(QPointF(std::cos(a), std::sin(a)) * r * 0.3, QPointF(std::cos(a), std::sin(a)) * r * 0.82);
        }
        p.restore();
    }
    p.setPen(QPen(hex("#2A1E14"), r * 0.018, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 28; ++i) {
        const double a = i * 2 * pi / 28;
        const QPointF d(std::cos(a), std::sin(a));
        p.drawLine(d * r * 0.15, d * r * (0.3 + 0.04 * (i % 3)));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(hex("#2A1E14"));
    for (int i = 0; i < 28; ++i) {
        const double a = (i + 0.5) * 2 * pi / 28;
        p.drawEllipse(QPointF(std::cos(a), std::sin(a)) * r * (0.31 + 0.04 * (i % 3)), r * 0.028, r * 0.028);
    }
    p.setBrush(hex("#8A9A5B"));
    p.drawEllipse(QPointF(0, 0), r * 0.16, r * 0.16);
    p.setPen(QPen(hex("#3F4A22"), r * 0.022, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 8; ++i) {
        const double a = i * pi / 4;
        p.drawLine(QPointF(0, 0), QPointF(std::cos(a), std::sin(a)) * r * 0.14);
    }
    p.restore();
}

void leafWithVein(QPainter &p, QPointF base, double len, double width, double angle, const QColor &colour,
                  const QColor &line)
{
    p.setPen(line.alpha() ? QPen(line, len * 0.04) : Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(leaf(base, len, width, angle));
    p.setPen(QPen(line.alpha() ? line : colour.darker(130), len * 0.03, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(base, base + QPointF(std::cos(angle), std::sin(angle)) * len * 0.85);
}

void strawberry(QPainter &p, QPointF c, double r, double angle, const QColor &line)
{
    p.save();
    p.translate(c);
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
        const double x = ((i * 37) % 9 - 4) * r * 0.14, y = ((i * 53) % 7 - 3) * r * 0.18 + r * 0.05;
        p.drawEllipse(QPointF(x * (1 - std::abs(y) / r * 0.5), y), r * 0.05, r * 0.08);
    }
    p.setPen(QPen(line, r * 0.05));
    p.setBrush(hex("#6FBF5A"));
    for (int i = 0; i < 5; ++i)
        p.drawPath(leaf(QPointF(0, -r * 0.7), r * 0.55, r * 0.16, -pi / 2 + (i - 2) * 0.6));
    p.restore();
}

void sprig(QPainter &p, QPointF base, double len, double angle, const QColor &stem, const QColor &bud, int buds,
           double budSize, bool roundLeaves)
{
    const QPointF dir(std::cos(angle), std::sin(angle)), nrm(-dir.y(), dir.x());
    const QPointF tip = base + dir * len;
    p.setPen(QPen(stem, len * 0.02, Qt::SolidLine, Qt::RoundCap));
    QPainterPath path(base);
    path.quadTo(base + dir * len * 0.5 + nrm * len * 0.08, tip);
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.setPen(roundLeaves ? QPen(bud.darker(130), len * 0.008) : QPen(Qt::NoPen));
    for (int i = 0; i < buds; ++i) {
        const double t = roundLeaves ? 0.15 + 0.85 * i / std::max(1, buds - 1) : 0.45 + 0.55 * i / std::max(1, buds - 1);
        const QPointF at = path.pointAtPercent(t);
        const double side = (i % 2 ? 1.0 : -1.0);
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
    QPointF at;
    double scale;  // 1 at the corners, smaller along the edges
    double inward; // angle pointing into the picture
};

std::vector<Spot> borderSpots(Rng &rng, int perSide, double inset)
{
    std::vector<Spot> spots;
    const QPointF corners[] = {{inset, inset}, {1 - inset, inset}, {1 - inset, 1 - inset}, {inset, 1 - inset}};
    for (int k = 0; k < 4; ++k) {
        spots.push_back({corners[k] + QPointF(rng.range(-0.02, 0.02), rng.range(-0.02, 0.02)), 1.25,
                         std::atan2(0.5 - corners[k].y(), 0.5 - corners[k].x())});
        const QPointF a = corners[k], b = corners[(k + 1) % 4];
        for (int i = 1; i <= perSide; ++i) {
            const double t = double(i) / (perSide + 1) + rng.range(-0.04, 0.04);
            const QPointF pt = a + (b - a) * t;
            spots.push_back({pt, rng.range(0.65, 0.9), std::atan2(0.5 - pt.y(), 0.5 - pt.x())});
        }
    }
    return spots;
}

// Nothing may cover the glyph's square (60 % of the side, centred: the exported
// picture's glyph at the default size, and more than a tile's), with a short fade
// outside it so a flower that reaches in is faded rather than cut.
void clearMiddle(QImage &img)
{
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    p.setPen(Qt::NoPen);
    const double w = img.width(), h = img.height(), fade = 0.035;
    p.scale(w, h);
    p.fillRect(QRectF(0.2, 0.2, 0.6, 0.6), Qt::black);
    const auto band = [&](QPointF from, QPointF to, const QRectF &r) {
        QLinearGradient g(from, to);
        g.setColorAt(0, Qt::black);
        g.setColorAt(1, Qt::transparent);
        p.fillRect(r, g);
    };
    band({0.2, 0}, {0.2 - fade, 0}, QRectF(0.2 - fade, 0.2, fade, 0.6));
    band({0.8, 0}, {0.8 + fade, 0}, QRectF(0.8, 0.2, fade, 0.6));
    band({0, 0.2}, {0, 0.2 - fade}, QRectF(0.2, 0.2 - fade, 0.6, fade));
    band({0, 0.8}, {0, 0.8 + fade}, QRectF(0.2, 0.8, 0.6, fade));
    for (const QPointF c : {QPointF(0.2, 0.2), QPointF(0.8, 0.2), QPointF(0.2, 0.8), QPointF(0.8, 0.8)}) {
        QRadialGradient g(c, fade);
        g.setColorAt(0, Qt::black);
        g.setColorAt(1, Qt::transparent);
        const QRectF quarter(c.x() < 0.5 ? c.x() - fade : c.x(), c.y() < 0.5 ? c.y() - fade : c.y(), fade, fade);
        p.fillRect(quarter, g);
    }
}

QImage foreground(QSize size, const std::function<void(QPainter &)> &paint)
{
    QImage img = blank(size);
    paintUnit(img, paint);
    clearMiddle(img);
    return img;
}

// Leaves fanned out behind a flower at a spot.
void leavesAround(QPainter &p, Rng &rng, const Spot &s, double r, const QColor &colour, const QColor &line, int n = 3)
{
    for (int i = 0; i < n; ++i) {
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
            QTransform t;
            t.translate(0.5, 0.5);
            t.rotate(90 * side);
            t.translate(-0.5, -0.5);
            QPainterPath vine;
            vine.moveTo(-0.05, 0.06);
            for (int k = 1; k <= 6; ++k)
                vine.quadTo(k / 6.0 - 0.08, 0.06 + (k % 2 ? 0.08 : -0.03), k / 6.0 + 0.02, 0.07);
            vine = t.map(vine);
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(line, 0.008, Qt::SolidLine, Qt::RoundCap));
            p.drawPath(vine);
            for (int k = 0; k < 14; ++k) {
                const double at = (k + 0.5) / 14;
                const QPointF pt = vine.pointAtPercent(at);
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

// A seedling: a curved stem with two round seed leaves and, on the larger ones, a first
// true leaf unfolding between them.
void seedling(QPainter &p, Rng &rng, QPointF base, double h, double up, const QColor &line, const QColor &green)
{
    const QPointF dir(std::cos(up), std::sin(up)), nrm(-dir.y(), dir.x());
    const QPointF tip = base + dir * h + nrm * h * rng.range(-0.15, 0.15);
    QPainterPath stem(base);
    stem.quadTo(base + dir * h * 0.5 + nrm * h * rng.range(-0.25, 0.25), tip);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(line, h * 0.075, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(stem);
    const double leafLen = h * 0.55, leafW = h * 0.24;
    leafWithVein(p, tip, leafLen, leafW, up - 1.05 + rng.range(-0.15, 0.15), green, line);
    leafWithVein(p, tip, leafLen, leafW, up + 1.05 + rng.range(-0.15, 0.15), green.lighter(108), line);
    if (h > 0.15)
        leafWithVein(p, tip, leafLen * 0.6, leafW * 0.7, up + rng.range(-0.2, 0.2), green.darker(108), line);
}

QImage drawnSprout(QSize size, quint64 seed)
{
    return foreground(size, [&](QPainter &p) {
        Rng rng(seed);
        const QColor line = hex("#5B6B45"), green = hex("#A9BD84"), soil = hex("#B89B74");
        // A strip of tilled soil along the bottom with a row of seedlings in it.
        p.setPen(Qt::NoPen);
        p.setBrush(withAlpha(soil, 0.55));
        QPainterPath ground;
        ground.moveTo(-0.01, 1.01);
        for (int k = 0; k <= 20; ++k)
            ground.lineTo(k / 20.0, 0.955 - 0.012 * std::sin(k * 1.7) + rng.range(-0.004, 0.004));
        ground.lineTo(1.01, 1.01);
        ground.closeSubpath();
        p.drawPath(ground);
        p.setBrush(withAlpha(soil.darker(130), 0.7));
        for (int k = 0; k < 40; ++k)
            p.drawEllipse(QPointF(rng.uniform(), rng.range(0.965, 0.995)), 0.004, 0.003);
        for (int i = 0; i < 7; ++i) {
            const double x = 0.07 + i * 0.143 + rng.range(-0.015, 0.015);
            // Tallest at the corners, short under the middle.
            const double edge = std::abs(x - 0.5) * 2;
            seedling(p, rng, QPointF(x, 0.965), 0.1 + 0.14 * edge * edge + rng.range(0.0, 0.02), -pi / 2, line, green);
        }
        // Seedlings leaning in from the sides, and hanging ones along the top.
        for (int side = 0; side < 2; ++side)
            for (int i = 0; i < 3; ++i) {
                const double y = 0.22 + i * 0.2 + rng.range(-0.02, 0.02);
                seedling(p, rng, QPointF(side ? 1.01 : -0.01, y), 0.11, side ? pi + rng.range(0.1, 0.4) : -rng.range(0.1, 0.4),
                         line, green);
            }
        for (int i = 0; i < 5; ++i) {
            const double x = 0.1 + i * 0.2 + rng.range(-0.02, 0.02);
            seedling(p, rng, QPointF(x, -0.01), 0.09 + 0.05 * std::abs(x - 0.5) * 2, pi / 2, line, green);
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
            const double x = i < 2 ? (i ? 0.9 : 0.1) : 0.22 + (i - 2) * 0.19;
            const double h = i < 2 ? 0.3 : 0.12;
            const QPointF base(x, 1.0), top(x + rng.range(-0.02, 0.02), 1.0 - h);
            p.setPen(QPen(trunk, h * 0.06, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(base, top);
            for (int k = 0; k < (i < 2 ? 9 : 4); ++k) {
                const double t = 0.35 + 0.65 * k / 8.0;
                const QPointF at = base + (top - base) * t;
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
        for (const Spot &s : borderSpots(rng, 5, 0.03))
            p.drawEllipse(s.at, 0.007, 0.007);
    });
}

QImage blueDaisies(QSize size, quint64 seed)
{
    return foreground(size, [&](QPainter &p) {
        Rng rng(seed);
        for (const Spot &s : borderSpots(rng, 2, 0.08)) {
            leavesAround(p, rng, s, 0.05 * s.scale, hex("#5E9E5A"), Qt::transparent, 3);
            daisy(p, s.at, 0.095 * s.scale, rng.range(0, pi), hex("#6FB3F2"), hex("#F6C945"), Qt::transparent, 16);
        }
        for (const Spot &s : borderSpots(rng, 3, 0.03))
            daisy(p, s.at, 0.035, rng.range(0, pi), hex("#A9D3FA"), hex("#F6C945"), Qt::transparent, 10);
    });
}

// A lavender stem: a thin stalk ending in a spike of tiny buds, set in pairs along it and
// turned with it, the spike's tip narrowing.
void lavenderStem(QPainter &p, Rng &rng, QPointF base, double len, double angle, const QColor &stalk,
                  const QColor &bud)
{
    const QPointF dir(std::cos(angle), std::sin(angle)), nrm(-dir.y(), dir.x());
    const double bow = rng.range(-0.06, 0.06);
    QPainterPath path(base);
    path.quadTo(base + dir * len * 0.5 + nrm * len * bow, base + dir * len);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(stalk, len * 0.016, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    const int whorls = 11;
    for (int i = 0; i < whorls; ++i) {
        const double t = 0.5 + 0.5 * i / (whorls - 1);
        const QPointF at = path.pointAtPercent(t);
        const double along = path.angleAtPercent(t); // degrees, counter-clockwise
        const double s = len * 0.03 * (1.15 - 0.55 * (t - 0.5) * 2);
        for (const double side : {-1.0, 1.0}) {
            p.save();
            p.translate(at);
            p.rotate(-along + side * 35);
            p.setBrush(i % 2 ? bud : bud.lighter(112));
            p.drawEllipse(QPointF(s * 0.55, side * s * 0.35), s * 0.8, s * 0.42);
            p.restore();
        }
    }
}

QImage lavender(QSize size, quint64 seed)
{
    return foreground(size, [&](QPainter &p) {
        Rng rng(seed);
        const QColor stalk = hex("#7E9A6A"), buds[] = {hex("#8E63C9"), hex("#A57FDA"), hex("#7B52B8")};
        // A bunch in each bottom corner and a smaller one in each top corner, fanned so
        // that the stems along the edges are long and those towards the middle short.
        struct Bunch {
            QPointF base;
            double from, to, longest;
            int stems;
        };
        const Bunch bunches[] = {{{0.03, 1.02}, -pi / 2 + 0.02, -0.12, 0.52, 9},
                                 {{0.97, 1.02}, -pi / 2 - 0.02, -pi + 0.12, 0.52, 9},
                                 {{0.0, -0.02}, pi / 2 - 0.05, 0.15, 0.3, 5},
                                 {{1.0, -0.02}, pi / 2 + 0.05, pi - 0.15, 0.3, 5}};
        for (const Bunch &b : bunches) {
            for (int i = 0; i < b.stems; ++i) {
                const double t = double(i) / (b.stems - 1);
                const double a = b.from + (b.to - b.from) * t + rng.range(-0.04, 0.04);
                // Towards the diagonal the stem is shorter, so it stops short of the glyph.
                const double diag = std::abs(std::sin(2 * (a - b.from)));
                const double len = b.longest * (1.0 - 0.5 * diag) * rng.range(0.85, 1.0);
                lavenderStem(p, rng, b.base, len, a, stalk, buds[i % 3]);
            }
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
    // Hundreds of petals: painted at no more than 1100 pixels a side, then scaled.
    return foreground(size, [&](QPainter &p) {
        Rng rng(seed);
        const QColor green = hex("#6E9A62");
        // Cream, blush and raspberry blooms, so they stand apart from the pink tile.
        const QColor tones[] = {hex("#FFF3EC"), hex("#C8345F"), hex("#F9C9D4"), hex("#E8667F")};
        int i = 0;
        for (const Spot &s : borderSpots(rng, 1, 0.06)) {
            // Leaves reach out sideways along the edges, past the bloom.
            for (const double side : {-1.0, 1.0})
                leafWithVein(p, s.at, 0.21 * s.scale * rng.range(0.9, 1.1), 0.045 * s.scale,
                             s.inward + side * rng.range(1.3, 1.8), green, green.darker(130));
            ranunculus(p, s.at, 0.115 * s.scale, tones[i++ % 4], rng.range(0, pi));
        }
    });
}

QImage eucalyptus(QSize size, quint64 seed)
{
    return foreground(size, [&](QPainter &p) {
        Rng rng(seed);
        for (const Spot &s : borderSpots(rng, 2, 0.0)) {
            for (int k = 0; k < 2; ++k) {
                const double a = s.inward + rng.range(-0.9, 0.9);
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
        const QColor stem = hex("#8A9C6E"), leafColour = hex("#A7B98C");
        const std::vector<Spot> spots = borderSpots(rng, 1, 0.09);
        // Hairy stems curving in from the edge, a nodding bud on some.
        for (const Spot &s : spots) {
            const double out = s.inward + pi + rng.range(-0.5, 0.5);
            const QPointF end = s.at + QPointF(std::cos(out), std::sin(out)) * 0.2;
            QPainterPath path(s.at);
            path.quadTo(s.at + QPointF(std::cos(out + 0.6), std::sin(out + 0.6)) * 0.12, end);
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(stem, 0.006, Qt::SolidLine, Qt::RoundCap));
            p.drawPath(path);
            leafWithVein(p, s.at, 0.13 * s.scale, 0.035 * s.scale, out - 0.9, leafColour, stem.darker(130));
        }
        for (const Spot &s : spots)
            poppy(p, s.at, 0.11 * s.scale, hex("#F8DCC0"), rng.range(0, pi));
        // Buds hanging from their stems between the flowers, close to the edge.
        for (const Spot &s : borderSpots(rng, 2, 0.035)) {
            if (s.scale > 1)
                continue;
            const double a = s.inward + pi;
            const QPointF dir(std::cos(a), std::sin(a)), nrm(-dir.y(), dir.x());
            p.setPen(QPen(stem, 0.005, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            QPainterPath hook(s.at + dir * 0.03);
            hook.quadTo(s.at - dir * 0.01 + nrm * 0.03, s.at + nrm * 0.035 - dir * 0.015);
            p.drawPath(hook);
            QPainterPath bud;
            const QPointF b = s.at + nrm * 0.035 - dir * 0.015;
            bud.moveTo(b);
            bud.cubicTo(b + nrm * 0.01 + dir * 0.02, b + nrm * 0.04 + dir * 0.012, b + nrm * 0.045);
            bud.cubicTo(b + nrm * 0.04 - dir * 0.012, b + nrm * 0.01 - dir * 0.02, b);
            p.setPen(QPen(stem.darker(125), 0.003));
            p.setBrush(hex("#9DB07E"));
            p.drawPath(bud);
        }
    });
}

// ---- full floral pictures ----

QImage blush(QSize size, quint64 seed)
{
    // A hand-drawn print on blush paper: peach warming to rose, washed with deeper blush,
    // scattered evenly with outlined daisies and sprigs and a few inked dots. The petals
    // stay a shade off white so a white symbol keeps its shape on them.
    return painted(size, [&](QPainter &p) {
        linearFill(p, {0, 0}, {1, 1}, {{0, hex("#F4BCA8")}, {0.5, hex("#E99E9C")}, {1, hex("#D3808E")}});
        Rng rng(seed);
        for (int i = 0; i < 9; ++i)
            softDisc(p, QPointF(rng.uniform(), rng.uniform()), rng.range(0.14, 0.3),
                     withAlpha(i % 3 ? hex("#D6707F") : hex("#F7C49F"), rng.range(0.22, 0.4)));
        const QColor line = hex("#A24E5C");
        constexpr int cells = 5;
        for (int j = 0; j < cells; ++j) {
            for (int i = 0; i < cells; ++i) {
                // One motif per cell, placed loosely within it: even, not in rows.
                const QPointF c((i + rng.range(0.15, 0.85)) / cells, (j + rng.range(0.15, 0.85)) / cells);
                if (rng.chance(0.3)) {
                    const double a = rng.range(0, 2 * pi);
                    for (int k = -1; k <= 1; ++k)
                        leafWithVein(p, c, 0.065, 0.022, a + k * 0.55, hex("#B9B596"), hex("#7F7E60"));
                } else {
                    daisy(p, c, rng.range(0.045, 0.075), rng.range(0, pi), hex("#F2B6AC"), hex("#C65A6A"), line,
                          5 + rng.below(4));
                }
            }
        }
        p.setPen(Qt::NoPen);
        p.setBrush(withAlpha(line, 0.7));
        for (int i = 0; i < 70; ++i) {
            const double r = rng.range(0.0025, 0.005);
            p.drawEllipse(QPointF(rng.uniform(), rng.uniform()), r, r);
        }
    });
}

QImage orangeMeadow(QSize size, quint64 seed)
{
    return painted(size, [&](QPainter &p) {
        QLinearGradient sky(0, 0, 0, 0.45);
        sky.setColorAt(0, hex("#5E9ED2"));
        sky.setColorAt(1, hex("#E5BE8A")); // a warm haze, still darker than a white symbol
        p.fillRect(QRectF(0, 0, 1, 0.45), sky);
        QLinearGradient field(0, 0.4, 0, 1);
        field.setColorAt(0, hex("#9BBF6A"));
        field.setColorAt(1, hex("#4E7F2E"));
        p.fillRect(QRectF(0, 0.4, 1, 0.6), field);
        const Noise n(seed);
        p.setBrush(hex("#87A95C"));
        p.drawPath(skyline(n, 0.42, 0.03, 2, 3));
        Rng rng(seed);
        // Flowers in perspective: small and many near the horizon, big in front.
        for (int i = 0; i < 220; ++i) {
            const double y = 0.43 + std::pow(rng.uniform(), 1.6) * 0.6;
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
    // Red roses on a sage ground, light enough that a symbol filled with them still shows
    // on a night sky, dark enough for a white symbol on them.
    return painted(size, [&](QPainter &p) {
        p.fillRect(QRectF(0, 0, 1, 1), hex("#6A9464"));
        Rng rng(seed);
        for (int i = 0; i < 40; ++i)
            leafWithVein(p, QPointF(rng.uniform(), rng.uniform()), 0.12, 0.045, rng.range(0, 2 * pi),
                         // Dark or light, never near the ground, where a leaf would vanish
                         // and leave its vein alone as a stray dash.
                         rng.chance(0.6) ? mix(hex("#335F31"), hex("#466F40"), rng.uniform())
                                         : mix(hex("#93BC88"), hex("#A7C99B"), rng.uniform()),
                         Qt::transparent);
        for (int i = 0; i < 22; ++i) {
            const QColor c = mix(hex("#B3122E"), hex("#E0314F"), rng.uniform());
            rose(p, QPointF(rng.range(-0.05, 1.05), rng.range(-0.05, 1.05)), rng.range(0.09, 0.14), c, rng.range(0, pi));
        }
    });
}

// An ink branch: a jittered stroke that thins towards its tip, with twigs off it.
// Returns points along it where blossoms may sit.
std::vector<QPointF> inkBranch(QPainter &p, Rng &rng, QPointF from, double angle, double length, double width,
                               int depth, const QColor &ink)
{
    std::vector<QPointF> spots;
    const int steps = 10;
    QPointF at = from;
    double a = angle;
    for (int k = 0; k < steps; ++k) {
        const double t = double(k) / steps;
        a += rng.range(-0.28, 0.28);
        const QPointF next = at + QPointF(std::cos(a), std::sin(a)) * length / steps;
        p.setPen(QPen(ink, width * (1.0 - 0.75 * t), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(at, next);
        if (k > 2)
            spots.push_back(next);
        if (depth > 0 && k > 1 && k < steps - 1 && rng.chance(0.5)) {
            const double side = rng.chance(0.5) ? 1.0 : -1.0;
            const auto twig = inkBranch(p, rng, next, a + side * rng.range(0.5, 0.9), length * rng.range(0.25, 0.4),
                                        width * 0.5, depth - 1, ink);
            spots.insert(spots.end(), twig.begin(), twig.end());
        }
        at = next;
    }
    spots.push_back(at);
    return spots;
}

// A cherry blossom painted wet: five translucent petals, pigment pooled at their rims
// (a darker petal under a paler, smaller one), and a dark heart with stamens.
void watercolourBlossom(QPainter &p, QPointF c, double r, double angle, const QColor &petal)
{
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 5; ++i) {
        const double a = angle + i * 2 * pi / 5;
        const QPointF dir(std::cos(a), std::sin(a));
        p.setBrush(withAlpha(petal.darker(118), 0.75));
        p.drawEllipse(c + dir * r * 0.5, r * 0.5, r * 0.42);
        p.setBrush(withAlpha(petal.lighter(112), 0.7));
        p.drawEllipse(c + dir * r * 0.47, r * 0.42, r * 0.35);
    }
    p.setBrush(withAlpha(hex("#8C2A3C"), 0.85));
    for (int i = 0; i < 7; ++i) {
        const double a = angle + i * 2 * pi / 7 + 0.2;
        p.drawEllipse(c + QPointF(std::cos(a), std::sin(a)) * r * 0.3, r * 0.05, r * 0.05);
    }
    p.setBrush(hex("#A8324A"));
    p.drawEllipse(c, r * 0.12, r * 0.12);
}

// Japanese watercolour: washes of pigment that pooled and dried with dark rims on warm
// paper, a faint sun, and ink cherry branches reaching in from two corners.
QImage japaneseWatercolor(QSize size, quint64 seed)
{
    const Noise n(seed);
    const Rgbf paper = hex("#F7F0E3"), fibre = hex("#EADFCB");
    struct Wash {
        Rgbf colour;
        float cx, cy, reach, threshold;
    };
    const Wash washes[] = {{hex("#EE9FB2"), 1.0f, 0.0f, 0.8f, 0.42f},
                           {hex("#F2B0BE"), 0.0f, 1.0f, 0.75f, 0.44f},
                           {hex("#D9C29A"), 1.0f, 1.0f, 0.6f, 0.5f}};
    // Where each wash lies and how much pigment it holds: slow, so on a coarse grid.
    const Coarse<4> slow(140, [&](float u, float v) {
        Coarse<4>::Value out{};
        for (size_t i = 0; i < 3; ++i) {
            const Wash &w = washes[i];
            const Warped q = warp(n, u * 2.6f + float(i) * 7.0f, v * 2.6f, 0.7f, 4);
            const float d = std::hypot(u - w.cx, v - w.cy) / w.reach;
            out[i] = 0.5f * (1.0f - d) + 0.5f * (0.5f + 0.5f * n.fbm(q.x, q.y, 4));
        }
        out[3] = 0.5f + 0.5f * n.fbm(u * 5.0f + 3.0f, v * 5.0f, 3);
        return out;
    });
    QImage img = field(size, 520, [&](float u, float v) {
        const Coarse<4>::Value s = slow.at(u, v);
        Rgbf c = paper.mixed(fibre, 0.35 + 0.5 * n.fbm(u * 13.0f + v * 7.0f, v * 13.0f - u * 7.0f, 3));
        const double grain = 0.8 + 0.2 * n.value(u * 150.0f + 2.0f, v * 150.0f);
        for (size_t i = 0; i < 3; ++i) {
            const Wash &w = washes[i];
            const double inside = smoothstep(w.threshold - 0.008, w.threshold + 0.012, s[i]);
            // Pigment gathers where the wash dried: a darker rim along its edge.
            const double e = std::min(1.0, std::abs(s[i] - w.threshold - 0.01) / 0.028);
            const double rim = powi(1.0 - e * e, 3);
            c = c.mixed(w.colour, (inside * (0.2 + 0.45 * s[3]) + rim * 0.45) * grain);
        }
        return c.rgb();
    });
    {
        // Straight onto the washes: small shapes, so cheaper than a layer scaled and laid over.
        UnitPainter p(&img);
        softDisc(p, {0.8, 0.2}, 0.13, withAlpha(hex("#E2584A"), 0.55), 0.85);
        Rng rng(seed);
        const QColor ink = withAlpha(hex("#3A2A28"), 0.92);
        auto spots = inkBranch(p, rng, QPointF(-0.03, 0.1), 0.3, 0.62, 0.034, 2, ink);
        const auto lower = inkBranch(p, rng, QPointF(1.03, 0.88), pi + 0.3, 0.55, 0.03, 2, ink);
        spots.insert(spots.end(), lower.begin(), lower.end());
        const QColor tones[] = {hex("#F4A6B8"), hex("#F7C1CC"), hex("#E88AA2")};
        std::vector<QPointF> placed;
        for (const QPointF &at : spots) {
            // Blossoms keep to the edges, a little apart; the middle stays open for the symbol.
            const bool crowded = std::any_of(placed.begin(), placed.end(), [&at](QPointF q) {
                return std::hypot(q.x() - at.x(), q.y() - at.y()) < 0.055;
            });
            if (crowded || std::hypot(at.x() - 0.5, at.y() - 0.5) < 0.3 || !rng.chance(0.7))
                continue;
            placed.push_back(at);
            watercolourBlossom(p, at + QPointF(rng.range(-0.015, 0.015), rng.range(-0.015, 0.015)),
                               rng.range(0.035, 0.05), rng.range(0, pi), tones[rng.below(3)]);
        }
        // Petals drifting down.
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 10; ++i) {
            const QPointF at(rng.uniform(), rng.uniform());
            if (std::hypot(at.x() - 0.5, at.y() - 0.5) < 0.3)
                continue;
            p.setBrush(withAlpha(tones[i % 3], 0.75));
            p.drawPath(leaf(at, 0.022, 0.011, rng.range(0, 2 * pi)));
        }
    }
    return img;
}

QImage petalWhisper(QSize size, quint64 seed)
{
    return painted(size, [&](QPainter &p) {
        QLinearGradient g(0, 0, 1, 1);
        g.setColorAt(0, hex("#F6F0FB"));
        g.setColorAt(1, hex("#E7DDF3"));
        p.fillRect(QRectF(0, 0, 1, 1), g);
        Rng rng(seed);
        const QColor tones[] = {hex("#D9C6EE"), hex("#F3C9DC"), hex("#CBB8E6"), hex("#FADDE6")};
        for (int i = 0; i < 60; ++i) {
            const QPointF c(rng.uniform(), rng.uniform());
            const double len = rng.range(0.04, 0.09), a = rng.range(0, 2 * pi);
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
    return painted(size, [&](QPainter &p) {
        p.fillRect(QRectF(0, 0, 1, 1), ground);
        Rng rng(seed);
        const double step = 1.0 / perRow;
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
        p.drawEllipse(c + QPointF(s * 0.5, s * 0.02), s * 0.05, s * 0.05);
    });
}

// A calico print of daisies large enough to read as daisies on a small tile, with
// sprigs and dots between them; the petals paler than the theme's blue symbol.
QImage blueDaisyCalico(QSize size, quint64 seed)
{
    return tiledPrint(size, seed, hex("#FBF6EA"), 4, [](QPainter &p, QPointF c, double s, Rng &rng) {
        const QPointF at = c + QPointF(rng.range(-0.08, 0.08) * s, rng.range(-0.08, 0.08) * s);
        const double a = rng.range(0, 2 * pi);
        p.setPen(Qt::NoPen);
        p.setBrush(hex("#9CC59A"));
        p.drawPath(leaf(at, s * 0.5, s * 0.12, a));
        p.drawPath(leaf(at, s * 0.42, s * 0.1, a + 2.4));
        const bool white = rng.chance(0.3);
        daisy(p, at, s * 0.3, rng.range(0, pi), white ? hex("#FFFFFF") : hex("#A9CDEB"), hex("#F2C94C"),
              hex("#7FA8CC"), 12);
        // Filler between the motifs: a small bud and a few dots.
        const QPointF gap = c + QPointF(s * 0.5, s * 0.45);
        p.setPen(Qt::NoPen);
        p.setBrush(hex("#C9DDF0"));
        p.drawEllipse(gap, s * 0.06, s * 0.06);
        p.setBrush(hex("#F2C94C"));
        p.drawEllipse(gap, s * 0.025, s * 0.025);
        p.setBrush(hex("#B8CFA8"));
        for (int k = 0; k < 3; ++k)
            p.drawEllipse(c + QPointF(-s * 0.45 + k * s * 0.08, s * 0.02 - k * s * 0.1), s * 0.02, s * 0.02);
    });
}

QImage petalsMosaic(QSize size, quint64 seed)
{
    return tiledPrint(size, seed, hex("#F3E4EC"), 6, [](QPainter &p, QPointF c, double s, Rng &rng) {
        const QColor tones[] = {hex("#E7B7CF"), hex("#D99AB9"), hex("#F2CADB"), hex("#CFA0C4")};
        p.setPen(QPen(hex("#FFFFFF"), s * 0.03));
        for (int k = 0; k < 4; ++k) {
            p.setBrush(tones[(k + rng.below(4)) % 4]);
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
        const QColor rings[] = {hex("#E07A3C"), hex("#F2B544"), hex("#B5532E"), hex("#F6E8CF")};
        const int first = rng.below(2);
        for (int k = 0; k < 4; ++k) {
            p.setBrush(rings[(k + first) % 4]);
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
    const QImage blooms = paintedAt(size, 240, [&](QPainter &p) {
        Rng rng(seed);
        for (int i = 0; i < 6; ++i)
            rose(p, QPointF(rng.uniform(), rng.uniform()), rng.range(0.15, 0.25), withAlpha(hex("#FFD1DC"), 0.35),
                 rng.range(0, pi));
    });
    QPainter p(&img);
    p.setCompositionMode(QPainter::CompositionMode_SoftLight);
    p.drawImage(0, 0, blooms);
    return img;
}

} // namespace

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
