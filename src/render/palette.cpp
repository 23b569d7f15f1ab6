#include "palette.h"
#include <QtConcurrent>
#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

// How the roles are chosen:
// 1. The picture is sampled at most `sampleSide` pixels a side; pixels under half
//    opacity are left out. Each pixel falls into a 5-bit-per-channel colour bin.
// 2. Median cut splits the occupied bins into at most 64 boxes: the most populous box
//    first until three quarters of them exist, then the box with the largest population
//    × volume, so small but distinct colours still get a box. A box's swatch is the mean
//    of its pixels.
// 3. Each role takes, among the swatches not taken yet, the one inside its lightness
//    and saturation bounds (HSL) that scores best on closeness to its targets, weighted
//    3 for saturation, 6.5 for lightness and 0.5 for population. Roles pick in the order
//    vibrant, light vibrant, dark vibrant, muted, light muted, dark muted. A role that no
//    swatch fits stays empty: nothing is made up.

namespace {

constexpr int bits = 5;
constexpr int shift = 8 - bits;
constexpr int binsPerAxis = 1 << bits;
constexpr int maxBoxes = 64;

struct Bin {
    quint32 count = 0;
    quint64 r = 0, g = 0, b = 0;
};

int component(int bin, int axis) { return (bin >> (bits * (2 - axis))) & (binsPerAxis - 1); }

struct Box {
    int begin = 0, end = 0; // a range of the occupied bins
    qint64 population = 0;
    int volume = 0;
    int longestAxis = 0;
    [[nodiscard]] bool splittable() const { return end - begin > 1; }
};

Box makeBox(const std::vector<int> &occupied, const std::vector<Bin> &bins, int begin, int end)
{
    Box box{begin, end};
    int lo[3] = {binsPerAxis, binsPerAxis, binsPerAxis}, hi[3] = {-1, -1, -1};
    for (int i = begin; i < end; ++i) {
        const int bin = occupied[i];
        box.population += bins[bin].count;
        for (int a = 0; a < 3; ++a) {
            lo[a] = std::min(lo[a], component(bin, a));
            hi[a] = std::max(hi[a], component(bin, a));
        }
    }
    box.volume = 1;
    int longest = -1;
    for (int a = 0; a < 3; ++a) {
        const int extent = hi[a] - lo[a] + 1;
        box.volume *= extent;
        if (extent > longest) {
            longest = extent;
            box.longestAxis = a;
        }
    }
    return box;
}

// Splits `box` at the median of its population along its longest axis.
std::pair<Box, Box> split(std::vector<int> &occupied, const std::vector<Bin> &bins, const Box &box)
{
    const int axis = box.longestAxis;
    // Ties broken by the bin itself, so the order (and the result) never depends on the sort.
    std::sort(occupied.begin() + box.begin, occupied.begin() + box.end, [axis](int a, int b) {
        const int ca = component(a, axis), cb = component(b, axis);
        return ca != cb ? ca < cb : a < b;
    });
    qint64 running = 0;
    int cut = box.begin + 1;
    for (int i = box.begin; i < box.end; ++i) {
        running += bins[occupied[i]].count;
        if (running * 2 >= box.population) {
            cut = i + 1;
            break;
        }
    }
    cut = std::clamp(cut, box.begin + 1, box.end - 1);
    return {makeBox(occupied, bins, box.begin, cut), makeBox(occupied, bins, cut, box.end)};
}

std::vector<Palette::Swatch> quantise(const QImage &source)
{
    QImage image = source;
    if (image.width() > Palette::sampleSide || image.height() > Palette::sampleSide)
        image = image.scaled(Palette::sampleSide, Palette::sampleSide, Qt::KeepAspectRatio, Qt::FastTransformation);
    image = image.convertToFormat(QImage::Format_ARGB32);

    std::vector<Bin> bins(binsPerAxis * binsPerAxis * binsPerAxis);
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            if (qAlpha(p) < 128)
                continue;
            const int r = qRed(p), g = qGreen(p), b = qBlue(p);
            Bin &bin = bins[(r >> shift) << (2 * bits) | (g >> shift) << bits | (b >> shift)];
            ++bin.count;
            bin.r += r;
            bin.g += g;
            bin.b += b;
        }
    }
    std::vector<int> occupied;
    for (int i = 0; i < int(bins.size()); ++i) {
        if (bins[i].count > 0)
            occupied.push_back(i);
    }
    if (occupied.empty())
        return {};

    std::vector<Box> boxes{makeBox(occupied, bins, 0, int(occupied.size()))};
    const int populationPhase = maxBoxes * 3 / 4;
    while (int(boxes.size()) < maxBoxes) {
        const bool byPopulation = int(boxes.size()) < populationPhase;
        int chosen = -1;
        double best = -1;
        for (int i = 0; i < int(boxes.size()); ++i) {
            if (!boxes[i].splittable())
                continue;
            const double key = byPopulation ? double(boxes[i].population) : double(boxes[i].population) * boxes[i].volume;
            if (key > best) {
                best = key;
                chosen = i;
            }
        }
        if (chosen < 0)
            break;
        auto [left, right] = split(occupied, bins, boxes[chosen]);
        boxes[chosen] = left;
        boxes.push_back(right);
    }

    std::vector<Palette::Swatch> swatches;
    swatches.reserve(boxes.size());
    for (const Box &box : boxes) {
        quint64 n = 0, r = 0, g = 0, b = 0;
        for (int i = box.begin; i < box.end; ++i) {
            const Bin &bin = bins[occupied[i]];
            n += bin.count;
            r += bin.r;
            g += bin.g;
            b += bin.b;
        }
        const auto mean = [n](quint64 sum) { return int((sum + n / 2) / n); };
        swatches.push_back({QColor(mean(r), mean(g), mean(b)), int(n)});
    }
    return swatches;
}

