// Soft pictures: gradients, the dark backdrop, metal sheens, glitter and bokeh.
#include "artworkkit.h"
#include "artworkregistry.h"

using namespace art;

namespace {

// Blob positions move a little with the seed so related pictures do not repeat.
std::vector<Blob> jitter(std::vector<Blob> blobs, quint64 seed, double amount = 0.08)
{
    // The seed is mixed with a constant so these offsets come from a different sequence than the
    // plain Rng(seed) the callers use for their discs, threads and stars; otherwise the same
    // numbers would drive both.
    Rng rng(seed ^ 0x5bd1e995ull);
    for (Blob &b : blobs) {
        // Two draws per blob, x then y, so adding a blob at the end of a list leaves the earlier
        // ones where they were. The result is not clamped: a centre at 0.05 can land at -0.03,
        // just outside the picture.
        b.x += rng.range(-amount, amount);
        b.y += rng.range(-amount, amount);
    }
    return blobs;
}

// Cloud-like lightening over a mesh gradient.
QImage cloudy(QImage base, quint64 seed, const QColor &light, double strength, double scale = 3.0)
{
    // Offset from the seed that the callers also give to meshGradient, so the clouds do not follow
    // the same noise as the gradient below them.
    const Noise n(seed + 7);
    const QImage clouds = field(base.size(), 220, [&](float u, float v) {
        // Noise at or below -0.1 leaves the base untouched and noise at or above 0.6 gives the
        // full strength. Halfway, at 0.25, the smoothstep is 0.5, so a strength of 0.4 lays the
        // light colour on at alpha 0.2. The extra 1.4 on v squeezes the noise vertically, which
        // makes the clouds wider than they are tall.
        const double c = smoothstep(-0.1, 0.6, n.fbm(float(u * scale), float(v * scale * 1.4), 5));
        return qPremultiply(withAlpha(light, c * strength).rgba());
    });
    QPainter p(&base);
    p.drawImage(0, 0, clouds);
    return base;
}

QImage lavenderCloud(QSize size, quint64 seed)
{
    QImage img = meshGradient(size,
                              jitter({{0.1, 0.15, 0.45, hex("#B59CE6")},
                                      {0.85, 0.1, 0.4, hex("#9FB4F2")},
                                      {0.5, 0.55, 0.35, hex("#D7B8F0")},
                                      {0.15, 0.9, 0.45, hex("#F0AFD2")},
                                      {0.9, 0.85, 0.4, hex("#A08BE0")}},
                                     seed),
                              seed);
    // Light enough to read as cloud, not so light that a filled symbol fades into a white tile.
    return cloudy(std::move(img), seed, hex("#F1E4FA"), 0.4);
}

QImage coralSunrise(QSize size, quint64 seed)
{
    // The jitter is cut to 0.05 because four of the blobs sit exactly on the corners and carry the
    // diagonal from pink-red at the top left to yellow at the bottom right; larger moves would
    // blur that direction.
    return meshGradient(size,
                        jitter({{0.0, 0.0, 0.5, hex("#F7567C")},
                                {0.45, 0.35, 0.4, hex("#FF7B5C")},
                                {0.7, 0.65, 0.4, hex("#FFA65C")},
                                {1.0, 1.0, 0.5, hex("#FFD66B")},
                                {0.0, 1.0, 0.4, hex("#FF8A7A")},
                                {1.0, 0.0, 0.35, hex("#FF9E7D")}},
                               seed, 0.05),
                        seed);
}

QImage seaMist(QSize size, quint64 seed)
{
    QImage img = meshGradient(size,
                              jitter({{0.1, 0.1, 0.45, hex("#6FCFD8")},
                                      {0.9, 0.2, 0.4, hex("#8DB8E8")},
                                      {0.5, 0.55, 0.35, hex("#9BE3D0")},
                                      {0.1, 0.9, 0.45, hex("#4FB3BF")},
                                      {0.85, 0.9, 0.4, hex("#7FD8B5")}},
                                     seed),
                              seed);
    // A scale below the default 3.0 gives broader clouds: the noise runs at 2.2 across and about
    // 3.1 down.
    return cloudy(std::move(img), seed, hex("#F2FFFC"), 0.5, 2.2);
}

QImage strawberryAir(QSize size, quint64 seed)
{
    QImage img = meshGradient(size,
                              jitter({{0.1, 0.1, 0.45, hex("#FF5C7F")},
                                      {0.9, 0.15, 0.4, hex("#FF8FA6")},
                                      {0.45, 0.6, 0.35, hex("#FFB3C1")},
                                      {0.1, 0.95, 0.4, hex("#FF7893")},
                                      {0.9, 0.9, 0.45, hex("#FFCBB8")}},
                                     seed),
                              seed);
    return cloudy(std::move(img), seed, hex("#FFE4DC"), 0.35, 2.6);
}

QImage dreamweb(QSize size, quint64 seed)
{
    QImage img = meshGradient(size,
                              jitter({{0.05, 0.1, 0.4, hex("#6A4CE8")},
                                      {0.9, 0.1, 0.4, hex("#EE6BB5")},
                                      {0.5, 0.5, 0.3, hex("#A77BF0")},
                                      {0.1, 0.9, 0.45, hex("#4DB6F0")},
                                      {0.95, 0.95, 0.4, hex("#F59AC8")}},
                                     seed),
                              seed, 0.18);
    // A few fine iridescent threads, like light caught in a web.
    UnitPainter p(&img);
    Rng rng(seed);
    // The threads are open curves, and drawPath with a brush set would fill the area between each
    // curve and its chord.
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 9; ++i) {
        QPainterPath path;
        const double y0 = rng.uniform(), y1 = rng.uniform();
        // Both ends lie 0.05 outside the picture, at -0.05 and 1.05, so a thread runs from edge to
        // edge and its ends are not seen.
        path.moveTo(-0.05, y0);
        path.cubicTo(0.3, y0 + rng.range(-0.4, 0.4), 0.7, y1 + rng.range(-0.4, 0.4), 1.05, y1);
        // Pen widths are in unit coordinates like the points: 0.002 to 0.005 is about 2 to 5
        // pixels on a picture 1000 pixels wide.
        p.setPen(QPen(withAlpha(Qt::white, rng.range(0.12, 0.3)), rng.range(0.002, 0.005)));
        p.drawPath(path);
    }
    return img;
}

