// Abstract pictures: marble, fluids, waves, spheres, rings and light.
#include "artworkkit.h"
#include "artworkregistry.h"
#include <QLinearGradient>
#include <QRadialGradient>

using namespace art;

namespace {

// Marble: a cloudy base crossed by veins. Veins follow the zero lines of noise read
// through a twice-warped, stretched plane: they run one general way, meander, fork and
// fade, as in stone. A few strong veins carry a soft halo; fine hairlines branch near
// them and thin out elsewhere.
struct MarbleTones {
    Rgbf baseA, baseB, halo, vein, fine;
};

QImage marble(QSize size, quint64 seed, const MarbleTones &t)
{
    const Noise n(seed), m(seed ^ 0x9e3779b97f4a7c15ull);
    // The slow part, on a coarse grid: the twice-warped plane (stretched along the grain,
    // corner to corner, so veins run long rather than loop), where veins are strong, and
    // the clouding of the stone.
    const Coarse<4> slow(150, [&](float u, float v) {
        const float gx = (u * 0.8f + v * 0.6f) * 1.1f, gy = (-u * 0.6f + v * 0.8f) * 2.6f;
        const Warped w1 = warp(n, gx, gy, 0.9f, 3);
        const Warped w2 = warp(m, w1.x * 1.7f + 3.1f, w1.y * 1.7f + 7.3f, 0.45f, 4);
        return Coarse<4>::Value{w2.x, w2.y, 0.5f + 0.5f * m.fbm(u * 1.6f + 4.0f, v * 1.6f, 3),
                                n.fbm(u * 2.4f + 9.0f, v * 2.4f, 4)};
    });
    constexpr int work = fullDetail;
    // Veins no thinner than about a pixel and a half, and fainter where widened, so a small
    // tile shows unbroken lines rather than dots.
    const float px = 1.0f / float(std::min(work, std::max(size.width(), size.height())));
    const auto line = [](float nominal, float least, float distance) {
        const float w = std::max(nominal, least);
        return (1.0 - smoothstep(0.0, w, distance)) * std::max(0.35f, nominal / w);
    };
    return field(size, work, [&](float u, float v) {
        const Coarse<4>::Value s = slow.at(u, v);
        // Small, quick wobbles make the veins crack-like instead of smooth as poured paint.
        const float x = s[0] + 0.05f * n.value(u * 36.0f, v * 36.0f);
        const float y = s[1] + 0.05f * m.value(u * 36.0f + 7.0f, v * 36.0f);
        const float vary = s[2];
        // Main veins follow the warped grain itself, so they run on and never close in loops.
        const float main = std::abs(std::sin(3.1416f * 0.7f * (y + 0.25f * x)));
        const float branch = std::abs(m.value(x * 2.3f + 5.0f, y * 2.3f + 2.0f));
        const float hair = std::abs(n.value(x * 5.3f + 1.0f, y * 5.3f + 9.0f));
        const double core = line(0.015f + 0.035f * vary, 12.0f * px, main);
        const double halo = 1.0 - smoothstep(0.0, 0.25, main);
        // Branches and hairlines fork off near the main veins and thin out away from them.
        const double near = smoothstep(0.2, 0.8, vary + 0.5 * halo);
        const double fork = line(0.022f, 13.0f * px, branch) * near;
        const double fine = line(0.02f, 30.0f * px, hair) * smoothstep(0.35, 0.9, vary + 0.4 * halo);
        return t.baseA.mixed(t.baseB, 0.5 + 0.9 * s[3])
            .mixed(t.halo, halo * 0.5 * vary)
            .mixed(t.fine, fine * 0.6)
            .mixed(t.vein, std::max(fork * 0.7, core * (0.5 + 0.5 * vary)))
            .rgb();
    });
}

QImage whiteMarble(QSize size, quint64 seed)
{
    return marble(size, seed, {hex("#FAF9F6"), hex("#DDD9D0"), hex("#C2BDB4"), hex("#4F4C48"), hex("#8F8A82")});
}

QImage blackMarble(QSize size, quint64 seed)
{
    return marble(size, seed, {hex("#232326"), hex("#08080A"), hex("#3A3834"), hex("#ECE8DF"), hex("#B8975A")});
}

QImage boldSpheres(QSize size, quint64 seed)
{
    QImage img = blank(size, hex("#14163A"));
    UnitPainter p(&img);
    Rng rng(seed);
    const QColor colours[] = {hex("#FF6B35"), hex("#F7C548"), hex("#FF3C7E"), hex("#2EC4B6"), hex("#5B5FEF"),
                              hex("#FF9F1C")};
    for (int i = 0; i < 9; ++i) {
        const QPointF c(rng.range(-0.05, 1.05), rng.range(-0.05, 1.05));
        const double r = rng.range(0.1, 0.26);
        softDisc(p, c + QPointF(r * 0.15, r * 0.2), r * 1.15, withAlpha(Qt::black, 0.45));
        const QColor col = colours[i % 6];
        QRadialGradient g(c - QPointF(r * 0.35, r * 0.4), r * 1.5);
        g.setColorAt(0, col.lighter(160));
        g.setColorAt(0.45, col);
        g.setColorAt(1, col.darker(260));
        p.setBrush(g);
        p.drawEllipse(c, r, r);
        softDisc(p, c - QPointF(r * 0.38, r * 0.42), r * 0.22, withAlpha(Qt::white, 0.55));
    }
    return img;
}

QImage redFluidSpiral(QSize size, quint64 seed)
{
    const Noise n(seed);
    const Ramp ramp{{0, hex("#2A0006")}, {0.3, hex("#8C0A1A")}, {0.55, hex("#E0202E")}, {0.75, hex("#FF6A4D")},
                    {0.9, hex("#FFC2A8")}, {1, hex("#FFF1EA")}};
    return field(size, 480, [&](float u, float v) {
        const float x = u - 0.5f, y = v - 0.5f;
        const float r = std::sqrt(x * x + y * y) + 1e-4f;
        const float a = std::atan2(y, x);
        const float swirl = a * 2.0f + std::log(r) * 5.0f + 1.5f * n.fbm(u * 3, v * 3, 4);
        const float bands = 0.5f + 0.5f * std::sin(swirl * 3.0f);
        return ramp.at(std::clamp(double(bands) * 0.85 + 0.15 * n.fbm(u * 8, v * 8, 2), 0.0, 1.0));
    });
}

QImage moltenWater(QSize size, quint64 seed)
{
    const Noise n(seed);
    const Ramp ramp{{0, hex("#041E2A")}, {0.35, hex("#0B6E7C")}, {0.5, hex("#37C2C2")}, {0.62, hex("#FF8A1F")},
                    {0.8, hex("#FFC44D")}, {1, hex("#FFF2C0")}};
    return field(size, 400, [&](float u, float v) {
        const float qx = n.fbm(u * 2.0f, v * 2.0f, 4), qy = n.fbm(u * 2.0f + 5.2f, v * 2.0f + 1.3f, 4);
        const float rx = n.fbm(u * 2 + 4 * qx + 1.7f, v * 2 + 4 * qy + 9.2f, 4);
        return ramp.at(std::clamp(0.5 + 0.9 * rx, 0.0, 1.0));
    });
}

QImage purpleDisks(QSize size, quint64 seed)
{
    QImage img = blank(size, hex("#2B0F4C"));
    UnitPainter p(&img);
    Rng rng(seed);
    const QColor colours[] = {hex("#6A1B9A"), hex("#8E24AA"), hex("#AB47BC"), hex("#CE93D8"), hex("#7E57C2"),
                              hex("#4A148C")};
    for (int i = 0; i < 26; ++i) {
        const double r = rng.range(0.06, 0.3);
        const QPointF c(rng.range(-0.1, 1.1), rng.range(-0.1, 1.1));
        softDisc(p, c + QPointF(0.01, 0.015), r * 1.06, withAlpha(Qt::black, 0.3), 0.85);
        p.setBrush(withAlpha(colours[rng.below(6)], rng.range(0.75, 0.95)));
        p.drawEllipse(c, r, r);
    }
    return img;
}

QImage paintMix(QSize size, quint64 seed)
{
    const Noise n(seed);
    const Ramp ramp{{0, hex("#1D3557")}, {0.2, hex("#457B9D")}, {0.35, hex("#F1FAEE")}, {0.5, hex("#FFB703")},
                    {0.65, hex("#FB5607")}, {0.8, hex("#FF006E")}, {1, hex("#8338EC")}};
    return field(size, 480, [&](float u, float v) {
        const float qx = n.fbm(u * 1.8f, v * 1.8f, 4), qy = n.fbm(u * 1.8f + 3.1f, v * 1.8f + 7.7f, 4);
        const float t = n.fbm(u * 1.5f + 3.5f * qx, v * 1.5f + 3.5f * qy, 4);
        // Folded back on itself so colours repeat as cells, like a pour.
        const double f = 0.5 + 0.5 * std::sin(double(t) * 9.0);
        return ramp.at(f);
    });
}

QImage orangeFiber(QSize size, quint64 seed)
{
    return painted(size, [&](QPainter &p) {
        p.fillRect(QRectF(0, 0, 1, 1), hex("#7A2400"));
        const Noise n(seed);
        Rng rng(seed);
        const QColor colours[] = {hex("#FF8C1A"), hex("#FFB347"), hex("#FF6A00"), hex("#FFD39B"), hex("#E65100")};
        p.setBrush(Qt::NoBrush);
        for (int i = 0; i < 260; ++i) {
            QPointF pt(rng.range(-0.1, 1.1), rng.range(-0.1, 1.1));
            QPainterPath path(pt);
            for (int k = 0; k < 40; ++k) {
                const double a = 1.2 * n.fbm(float(pt.x() * 1.6), float(pt.y() * 1.6), 3) * pi + 0.4;
                pt += QPointF(std::cos(a), std::sin(a)) * 0.02;
                path.lineTo(pt);
            }
            p.setPen(QPen(withAlpha(colours[rng.below(5)], rng.range(0.35, 0.85)), rng.range(0.0015, 0.005),
                          Qt::SolidLine, Qt::RoundCap));
            p.drawPath(path);
        }
    });
}

QImage violetWaves(QSize size, quint64 seed)
{
    QImage img = blank(size, hex("#E9D7FF"));
    UnitPainter p(&img);
    Rng rng(seed);
    const QColor layers[] = {hex("#D3B5FF"), hex("#B98CF5"), hex("#9B6AE0"), hex("#7C4DC4"), hex("#5E35A6"),
                             hex("#43207F"), hex("#2C1459")};
    for (int i = 0; i < 7; ++i) {
        const double base = 0.12 + i * 0.13, amp = rng.range(0.04, 0.08), ph = rng.range(0, 2 * pi);
        const double freq = rng.range(1.2, 2.2);
        QPainterPath wave;
        wave.moveTo(0, 1.1);
        for (int k = 0; k <= 100; ++k) {
            const double x = k / 100.0;
            wave.lineTo(x, base + amp * std::sin(x * freq * 2 * pi + ph));
        }
        wave.lineTo(1, 1.1);
        wave.closeSubpath();
        // A soft shadow above each band makes the layers read as paper cut-outs.
        p.save();
        p.translate(0, -0.012);
        p.setBrush(withAlpha(Qt::black, 0.12));
        p.drawPath(wave);
        p.restore();
        p.setBrush(layers[i]);
        p.drawPath(wave);
    }
    return img;
}

QImage stretchedSea(QSize size, quint64 seed)
{
    const Noise n(seed);
    return field(size, 420, [&](float u, float v) {
        // A long exposure: everything smeared sideways, light from the horizon.
        QColor c = v < 0.42f ? mix(hex("#0B1E3F"), hex("#F7B27A"), powi(v / 0.42, 3))
                             : mix(hex("#9FD6E8"), hex("#0A2A4A"), std::pow((v - 0.42) / 0.58, 0.6));
        const float streak = n.fbm(u * 0.6f, v * 45.0f, 3);
        c = mix(c, hex("#FFFFFF"), smoothstep(0.15, 0.6, streak) * (v > 0.42f ? 0.55 : 0.2));
        return qPremultiply(c.rgba());
    });
}

QImage timeTunnel(QSize size, quint64 seed)
{
    const Noise n(seed);
    // Mid-teal to gold, never near black: filled into a glyph on the black sand it must
    // still stand out, and a white glyph on it must too.
    const Ramp ramp{{0, hex("#1D6A73")}, {0.35, hex("#2A8C94")}, {0.55, hex("#C98A2B")}, {0.75, hex("#F2C14E")},
                    {1, hex("#FFE7A8")}};
    return field(size, 900, [&](float u, float v) {
        const float x = u - 0.5f, y = v - 0.5f;
        const float r = std::sqrt(x * x + y * y) + 1e-4f;
        const float a = std::atan2(y, x);
        const float rings = std::sin((1.0f / r) * 1.2f + a * 1.0f + 0.6f * n.fbm(u * 4, v * 4, 3));
        const double k = powi(0.5 + 0.5 * rings, 3) * smoothstep(0.0, 0.45, r);
        return ramp.at(std::clamp(k + 0.15 * (1 - r), 0.0, 1.0));
    });
}

QImage neonCircles(QSize size, quint64 seed)
{
    QImage img = blank(size, hex("#0A0418"));
    const QColor colours[] = {hex("#FF2E97"), hex("#00E5FF"), hex("#B14CFF"), hex("#FFE45E")};
    // The glow of each tube is a radial gradient peaking on the ring: smooth at any size,
    // where a blurred stroke painted small shows its pixels when enlarged.
    const QImage glow = painted(size, [&](QPainter &p) {
        Rng rng(seed);
        for (int i = 0; i < 7; ++i) {
            const QPointF c(rng.range(0.15, 0.85), rng.range(0.15, 0.85));
            const double r = rng.range(0.12, 0.32), w = 0.045, outer = r + w;
            const QColor col = colours[i % 4];
            QRadialGradient g(c, outer);
            g.setColorAt((r - w) / outer, withAlpha(col, 0));
            g.setColorAt((r - w * 0.35) / outer, withAlpha(col, 0.35));
            g.setColorAt(r / outer, withAlpha(col, 0.75));
            g.setColorAt((r + w * 0.35) / outer, withAlpha(col, 0.35));
            g.setColorAt(1, withAlpha(col, 0));
            p.setBrush(g);
            p.drawEllipse(c, outer, outer);
        }
    });
    UnitPainter p(&img);
    p.setCompositionMode(QPainter::CompositionMode_Plus);
    p.drawImage(QRectF(0, 0, 1, 1), glow);
    Rng rng(seed);
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 7; ++i) {
        const QPointF c(rng.range(0.15, 0.85), rng.range(0.15, 0.85));
        const double r = rng.range(0.12, 0.32);
        p.setPen(QPen(colours[i % 4].lighter(112), 0.012));
        p.drawEllipse(c, r, r);
        p.setPen(QPen(withAlpha(Qt::white, 0.45), 0.003));
        p.drawEllipse(c, r, r);
    }
    return img;
}

