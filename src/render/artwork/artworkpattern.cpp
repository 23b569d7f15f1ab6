// Patterns: brickwork, liquid checkerboards and lattices, retro waves, pride flags.
#include "artworkkit.h"
#include "artworkregistry.h"
#include <QLinearGradient>

using namespace art;

namespace {

QImage brickwork(QSize size, quint64 seed)
{
    QImage img = blank(size, hex("#CFC6B8")); // mortar
    const Noise n(seed);
    {
        UnitPainter p(&img);
        Rng rng(seed);
        const int rows = 12;
        const double h = 1.0 / rows, w = h * 2.1, gap = h * 0.09;
        for (int r = 0; r < rows; ++r) {
            const double off = (r % 2) ? -w / 2 : 0;
            for (double x = off; x < 1.0; x += w) {
                const QColor base = mix(hex("#9C3B25"), hex("#C8643F"), rng.uniform());
                const QColor c = rng.chance(0.12) ? base.darker(135) : base;
                QLinearGradient g(0, r * h, 0, (r + 1) * h);
                g.setColorAt(0, c.lighter(112));
                g.setColorAt(1, c.darker(118));
                p.setBrush(g);
                p.drawRoundedRect(QRectF(x + gap / 2, r * h + gap / 2, w - gap, h - gap), gap * 0.6, gap * 0.6);
            }
        }
    }
    // Fired-clay texture over everything.
    // Blotches a brick across, then sand and pits a few pixels wide, faded out where
    // they would be finer than the picture's pixels.
    const float side = float(std::max(size.width(), size.height()));
    const float sand = float(smoothstep(1.5, 4.0, side / 300.0f)), pits = float(smoothstep(1.5, 4.0, side / 480.0f));
    const QImage grain = field(size, fullDetail, [&](float u, float v) {
        const float t = n.fbm(u * 40, v * 40, 2) + 0.45f * sand * n.value(u * 300 + 7, v * 300)
            - 1.2f * pits * std::max(0.0f, n.value(u * 480 + 3, v * 480 + 5) - 0.55f);
        return t > 0 ? qPremultiply(qRgba(255, 235, 210, int(t * 45))) : qPremultiply(qRgba(40, 10, 0, int(-t * 60)));
    });
    QPainter p(&img);
    p.drawImage(0, 0, grain);
    return img;
}

// A plane bent by slow waves, as in liquid retro prints.
struct Warp {
    const Noise &n;
    float strength;
    [[nodiscard]] std::pair<float, float> at(float u, float v) const
    {
        return {u + strength * std::sin(v * 6.2832f * 1.2f + 1.3f) + 0.04f * n.fbm(u * 2, v * 2, 2),
                v + strength * std::sin(u * 6.2832f * 1.0f + 0.4f) + 0.04f * n.fbm(u * 2 + 5, v * 2, 2)};
    }
};

// Antialiased square waves: ±1 with a soft edge `e` wide.
float squareWave(float x, float e)
{
    const float f = x - std::floor(x);
    return std::clamp((std::min(f, 1.0f - f) - 0.25f) / e, -1.0f, 1.0f);
}

QImage checkerboard(QSize size, quint64 seed, const QColor &a, const QColor &b, float cells, float strength)
{
    const Noise n(seed);
    const Warp warp{n, strength};
    const float edge = 2.5f / float(std::min(size.width(), 700)) * cells;
    return field(size, 700, [&](float u, float v) {
        const auto [x, y] = warp.at(u, v);
        const float s = squareWave(x * cells * 0.5f, edge) * squareWave(y * cells * 0.5f, edge);
        return qPremultiply(mix(a, b, 0.5 + 0.5 * s).rgba());
    });
}

QImage verdantChessboard(QSize size, quint64 seed)
{
    return checkerboard(size, seed, hex("#86BD7C"), hex("#D9EFCB"), 6.0f, 0.05f);
}

QImage cherryCheckers(QSize size, quint64 seed)
{
    QImage img = checkerboard(size, seed, hex("#F6B8C1"), hex("#FFF3EC"), 6.0f, 0.03f);
    UnitPainter p(&img);
    Rng rng(seed);
    // Little cherry pairs in the corners, away from the glyph.
    const QPointF spots[] = {{0.12, 0.14}, {0.86, 0.12}, {0.1, 0.86}, {0.88, 0.88}, {0.5, 0.08}, {0.08, 0.5},
                             {0.92, 0.5}, {0.5, 0.93}};
    for (const QPointF &s : spots) {
        const double r = 0.028 * rng.range(0.9, 1.1);
        const QPointF c1 = s + QPointF(-r * 0.9, r), c2 = s + QPointF(r * 0.9, r * 1.2);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(hex("#4E7A2E"), r * 0.18, Qt::SolidLine, Qt::RoundCap));
        QPainterPath stems;
        stems.moveTo(s + QPointF(0, -r * 1.4));
        stems.quadTo(s + QPointF(-r * 0.6, -r * 0.4), c1);
        stems.moveTo(s + QPointF(0, -r * 1.4));
        stems.quadTo(s + QPointF(r * 0.6, -r * 0.2), c2);
        p.drawPath(stems);
        p.setPen(Qt::NoPen);
        p.setBrush(hex("#6BA84F"));
        p.drawPath(leaf(s + QPointF(0, -r * 1.4), r * 1.4, r * 0.45, -0.5));
        for (const QPointF &c : {c1, c2}) {
            p.setBrush(hex("#C81D35"));
            p.drawEllipse(c, r, r);
            p.setBrush(withAlpha(Qt::white, 0.6));
            p.drawEllipse(c + QPointF(-r * 0.35, -r * 0.35), r * 0.22, r * 0.22);
        }
    }
    return img;
}