QImage blurredLight(QSize size, quint64 seed)
{
    QImage img = meshGradient(size,
                              jitter({{0.2, 0.2, 0.45, hex("#3B1E54")},
                                      {0.85, 0.3, 0.4, hex("#7A2E5F")},
                                      {0.3, 0.85, 0.4, hex("#1E3A5F")},
                                      {0.9, 0.9, 0.35, hex("#B8475A")}},
                                     seed),
                              seed);
    const QImage lights = painted(size, [&](QPainter &p) {
        Rng rng(seed);
        const std::vector<QColor> colours{hex("#FFB86B"), hex("#FF6F91"), hex("#6FE0D0"), hex("#FFE08A"),
                                          hex("#C38BFF")};
        // Colours are taken in turn, not by chance, so with 16 lights over five colours each one
        // appears at least three times.
        for (int i = 0; i < 16; ++i)
            softDisc(p, {rng.uniform(), rng.uniform()}, rng.range(0.08, 0.3),
                     withAlpha(colours[size_t(i) % colours.size()], rng.range(0.35, 0.75)), 0.25);
        bokeh(p, rng, 14, 0.03, 0.09, colours, 0.5);
    });
    QPainter p(&img);
    // Screen can only brighten: a light of 0.5 over a base of 0.5 gives 0.75, and where the layer
    // is empty the base stays as it was. With the default mode the lights would cover the dark
    // gradient like paint.
    p.setCompositionMode(QPainter::CompositionMode_Screen);
    p.drawImage(0, 0, lights);
    return img;
}

QImage darkSkies(QSize size, quint64 seed)
{
    QImage img = blank(size);
    UnitPainter p(&img);
    linearFill(p, {0, 0}, {0, 1}, {{0, hex("#070B1F")}, {0.55, hex("#1B2158")}, {0.85, hex("#4A2F73")}, {1, hex("#7A3F7E")}});
    // The centre is below the bottom edge, so only the upper part of the glow shows, reaching up
    // to about y = 0.35. It goes on before the stars so that it does not veil them.
    softDisc(p, {0.75, 1.05}, 0.7, withAlpha(hex("#C2548A"), 0.45));
    Rng rng(seed);
    stars(p, rng, QRectF(0, 0, 1, 0.7), 160, 0.0035, Qt::white);
    return img;
}

QImage celestialWhisper(QSize size, quint64 seed)
{
    QImage img = meshGradient(size,
                              jitter({{0.1, 0.1, 0.45, hex("#5B7CF5")},
                                      {0.9, 0.2, 0.4, hex("#A474EE")},
                                      {0.5, 0.6, 0.35, hex("#E486C4")},
                                      {0.1, 0.9, 0.45, hex("#7C6BE8")},
                                      {0.9, 0.9, 0.4, hex("#5FB0F0")}},
                                     seed),
                              seed);
    UnitPainter p(&img);
    // Stars and sparkles draw from this one generator in turn, so swapping the two calls, or
    // changing how many numbers the first one uses, moves the marks of the second.
    Rng rng(seed);
    stars(p, rng, QRectF(0, 0, 1, 1), 90, 0.004, Qt::white);
    sparkles(p, rng, 6, 0.03, Qt::white);
    return img;
}