QImage refraction(QSize size, quint64 seed)
{
    QImage img = blank(size, hex("#0B0B14"));
    const QImage beams = painted(size, [&](QPainter &p) {
        Rng rng(seed);
        for (int i = 0; i < 5; ++i) {
            const QPointF o(rng.range(0.0, 0.4), rng.range(0.0, 1.0));
            const double a = rng.range(-0.5, 0.5), spread = rng.range(0.12, 0.25);
            QPolygonF wedge;
            wedge << o << o + QPointF(std::cos(a - spread), std::sin(a - spread)) * 1.6
                  << o + QPointF(std::cos(a + spread), std::sin(a + spread)) * 1.6;
            // The spectrum across the wedge.
            const QPointF mid = o + QPointF(std::cos(a), std::sin(a)) * 0.8;
            const QPointF nrm(-std::sin(a), std::cos(a));
            QLinearGradient g(mid - nrm * 0.8 * std::tan(spread), mid + nrm * 0.8 * std::tan(spread));
            const char *spectrum[] = {"#FF0040", "#FF8A00", "#FFE600", "#3DFF6E", "#00C8FF", "#5A3DFF", "#C03DFF"};
            for (int k = 0; k < 7; ++k)
                g.setColorAt(k / 6.0, withAlpha(hex(spectrum[k]), 0.45));
            p.setBrush(g);
            p.drawPolygon(wedge);
        }
    });
    UnitPainter p(&img);
    p.setCompositionMode(QPainter::CompositionMode_Plus);
    p.drawImage(QRectF(0, 0, 1, 1), beams);
    return img;
}

