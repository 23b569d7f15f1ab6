#include "artworkkit.h"
#include <QLinearGradient>
#include <QRadialGradient>
#include <QtConcurrent/QtConcurrentRun>
#include "drawingpool.h"

namespace art {

quint64 seedOf(const QString &name)
{
    quint64 h = 1469598103934665603ull; // FNV-1a
    for (QChar c : name) {
        h ^= c.unicode();
        h *= 1099511628211ull;
    }
    return h;
}

Noise::Noise(quint64 seed)
{
    Rng rng(seed);
    std::array<quint8, 256> p{};
    for (int i = 0; i < 256; ++i)
        p[size_t(i)] = quint8(i);
    for (int i = 255; i > 0; --i)
        std::swap(p[size_t(i)], p[size_t(rng.below(i + 1))]);
    for (int i = 0; i < 512; ++i)
        m_perm[size_t(i)] = p[size_t(i & 255)];
    for (float &v : m_values)
        v = float(rng.range(-1.0, 1.0));
}

float Noise::value(float x, float y) const
{
    const float fx = std::floor(x), fy = std::floor(y);
    const int xi = int(fx) & 255, yi = int(fy) & 255;
    float tx = x - fx, ty = y - fy;
    tx = tx * tx * tx * (tx * (tx * 6 - 15) + 10);
    ty = ty * ty * ty * (ty * (ty * 6 - 15) + 10);
    const auto at = [&](int i, int j) { return m_values[m_perm[size_t(m_perm[size_t(i)] + j)]]; };
    const float a = at(xi, yi), b = at(xi + 1, yi), c = at(xi, yi + 1), d = at(xi + 1, yi + 1);
    const float top = a + (b - a) * tx, bottom = c + (d - c) * tx;
    return top + (bottom - top) * ty;
}

float Noise::fbm(float x, float y, int octaves, float lacunarity, float gain) const
{
    float sum = 0, amp = 1, norm = 0;
    for (int o = 0; o < octaves; ++o) {
        sum += amp * value(x, y);
        norm += amp;
        // Each octave is shifted so the lattices do not line up.
        x = x * lacunarity + 17.31f;
        y = y * lacunarity + 9.77f;
        amp *= gain;
    }
    return sum / norm;
}

float Noise::ridged(float x, float y, int octaves) const
{
    float sum = 0, amp = 1, norm = 0;
    for (int o = 0; o < octaves; ++o) {
        const float r = 1.0f - std::abs(value(x, y));
        sum += amp * r * r;
        norm += amp;
        x = x * 2.03f + 5.1f;
        y = y * 2.03f + 3.7f;
        amp *= 0.5f;
    }
    return sum / norm;
}

Ramp::Ramp(std::initializer_list<std::pair<double, QColor>> stops)
{
    std::vector<std::pair<double, QColor>> s(stops);
    for (int i = 0; i < 256; ++i) {
        const double t = i / 255.0;
        QColor c = s.front().second;
        if (t >= s.back().first) {
            c = s.back().second;
        } else {
            for (size_t k = 1; k < s.size(); ++k) {
                if (t <= s[k].first) {
                    const double span = s[k].first - s[k - 1].first;
                    c = mix(s[k - 1].second, s[k].second, span > 0 ? (t - s[k - 1].first) / span : 1.0);
                    break;
                }
            }
        }
        m_lut[size_t(i)] = qPremultiply(c.rgba());
    }
}

QColor mix(const QColor &a, const QColor &b, double t)
{
    // Through 8-bit rgba: fast, and precise enough for pictures.
    const float k = float(std::clamp(t, 0.0, 1.0));
    const QRgb x = a.rgba(), y = b.rgba();
    const auto lerp = [k](int p, int q) { return int(float(p) + (float(q) - float(p)) * k + 0.5f); };
    return QColor::fromRgba(qRgba(lerp(qRed(x), qRed(y)), lerp(qGreen(x), qGreen(y)), lerp(qBlue(x), qBlue(y)),
                                  lerp(qAlpha(x), qAlpha(y))));
}

QColor withAlpha(QColor c, double alpha)
{
    c.setAlphaF(float(std::clamp(alpha, 0.0, 1.0)));
    return c;
}

QImage blank(QSize size, const QColor &fill)
{
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(fill);
    return img;
}

UnitPainter::UnitPainter(QImage *img) : UnitPainter(img, img->size(), 0) {}

UnitPainter::UnitPainter(QImage *rows, QSize whole, int firstRow) : QPainter(rows)
{
    setRenderHint(QPainter::Antialiasing);
    setRenderHint(QPainter::SmoothPixmapTransform);
    translate(0, -firstRow);
    scale(whole.width(), whole.height());
    setPen(Qt::NoPen);
}

namespace {
// Set on the threads that draw a band, so that a band's own drawing does not wait for
// the band threads it is running on.
thread_local bool inBand = false;
} // namespace

void inBands(int rows, const std::function<void(int firstRow, int endRow)> &draw)
{
    // Below this the threads would cost more than they save. The bands do not depend on
    // the machine's cores, so that a picture is the same everywhere.
    constexpr int minRowsToShare = 512;
    if (rows < minRowsToShare || inBand) {
        draw(0, rows);
        return;
    }
    // The lower band on the drawing pool, the upper one here. When every thread of the pool
    // is busy the wait below draws the lower band here too, after the upper one: this may
    // be a pool thread itself, and nothing else would take it up.
    const int split = rows / 2;
    QFuture<void> lower = QtConcurrent::run(DrawingPool::shared(), [&] {
        cleanVectorState();
        inBand = true;
        draw(split, rows);
        inBand = false;
    });
    cleanVectorState();
    inBand = true;
    draw(0, split);
    inBand = false;
    lower.waitForFinished();
}

void paintUnit(QImage &img, const std::function<void(QPainter &)> &paint)
{
    // Shapes outside a band's rows are dropped early, so the parts cost about what the
    // whole would. The rasteriser works in whole pixels, so shapes in plain colours come
    // out as one painter draws them; a gradient's colour may round a level or two apart.
    uchar *const bits = img.bits();
    inBands(img.height(), [&](int y0, int y1) {
        if (y0 == 0 && y1 == img.height()) {
            UnitPainter p(&img);
            paint(p);
            return;
        }
        QImage rows(bits + qsizetype(y0) * img.bytesPerLine(), img.width(), y1 - y0, img.bytesPerLine(), img.format());
        UnitPainter p(&rows, img.size(), y0);
        paint(p);
    });
}

QImage field(QSize size, int work, const std::function<QRgb(float, float)> &colour)
{
    const double k = std::min(1.0, double(work) / std::max(size.width(), size.height()));
    const int w = std::max(2, int(std::lround(size.width() * k))), h = std::max(2, int(std::lround(size.height() * k)));
    QImage small(w, h, QImage::Format_ARGB32_Premultiplied);
    const float iw = 1.0f / float(w), ih = 1.0f / float(h);
    cleanVectorState();
    uchar *const bits = small.bits();
    const qsizetype stride = small.bytesPerLine();
    // Every pixel depends only on where it is, so the bands come out as one pass would.
    inBands(h, [&](int y0, int y1) {
        for (int y = y0; y < y1; ++y) {
            auto *line = reinterpret_cast<QRgb *>(bits + qsizetype(y) * stride);
            const float v = (float(y) + 0.5f) * ih;
            for (int x = 0; x < w; ++x)
                line[x] = colour((float(x) + 0.5f) * iw, v);
        }
    });
    if (small.size() == size)
        return small;
    return small.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void drawStretched(QPainter &p, const QImage &small)
{
    p.drawImage(QRectF(0, 0, 1, 1), small);
}

QImage painted(QSize size, const std::function<void(QPainter &)> &paint)
{
    QImage img = blank(size);
    paintUnit(img, paint);
    return img;
}

QImage paintedAt(QSize size, int work, const std::function<void(QPainter &)> &paint)
{
    const double k = std::min(1.0, double(work) / std::max(size.width(), size.height()));
    QImage small = blank(QSize(std::max(2, int(std::lround(size.width() * k))),
                               std::max(2, int(std::lround(size.height() * k)))));
    paintUnit(small, paint);
    if (small.size() == size)
        return small;
    return small.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage softened(const QImage &img, int work)
{
    const QImage small = img.scaled(std::max(2, work), std::max(2, work * img.height() / std::max(1, img.width())),
                                    Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return small.scaled(img.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void softDisc(QPainter &p, QPointF c, double r, const QColor &colour, double hardness)
{
    QRadialGradient g(c, r);
    g.setColorAt(0, colour);
    g.setColorAt(std::clamp(hardness, 0.0, 0.99), colour);
    g.setColorAt(1, withAlpha(colour, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, r, r);
}

void linearFill(QPainter &p, QPointF from, QPointF to, std::initializer_list<std::pair<double, QColor>> stops,
                const QRectF &area)
{
    QLinearGradient g(from, to);
    for (const auto &[t, c] : stops)
        g.setColorAt(t, c);
    p.fillRect(area, g);
}

void stars(QPainter &p, Rng &rng, const QRectF &area, int count, double maxRadius, const QColor &colour)
{
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const QPointF c(area.left() + rng.uniform() * area.width(), area.top() + rng.uniform() * area.height());
        const double size = powi(rng.uniform(), 3);
        const double r = maxRadius * (0.25 + 0.75 * size);
        const double a = 0.35 + 0.65 * rng.uniform();
        if (size > 0.55)
            softDisc(p, c, r * 4, withAlpha(colour, a * 0.25));
        p.setBrush(withAlpha(colour, a));
        p.drawEllipse(c, r, r);
    }
}

void bokeh(QPainter &p, Rng &rng, int count, double minR, double maxR, const std::vector<QColor> &colours, double alpha,
           const QRectF &area)
{
    for (int i = 0; i < count; ++i) {
        const QPointF c(area.left() + rng.uniform() * area.width(), area.top() + rng.uniform() * area.height());
        const double r = rng.range(minR, maxR);
        const QColor col = colours[size_t(rng.below(int(colours.size())))];
        const double a = alpha * rng.range(0.45, 1.0);
        QRadialGradient g(c, r);
        g.setColorAt(0.0, withAlpha(col, a * 0.55));
        g.setColorAt(0.82, withAlpha(col, a * 0.75));
        g.setColorAt(0.93, withAlpha(col.lighter(125), a));
        g.setColorAt(1.0, withAlpha(col, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(c, r, r);
    }
}

QPainterPath skyline(const Noise &n, double baseY, double amplitude, double frequency, double offset, int octaves)
{
    QPainterPath path;
    path.moveTo(0, 1.01);
    const int steps = 160;
    for (int i = 0; i <= steps; ++i) {
        const double x = double(i) / steps;
        const double y = baseY - amplitude * n.fbm(float(x * frequency + offset), float(offset * 0.37), octaves);
        path.lineTo(x, y);
    }
    path.lineTo(1, 1.01);
    path.closeSubpath();
    return path;
}

QPainterPath conifer(QPointF top, double height, double width, Rng &rng)
{
    // The tiers overlap: filled by winding, an overlap is solid (even-odd would cut it out).
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    const int tiers = 4 + rng.below(3);
    for (int t = 0; t < tiers; ++t) {
        const double f0 = double(t) / tiers, f1 = double(t + 1.35) / tiers;
        const double y0 = top.y() + height * 0.9 * f0, y1 = top.y() + height * 0.9 * std::min(1.0, f1);
        const double halfW = width * 0.5 * std::min(1.0, 0.35 + 0.65 * f1) * rng.range(0.9, 1.1);
        QPolygonF tri;
        tri << QPointF(top.x(), y0) << QPointF(top.x() + halfW, y1) << QPointF(top.x() - halfW, y1);
        path.addPolygon(tri);
        path.closeSubpath();
    }
    path.addRect(QRectF(top.x() - width * 0.05, top.y() + height * 0.85, width * 0.1, height * 0.15));
    return path.simplified();
}

QPainterPath leaf(QPointF base, double length, double width, double angle, double bend)
{
    // Drawn along +x, then turned.
    QPainterPath path;
    path.moveTo(0, 0);
    path.cubicTo(length * 0.25, -width * (0.9 + bend), length * 0.7, -width * (0.7 + bend), length, bend * width);
    path.cubicTo(length * 0.7, width * (0.7 - bend), length * 0.25, width * (0.9 - bend), 0, 0);
    QTransform t;
    t.translate(base.x(), base.y());
    t.rotateRadians(angle);
    return t.map(path);
}

void glitterGrains(QImage &img, quint64 seed, const std::vector<QColor> &tones, double density, int grainsPerSide)
{
    // Each grain is a flat hexagonal flake in a cell of a grid that scales with the
    // picture, drawn at every pixel with an antialiased edge: crisp at any size. A flake
    // tilted towards the light is much brighter than the rest (rarely), which is what
    // makes glitter sparkle rather than look like coloured noise.
    const int w = img.width(), h = img.height();
    const int gw = std::max(8, grainsPerSide), gh = std::max(8, int(std::lround(double(gw) * h / std::max(1, w))));
    struct Flake {
        float cx = 0, cy = 0, r = 0, ax = 1, ay = 0;
        QRgb colour = 0; // premultiplied; 0 for an empty cell
    };
    // The flakes that catch the light, drawn apart from the rest so that a small picture,
    // which reads only some of the cells, still shows them all.
    std::vector<quint32> glintCells;
    {
        Rng rng(seed ^ 0xA0761D6478BD642Full);
        const auto count = qsizetype(std::lround(double(gw) * gh * density * 0.0015));
        for (qsizetype k = 0; k < count; ++k)
            glintCells.push_back(quint32(rng.below(gh)) * quint32(gw) + quint32(rng.below(gw)));
        std::sort(glintCells.begin(), glintCells.end());
    }
    const auto glinting = [&](quint32 cell) { return std::binary_search(glintCells.begin(), glintCells.end(), cell); };
    // A cell's flake comes from its own place in the grid, not from a walk over all of
    // them: a picture reads only the cells under its pixels, so a small tile costs what
    // its pixels do.
    const auto flakeAt = [&](int i, int j) {
        Flake f;
        const quint32 cell = quint32(j) * quint32(gw) + quint32(i);
        Rng rng(seed + 0x632BE59BD9B4E019ull * (quint64(cell) + 1));
        const bool present = rng.chance(density);
        const QColor tone = tones[size_t(rng.below(int(tones.size())))];
        const double facet = rng.uniform(), angle = rng.range(0, pi / 3);
        // Sizes and places vary so the grid does not show; a flake reaching past its
        // cell is cut straight there, like a broken flake.
        f.cx = float(rng.range(0.32, 0.68));
        f.cy = float(rng.range(0.32, 0.68));
        f.r = float(0.2 + 0.26 * rng.uniform());
        f.ax = float(std::cos(angle));
        f.ay = float(std::sin(angle));
        const bool glint = glinting(cell);
        if (!present && !glint)
            return f;
        // Most flakes face away and show their colour dimmed; a few catch the light.
        QColor c = glint ? mix(tone, Qt::white, 0.9)
            : facet < 0.35 ? tone.darker(150 + int(facet * 120))
            : facet < 0.9  ? tone
                           : mix(tone, Qt::white, (facet - 0.9) * 8);
        c.setAlphaF(tone.alphaF() * float(rng.range(0.75, 1.0)));
        f.colour = qPremultiply(c.rgba());
        return f;
    };
    const float cellX = float(w) / float(gw), cellY = float(h) / float(gh);
    // Edge ramp one pixel wide, in cell units; wider than a cell when cells are below a
    // pixel, so a small tile averages the flakes instead of aliasing them.
    const float ramp = 1.0f / std::max(0.25f, std::min(cellX, cellY));
    constexpr float c30 = 0.8660254f;
    uchar *const bits = img.bits();
    const qsizetype stride = img.bytesPerLine();
    inBands(h, [&](int y0, int y1) {
        // The flakes of the cell row being drawn, each made when a pixel first reads it.
        std::vector<Flake> row(static_cast<size_t>(gw));
        std::vector<int> made(size_t(gw), -1);
        for (int y = y0; y < y1; ++y) {
            auto *line = reinterpret_cast<QRgb *>(bits + qsizetype(y) * stride);
            const float gy = (float(y) + 0.5f) / cellY;
            const int j = std::min(gh - 1, int(gy));
            const float fy = gy - float(j);
            for (int x = 0; x < w; ++x) {
                const float gx = (float(x) + 0.5f) / cellX;
                const int i = std::min(gw - 1, int(gx));
                if (made[size_t(i)] != j) {
                    row[size_t(i)] = flakeAt(i, j);
                    made[size_t(i)] = j;
                }
                const Flake &f = row[size_t(i)];
                if (!f.colour)
                    continue;
                const float dx = gx - float(i) - f.cx, dy = fy - f.cy;
                // Hexagon distance: the largest projection on three axes 60 degrees apart.
                const float p0 = std::abs(dx * f.ax + dy * f.ay);
                const float p1 = std::abs(dx * (f.ax * 0.5f - f.ay * c30) + dy * (f.ay * 0.5f + f.ax * c30));
                const float p2 = std::abs(dx * (f.ax * 0.5f + f.ay * c30) + dy * (f.ay * 0.5f - f.ax * c30));
                const float d = std::max({p0, p1, p2});
                const float cover = std::clamp((f.r - d) / ramp + 0.5f, 0.0f, 1.0f);
                if (cover <= 0)
                    continue;
                const int a = int(cover * 256.0f);
                const QRgb s = f.colour, under = line[x];
                const int sa = (qAlpha(s) * a) >> 8, keep = 255 - sa;
                line[x] = qRgba((qRed(s) * a >> 8) + qRed(under) * keep / 255,
                                (qGreen(s) * a >> 8) + qGreen(under) * keep / 255,
                                (qBlue(s) * a >> 8) + qBlue(under) * keep / 255, sa + qAlpha(under) * keep / 255);
            }
        }
    });
    // The brightest flakes flash: a small four-pointed glint over them.
    UnitPainter p(&img);
    p.setBrush(withAlpha(Qt::white, 0.85));
    for (const quint32 cell : glintCells) {
        const int i = int(cell % quint32(gw)), j = int(cell / quint32(gw));
        const Flake f = flakeAt(i, j);
        const QPointF at((i + f.cx) / gw, (j + f.cy) / gh);
        const double r = 2.6 / gw, k = r * 0.14;
        QPainterPath star;
        star.moveTo(at.x(), at.y() - r);
        star.quadTo(at.x() + k, at.y() - k, at.x() + r, at.y());
        star.quadTo(at.x() + k, at.y() + k, at.x(), at.y() + r);
        star.quadTo(at.x() - k, at.y() + k, at.x() - r, at.y());
        star.quadTo(at.x() - k, at.y() - k, at.x(), at.y() - r);
        p.drawPath(star);
    }
}

QImage meshGradient(QSize size, const std::vector<Blob> &blobs, quint64 seed, double warp, int work)
{
    const Noise n(seed);
    struct F {
        float x, y, inv, r, g, b;
    };
    std::vector<F> fs;
    for (const Blob &b : blobs)
        fs.push_back({float(b.x), float(b.y), float(1.0 / (b.r * b.r)), float(b.colour.redF()),
                      float(b.colour.greenF()), float(b.colour.blueF())});
    const float w = float(warp);
    return field(size, work, [&](float u, float v) {
        const float wu = u + w * n.fbm(u * 2.1f, v * 2.1f, 3), wv = v + w * n.fbm(u * 2.1f + 31.7f, v * 2.1f + 11.3f, 3);
        float sr = 0, sg = 0, sb = 0, sw = 0;
        for (const F &f : fs) {
            const float dx = wu - f.x, dy = wv - f.y;
            const float k = std::exp(-(dx * dx + dy * dy) * f.inv) + 1e-4f;
            sr += k * f.r;
            sg += k * f.g;
            sb += k * f.b;
            sw += k;
        }
        return qRgb(int(sr / sw * 255.0f + 0.5f), int(sg / sw * 255.0f + 0.5f), int(sb / sw * 255.0f + 0.5f));
    });
}

void lightRays(QPainter &p, Rng &rng, int count, const QColor &colour, double alpha)
{
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const double x = rng.uniform();
        QPolygonF ray;
        ray << QPointF(x - 0.03, 0) << QPointF(x + 0.03, 0) << QPointF(x + 0.2, 1) << QPointF(x - 0.05, 1);
        QLinearGradient g(0, 0, 0, 1);
        g.setColorAt(0, withAlpha(colour, alpha));
        g.setColorAt(1, withAlpha(colour, 0));
        p.setBrush(g);
        p.drawPolygon(ray);
    }
}

void sparkles(QPainter &p, Rng &rng, int count, double maxRadius, const QColor &colour, const QRectF &area)
{
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const QPointF c(area.left() + rng.uniform() * area.width(), area.top() + rng.uniform() * area.height());
        const double r = maxRadius * (0.3 + 0.7 * powi(rng.uniform(), 2));
        const double a = rng.range(0.6, 1.0);
        softDisc(p, c, r * 0.9, withAlpha(colour, a * 0.45));
        QPainterPath star;
        const double w = r * 0.12;
        star.moveTo(c.x(), c.y() - r);
        star.quadTo(c.x() + w, c.y() - w, c.x() + r, c.y());
        star.quadTo(c.x() + w, c.y() + w, c.x(), c.y() + r);
        star.quadTo(c.x() - w, c.y() + w, c.x() - r, c.y());
        star.quadTo(c.x() - w, c.y() - w, c.x(), c.y() - r);
        p.setBrush(withAlpha(colour, a));
        p.drawPath(star);
    }
}

} // namespace art