QImage greenInk(QSize size, quint64 seed)
{
    const Noise n(seed);
    const Ramp ramp{{0.0, hex("#04161A")}, {0.35, hex("#07332E")}, {0.6, hex("#13875E")}, {0.8, hex("#3EE39A")},
                    {1.0, hex("#D9FFE9")}};
    return field(size, 360, [&](float u, float v) {
        // Two noise samples become the offset at which a third is read, which pulls the plain
        // noise into curling, ink-like strands. The constants 5.2 and 1.3 move the second sample
        // elsewhere in the noise; without them qx and qy would be equal and the pull would only
        // ever be diagonal.
        const float qx = n.fbm(u * 2.5f, v * 2.5f, 4), qy = n.fbm(u * 2.5f + 5.2f, v * 2.5f + 1.3f, 4);
        const float r = n.fbm(u * 2.5f + 3.0f * qx + 1.7f, v * 2.5f + 3.0f * qy + 9.2f, 5);
        // The 0.25 * (1 - v) term brightens the top. Where r is 0, the top edge gives 0.25, which
        // smoothstep turns into about 0.70, between the two bright greens; the bottom edge gives
        // about 0.37, just past the dark green stop at 0.35.
        return ramp.at(smoothstep(-0.45, 0.65, r + 0.25 * (1 - v)));
    });
}

QImage radiantNebula(QSize size, quint64 seed)
{
    const Noise n(seed);
    const Ramp gas{{0.0, hex("#120A3A")}, {0.35, hex("#3A1C8C")}, {0.55, hex("#B0249A")}, {0.75, hex("#FF5E62")},
                   {0.9, hex("#FFB35C")}, {1.0, hex("#FFF2C4")}};
    QImage img = field(size, 360, [&](float u, float v) {
        const float q = n.fbm(u * 3.0f, v * 3.0f, 4);
        // Distance from the centre darkens the gas. With the noise at 0 the centre reads the ramp
        // at 0.55, the magenta stop, while a corner, 0.707 away, comes to about -0.09 and is
        // clamped to the darkest colour.
        const float d = std::hypot(u - 0.5f, v - 0.5f);
        const float g = n.fbm(u * 2.2f + 2.0f * q, v * 2.2f - 2.0f * q, 5);
        return gas.at(std::clamp(0.55 + 0.8 * g - 0.9 * d + 0.2 * q, 0.0, 1.0));
    });
    UnitPainter p(&img);
    Rng rng(seed);
    stars(p, rng, QRectF(0, 0, 1, 1), 140, 0.004, Qt::white);
    return img;
}

QImage blueberry(QSize size, quint64 seed)
{
    QImage img = meshGradient(size,
                              jitter({{0.1, 0.1, 0.45, hex("#2B2F7A")},
                                      {0.9, 0.15, 0.4, hex("#4A3FA8")},
                                      {0.5, 0.55, 0.35, hex("#6C5BD1")},
                                      {0.15, 0.9, 0.4, hex("#3B4FB8")},
                                      {0.9, 0.9, 0.45, hex("#8C6BD6")}},
                                     seed),
                              seed);
    // Ripe berries out of focus in a corner: dusty blue circles with the little crown.
    UnitPainter p(&img);
    Rng rng(seed);
    for (int i = 0; i < 5; ++i) {
        // Centres go right up to the edges, so a berry with a radius of up to 0.12 may be cut off
        // by the picture. Later berries cover earlier ones.
        const QPointF c(rng.range(0.65, 1.0), rng.range(0.65, 1.0));
        const double r = rng.range(0.07, 0.12);
        // The highlight is moved up and left by 0.3 r on each axis. The far rim is then about 1.42
        // r from the gradient's centre, beyond its radius of 1.3 r, and takes the darkest colour,
        // while the near rim, about 0.58 r away, stays light.
        QRadialGradient g(c - QPointF(r * 0.3, r * 0.3), r * 1.3);
        g.setColorAt(0, hex("#6E78C8"));
        g.setColorAt(0.7, hex("#2C2F78"));
        g.setColorAt(1, hex("#1A1B4A"));
        p.setBrush(g);
        p.drawEllipse(c, r, r);
        p.setBrush(withAlpha(hex("#15163A"), 0.8));
        p.drawEllipse(c + QPointF(r * 0.15, -r * 0.1), r * 0.18, r * 0.18);
    }
    return img;
}