QImage waterReflections(QSize size, quint64 seed)
{
    const Noise n(seed);
    // Evening light on rippled water: the highlights are short, wobbling flecks, crowded
    // into a column below the light and thinning out to the sides, over deep blue.
    const Coarse<2> slow(96, [&](float u, float v) {
        return Coarse<2>::Value{3.0f * n.fbm(u * 3.0f, v * 6.0f, 3), n.fbm(u * 2.0f + 5, v * 2.0f, 2)};
    });
    return field(size, 1100, [&](float u, float v) {
        const Coarse<2>::Value s = slow.at(u, v);
        const float w = std::sin(v * 90.0f + s[0] + 1.5f * std::sin(u * 11.0f));
        // Each ripple's crest broken into flecks along its length.
        const double broken = smoothstep(0.05, 0.45, n.fbm(u * 14.0f, v * 60.0f, 2) + 0.15f);
        const double column = std::exp(-(u - 0.5) * (u - 0.5) * 9.0);
        const double light = smoothstep(0.55, 0.95, w) * broken * (0.25 + 0.75 * column) * (0.7 + 0.3 * s[1]);
        QColor c = mix(hex("#0A1F3D"), hex("#1D4A7A"), 0.3 + 0.7 * v);
        c = mix(c, hex("#3A6EA5"), column * 0.35 * (0.5 + 0.5 * v));
        c = mix(c, mix(hex("#F4A261"), hex("#FFF0C8"), light), std::min(1.0, light * 1.3));
        return qPremultiply(c.rgba());
    });
}