QImage lavenderLattice(QSize size, quint64 seed)
{
    const Noise n(seed);
    const Warp warp{n, 0.025f};
    return field(size, 700, [&](float u, float v) {
        const auto [x, y] = warp.at(u, v);
        // Two sets of diagonal bars woven into a trellis.
        const float a = squareWave((x + y) * 4.0f, 0.03f), b = squareWave((x - y) * 4.0f, 0.03f);
        const double barA = 0.5 + 0.5 * a, barB = 0.5 + 0.5 * b;
        QColor c = hex("#F1E6FA");
        c = mix(c, hex("#C7A4E8"), std::max(barA, barB) * 0.9);
        c = mix(c, hex("#B48BDB"), barA * barB);
        return qPremultiply(c.rgba());
    });
}

// Wavy bands of colour across the picture.
QImage retroWaves(QSize size, quint64 seed, const std::vector<QColor> &colours, float bands, float amp, float freq,
                  float angle)
{
    const Noise n(seed);
    const float ca = std::cos(angle), sa = std::sin(angle);
    const int k = int(colours.size());
    return field(size, 640, [&](float u, float v) {
        const float x = u * ca + v * sa, y = -u * sa + v * ca;
        const float t = (y + amp * std::sin(x * freq * 6.2832f) + 0.03f * n.fbm(u * 2, v * 2, 2)) * bands;
        const float f = t - std::floor(t);
        const int i = ((int(std::floor(t)) % k) + k) % k;
        // Soften the edge between neighbouring bands.
        const double e = smoothstep(0.97, 1.0, f);
        return qPremultiply(mix(colours[size_t(i)], colours[size_t((i + 1) % k)], e).rgba());
    });
}

QImage miamiMilkshake(QSize size, quint64 seed)
{
    return retroWaves(size, seed, {hex("#FF9ACB"), hex("#FFD6A5"), hex("#A0E7E5"), hex("#B4A7F5"), hex("#FFF5BA")},
                      7.0f, 0.06f, 1.6f, -0.3f);
}

QImage retroCurrents(QSize size, quint64 seed)
{
    return retroWaves(size, seed, {hex("#F4EBD9"), hex("#A8D0E6"), hex("#F4EBD9"), hex("#7FB3D5"), hex("#F4EBD9"),
                                   hex("#C9E4F2")},
                      9.0f, 0.05f, 2.2f, 0.25f);
}

QImage oceanDrift(QSize size, quint64 seed)
{
    return retroWaves(size, seed, {hex("#03396C"), hex("#005B96"), hex("#00A8B5"), hex("#6497B1"), hex("#011F4B")},
                      6.0f, 0.07f, 1.3f, 0.15f);
}

QImage orangeDream(QSize size, quint64 seed)
{
    return retroWaves(size, seed, {hex("#FFD8A8"), hex("#FFB26B"), hex("#FFF0D9"), hex("#FF9A3C"), hex("#FFE3C2")},
                      7.0f, 0.08f, 1.1f, -0.2f);
}

// The progress flag: the six rainbow stripes with the chevron at the hoist. The chevron
// is kept to the left edge and its white to a sliver there, so a white symbol over the
// middle, or a symbol filled with the flag on a white tile, keeps its whole shape.
QImage stonewall(QSize size, quint64)
{
    QImage img = blank(size, QColor("#732982")); // opaque under the seams between stripes
    UnitPainter p(&img);
    const char *rainbow[] = {"#E40303", "#FF8C00", "#FFED00", "#008026", "#24408E", "#732982"};
    for (int i = 0; i < 6; ++i)
        p.fillRect(QRectF(0, i / 6.0, 1, 1 / 6.0 + 0.001), hex(rainbow[i]));
    // Outermost band first, each a triangle pointing right from off the left edge, its
    // arms at 45 degrees: every band meets the hoist, the outer ones the top and bottom
    // edges too. The white one is kept small: a fill's white patch cuts the symbol.
    const char *chevron[] = {"#000000", "#784F17", "#5BCEFA", "#F5A9B8", "#FFFFFF"};
    const double outer = 0.56, inner = 0.19, step = (outer - inner) / 4;
    for (int i = 0; i < 5; ++i) {
        const double tip = outer - step * i;
        QPolygonF poly;
        poly << QPointF(-1, 0.5 - (tip + 1)) << QPointF(tip, 0.5) << QPointF(-1, 0.5 + (tip + 1));
        p.setBrush(hex(chevron[i]));
        p.drawPolygon(poly);
    }
    return img;
}

QImage prideGradient(QSize size, quint64)
{
    QImage img = blank(size);
    UnitPainter p(&img);
    QLinearGradient g(0, 0, 0.35, 1);
    const char *colours[] = {"#FF3B3B", "#FF9A2E", "#FFE14D", "#3DD56A", "#2F8CFF", "#8E4DFF"};
    for (int i = 0; i < 6; ++i)
        g.setColorAt(i / 5.0, hex(colours[i]));
    p.fillRect(QRectF(0, 0, 1, 1), g);
    return img;
}

} // namespace

std::vector<Entry> art::patternPictures()
{
    return {
        {QStringLiteral("Brickwork"), brickwork},
        {QStringLiteral("VerdantChessboard"), verdantChessboard},
        {QStringLiteral("MiamiMilkshake"), miamiMilkshake},
        {QStringLiteral("LavenderLattice"), lavenderLattice},
        {QStringLiteral("RetroCurrents"), retroCurrents},
        {QStringLiteral("cherryCheckers"), cherryCheckers},
        {QStringLiteral("OceanDrift"), oceanDrift},
        {QStringLiteral("OrangeDream"), orangeDream},
        {QStringLiteral("Stonewall"), stonewall},
        {QStringLiteral("pridegradient"), prideGradient},
    };
}