QImage nuclear(QSize size, quint64 seed)
{
    const Noise n(seed);
    const Ramp ramp{{0.0, hex("#FFF3A0")}, {0.2, hex("#FFD23F")}, {0.42, hex("#FF7A2F")}, {0.65, hex("#E5177E")},
                    {0.85, hex("#7A1A9C")}, {1.0, hex("#3A0F6B")}};
    return field(size, 240, [&](float u, float v) {
        // The angle jumps from pi to -pi on the left of the centre. No seam shows there because
        // the petal count, 7, is a whole number and the noise is read on a circle through cos and
        // sin instead of from the angle itself. A fractional count would bring the seam back.
        const float a = std::atan2(v - 0.55f, u - 0.5f);
        const float d = std::hypot(u - 0.5f, v - 0.55f);
        // Petals of the bloom: the radius swells with the angle.
        const float petals = 0.08f * std::sin(a * 7.0f) + 0.12f * n.fbm(std::cos(a) * 2 + 3, std::sin(a) * 2, 3);
        // Subtracting the petals pushes each colour ring outwards where they are positive. With
        // the noise at 0, the ring for ramp position 0.2 lies at d = 0.187 on a petal's tip and at
        // 0.08 in the gap between two.
        return ramp.at(std::clamp(d * 1.5f - petals, 0.0f, 1.0f));
    });
}

// A kelp frond: a ruffled ribbon swaying up from `base`, blades on its stem.
void kelp(QPainter &p, Rng &rng, QPointF base, double height, double width, const QColor &colour)
{
    // The frond is sampled from root to tip into a left and a right edge, joined into one outline,
    // then dressed with blades and floats on its midline. The phase drives both the sway and the
    // ruffles, so fronds drawn from the same generator differ in both.
    const double ph = rng.range(0, 2 * pi), sway = rng.range(0.03, 0.06), freq = rng.range(1.6, 2.6);
    const int steps = 48;
    QPolygonF left, right;
    for (int k = 0; k <= steps; ++k) {
        const double t = double(k) / steps;
        // The factor t holds the root still and lets the swing grow upwards; at the tip it can
        // reach 1.6 times the sway, at most 0.096.
        const double x = base.x() + sway * std::sin(t * freq * 2 * pi + ph) * t * 1.6;
        const double y = base.y() - height * t;
        // Ruffled: the width swells and pinches along the frond, and tapers to the tip.
        const double w = width * (0.65 + 0.35 * std::sin(t * 23.0 + ph)) * (1.0 - 0.75 * t) * std::min(1.0, t * 8 + 0.3);
        // w is half the frond's width. The left edge is stored from root to tip and the right edge
        // from tip to root, so joining them walks once round the outline; appending to both would
        // make the edges cross. It also means that left[k] pairs with right[steps - k].
        left << QPointF(x - w, y);
        right.prepend(QPointF(x + w, y));
    }
    QPainterPath frond;
    frond.addPolygon(left + right);
    frond.closeSubpath();
    // The shading is tied to the column of the root and does not follow the sway; parts that swing
    // further than one width from it take the dark edge colour.
    QLinearGradient g(base.x() - width, 0, base.x() + width, 0);
    g.setColorAt(0, colour.darker(125));
    g.setColorAt(0.5, colour.lighter(118));
    g.setColorAt(1, colour.darker(125));
    p.setPen(QPen(colour.darker(150), width * 0.08));
    p.setBrush(g);
    p.drawPath(frond);
    // Floats and small blades along the stem.
    p.setPen(Qt::NoPen);
    // Blades sit at samples 8, 16, 24, 32 and 40, clear of root and tip. For k = 2, left[16] and
    // right[32] come from the same step, and halfway between them is the stem. Blades alternate
    // sides, tilted 0.9 radians from upright, and shrink from 0.9 to 0.5 of their base size going
    // up.
    for (int k = 1; k < 6; ++k) {
        const QPointF at = left[k * steps / 6] + (right[steps - k * steps / 6] - left[k * steps / 6]) / 2;
        const double side = k % 2 ? 1.0 : -1.0;
        p.setBrush(colour.lighter(108));
        p.drawPath(leaf(at, height * 0.16 * (1.0 - k * 0.1), width * 0.45, -pi / 2 + side * 0.9, side * 0.3));
        p.setBrush(hex("#8A9A3A"));
        p.drawEllipse(at, width * 0.22, width * 0.22);
    }
}