QImage glassWaves(QSize size, quint64 seed)
{
    QImage img = blank(size);
    UnitPainter p(&img);
    QLinearGradient bg(0, 0, 1, 1);
    bg.setColorAt(0, hex("#3A7BD5"));
    bg.setColorAt(1, hex("#6A3093"));
    p.fillRect(QRectF(0, 0, 1, 1), bg);
    Rng rng(seed);
    for (int i = 0; i < 6; ++i) {
        const double y = 0.1 + i * 0.16, amp = rng.range(0.05, 0.12), ph = rng.range(0, 2 * pi);
        QPainterPath ribbon;
        const int steps = 80;
        for (int k = 0; k <= steps; ++k) {
            const double x = k / double(steps) * 1.2 - 0.1;
            const QPointF pt(x, y + amp * std::sin(x * 5 + ph));
            k ? ribbon.lineTo(pt) : ribbon.moveTo(pt);
        }
        for (int k = steps; k >= 0; --k) {
            const double x = k / double(steps) * 1.2 - 0.1;
            ribbon.lineTo(x, y + 0.09 + amp * std::sin(x * 5 + ph + 0.6));
        }
        ribbon.closeSubpath();
        QLinearGradient g(0, y - amp, 0, y + 0.09 + amp);
        g.setColorAt(0, withAlpha(Qt::white, 0.45));
        g.setColorAt(0.5, withAlpha(Qt::white, 0.08));
        g.setColorAt(1, withAlpha(Qt::white, 0.3));
        p.setBrush(g);
        p.setPen(QPen(withAlpha(Qt::white, 0.6), 0.003));
        p.drawPath(ribbon);
    }
    return img;
}

