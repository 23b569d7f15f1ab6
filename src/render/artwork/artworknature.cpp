// Stylised nature scenes: skies, aurora, forests, water, ice, sand and grass.
#include "artworkkit.h"
#include "artworkregistry.h"
#include <QLinearGradient>
#include <QRadialGradient>
#include <tuple>

using namespace art;

namespace {

void fillPath(QPainter &p, const QPainterPath &path, const QBrush &brush)
{
    p.setPen(Qt::NoPen);
    p.setBrush(brush);
    p.drawPath(path);
}

QLinearGradient vertical(double y0, double y1, std::initializer_list<std::pair<double, QColor>> stops)
{
    QLinearGradient g(0, y0, 0, y1);
    for (const auto &[t, c] : stops)
        g.setColorAt(t, c);
    return g;
}

QImage neonSky(QSize size, quint64 seed)
{
    const Noise n(seed);
    const Ramp sky{{0, hex("#160B3D")}, {0.35, hex("#4B1A7A")}, {0.6, hex("#B62A8C")}, {0.8, hex("#FF4F8B")},
                   {1, hex("#FF9A5A")}};
    const Ramp glow{{0, hex("#FF4FD8")}, {0.5, hex("#FF7AA8")}, {1, hex("#5CE1FF")}};
    QImage img = field(size, 320, [&](float u, float v) {
        QColor c = QColor::fromRgba(qUnpremultiply(sky.at(v * 0.95)));
        // Long clouds stretched across the sky, lit in neon from below.
        const float cl = n.fbm(u * 1.6f, v * 9.0f, 5);
        const double k = smoothstep(0.05, 0.45, cl) * smoothstep(0.85, 0.25, v);
        c = mix(c, glow.color(std::clamp(0.5 + 1.2 * (n.fbm(u * 2 + 9, v * 3, 2)), 0.0, 1.0)), k * 0.85);
        return qPremultiply(c.rgba());
    });
    UnitPainter p(&img);
    fillPath(p, skyline(n, 0.86, 0.06, 2.0, 4.0), hex("#12061F"));
    return img;
}

QImage goldenClouds(QSize size, quint64 seed)
{
    const Noise n(seed);
    // The sun just above the horizon under long bands of cloud: the sky violet above,
    // rose, then gold towards the sun. Each cloud is dark violet where it faces away from
    // the sun and rose to gold on the side facing it, its thin edges glowing; the nearer
    // the sun, the brighter.
    const Ramp sky{{0, hex("#34396E")}, {0.3, hex("#7E5A8C")}, {0.55, hex("#D9806E")}, {0.78, hex("#F6B04E")},
                   {1, hex("#FFD88A")}};
    const Ramp lit{{0, hex("#4E3A63")}, {0.45, hex("#B7627A")}, {0.75, hex("#F29A6A")}, {1, hex("#FFD27A")}};
    constexpr float sunX = 0.64f, sunY = 0.83f;
    const auto density = [&](float u, float v) {
        // Bands stretched across, thinner and flatter towards the horizon.
        const float y = v * 7.0f + 1.5f * v * v;
        const Warped w = warp(n, u * 1.3f, y, 0.35f, 3);
        return n.fbm(w.x, w.y, 5) + 0.16f - 3.0f * std::max(0.0f, v - 0.72f);
    };
    QImage img = field(size, 1000, [&](float u, float v) {
        const float dx = sunX - u, dy = sunY - v, dist = std::sqrt(dx * dx + dy * dy);
        const double sun = std::exp(-double(dist * dist) * 9.0);
        Rgbf c = QColor::fromRgba(sky.at(std::clamp(double(v) * 0.9 + sun * 0.3, 0.0, 1.0)));
        // The disc, behind the clouds.
        c = c.mixed(hex("#FFF6D8"), smoothstep(0.03, 0.026, dist));
        const float d = density(u, v);
        const double body = smoothstep(0.0, 0.22, d);
        if (body <= 0)
            return c.rgb();
        // Less cloud a step towards the sun: this side faces it and is lit.
        const float toward = density(u + dx / dist * 0.02f, v + dy / dist * 0.02f);
        const double facing = std::clamp((d - toward) * 7.0 + 0.25, 0.0, 1.0);
        const double edge = 1.0 - smoothstep(0.0, 0.12, d);
        const double light = std::clamp(facing * (0.45 + 0.6 * sun) + edge * (0.3 + 0.7 * sun) + 0.3 * v, 0.0, 1.0);
        return c.mixed(QColor::fromRgba(lit.at(light)), body * 0.92).rgb();
    });
    UnitPainter p(&img);
    // The sun's glare, lightening the clouds too (screened, so it never greys them).
    p.setCompositionMode(QPainter::CompositionMode_Screen);
    softDisc(p, {sunX, sunY}, 0.18, withAlpha(hex("#FFD890"), 0.35));
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // The far land along the horizon, dark against the glow.
    fillPath(p, skyline(n, 0.92, 0.012, 2.5, 3.0), hex("#3B2433"));
    return img;
}

QImage northernLights(QSize size, quint64 seed)
{
    const Noise n(seed);
    QImage img = field(size, 360, [&](float u, float v) {
        QColor c = mix(hex("#02101E"), hex("#0B3340"), v);
        // Curtains: a wavy band with fine vertical rays, green below fading to violet above.
        const float y0 = 0.42f + 0.12f * n.fbm(u * 1.5f, 3.3f, 3) + 0.05f * std::sin(u * 7.0f);
        const float d = v - y0;
        const float band = d > 0 ? std::exp(-d * d * 900.0f) : std::exp(-d * d * 40.0f);
        const float rays = 0.55f + 0.45f * n.fbm(u * 60.0f, v * 1.5f, 2);
        const double k = std::clamp(double(band * rays) * 1.3, 0.0, 1.0);
        const QColor light = mix(hex("#3DFFB0"), hex("#9B5CFF"), smoothstep(0.0, -0.3, d));
        c = mix(c, light, k);
        return qPremultiply(c.rgba());
    });
    UnitPainter p(&img);
    Rng rng(seed);
    stars(p, rng, QRectF(0, 0, 1, 0.6), 120, 0.003, Qt::white);
    fillPath(p, skyline(n, 0.8, 0.12, 2.5, 2.0), hex("#061A22"));
    for (int i = 0; i < 40; ++i) {
        const double x = i / 39.0 + rng.range(-0.01, 0.01), h = rng.range(0.07, 0.14);
        fillPath(p, conifer(QPointF(x, 0.97 - h), h, h * 0.45, rng), hex("#020A0E"));
    }
    p.fillRect(QRectF(0, 0.965, 1, 0.04), hex("#020A0E"));
    return img;
}

// Rows of conifers, far rows paler in the mist.
void forestRows(QPainter &p, Rng &rng, int rows, const QColor &far, const QColor &nearColour, const QColor &mist,
                double top, double step, double minH, double maxH)
{
    for (int r = 0; r < rows; ++r) {
        const double t = double(r) / std::max(1, rows - 1);
        const QColor c = mix(far, nearColour, t);
        const double base = top + r * step;
        const double scale = 0.6 + 0.6 * t;
        double x = -0.05;
        while (x < 1.05) {
            const double h = rng.range(minH, maxH) * scale;
            fillPath(p, conifer(QPointF(x, base - h), h, h * 0.42, rng), c);
            x += h * rng.range(0.18, 0.3);
        }
        const double ground = base - minH * scale * 0.16; // covers the trunks
        p.fillRect(QRectF(0, ground, 1, 1.01 - ground), c);
        if (r < rows - 1) {
            // Mist between rows.
            p.fillRect(QRectF(0, base - 0.2, 1, 1.2 - base), vertical(base - 0.2, base + 0.02,
                                                                         {{0, withAlpha(mist, 0)}, {1, withAlpha(mist, 0.35)}}));
        }
    }
}

QImage pineForest(QSize size, quint64 seed)
{
    QImage img = blank(size);
    UnitPainter p(&img);
    p.fillRect(QRectF(0, 0, 1, 1), vertical(0, 1, {{0, hex("#9DB5A9")}, {0.5, hex("#6F8F7F")}, {1, hex("#3E5E4E")}}));
    Rng rng(seed);
    forestRows(p, rng, 5, hex("#5F7D6E"), hex("#0E2A1F"), hex("#C5D6CC"), 0.42, 0.13, 0.18, 0.32);
    return img;
}

QImage water(QSize size, quint64 seed)
{
    const Noise n(seed);
    const Ramp deep{{0, hex("#0A3D6B")}, {0.5, hex("#0F6FA0")}, {1, hex("#27A8C9")}};
    return field(size, 560, [&](float u, float v) {
        const float wu = u + 0.08f * n.fbm(u * 3, v * 3, 2), wv = v + 0.08f * n.fbm(u * 3 + 7, v * 3 + 2, 2);
        // Caustics: the bright net where the noise crosses zero, at two scales.
        const float a = 1.0f - std::abs(n.value(wu * 7.0f, wv * 7.0f));
        const float b = 1.0f - std::abs(n.value(wu * 13.0f + 3.1f, wv * 13.0f + 8.2f));
        const double light = powi(double(a), 14) + 0.6 * powi(double(b), 18);
        QColor c = deep.color(0.5 + 0.5 * n.fbm(u * 1.5f, v * 1.5f, 3));
        c = mix(c, hex("#BDF4FF"), light * 0.8);
        return qPremultiply(c.rgba());
    });
}

QImage atmosphere(QSize size, quint64 seed)
{
    QImage img = blank(size, hex("#02040C"));
    UnitPainter p(&img);
    Rng rng(seed);
    stars(p, rng, QRectF(0, 0, 1, 0.55), 90, 0.0025, Qt::white);
    const QPointF centre(0.5, 1.9);
    const double r = 1.25;
    // The glow of the air above the planet's rim.
    QRadialGradient halo(centre, r + 0.18);
    halo.setColorAt(r / (r + 0.18) - 0.01, hex("#6FC3FF"));
    halo.setColorAt(r / (r + 0.18) + 0.04, withAlpha(hex("#2E6BD6"), 0.6));
    halo.setColorAt(1, withAlpha(hex("#0A1A40"), 0));
    p.setBrush(halo);
    p.drawEllipse(centre, r + 0.18, r + 0.18);
    QRadialGradient planet(centre - QPointF(0, 0.2), r);
    planet.setColorAt(0.0, hex("#04122E"));
    planet.setColorAt(0.9, hex("#0B3A7A"));
    planet.setColorAt(1.0, hex("#5FB4F0"));
    p.setBrush(planet);
    p.drawEllipse(centre, r, r);
    softDisc(p, {0.78, 0.66}, 0.12, withAlpha(hex("#FFF4D6"), 0.85));
    softDisc(p, {0.78, 0.66}, 0.03, hex("#FFFFFF"), 0.5);
    return img;
}

QImage milkyWay(QSize size, quint64 seed)
{
    const Noise n(seed);
    QImage img = field(size, 380, [&](float u, float v) {
        // Distance from the band running corner to corner.
        const float d = (v - (1.0f - u) * 0.9f - 0.05f) * 0.7071f;
        const float band = std::exp(-d * d * 28.0f);
        const float dust = n.fbm(u * 6, v * 6, 5);
        QColor c = mix(hex("#03050F"), hex("#0E1430"), v);
        const double glow = std::clamp(double(band) * (0.6 + 0.6 * dust), 0.0, 1.0);
        c = mix(c, mix(hex("#6B5A8E"), hex("#F0C8A0"), band * band), glow * 0.9);
        // Dark lanes of dust down the middle of the band.
        const double lane = smoothstep(0.1, 0.35, n.fbm(u * 9 + 4, v * 9, 4)) * std::exp(-d * d * 120.0f);
        c = mix(c, hex("#05060C"), lane * 0.7);
        return qPremultiply(c.rgba());
    });
    UnitPainter p(&img);
    Rng rng(seed);
    stars(p, rng, QRectF(0, 0, 1, 1), 320, 0.0025, Qt::white);
    // Extra stars crowd into the band.
    for (int i = 0; i < 400; ++i) {
        const double t = rng.uniform();
        const QPointF c(t, (1 - t) * 0.9 + 0.05 + rng.gauss() * 0.08);
        p.setBrush(withAlpha(Qt::white, rng.range(0.3, 0.9)));
        const double r = rng.range(0.0008, 0.0022);
        p.drawEllipse(c, r, r);
    }
    fillPath(p, skyline(n, 0.9, 0.07, 3.0, 7.0), hex("#010205"));
    return img;
}

QImage blackSand(QSize size, quint64 seed)
{
    const Noise n(seed);
    QImage img = field(size, 520, [&](float u, float v) {
        // Wind ripples across the sand, bent by the noise.
        const float w = v * 9.0f + 1.6f * n.fbm(u * 2.0f, v * 2.0f, 3) + 0.3f * u;
        const float ripple = 0.5f + 0.5f * std::sin(w * 6.2832f);
        const float shade = 20 + 48 * std::pow(ripple, 3.0f) + 10 * n.fbm(u * 5, v * 5, 3);
        return qRgb(int(shade), int(shade), int(shade + 2));
    });
    glitterGrains(img, seed, {hex("#2A2A2C"), hex("#4A4A4E"), hex("#1A1A1C"), hex("#6E6E72")}, 0.22, 520);
    return img;
}

QImage bloodMoon(QSize size, quint64 seed)
{
    QImage img = blank(size);
    UnitPainter p(&img);
    p.fillRect(QRectF(0, 0, 1, 1), vertical(0, 1, {{0, hex("#0C0205")}, {0.7, hex("#2A0508")}, {1, hex("#3E0A0A")}}));
    Rng rng(seed);
    stars(p, rng, QRectF(0, 0, 1, 1), 80, 0.0025, hex("#FFD8D0"));
    // High in a corner, so the glyph does not hide it.
    const QPointF c(0.75, 0.23);
    const double r = 0.155;
    softDisc(p, c, r * 2.1, withAlpha(hex("#B3221A"), 0.45));
    QRadialGradient body(c - QPointF(r * 0.3, r * 0.3), r * 1.4);
    body.setColorAt(0, hex("#E2553A"));
    body.setColorAt(0.6, hex("#A8241A"));
    body.setColorAt(1, hex("#4A0A08"));
    p.setBrush(body);
    p.drawEllipse(c, r, r);
    // Maria and craters.
    p.save();
    QPainterPath clip;
    clip.addEllipse(c, r, r);
    p.setClipPath(clip);
    for (int i = 0; i < 16; ++i) {
        const double a = rng.range(0, 2 * pi), d = rng.range(0, r * 0.9);
        const double cr = rng.range(0.01, 0.06);
        softDisc(p, c + QPointF(std::cos(a), std::sin(a)) * d, cr, withAlpha(hex("#5A0E0A"), rng.range(0.3, 0.6)), 0.5);
    }
    p.restore();
    Noise n(seed);
    fillPath(p, skyline(n, 0.9, 0.06, 2.5, 5.0), hex("#080103"));
    return img;
}

QImage leaves(QSize size, quint64 seed)
{
    return painted(size, [&](QPainter &p) {
        p.fillRect(QRectF(0, 0, 1, 1), hex("#0F2E14"));
        Rng rng(seed);
        const std::vector<QColor> greens{hex("#2E7D32"), hex("#43A047"), hex("#1B5E20"), hex("#66BB6A"), hex("#558B2F"),
                                         hex("#7CB342")};
        for (int i = 0; i < 150; ++i) {
            const QPointF base(rng.range(-0.1, 1.1), rng.range(-0.1, 1.1));
            const double len = rng.range(0.14, 0.26), angle = rng.range(0, 2 * pi);
            const QPainterPath shape = leaf(base, len, len * 0.32, angle, rng.range(-0.2, 0.2));
            const QColor c = greens[size_t(rng.below(int(greens.size())))];
            QLinearGradient g(base, base + QPointF(std::cos(angle), std::sin(angle)) * len);
            g.setColorAt(0, c.darker(125));
            g.setColorAt(1, c.lighter(115));
            p.setPen(QPen(withAlpha(hex("#0B2410"), 0.5), 0.002));
            p.setBrush(g);
            p.drawPath(shape);
            p.setPen(QPen(withAlpha(c.lighter(150), 0.7), 0.003));
            p.drawLine(base, base + QPointF(std::cos(angle), std::sin(angle)) * len * 0.92);
        }
    });
}

QPainterPath palm(QPointF base, double height, double lean)
{
    QPainterPath path;
    const QPointF top = base + QPointF(lean, -height);
    QPainterPath trunk;
    trunk.moveTo(base + QPointF(-0.012, 0));
    trunk.quadTo(base + QPointF(lean * 0.2 - 0.01, -height * 0.5), top + QPointF(-0.004, 0));
    trunk.lineTo(top + QPointF(0.004, 0));
    trunk.quadTo(base + QPointF(lean * 0.2 + 0.01, -height * 0.5), base + QPointF(0.012, 0));
    trunk.closeSubpath();
    path.addPath(trunk);
    for (int i = 0; i < 7; ++i) {
        const double a = -pi / 2 + (i - 3) * 0.5 + (i % 2 ? 0.1 : -0.1);
        const double len = height * 0.42;
        QPainterPath frond = leaf(top, len, len * 0.16, a + (a < -pi / 2 ? -0.2 : 0.2) + pi * 0.0, a < -pi / 2 ? 0.5 : -0.5);
        path.addPath(frond);
    }
    return path;
}

QImage miamiSunset(QSize size, quint64 seed)
{
    QImage img = blank(size, hex("#6B2A7A")); // opaque under the seam between sky and sea
    UnitPainter p(&img);
    p.fillRect(QRectF(0, 0, 1, 0.68),
               vertical(0, 0.68, {{0, hex("#3B1B6B")}, {0.4, hex("#C2367A")}, {0.75, hex("#FF7A59")}, {1, hex("#FFC46B")}}));
    // The sun, cut by horizontal bars in the retro way.
    const QPointF c(0.5, 0.6);
    QPainterPath sun;
    sun.addEllipse(c, 0.22, 0.22);
    QPainterPath bars;
    for (int i = 0; i < 5; ++i)
        bars.addRect(QRectF(0, 0.52 + i * 0.03, 1, 0.006 + i * 0.003));
    fillPath(p, sun.subtracted(bars).intersected([] {
        QPainterPath r;
        r.addRect(QRectF(0, 0, 1, 0.68));
        return r;
    }()),
             vertical(0.38, 0.68, {{0, hex("#FFE27A")}, {1, hex("#FF5C8A")}}));
    p.fillRect(QRectF(0, 0.68, 1, 0.32), vertical(0.68, 1, {{0, hex("#6B2A7A")}, {1, hex("#1E1040")}}));
    Rng rng(seed);
    for (int i = 0; i < 36; ++i) {
        const double y = rng.range(0.69, 0.98), w = rng.range(0.04, 0.3) * (1.05 - (y - 0.68) * 2.2);
        p.setBrush(withAlpha(hex("#FFB07A"), 0.55 * (1 - (y - 0.68) / 0.32)));
        p.drawRect(QRectF(0.5 - w / 2, y, w, 0.006));
    }
    fillPath(p, palm(QPointF(0.1, 1.0), 0.62, 0.08), hex("#1A0A26"));
    fillPath(p, palm(QPointF(0.9, 1.0), 0.5, -0.07), hex("#1A0A26"));
    fillPath(p, palm(QPointF(0.8, 1.0), 0.38, 0.05), hex("#24103A"));
    return img;
}

QImage ice(QSize size, quint64 seed)
{
    const Noise n(seed);
    // A sheet of clear ice over deep water: blue with depth, frosted towards the corners,
    // split by long straight-ish fractures that catch the light, bubbles trapped in it.
    const Ramp depth{{0, hex("#0B3E66")}, {0.45, hex("#1F78A8")}, {0.8, hex("#5DB4DA")}, {1, hex("#9AD6EE")}};
    const Rgbf frostColour = hex("#E4F5FC");
    QImage img = field(size, 640, [&](float u, float v) {
        const float d = 0.55f + 0.35f * n.fbm(u * 1.6f, v * 1.6f, 4) + 0.25f * (0.5f - v) + 0.1f * (0.5f - u);
        // Faint streaks frozen into the sheet, along one slant.
        const float streak = n.fbm((u * 0.8f + v * 0.6f) * 9.0f, (v * 0.8f - u * 0.6f) * 1.2f, 3);
        Rgbf c = QColor::fromRgba(depth.at(std::clamp(d + 0.12f * streak, 0.0f, 1.0f)));
        // Frost grows in from the corners, not over the middle.
        const float cx = u - 0.5f, cy = v - 0.5f;
        const float corner = std::max(0.0f, std::sqrt(cx * cx + cy * cy) - 0.42f) * 3.2f;
        const double frost = smoothstep(0.35, 0.85, corner + 0.45 * n.fbm(u * 7.0f + 3, v * 7.0f, 5));
        return c.mixed(frostColour, frost * 0.85).rgb();
    });
    // The fractures, painted at the picture's size: a few radiate from where the ice was
    // struck, a few run on their own. Each shows its face as a pale sheet to one side, a
    // dark shadow line, and a bright edge that thins towards its ends.
    paintUnit(img, [&](QPainter &p) {
        Rng rng(seed);
        std::vector<QPolygonF> cracks;
        const auto crack = [&](QPointF at, double heading, double length) {
            QPolygonF line;
            line << at;
            for (double run = 0; run < length;) {
                const double step = rng.range(0.02, 0.05);
                heading += rng.range(-0.16, 0.16);
                at += QPointF(std::cos(heading), std::sin(heading)) * step;
                run += step;
                line << at;
            }
            cracks.push_back(line);
        };
        for (const QPointF hit : {QPointF(0.17, 0.2), QPointF(0.85, 0.8)}) {
            const int rays = 5 + rng.below(3);
            for (int k = 0; k < rays; ++k)
                crack(hit, 2 * pi * (k + rng.range(-0.3, 0.3)) / rays, rng.range(0.18, 0.55));
        }
        for (int k = 0; k < 4; ++k)
            crack(QPointF(rng.uniform(), rng.uniform()), rng.range(0, 2 * pi), rng.range(0.25, 0.5));
        p.setPen(Qt::NoPen);
        for (const QPolygonF &line : cracks) {
            // The face: a sheet between the crack and a wavering line beside it.
            QPolygonF face = line;
            const double side = rng.chance(0.5) ? 1 : -1;
            for (qsizetype k = line.size() - 1; k >= 0; --k) {
                const QPointF d = line[std::min(k + 1, line.size() - 1)] - line[std::max(k - 1, qsizetype(0))];
                const double len = std::max(1e-6, std::hypot(d.x(), d.y()));
                const double t = double(k) / double(line.size() - 1);
                const double wide = rng.range(0.006, 0.02) * std::sin(pi * t);
                face << line[k] + QPointF(-d.y(), d.x()) / len * wide * side;
            }
            p.setBrush(withAlpha(hex("#E8F8FF"), 0.22));
            p.drawPolygon(face);
        }
        // Shadows first, then every bright edge over them, so that no joint shows a dot.
        for (const auto &[colour, scale, offset] : {std::tuple{withAlpha(hex("#083050"), 0.5), 1.0, 0.0012},
                                                    std::tuple{withAlpha(Qt::white, 0.9), 0.8, 0.0}}) {
            for (const QPolygonF &line : cracks) {
                for (qsizetype k = 1; k < line.size(); ++k) {
                    const double t = (double(k) - 0.5) / double(line.size() - 1);
                    const double w = 0.0008 + 0.0026 * std::sin(pi * std::min(1.0, t * 1.3));
                    p.setPen(QPen(colour, w * scale, Qt::SolidLine, Qt::RoundCap));
                    p.drawLine(line[k - 1] + QPointF(offset, offset), line[k] + QPointF(offset, offset));
                }
            }
        }
        // Bubbles in a few rising streams.
        p.setBrush(Qt::NoBrush);
        for (int s = 0; s < 5; ++s) {
            QPointF at(rng.uniform(), rng.uniform());
            for (int k = 0; k < 12; ++k) {
                at += QPointF(rng.range(-0.02, 0.02), rng.range(-0.035, -0.01));
                const double r = rng.range(0.0018, 0.0065);
                p.setPen(QPen(withAlpha(Qt::white, 0.55), r * 0.35));
                p.drawEllipse(at, r, r);
            }
        }
    });
    return img;
}

QImage rockyShadow(QSize size, quint64 seed)
{
    QImage img = blank(size);
    UnitPainter p(&img);
    p.fillRect(QRectF(0, 0, 1, 1), vertical(0, 1, {{0, hex("#9DB6CC")}, {0.5, hex("#D8DEE6")}, {1, hex("#EFE6DA")}}));
    const Noise n(seed);
    const QColor layers[] = {hex("#8496AB"), hex("#5F7189"), hex("#3E4D63"), hex("#242E3E")};
    for (int i = 0; i < 4; ++i) {
        const double base = 0.42 + i * 0.14;
        const QPainterPath ridge = skyline(n, base, 0.2 + 0.04 * i, 2.0 + i, i * 3.7, 5);
        fillPath(p, ridge, layers[i]);
        if (i == 0) {
            // Snow on the far peaks.
            QPainterPath snow;
            snow.addRect(QRectF(0, 0, 1, base - 0.1));
            fillPath(p, ridge.intersected(snow), withAlpha(hex("#F4F7FA"), 0.9));
        }
        // The shaded side of each range.
        QLinearGradient shade(0, 0, 1, 0);
        shade.setColorAt(0, withAlpha(Qt::black, 0.0));
        shade.setColorAt(1, withAlpha(Qt::black, 0.25));
        fillPath(p, ridge, shade);
    }
    return img;
}

// A conifer with snow lying on each tier: the dark tree, then pale wedges on the tier tops.
void snowyConifer(QPainter &p, QPointF top, double h, Rng &rng, const QColor &tree, const QColor &snow)
{
    fillPath(p, conifer(top, h, h * 0.42, rng), tree);
    const int tiers = 5;
    for (int t = 0; t < tiers; ++t) {
        const double f = double(t) / tiers;
        const double y = top.y() + h * 0.85 * f + h * 0.03, half = h * 0.21 * (0.3 + 0.7 * f);
        QPolygonF cap;
        cap << QPointF(top.x(), y) << QPointF(top.x() + half, y + h * 0.09) << QPointF(top.x(), y + h * 0.05)
            << QPointF(top.x() - half, y + h * 0.09);
        p.setBrush(snow);
        p.drawPolygon(cap);
    }
}

// A winter forest at dusk: rows of conifers from the misty distance to the dark, snowy
// trees framing the edges; the sky and far rows behind the symbol stay mid-toned.
QImage conifers(QSize size, quint64 seed)
{
    QImage img = blank(size);
    UnitPainter p(&img);
    p.fillRect(QRectF(0, 0, 1, 1),
               vertical(0, 1, {{0, hex("#24345A")}, {0.45, hex("#4F6594")}, {0.7, hex("#8393BA")}, {1, hex("#8393BA")}}));
    Rng rng(seed);
    // Far to near, each row dense enough that the trees overlap, standing on its own ground.
    struct Row {
        double base, minH, maxH;
        QColor colour;
    };
    const Row rows[] = {{0.66, 0.1, 0.16, hex("#6C80A8")}, {0.78, 0.14, 0.22, hex("#4B5F86")},
                        {0.9, 0.18, 0.28, hex("#2F4363")}};
    for (const Row &r : rows) {
        for (double x = -0.04; x < 1.05; x += rng.range(0.035, 0.055)) {
            const double h = rng.range(r.minH, r.maxH);
            fillPath(p, conifer(QPointF(x, r.base - h), h, h * 0.42, rng), r.colour);
        }
        p.fillRect(QRectF(0, r.base - 0.02, 1, 1.02 - r.base), r.colour);
        p.fillRect(QRectF(0, r.base - 0.12, 1, 0.14),
                   vertical(r.base - 0.12, r.base + 0.02, {{0, withAlpha(hex("#C9D3EA"), 0)}, {1, withAlpha(hex("#C9D3EA"), 0.25)}}));
    }
    // Snow on the ground in front.
    p.fillRect(QRectF(0, 0.93, 1, 0.08), vertical(0.93, 1, {{0, hex("#C8D4E8")}, {1, hex("#EEF3FA")}}));
    // Tall snowy conifers at both edges, their feet below the picture.
    const QColor tree = hex("#15302E"), snow = withAlpha(hex("#EAF1FA"), 0.92);
    for (const double x : {0.02, 0.13, 0.88, 0.99}) {
        const double h = rng.range(0.62, 0.8);
        snowyConifer(p, QPointF(x + rng.range(-0.015, 0.015), 1.06 - h), h, rng, tree, snow);
    }
    // Falling snow.
    for (int i = 0; i < 140; ++i) {
        const double r = rng.range(0.002, 0.006);
        p.setBrush(withAlpha(Qt::white, rng.range(0.35, 0.8)));
        p.drawEllipse(QPointF(rng.uniform(), rng.uniform()), r, r);
    }
    return img;
}

// One small stand of trees alone on a rise to the right, under a wide overcast sky; the
// middle, where the symbol sits, is open sky and field in mid tones.
QImage loneForest(QSize size, quint64 seed)
{
    // Dawn over a hazy valley: a blue sky warming to peach at the horizon, far hills paler
    // the farther they are, and one stand of tall firs on a rise at the right, dark
    // against the light. The stand stands clear of even the export's largest symbol.
    QImage img = blank(size);
    UnitPainter p(&img);
    p.fillRect(QRectF(0, 0, 1, 1), vertical(0, 1, {{0, hex("#223C5A")}, {0.34, hex("#557A98")}, {0.6, hex("#C7A0A2")},
                                                   {0.73, hex("#F2C9A0")}, {1, hex("#F2C9A0")}}));
    const Noise n(seed);
    // Thin streaks of cloud lit from below, drawn small and stretched once: soft.
    const QImage clouds = field(QSize(160, 160), 160, [&](float u, float v) {
        const double c = smoothstep(0.15, 0.55, n.fbm(u * 1.6f, v * 9.0f, 4)) * smoothstep(0.05, 0.3, v)
            * smoothstep(0.68, 0.4, v);
        return qPremultiply(withAlpha(hex("#F4C2A8"), c * 0.55).rgba());
    });
    drawStretched(p, clouds);
    softDisc(p, {0.88, 0.72}, 0.3, withAlpha(hex("#FFE2B8"), 0.55));
    // Far hills, each nearer one darker and bluer.
    fillPath(p, skyline(n, 0.74, 0.03, 2.2, 2.0), hex("#8E93A8"));
    fillPath(p, skyline(n, 0.79, 0.035, 1.8, 5.0), hex("#6A7590"));
    p.fillRect(QRectF(0, 0.74, 1, 0.12), vertical(0.74, 0.86, {{0, withAlpha(hex("#F6D6B8"), 0)},
                                                               {0.6, withAlpha(hex("#F6D6B8"), 0.5)},
                                                               {1, withAlpha(hex("#F6D6B8"), 0)}}));
    QPainterPath rise;
    rise.moveTo(-0.01, 1.01);
    rise.lineTo(-0.01, 0.88);
    rise.cubicTo(0.35, 0.87, 0.62, 0.86, 0.78, 0.8);
    rise.cubicTo(0.88, 0.76, 0.96, 0.75, 1.01, 0.76);
    rise.lineTo(1.01, 1.01);
    rise.closeSubpath();
    fillPath(p, rise, hex("#2A3A3C"));
    Rng rng(seed);
    const QColor tree = hex("#121D1E");
    const double xs[] = {0.865, 0.895, 0.92, 0.95, 0.975, 1.0};
    const double hs[] = {0.3, 0.42, 0.5, 0.4, 0.46, 0.33};
    for (int i = 0; i < 6; ++i) {
        const double h = hs[i] * rng.range(0.94, 1.06), x = xs[i] + rng.range(-0.004, 0.004);
        fillPath(p, conifer(QPointF(x, 0.79 - h), h, h * 0.3, rng), tree);
    }
    // One young tree alone on the left, under the symbol's reach.
    fillPath(p, conifer(QPointF(0.075, 0.76), 0.13, 0.05, rng), tree);
    fillPath(p, skyline(n, 0.93, 0.012, 1.2, 9.0), hex("#1B2627"));
    return img;
}

QImage grass(QSize size, quint64 seed)
{
    return painted(size, [&](QPainter &p) {
        p.fillRect(QRectF(0, 0, 1, 1), vertical(0, 1, {{0, hex("#A8D86A")}, {0.5, hex("#4E9A2E")}, {1, hex("#1E4D14")}}));
        Rng rng(seed);
        const std::vector<QColor> greens{hex("#2E7D32"), hex("#558B2F"), hex("#7CB342"), hex("#33691E"), hex("#8BC34A"),
                                         hex("#9CCC65")};
        for (int layer = 0; layer < 3; ++layer) {
            for (int i = 0; i < 170; ++i) {
                const double x = rng.uniform(), h = rng.range(0.35, 0.85) * (0.7 + 0.15 * layer);
                const double w = rng.range(0.008, 0.018), bend = rng.range(-0.18, 0.18);
                QPainterPath blade;
                blade.moveTo(x - w, 1.02);
                blade.quadTo(x - w * 0.5 + bend * 0.3, 1.0 - h * 0.5, x + bend, 1.0 - h);
                blade.quadTo(x + w * 0.5 + bend * 0.3, 1.0 - h * 0.5, x + w, 1.02);
                blade.closeSubpath();
                QColor c = greens[size_t(rng.below(int(greens.size())))];
                c = layer == 0 ? c.darker(140) : layer == 2 ? c.lighter(110) : c;
                QLinearGradient g(0, 1.0 - h, 0, 1.0);
                g.setColorAt(0, c.lighter(125));
                g.setColorAt(1, c.darker(160));
                p.setBrush(g);
                p.drawPath(blade);
            }
        }
    });
}

// A drop falling into deep water: the crown of the splash rises low in the picture and
// throws its droplets out to the sides and corners. The water is blue, not white, so a
// white symbol over the middle keeps its shape; white is kept to small glints.
QImage splash(QSize size, quint64 seed)
{
    QImage img = blank(size);
    UnitPainter p(&img);
    QRadialGradient bg(QPointF(0.5, 0.85), 0.95);
    bg.setColorAt(0, hex("#1E88C8"));
    bg.setColorAt(0.55, hex("#0D4F8C"));
    bg.setColorAt(1, hex("#062447"));
    p.fillRect(QRectF(0, 0, 1, 1), bg);
    Rng rng(seed);
    const QPointF c(0.5, 0.9);
    const QColor water = hex("#4FB8EC"), deep = hex("#1672B3"), glint = hex("#E6F7FF");
    // The surface: a wide ellipse with rings spreading from the crown.
    QLinearGradient surface(0, 0.82, 0, 1);
    surface.setColorAt(0, hex("#2C9AD8"));
    surface.setColorAt(1, hex("#0B4A86"));
    p.setBrush(surface);
    p.drawRect(QRectF(0, 0.86, 1, 0.15));
    p.setBrush(Qt::NoBrush);
    for (int k = 1; k <= 3; ++k) {
        p.setPen(QPen(withAlpha(glint, 0.35 / k), 0.006));
        p.drawEllipse(c, 0.14 * k + 0.08, 0.025 * k + 0.012);
    }
    p.setPen(Qt::NoPen);
    // The crown: a ring of tapering walls rising from the surface, leaning outwards.
    const int jets = 15;
    for (int i = 0; i < jets; ++i) {
        const double t = (i + 0.5) / jets;
        const double side = (t - 0.5) * 2; // -1 left … 1 right
        const double a = -pi / 2 + side * 1.15 + rng.range(-0.08, 0.08);
        const double len = (0.16 + 0.09 * (1 - std::abs(side))) * rng.range(0.85, 1.15);
        const double w = 0.022 * (1.2 - 0.5 * std::abs(side));
        const QPointF base = c + QPointF(side * 0.16, 0.0);
        const QPointF dir(std::cos(a), std::sin(a)), nrm(-dir.y(), dir.x());
        const QPointF tip = base + dir * len;
        QPainterPath jet;
        jet.moveTo(base + nrm * w);
        jet.quadTo(base + dir * len * 0.55 + nrm * w * 0.45, tip);
        jet.quadTo(base + dir * len * 0.55 - nrm * w * 0.45, base - nrm * w);
        jet.closeSubpath();
        QLinearGradient g(base, tip);
        g.setColorAt(0, withAlpha(deep, 0.95));
        g.setColorAt(0.6, withAlpha(water, 0.95));
        g.setColorAt(1, withAlpha(hex("#9FDCF8"), 0.95));
        fillPath(p, jet, g);
        // A bead at the tip, about to break away, with its glint.
        const double dr = w * rng.range(0.9, 1.3);
        const QPointF bead = tip + dir * dr * 0.8;
        p.setBrush(hex("#7CCFF5"));
        p.drawEllipse(bead, dr, dr);
        p.setBrush(withAlpha(glint, 0.9));
        p.drawEllipse(bead - QPointF(dr * 0.35, dr * 0.35), dr * 0.3, dr * 0.3);
    }
    // Droplets thrown out to the sides and into the upper corners, away from the middle.
    for (int i = 0; i < 46; ++i) {
        const double side = rng.chance(0.5) ? 1.0 : -1.0;
        const double a = -pi / 2 + side * rng.range(0.6, 1.45);
        const double d = rng.range(0.3, 0.75);
        const QPointF at = c + QPointF(std::cos(a) * d * 1.05, std::sin(a) * d * 1.15);
        if (std::abs(at.x() - 0.5) < 0.28 && at.y() > 0.2 && at.y() < 0.78)
            continue;
        const double r = rng.range(0.005, 0.018);
        p.setBrush(withAlpha(water, 0.95));
        p.drawEllipse(at, r, r);
        p.setBrush(withAlpha(glint, 0.85));
        p.drawEllipse(at - QPointF(r * 0.35, r * 0.35), r * 0.32, r * 0.32);
    }
    // Bubbles under the surface.
    for (int i = 0; i < 14; ++i) {
        const double r = rng.range(0.004, 0.012);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(withAlpha(glint, 0.5), r * 0.4));
        p.drawEllipse(QPointF(rng.range(0.25, 0.75), rng.range(0.91, 0.99)), r, r);
    }
    return img;
}