// Seaweed: kelp swaying up the sides of a sunlit green-blue gradient, with open water in
// the middle for the symbol.
QImage sailboat(QSize size, quint64 seed)
{
    // These blobs are passed without jitter, so for every seed the light stays at the top and the
    // deep water at the bottom, as the rays and the rooted kelp need.
    QImage img = meshGradient(size,
                              {{0.2, 0.05, 0.5, hex("#8FE3C5")},
                               {0.85, 0.1, 0.45, hex("#5CC9C0")},
                               {0.5, 0.55, 0.4, hex("#2A9D8F")},
                               {0.15, 0.95, 0.45, hex("#155E63")},
                               {0.9, 0.95, 0.45, hex("#0F4C5C")}},
                              seed, 0.08);
    UnitPainter p(&img);
    Rng rng(seed);
    lightRays(p, rng, 5, hex("#E8FFF6"), 0.22);
    const QColor greens[] = {hex("#3F7F3A"), hex("#5E8F2F"), hex("#2E6B45"), hex("#6FA040")};
    // Tall fronds up the left and right thirds, short ones along the bottom.
    for (int i = 0; i < 4; ++i) {
        // Roots lie at y = 1.04, below the picture, so the narrow foot is hidden and the tips end
        // between y = 0.34 and 0.04. Left and right take greens two places apart, so the fronds of
        // a pair differ in colour.
        kelp(p, rng, QPointF(rng.range(0.02, 0.2), 1.04), rng.range(0.7, 1.0), rng.range(0.035, 0.05), greens[i % 4]);
        kelp(p, rng, QPointF(rng.range(0.8, 0.98), 1.04), rng.range(0.7, 1.0), rng.range(0.035, 0.05), greens[(i + 2) % 4]);
    }
    // The roots are spaced from x = 0.25 to 0.75, give or take 0.03, and the tips stop between y =
    // 0.92 and 0.82, which keeps the middle open.
    for (int i = 0; i < 5; ++i)
        kelp(p, rng, QPointF(0.25 + i * 0.125 + rng.range(-0.03, 0.03), 1.04), rng.range(0.12, 0.22), 0.03, greens[(i + 1) % 4]);
    return img;
}

QImage sunrise(QSize size, quint64 seed)
{
    QImage img = blank(size, hex("#E07A6A")); // opaque under the seam between sky and sea
    UnitPainter p(&img);
    linearFill(p, {0, 0}, {0, 0.72},
               {{0, hex("#1C2A5E")}, {0.35, hex("#6A4C9C")}, {0.65, hex("#EE7A86")}, {0.85, hex("#FFAE6B")}, {1, hex("#FFE29A")}},
               QRectF(0, 0, 1, 0.72));
    // Both discs are centred on the horizon at 0.72 and drawn before the sea, which then covers
    // their lower halves and leaves a half-risen sun. Painting the sea first would put a full disc
    // over the water.
    softDisc(p, {0.5, 0.72}, 0.45, withAlpha(hex("#FFD27A"), 0.7));
    softDisc(p, {0.5, 0.72}, 0.12, hex("#FFF4C9"), 0.8);
    linearFill(p, {0, 0.72}, {0, 1}, {{0, hex("#E07A6A")}, {0.4, hex("#6B3F73")}, {1, hex("#26224A")}},
               QRectF(0, 0.72, 1, 0.28));
    Rng rng(seed);
    for (int i = 0; i < 40; ++i) {
        // Glints start just under the horizon and get narrower and fainter towards the bottom: the
        // width factor falls from 1.18 at y = 0.73 to 0.64 at y = 1, and the alpha from about 0.43
        // to 0.
        const double y = rng.range(0.73, 1.0), w = rng.range(0.03, 0.2) * (1.2 - (y - 0.72) * 2);
        p.setBrush(withAlpha(hex("#FFE3A8"), 0.45 * (1 - (y - 0.72) / 0.28)));
        p.drawRect(QRectF(0.5 - w / 2 + rng.range(-0.05, 0.05), y, w, 0.005));
    }
    return img;
}