// A pair of open scissors, pivot at the origin, blades towards +x, one unit long.
QPainterPath scissorsHalf(double open, double side)
{
    QPainterPath blade;
    blade.moveTo(-0.06, -0.035 * side);
    blade.cubicTo(0.3, -0.07 * side, 0.75, -0.05 * side, 1.0, 0.0);
    blade.cubicTo(0.7, 0.012 * side, 0.3, 0.03 * side, -0.06, 0.035 * side);
    blade.closeSubpath();
    // The shank bends out to a finger ring behind the pivot.
    QPainterPath shank;
    shank.moveTo(-0.04, -0.03 * side);
    shank.cubicTo(-0.2, -0.03 * side, -0.3, -0.12 * side, -0.38, -0.16 * side);
    shank.lineTo(-0.4, -0.1 * side);
    shank.cubicTo(-0.3, -0.06 * side, -0.2, 0.03 * side, -0.04, 0.03 * side);
    shank.closeSubpath();
    QPainterPath ring;
    ring.setFillRule(Qt::OddEvenFill);
    const QPointF rc(-0.53, -0.19 * side);
    ring.addEllipse(rc, 0.17, 0.13);
    ring.addEllipse(rc, 0.11, 0.075);
    // Path unions flatten curves with a fixed tolerance: work a hundred times larger so
    // the rings stay round.
    QTransform up;
    up.scale(100, 100);
    QPainterPath half = up.map(blade).united(up.map(shank)).united(up.map(ring));
    QTransform t;
    t.rotateRadians(side * open / 2);
    t.scale(0.01, 0.01);
    return t.map(half);
}