struct Target {
    Palette::Role role;
    double minL, targetL, maxL;
    double minS, targetS, maxS;
};

// Lightness: dark up to 0.45 (aim 0.26), normal 0.3–0.7 (aim 0.5), light from 0.55
// (aim 0.74). Saturation: vibrant from 0.35 (aim 1), muted up to 0.4 (aim 0.3).
constexpr Target targets[] = {
    {Palette::Vibrant, 0.3, 0.5, 0.7, 0.35, 1.0, 1.0},
    {Palette::LightVibrant, 0.55, 0.74, 1.0, 0.35, 1.0, 1.0},
    {Palette::DarkVibrant, 0.0, 0.26, 0.45, 0.35, 1.0, 1.0},
    {Palette::Muted, 0.3, 0.5, 0.7, 0.0, 0.3, 0.4},
    {Palette::LightMuted, 0.55, 0.74, 1.0, 0.0, 0.3, 0.4},
    {Palette::DarkMuted, 0.0, 0.26, 0.45, 0.0, 0.3, 0.4},
};
constexpr double saturationWeight = 3.0;
constexpr double lightnessWeight = 6.5;
constexpr double populationWeight = 0.5;

} // namespace

Palette Palette::extract(const QImage &image)
{
    Palette palette;
    if (image.isNull())
        return palette;
    const std::vector<Swatch> swatches = quantise(image);
    if (swatches.empty())
        return palette;
    int maxPopulation = 0;
    for (const Swatch &s : swatches)
        maxPopulation = std::max(maxPopulation, s.population);

    std::vector<bool> taken(swatches.size(), false);
    for (const Target &t : targets) {
        int chosen = -1;
        double best = -1;
        for (size_t i = 0; i < swatches.size(); ++i) {
            if (taken[i])
                continue;
            const double s = swatches[i].color.hslSaturationF();
            const double l = swatches[i].color.lightnessF();
            if (s < t.minS || s > t.maxS || l < t.minL || l > t.maxL)
                continue;
            const double score = saturationWeight * (1 - std::abs(s - t.targetS))
                                 + lightnessWeight * (1 - std::abs(l - t.targetL))
                                 + populationWeight * swatches[i].population / maxPopulation;
            if (score > best) {
                best = score;
                chosen = int(i);
            }
        }
        if (chosen >= 0) {
            taken[chosen] = true;
            palette.swatches[t.role] = swatches[chosen];
        }
    }
    return palette;
}

QFuture<Palette> Palette::extractAsync(const QImage &image)
{
    return QtConcurrent::run([image] { return extract(image); });
}

std::optional<QString> Palette::hex(Role role) const
{
    const auto &s = swatch(role);
    if (!s)
        return std::nullopt;
    return s->color.name(QColor::HexRgb).toUpper();
}

QString Palette::roleName(Role role)
{
    switch (role) {
    case Vibrant: return QStringLiteral("vibrant");
    case Muted: return QStringLiteral("muted");
    case DarkVibrant: return QStringLiteral("darkVibrant");
    case DarkMuted: return QStringLiteral("darkMuted");
    case LightVibrant: return QStringLiteral("lightVibrant");
    case LightMuted: return QStringLiteral("lightMuted");
    }
    return {};
}

QJsonObject Palette::toJson() const
{
    QJsonObject out;
    for (int r = 0; r < roleCount; ++r) {
        const auto h = hex(Role(r));
        out.insert(roleName(Role(r)), h ? QJsonValue(*h) : QJsonValue(QJsonValue::Null));
    }
    return out;
}