QImage influenza(QSize size, quint64 seed)
{
    QImage img = meshGradient(size,
                              jitter({{0.1, 0.1, 0.4, hex("#2E1A6B")},
                                      {0.85, 0.2, 0.4, hex("#D6336C")},
                                      {0.45, 0.55, 0.35, hex("#F76B45")},
                                      {0.1, 0.9, 0.45, hex("#8A2BA8")},
                                      {0.9, 0.9, 0.4, hex("#FFB347")}},
                                     seed),
                              seed, 0.2);
    // Soft spiky particles drifting through the colour.
    UnitPainter p(&img);
    Rng rng(seed);
    for (int i = 0; i < 7; ++i) {
        const QPointF c(rng.uniform(), rng.uniform());
        const double r = rng.range(0.03, 0.08);
        const QColor col = withAlpha(Qt::white, rng.range(0.12, 0.25));
        p.setPen(QPen(col, r * 0.12, Qt::SolidLine, Qt::RoundCap));
        for (int k = 0; k < 12; ++k) {
            // Twelve spikes, 30 degrees apart. They start on the rim and not at the centre,
            // because line and disc are both translucent and would show as brighter spokes where
            // they overlap.
            const double a = k * pi / 6;
            p.drawLine(c + QPointF(std::cos(a), std::sin(a)) * r, c + QPointF(std::cos(a), std::sin(a)) * r * 1.35);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(col);
        p.drawEllipse(c, r, r);
    }
    return img;
}

QImage darkMode(QSize size, quint64 seed)
{
    const Noise n(seed);
    // The mottling is smooth: a coarse grid is enough. The vignette spans only about 16
    // grey levels, so it is evaluated at every pixel and dithered.
    const Coarse<1> mottle(48, [&](float u, float v) { return Coarse<1>::Value{3.0f * n.fbm(u * 4, v * 4, 3)}; });
    // A QImage made this way has undefined contents, so the loops below must write every pixel.
    // The pixels are opaque, which makes their premultiplied and plain values the same.
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    const float iw = 1.0f / float(size.width()), ih = 1.0f / float(size.height());
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        const float v = (float(y) + 0.5f) * ih;
        for (int x = 0; x < size.width(); ++x) {
            const float u = (float(x) + 0.5f) * iw;
            const float d = std::hypot(u - 0.3f, v - 0.2f);
            // The grey is 30 at (0.3, 0.2) and falls to 14 at a distance of 1; the far corner,
            // 1.06 away, is held there by the min. Dither has to be added before the rounding on
            // the next line, since afterwards the few levels would already have formed visible
            // bands.
            const float base = 30.0f - 16.0f * std::min(1.0f, d) + mottle.at(u, v)[0] + dither(x, y);
            const int g = int(base + 0.5f);
            // Blue is kept 3 above the other channels for a slightly cool dark: a grey of 30
            // becomes 30, 30, 33.
            line[x] = qRgb(g, g, g + 3);
        }
    }
    return img;
}

QImage greyGradient(QSize size, quint64)
{
    QImage img = blank(size);
    UnitPainter p(&img);
    // The seed is not used, so this picture depends on its size alone.
    linearFill(p, {0, 0}, {1, 1}, {{0, hex("#F2F2F2")}, {0.5, hex("#A9A9AD")}, {1, hex("#55555A")}});
    return img;
}

// Brushed metal: sheen bands across the diagonal, fine streaks along it.
QImage metal(QSize size, quint64 seed, const Ramp &ramp, double angle, double bands)
{
    const Noise n(seed);
    const float ca = float(std::cos(angle)), sa = float(std::sin(angle));
    return field(size, 520, [&](float u, float v) {
        // Coordinates turned by the angle: along follows the brushing and across runs at right
        // angles to it. The streak noise changes 260 times per unit across but only 3 times along,
        // which stretches it into fine hairlines.
        const float along = u * ca + v * sa, across = -u * sa + v * ca;
        const float streak = n.fbm(along * 3.0f, across * 260.0f, 2) * 0.06f;
        // The small noise term bends the phase so that the bands are not perfectly straight.
        // Before the streaks are added the ramp is read from 0.15 to 0.9, which leaves them room
        // to show at both ends before the clamp.
        const float sheen = 0.5f + 0.5f * std::sin(float(bands) * across * 6.2832f + 1.3f * n.fbm(across * 2, along * 2, 2));
        return ramp.at(std::clamp(0.15 + 0.75 * sheen + streak, 0.0, 1.0));
    });
}

QImage goldMetallic(QSize size, quint64 seed)
{
    // At 45 degrees the across axis spans about 1.41 from corner to corner, so 1.6 bands per unit
    // give a little over two cycles of sheen, running from top left to bottom right.
    return metal(size, seed,
                 Ramp{{0, hex("#6B4A12")}, {0.3, hex("#B8860B")}, {0.55, hex("#E2BE5A")}, {0.8, hex("#FFF0B3")},
                      {1, hex("#FFFBE6")}},
                 pi / 4, 1.6);
}

QImage silverMetallic(QSize size, quint64 seed)
{
    return metal(size, seed,
                 Ramp{{0, hex("#4E4F55")}, {0.3, hex("#8D8F96")}, {0.55, hex("#C4C6CC")}, {0.8, hex("#EEF0F4")},
                      {1, hex("#FFFFFF")}},
                 pi / 4, 1.6);
}

QImage aluminum(QSize size, quint64 seed)
{
    // With an angle of 0 the streaks are horizontal and across is simply v. Just over half a cycle
    // fits from top to bottom, which leaves a single broad highlight near the middle.
    return metal(size, seed,
                 Ramp{{0, hex("#7D8288")}, {0.4, hex("#9EA3A9")}, {0.7, hex("#C3C7CC")}, {1, hex("#E4E7EA")}}, 0.0,
                 0.55);
}

QImage glitter(QSize size, quint64 seed, const std::vector<Blob> &base, const std::vector<QColor> &tones,
               const QColor &sparkle)
{
    QImage img = meshGradient(size, jitter(base, seed), seed);
    glitterGrains(img, seed, tones, 0.75, 420);
    UnitPainter p(&img);
    // The grains were given the seed itself, so the sparkles get their own sequence. They come
    // last so that they lie on top of the grains.
    Rng rng(seed + 3);
    sparkles(p, rng, 26, 0.035, sparkle);
    return img;
}