void scissors(QPainter &p, QPointF at, double scale, double angle, double open, const QColor &colour)
{
    p.save();
    p.translate(at);
    p.rotate(angle * 180 / pi);
    p.scale(scale, scale);
    // A drop shadow, then each half: the lower blade a shade darker so they read as two.
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(Qt::black, 0.28));
    p.translate(0.02, 0.03);
    p.drawPath(scissorsHalf(open, 1).united(scissorsHalf(open, -1)));
    p.translate(-0.02, -0.03);
    p.setPen(QPen(colour.darker(160), 0.012));
    p.setBrush(colour.darker(118));
    p.drawPath(scissorsHalf(open, 1));
    p.setBrush(colour);
    p.drawPath(scissorsHalf(open, -1));
    p.setBrush(hex("#2A2A2E"));
    p.drawEllipse(QPointF(0, 0), 0.035, 0.035);
    p.restore();
}

// Scissors at many scales: one large pair across a corner, smaller ones in echo, all
// tumbling in the same direction, on a deep ground that a white symbol stands out on.
QImage scaledScissors(QSize size, quint64 seed)
{
    return painted(size, [&](QPainter &p) {
        linearFill(p, {0, 0}, {1, 1}, {{0, hex("#173B4F")}, {1, hex("#2A1E4A")}});
        Rng rng(seed);
        const QColor colours[] = {hex("#FF7A59"), hex("#F6C445"), hex("#4FD1B5"), hex("#E85D9A"), hex("#7AA7FF")};
        struct Pair {
            double x, y, scale;
        };
        // Largest first, so the small ones fall over them.
        const Pair pairs[] = {{0.72, 0.9, 0.75}, {0.05, 0.16, 0.42}, {0.9, 0.22, 0.3}, {0.1, 0.72, 0.24},
                              {0.55, 0.06, 0.18}, {0.32, 0.95, 0.14}, {0.95, 0.6, 0.12}, {0.05, 0.45, 0.1},
                              {0.75, 0.4, 0.08}, {0.3, 0.3, 0.07}};
        int i = 0;
        for (const Pair &s : pairs) {
            const double angle = -0.6 + rng.range(-0.25, 0.25);
            scissors(p, QPointF(s.x, s.y), s.scale, angle, rng.range(0.35, 0.7), colours[i++ % 5]);
        }
    });
}

QImage foamWaves(QSize size, quint64 seed)
{
    const Noise n(seed);
    return field(size, 520, [&](float u, float v) {
        // Waves come in diagonally from the top right towards a beach in the bottom left.
        const float d = (u - v) * 0.7071f + 0.25f;
        const float shore = d + 0.05f * n.fbm(u * 4, v * 4, 3);
        if (shore < 0.0f)
            return qPremultiply(mix(hex("#E9D3A8"), hex("#D4B483"), 0.5 + n.fbm(u * 20, v * 20, 2)).rgba());
        QColor c = mix(hex("#5ED6D2"), hex("#0B5E8C"), std::min(1.0, double(shore) * 1.6));
        const float phase = shore * 28.0f + 2.5f * n.fbm(u * 3.0f, v * 3.0f, 4);
        const double crest = powi(0.5 + 0.5 * std::sin(phase), 12);
        const double lace = smoothstep(0.0, 0.5, n.fbm(u * 30, v * 30, 2));
        c = mix(c, Qt::white, crest * (0.5 + 0.5 * lace) * (1.0 - std::min(1.0, double(shore) * 1.2)) * 1.4);
        c = mix(c, Qt::white, smoothstep(0.04, 0.0, shore) * 0.9);
        return qPremultiply(c.rgba());
    });
}

