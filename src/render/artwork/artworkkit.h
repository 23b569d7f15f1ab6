#pragma once
// Small drawing kit shared by the artwork generators: a seeded random source, smooth
// noise, colour ramps, per-pixel fields drawn at a working resolution, and soft shapes.
// Generators draw in unit coordinates (0…1 across the picture) so a picture looks the
// same at every size.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <QtGlobal>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

namespace art {

constexpr double pi = 3.14159265358979323846;

// Some library code returns with the upper halves of the AVX registers dirty; every
// maths-library call from our plain SSE loops then pays a state-transition penalty
// (measured: exp 40 times slower). Call this before a per-pixel loop.
inline void cleanVectorState()
{
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    static const bool avx = __builtin_cpu_supports("avx");
    if (avx)
        asm volatile("vzeroupper" ::: "memory");
#endif
}

// Stable across runs, machines and Qt versions (qHash is not).
[[nodiscard]] quint64 seedOf(const QString &name);

// splitmix64: small, fast, and good enough for artwork.
class Rng
{
public:
    explicit Rng(quint64 seed) : m_state(seed) {}
    quint64 next()
    {
        quint64 z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    double uniform() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }
    double range(double a, double b) { return a + (b - a) * uniform(); }
    int below(int n) { return int(uniform() * n); }
    bool chance(double p) { return uniform() < p; }
    double gauss()
    {
        const double u = std::max(uniform(), 1e-12), v = uniform();
        return std::sqrt(-2.0 * std::log(u)) * std::cos(2 * pi * v);
    }

private:
    quint64 m_state;
};

// Smooth 2-D value noise in [-1, 1] with fractal sums.
class Noise
{
public:
    explicit Noise(quint64 seed);
    [[nodiscard]] float value(float x, float y) const;
    [[nodiscard]] float fbm(float x, float y, int octaves, float lacunarity = 2.0f, float gain = 0.5f) const;
    // 1 − |noise| summed: sharp creases, for veins and ridges. Range about [0, 1].
    [[nodiscard]] float ridged(float x, float y, int octaves) const;

private:
    std::array<quint8, 512> m_perm{};
    std::array<float, 256> m_values{};
};

// Domain warping: the point pushed along two fbm fields. Anything read through a warped
// plane flows and folds the way veined stone, pigment in water or draped cloth do.
struct Warped {
    float x, y;
};
[[nodiscard]] inline Warped warp(const Noise &n, float x, float y, float amount, int octaves = 3)
{
    return {x + amount * n.fbm(x, y, octaves), y + amount * n.fbm(x + 31.7f, y + 11.3f, octaves)};
}

// A slowly varying quantity sampled on a coarse grid and read back bilinearly: for the
// costly, smooth parts of a per-pixel picture (warps, washes, folds), so that only the
// fine detail is computed at every pixel.
template<int N>
class Coarse
{
public:
    using Value = std::array<float, N>;
    template<typename F>
    Coarse(int cells, F f) : m_n(std::max(2, cells)), m_values(size_t((m_n + 1) * (m_n + 1)))
    {
        for (int j = 0; j <= m_n; ++j)
            for (int i = 0; i <= m_n; ++i)
                m_values[size_t(j * (m_n + 1) + i)] = f(float(i) / float(m_n), float(j) / float(m_n));
    }
    [[nodiscard]] Value at(float u, float v) const
    {
        const float x = std::clamp(u, 0.0f, 1.0f) * float(m_n), y = std::clamp(v, 0.0f, 1.0f) * float(m_n);
        const int i = std::min(int(x), m_n - 1), j = std::min(int(y), m_n - 1);
        const float fx = x - float(i), fy = y - float(j);
        const size_t row = size_t(m_n + 1), k0 = size_t(j) * row + size_t(i);
        const Value &a = m_values[k0], &b = m_values[k0 + 1], &c = m_values[k0 + row], &d = m_values[k0 + row + 1];
        Value r;
        for (size_t k = 0; k < size_t(N); ++k) {
            const float top = a[k] + (b[k] - a[k]) * fx, bottom = c[k] + (d[k] - c[k]) * fx;
            r[k] = top + (bottom - top) * fy;
        }
        return r;
    }

private:
    int m_n;
    std::vector<Value> m_values;
};

// A colour ramp with a 256-entry lookup table.
class Ramp
{
public:
    Ramp(std::initializer_list<std::pair<double, QColor>> stops);
    [[nodiscard]] QRgb at(double t) const
    {
        const int i = std::clamp(int(t * 255.0 + 0.5), 0, 255);
        return m_lut[size_t(i)];
    }
    [[nodiscard]] QColor color(double t) const { return QColor::fromRgba(at(t)); }

private:
    std::array<QRgb, 256> m_lut{};
};

// "#RRGGBB" without going through QString: cheap enough for per-pixel code.
[[nodiscard]] constexpr int hexDigit(char c)
{
    return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : 0;
}
[[nodiscard]] inline QColor hex(const char *rgb)
{
    const char *h = rgb[0] == '#' ? rgb + 1 : rgb;
    return QColor(hexDigit(h[0]) * 16 + hexDigit(h[1]), hexDigit(h[2]) * 16 + hexDigit(h[3]),
                  hexDigit(h[4]) * 16 + hexDigit(h[5]));
}
[[nodiscard]] QColor mix(const QColor &a, const QColor &b, double t);
// An opaque colour as three floats (0…255) for per-pixel blending: QColor is too slow
// when a picture mixes several colours at each of a million pixels.
struct Rgbf {
    float r = 0, g = 0, b = 0;
    Rgbf() = default;
    Rgbf(float red, float green, float blue) : r(red), g(green), b(blue) {}
    Rgbf(const QColor &c) : r(float(c.red())), g(float(c.green())), b(float(c.blue())) {} // NOLINT: implicit on purpose
    [[nodiscard]] Rgbf mixed(const Rgbf &o, double t) const
    {
        const float k = std::clamp(float(t), 0.0f, 1.0f);
        return {r + (o.r - r) * k, g + (o.g - g) * k, b + (o.b - b) * k};
    }
    [[nodiscard]] QRgb rgb() const { return qRgb(int(r + 0.5f), int(g + 0.5f), int(b + 0.5f)); }
};
[[nodiscard]] QColor withAlpha(QColor c, double alpha);
[[nodiscard]] inline double smoothstep(double e0, double e1, double x)
{
    const double t = std::clamp((x - e0) / (e1 - e0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}
// x to a whole power by squaring: much cheaper than std::pow in per-pixel code.
[[nodiscard]] inline double powi(double x, int n)
{
    double r = 1.0;
    while (n > 0) {
        if (n & 1)
            r *= x;
        x *= x;
        n >>= 1;
    }
    return r;
}
[[nodiscard]] inline QRgb premul(int r, int g, int b, int a = 255)
{
    return qPremultiply(qRgba(std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255), std::clamp(a, 0, 255)));
}

// Triangular dither in (-1, 1) for pixel (x, y), the same on every run: added to a smooth
// ramp before rounding to 8 bits, it breaks the ramp's steps into fine grain, where
// rounded levels alone show as rings a few pixels wide at full size.
[[nodiscard]] inline float dither(int x, int y)
{
    auto h = quint32(x) * 0x8da6b343u ^ quint32(y) * 0xd8163841u;
    h = (h ^ (h >> 15)) * 0x2c1b3c6du;
    h = (h ^ (h >> 12)) * 0x297a2d39u;
    h ^= h >> 15;
    return float(h & 0xffff) / 65535.0f + float(h >> 16) / 65535.0f - 1.0f;
}

// A transparent picture in the one format the kit draws into.
[[nodiscard]] QImage blank(QSize size, const QColor &fill = Qt::transparent);

// A painter with antialiasing whose unit square covers the whole picture.
struct UnitPainter : QPainter {
    explicit UnitPainter(QImage *img);
    // For rows firstRow… of a picture of size `whole`, given as an image of their own.
    UnitPainter(QImage *rows, QSize whole, int firstRow);
};
// Runs `paint` with a UnitPainter over `img`. A large picture is painted in bands of rows
// on several threads at once, each band through its own painter: `paint` may be called
// once per band, from any thread, and must draw the same every time.
void paintUnit(QImage &img, const std::function<void(QPainter &)> &paint);
// Runs draw(firstRow, endRow) over `rows` rows: a large picture in bands on several
// threads at once, a small one (or one asked for from inside a band) in one call.
void inBands(int rows, const std::function<void(int firstRow, int endRow)> &draw);
// A working resolution for pictures with edges of their own (cracks, veins, mortar): the
// largest side anything asks for, so such a picture is computed at its size, never
// enlarged, while a request beyond it stays bounded in cost.
constexpr int fullDetail = 2048;

// Evaluates colour(u, v) (u, v across 0…1) at no more than `work` pixels a side and
// scales the result to `size`; soft pictures need no more detail than that.
[[nodiscard]] QImage field(QSize size, int work, const std::function<QRgb(float u, float v)> &colour);
// Draws `small` stretched over the unit square with bilinear filtering.
void drawStretched(QPainter &p, const QImage &small);
// A transparent layer painted (in unit coordinates) at its full size, in bands.
[[nodiscard]] QImage painted(QSize size, const std::function<void(QPainter &)> &paint);
// Paints (in unit coordinates) at no more than `work` pixels a side, then scales up: only
// for layers with no edge of their own (blurred washes). A shape with an edge, however
// soft its inside, shows the enlarged pixels as a staircase on that edge.
[[nodiscard]] QImage paintedAt(QSize size, int work, const std::function<void(QPainter &)> &paint);
// A cheap strong blur: down to `work` pixels a side and back up.
[[nodiscard]] QImage softened(const QImage &img, int work);

// Shapes, in unit coordinates.
void softDisc(QPainter &p, QPointF c, double r, const QColor &colour, double hardness = 0.0);
void linearFill(QPainter &p, QPointF from, QPointF to, std::initializer_list<std::pair<double, QColor>> stops,
                const QRectF &area = QRectF(0, 0, 1, 1));
// Bright points, some with a small glow.
void stars(QPainter &p, Rng &rng, const QRectF &area, int count, double maxRadius, const QColor &colour);
// Bokeh: translucent discs with a lighter rim.
void bokeh(QPainter &p, Rng &rng, int count, double minR, double maxR, const std::vector<QColor> &colours,
           double alpha, const QRectF &area = QRectF(0, 0, 1, 1));
// A silhouette between a noisy skyline at `baseY` (± amplitude) and the bottom.
[[nodiscard]] QPainterPath skyline(const Noise &n, double baseY, double amplitude, double frequency, double offset,
                                   int octaves = 4);
// A conifer: a stack of widening triangles on a trunk, tip at `top`.
[[nodiscard]] QPainterPath conifer(QPointF top, double height, double width, Rng &rng);
// A leaf with its base at `base`, pointing along `angle` (radians).
[[nodiscard]] QPainterPath leaf(QPointF base, double length, double width, double angle, double bend = 0.0);
// A mesh gradient: every pixel a blend of the colour blobs, weighted by closeness, with
// the plane gently warped by noise so the blend looks organic.
struct Blob {
    double x, y, r;
    QColor colour;
};
[[nodiscard]] QImage meshGradient(QSize size, const std::vector<Blob> &blobs, quint64 seed, double warp = 0.12,
                                  int work = 160);
// Shafts of light falling from the surface through water, fading downwards.
void lightRays(QPainter &p, Rng &rng, int count, const QColor &colour, double alpha);
// Four-pointed twinkles with a soft halo.
void sparkles(QPainter &p, Rng &rng, int count, double maxRadius, const QColor &colour,
              const QRectF &area = QRectF(0, 0, 1, 1));
// Glitter grains over everything: bright and dark specks in the given tones.
void glitterGrains(QImage &img, quint64 seed, const std::vector<QColor> &tones, double density, int grainsPerSide);

} // namespace art