QImage pinkSalt(QSize size, quint64 seed)
{
    QImage img = meshGradient(size,
                              jitter({{0.2, 0.2, 0.5, hex("#E58FA3")}, {0.8, 0.3, 0.5, hex("#D9788F")},
                                      {0.4, 0.85, 0.5, hex("#EFA9B7")}},
                                     seed),
                              seed);
    // Crystals: angular facets, each lit from the top left.
    const QImage crystals = painted(size, [&](QPainter &p) {
    Rng rng(seed);
    for (int i = 0; i < 420; ++i) {
        const QPointF c(rng.uniform(), rng.uniform());
        // Squaring the random number favours small crystals: a draw of 0.5 gives a radius of about
        // 0.021, while the largest come close to 0.047.
        const double r = 0.012 + 0.035 * powi(rng.uniform(), 2);
        QPolygonF poly;
        const int k = 4 + rng.below(3);
        const double a0 = rng.range(0, 2 * pi);
        for (int j = 0; j < k; ++j) {
            // Corners are evenly spaced and then moved by up to 0.3 radians. Even with six
            // corners, 1.05 apart, two neighbours stay at least 0.44 apart, so they keep their
            // order and the outline does not cross itself.
            const double a = a0 + j * 2 * pi / k + rng.range(-0.3, 0.3);
            poly << c + QPointF(std::cos(a), std::sin(a)) * r * rng.range(0.7, 1.1);
        }
        // One tone serves both the body and the lit part, so the two shades of a crystal belong
        // together.
        const double tone = rng.uniform();
        // Solid facets (no gradient per crystal): a shaded body and a lit half.
        p.setBrush(mix(hex("#D9728A"), hex("#B24D68"), tone));
        p.setPen(QPen(withAlpha(Qt::white, 0.35), r * 0.08));
        p.drawPolygon(poly);
        p.setPen(Qt::NoPen);
        p.setBrush(mix(hex("#FBD5DD"), hex("#EFA3B4"), tone));
        // The lit part is a fan from the centre over the first corners: three of them when k is 4,
        // four when k is 5 or 6. That covers about half the crystal and never reads past the end
        // of poly.
        QPolygonF lit;
        lit << c;
        for (int j = 0; j < (k + 1) / 2 + 1; ++j)
            lit << poly[j];
        p.drawPolygon(lit);
    }
    });
    UnitPainter p(&img);
    // This painter works in unit coordinates, so the layer is drawn into the unit rectangle; plain
    // pixel painters elsewhere place their layers at 0, 0.
    p.drawImage(QRectF(0, 0, 1, 1), crystals);
    Rng rng(seed + 9);
    sparkles(p, rng, 14, 0.025, Qt::white);
    return img;
}

QImage purpleGlitter(QSize size, quint64 seed)
{
    return glitter(size, seed,
                   {{0.2, 0.2, 0.5, hex("#5B2A9E")}, {0.8, 0.4, 0.5, hex("#8E44C9")}, {0.4, 0.9, 0.5, hex("#3D1A75")}},
                   {hex("#B57BFF"), hex("#8E44C9"), hex("#E0B3FF"), hex("#6A2FB8"), hex("#FF9BE8")}, hex("#F7E6FF"));
}

QImage goldGlitter(QSize size, quint64 seed)
{
    return glitter(size, seed,
                   {{0.2, 0.2, 0.5, hex("#B8860B")}, {0.8, 0.4, 0.5, hex("#D9A93B")}, {0.4, 0.9, 0.5, hex("#8C6510")}},
                   {hex("#FFD76A"), hex("#E6B84A"), hex("#FFF1B8"), hex("#B8860B"), hex("#FFE9A0")}, hex("#FFFBEA"));
}

QImage goldBokeh(QSize size, quint64 seed)
{
    QImage img = blank(size);
    {
        // The inner scope ends this painter before another is opened on the same image below; Qt
        // allows only one active painter per image.
        UnitPainter p(&img);
        QRadialGradient g(QPointF(0.5, 0.45), 0.8);
        g.setColorAt(0, hex("#2A1D08"));
        g.setColorAt(1, hex("#0A0702"));
        p.fillRect(QRectF(0, 0, 1, 1), g);
    }
    const QImage far = painted(size, [&](QPainter &p) {
        Rng rng(seed);
        bokeh(p, rng, 40, 0.05, 0.12, {hex("#D9A441"), hex("#F2C76E"), hex("#B07A22")}, 0.55);
    });
    // The near lights are smaller, sharper in number and brighter than the far ones, and use seed
    // + 1 so that their discs do not repeat the far layer's positions.
    const QImage nearLayer = painted(size, [&](QPainter &p) {
        Rng rng(seed + 1);
        bokeh(p, rng, 45, 0.015, 0.045, {hex("#FFD27A"), hex("#FFE7AE"), hex("#E5A93C")}, 0.85);
        sparkles(p, rng, 10, 0.02, hex("#FFF4D0"));
    });
    QPainter p(&img);
    p.setCompositionMode(QPainter::CompositionMode_Screen);
    p.drawImage(0, 0, far);
    p.drawImage(0, 0, nearLayer);
    return img;
}