QImage diffusion(QSize size, quint64 seed)
{
    Rng rng(seed);
    std::vector<Blob> blobs;
    const QColor colours[] = {hex("#FF6B6B"), hex("#4ECDC4"), hex("#FFE66D"), hex("#5F27CD"), hex("#FF9FF3"),
                              hex("#1DD1A1")};
    for (int i = 0; i < 8; ++i)
        blobs.push_back({rng.uniform(), rng.uniform(), rng.range(0.2, 0.35), colours[i % 6]});
    QImage img = meshGradient(size, blobs, seed, 0.2);
    glitterGrains(img, seed, {QColor(255, 255, 255, 22), QColor(0, 0, 0, 22)}, 0.18, 500);
    return img;
}

// Silk: cloth gathered above one corner falls in a few deep folds that fan out and sway.
// It is shaded from its own slope: dark in the hollows, a soft sheen along the crests.
QImage orangeSilk(QSize size, quint64 seed)
{
    const Noise n(seed);
    const Ramp cloth{{0, hex("#4A1000")}, {0.25, hex("#9E3300")}, {0.5, hex("#DD5E06")}, {0.72, hex("#FF8A2A")},
                     {0.88, hex("#FFBB73")}, {1, hex("#FFEBD2")}};
    const auto height = [&n](float u, float v) {
        // Folds run corner to corner, unevenly spaced and gently bent, as cloth hangs.
        const float x = u * 0.75f + v * 0.66f, y = -u * 0.66f + v * 0.75f;
        const float phase = 6.2832f * (2.1f * x + 1.1f * n.fbm(x * 1.1f, y * 0.8f, 3) + 0.5f * y * y);
        return std::sin(phase) + 0.3f * std::sin(2.0f * phase + 1.0f + 2.0f * n.fbm(x * 2.0f + 5.0f, y, 2));
    };
    // Height and slope on a coarse grid: the cloth is smooth, so it needs no more.
    constexpr float e = 0.002f;
    const Coarse<2> slope(220, [&](float u, float v) {
        const float h = height(u, v);
        return Coarse<2>::Value{(height(u + e, v) - h) / e, (height(u, v + e) - h) / e};
    });
    return field(size, 640, [&](float u, float v) {
        const Coarse<2>::Value g = slope.at(u, v);
        const float k = 0.05f;
        const float nx = -g[0] * k, ny = -g[1] * k, inv = 1.0f / std::sqrt(nx * nx + ny * ny + 1.0f);
        // Lit from the top left; the sheen uses the half vector towards a viewer above.
        const float lx = -0.5f, ly = -0.6f, lz = 0.62f;
        const float diffuse = std::max(0.0f, (nx * lx + ny * ly + lz) * inv);
        const float hx = lx, hy = ly, hz = lz + 1.0f, hn = 1.0f / std::sqrt(hx * hx + hy * hy + hz * hz);
        const double spec = std::max(0.0f, (nx * hx + ny * hy + hz) * inv * hn);
        const double sheen = powi(spec, 48);
        // Broad light across the cloth, so it does not read as even stripes.
        const double light = 0.85 + 0.25 * double(n.fbm(u * 1.3f + 7.0f, v * 1.3f, 2));
        return cloth.at(std::clamp((0.12 + 0.72 * double(diffuse)) * light + 0.3 * sheen, 0.0, 1.0));
    });
}

} // namespace

std::vector<Entry> art::abstractPictures()
{
    return {
        {QStringLiteral("WhiteMarble"), whiteMarble},
        {QStringLiteral("BlackMarble"), blackMarble},
        {QStringLiteral("Bold Spheres"), boldSpheres},
        {QStringLiteral("redfluidspiral"), redFluidSpiral},
        {QStringLiteral("MoltenWater"), moltenWater},
        {QStringLiteral("Purple Disks"), purpleDisks},
        {QStringLiteral("Paint Mix"), paintMix},
        {QStringLiteral("Orange Fiber"), orangeFiber},
        {QStringLiteral("Violet Waves"), violetWaves},
        {QStringLiteral("StrechedSea"), stretchedSea},
        {QStringLiteral("Time"), timeTunnel},
        {QStringLiteral("Neon Circles"), neonCircles},
        {QStringLiteral("Refraction"), refraction},
        {QStringLiteral("WaterReflections"), waterReflections},
        {QStringLiteral("Glass Waves"), glassWaves},
        {QStringLiteral("Scaled Scissors"), scaledScissors},
        {QStringLiteral("Foam Waves"), foamWaves},
        {QStringLiteral("Diffusion"), diffusion},
        {QStringLiteral("Orange Silk"), orangeSilk},
    };
}