QImage jellyfish(QSize size, quint64 seed)
{
    QImage img = blank(size);
    UnitPainter p(&img);
    p.fillRect(QRectF(0, 0, 1, 1), vertical(0, 1, {{0, hex("#0F3A6E")}, {0.5, hex("#07224A")}, {1, hex("#020A1C")}}));
    Rng rng(seed);
    lightRays(p, rng, 6, hex("#8FD3FF"), 0.18);
    const QColor tones[] = {hex("#FF7AD9"), hex("#B58CFF"), hex("#7AE7FF"), hex("#FF9FB2")};
    const QPointF places[] = {{0.3, 0.28}, {0.72, 0.45}, {0.22, 0.7}, {0.8, 0.8}};
    const double sizes[] = {0.13, 0.1, 0.07, 0.05};
    for (int j = 0; j < 4; ++j) {
        const QPointF c = places[j];
        const double r = sizes[j];
        const QColor col = tones[j];
        softDisc(p, c, r * 2.2, withAlpha(col, 0.25));
        p.setBrush(Qt::NoBrush);
        for (int t = 0; t < 7; ++t) {
            QPainterPath tent;
            const double x0 = c.x() - r * 0.8 + t * r * 0.27;
            tent.moveTo(x0, c.y());
            for (int k = 1; k <= 8; ++k)
                tent.lineTo(x0 + std::sin(k * 0.9 + t) * r * 0.15, c.y() + k * r * 0.32);
            p.setPen(QPen(withAlpha(col.lighter(120), 0.55), r * 0.05, Qt::SolidLine, Qt::RoundCap));
            p.drawPath(tent);
        }
        p.setPen(Qt::NoPen);
        QPainterPath bell;
        bell.moveTo(c.x() - r, c.y());
        bell.cubicTo(c.x() - r, c.y() - r * 1.3, c.x() + r, c.y() - r * 1.3, c.x() + r, c.y());
        for (int k = 0; k < 6; ++k) // a scalloped rim
            bell.quadTo(c.x() + r - (k + 0.5) * r / 3, c.y() + r * 0.18, c.x() + r - (k + 1) * r / 3, c.y());
        bell.closeSubpath();
        QRadialGradient g(c - QPointF(0, r * 0.5), r * 1.2);
        g.setColorAt(0, withAlpha(Qt::white, 0.9));
        g.setColorAt(0.5, withAlpha(col, 0.8));
        g.setColorAt(1, withAlpha(col.darker(130), 0.6));
        p.setBrush(g);
        p.drawPath(bell);
    }
    stars(p, rng, QRectF(0, 0, 1, 1), 50, 0.002, hex("#BFE8FF"));
    return img;
}

} // namespace

std::vector<Entry> art::naturePictures()
{
    return {
        {QStringLiteral("NeonSky"), neonSky},
        {QStringLiteral("GoldenClouds"), goldenClouds},
        {QStringLiteral("NorthernLights"), northernLights},
        {QStringLiteral("pinebackground"), pineForest},
        {QStringLiteral("Water"), water},
        {QStringLiteral("Atmosphere"), atmosphere},
        {QStringLiteral("Milky Way"), milkyWay},
        {QStringLiteral("Black Sand"), blackSand},
        {QStringLiteral("BloodMoon"), bloodMoon},
        {QStringLiteral("Leaves"), leaves},
        {QStringLiteral("MiamiSunset"), miamiSunset},
        {QStringLiteral("Ice"), ice},
        {QStringLiteral("RockyShadow"), rockyShadow},
        {QStringLiteral("Conifers"), conifers},
        {QStringLiteral("LoneForest"), loneForest},
        {QStringLiteral("Grass"), grass},
        {QStringLiteral("Splash"), splash},
        {QStringLiteral("jellyfish"), jellyfish},
    };
}