QImage purpleGlitterBokeh(QSize size, quint64 seed)
{
    QImage img = meshGradient(size,
                              jitter({{0.2, 0.1, 0.5, hex("#2A0E4A")}, {0.8, 0.3, 0.5, hex("#4B1A7A")},
                                      {0.5, 0.95, 0.45, hex("#7A2FB0")}},
                                     seed),
                              seed);
    // The glitter gets its own image because the fade below erases alpha; done directly on img it
    // would wipe out the gradient too.
    QImage glit = blank(size);
    glitterGrains(glit, seed, {hex("#C77DFF"), hex("#9D4EDD"), hex("#F3C4FB"), hex("#7B2CBF")}, 0.8, 420);
    {
        // The glitter lies in the lower half and fades out upwards, as on a sparkly table.
        QPainter m(&glit);
        // DestinationIn keeps the glitter's colours and multiplies them by the alpha of what is
        // drawn, so the black in the fade never shows. The gradient is in pixels: nothing remains
        // above 35% of the height, half at 55%, and all of it from 75% down.
        m.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        QLinearGradient fade(0, 0, 0, glit.height());
        fade.setColorAt(0.35, withAlpha(Qt::black, 0));
        fade.setColorAt(0.75, Qt::black);
        m.fillRect(glit.rect(), fade);
    }
    const QImage lights = painted(size, [&](QPainter &p) {
        Rng rng(seed + 2);
        bokeh(p, rng, 28, 0.04, 0.11, {hex("#E0AAFF"), hex("#C77DFF"), hex("#FFB3F0")}, 0.6, QRectF(0, 0, 1, 0.6));
    });
    {
        QPainter p(&img);
        // The glitter is drawn in the normal mode so that it covers the gradient; only the lights
        // after it are screened. Setting the mode earlier would wash the darker grains out.
        p.drawImage(0, 0, glit);
        p.setCompositionMode(QPainter::CompositionMode_Screen);
        p.drawImage(0, 0, lights);
    }
    UnitPainter s(&img);
    Rng rng(seed + 5);
    // Sparkles are kept to y = 0.45 and below, where at least a quarter of the glitter's strength
    // is left.
    sparkles(s, rng, 12, 0.03, hex("#FBEFFF"), QRectF(0, 0.45, 1, 0.55));
    return img;
}

} // namespace

std::vector<Entry> art::softPictures()
{
    // The names are lookup keys, and the seed is derived from them, so renaming an entry changes
    // its picture as well. The mixed spelling and spaces are therefore part of the key. No entry
    // sets a natural size, so all use the 1024 by 1024 default.
    return {
        {QStringLiteral("lavendercloud"), lavenderCloud},
        {QStringLiteral("coralsunrise"), coralSunrise},
        {QStringLiteral("seamist"), seaMist},
        {QStringLiteral("Strawberry Air"), strawberryAir},
        {QStringLiteral("Dreamweb"), dreamweb},
        {QStringLiteral("Blurred Light"), blurredLight},
        {QStringLiteral("Dark Skies"), darkSkies},
        {QStringLiteral("Celestial Whisper"), celestialWhisper},
        {QStringLiteral("Green Ink"), greenInk},
        {QStringLiteral("Radiant Nebula"), radiantNebula},
        {QStringLiteral("Blueberry"), blueberry},
        {QStringLiteral("Nuclear"), nuclear},
        {QStringLiteral("Sailboat"), sailboat},
        {QStringLiteral("Sunrise"), sunrise},
        {QStringLiteral("Influenza"), influenza},
        {QStringLiteral("DarkMode"), darkMode},
        {QStringLiteral("GreyGradient"), greyGradient},
        {QStringLiteral("GoldMetallic"), goldMetallic},
        {QStringLiteral("SilverMetallic"), silverMetallic},
        {QStringLiteral("Aluminum"), aluminum},
        {QStringLiteral("PinkSalt"), pinkSalt},
        {QStringLiteral("PurpleGlitter"), purpleGlitter},
        {QStringLiteral("GoldGlitter"), goldGlitter},
        {QStringLiteral("DarkGoldBokeh"), goldBokeh},
        {QStringLiteral("PurpleGlitterBokeh"), purpleGlitterBokeh},
    };
}
