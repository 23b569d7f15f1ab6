// Our palette extractor beside node-vibrant (not part of the test run). Six photo-like
// pictures of 3000 × 2000 pixels are made from our procedural artwork with film grain and
// saved as JPEGs; each is read and extracted by the app's own code (decode included) and
// by node-vibrant in Node.js (its warm run: the second and later runs in one process).
// Prints the times and, for every role both find, the colours and their ΔE2000.
// usage: bench_palette [--node-modules DIR] [--runs N]
#include "artwork.h"
#include "imagetothememodel.h"
#include "palette.h"
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImageWriter>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr QSize photoSize(3000, 2000);

// Artwork as a photo: opaque, with grain, so the JPEG carries real detail.
QImage photo(const QString &artwork, quint32 seed)
{
    // Format_RGB32 stores each pixel as one 32-bit QRgb, which is what the grain loop relies on
    // when it casts a scan line. The white fill shows through wherever the artwork is transparent,
    // so no undefined pixels reach the JPEG.
    QImage image(photoSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The inner scope ends the painter before the loop below writes to the pixels directly
        // through scanLine.
        QPainter p(&image);
        p.drawImage(0, 0, Artwork::image(artwork, photoSize));
    }
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // A linear congruential generator that relies on unsigned wrap-around at 32 bits. The
            // state runs on across rows, so the grain does not repeat from line to line, and the
            // same seed gives the same picture.
            seed = seed * 1664525u + 1013904223u;
            // The top five bits give 0 to 31, so n runs from -16 to 15. The low bits of such a
            // generator repeat after short periods and would show as a pattern.
            const int n = int(seed >> 27) - 16;
            const QRgb c = line[x];
            // One n goes to all three channels, which changes brightness rather than hue. The
            // clamp matters because qRgb keeps only the low eight bits: 250 + 15 = 265 would
            // otherwise wrap to 9.
            line[x] = qRgb(std::clamp(qRed(c) + n, 0, 255), std::clamp(qGreen(c) + n, 0, 255), std::clamp(qBlue(c) + n, 0, 255));
        }
    }
    return image;
}

// Six pictures of different character: the first artwork whose name holds each word.
QStringList chooseArtwork()
{
    const QStringList names = Artwork::names();
    QStringList chosen;
    for (const char *word : {"sunset", "forest", "marble", "bokeh", "ocean", "flower", "aurora", "desert", "neon"}) {
        for (const QString &n : names) {
            // A name that holds two of the words is taken once; the second word moves on to its
            // next match, or adds nothing.
            if (n.contains(QLatin1String(word), Qt::CaseInsensitive) && !chosen.contains(n)) {
                chosen << n;
                break;
            }
        }
        if (chosen.size() == 6)
            break;
    }
    // If the words gave fewer than six, square artworks fill the gap in catalogue order. The list
    // stays shorter when those run out too.
    for (const QString &n : names) {
        if (chosen.size() >= 6)
            break;
        if (!chosen.contains(n) && Artwork::naturalSize(n).width() == Artwork::naturalSize(n).height())
            chosen << n;
    }
    return chosen;
}

// sRGB to CIELAB (D65).
std::array<double, 3> lab(const QColor &c)
{
    // Undoes the sRGB transfer curve, since the matrix below holds only for linear light. Dark
    // values take the straight segment.
    const auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    const double r = linear(c.redF()), g = linear(c.greenF()), b = linear(c.blueF());
    // Each row is divided by the white point. For white the x coefficients add up to 0.95047, so x
    // is 1, and likewise y and z, which gives L = 100 and a = b = 0.
    const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
    const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
    const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
    // The cube root is replaced by a line near zero, where its slope would grow without bound. For
    // black f is 16 / 116 on all three axes, so L is 0.
    const auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

// CIEDE2000 colour difference.
double deltaE2000(const QColor &c1, const QColor &c2)
{
    const auto [L1, a1, b1] = lab(c1);
    const auto [L2, a2, b2] = lab(c2);
    const double pi = 3.14159265358979323846;
    const double C1 = std::hypot(a1, b1), C2 = std::hypot(a2, b2), Cm = (C1 + C2) / 2;
    // G stretches the a axis for weakly coloured pairs: it is near 0.5 at low mean chroma and
    // falls towards 0 at high chroma. Hue and chroma must be recomputed from the stretched a
    // values afterwards.
    const double G = 0.5 * (1 - std::sqrt(std::pow(Cm, 7) / (std::pow(Cm, 7) + std::pow(25.0, 7))));
    const double a1p = (1 + G) * a1, a2p = (1 + G) * a2;
    const double C1p = std::hypot(a1p, b1), C2p = std::hypot(a2p, b2);
    // Hue angle in degrees from 0 up to 360. A pure grey has no hue and counts as 0, which the
    // mean hue below depends on.
    const auto hue = [pi](double b, double a) {
        if (a == 0 && b == 0)
            return 0.0;
        const double h = std::atan2(b, a) * 180 / pi;
        return h < 0 ? h + 360 : h;
    };
    const double h1p = hue(b1, a1p), h2p = hue(b2, a2p);
    const double dLp = L2 - L1, dCp = C2p - C1p;
    double dhp = 0;
    // Takes the short way round the hue circle. From 350 to 20 degrees the plain difference is
    // -330, which becomes 30. With a grey on either side the hue difference stays 0.
    if (C1p * C2p != 0) {
        dhp = h2p - h1p;
        if (dhp > 180)
            dhp -= 360;
        else if (dhp < -180)
            dhp += 360;
    }
    const double dHp = 2 * std::sqrt(C1p * C2p) * std::sin(dhp * pi / 360);
    const double Lmp = (L1 + L2) / 2, Cmp = (C1p + C2p) / 2;
    double hmp = h1p + h2p;
    // The mean hue also has to follow the shorter arc: 350 and 20 add up to 370, which gives (370
    // - 360) / 2 = 5 and not 185. If one colour is grey the sum is left unhalved, and as the grey
    // adds 0 it is simply the other colour's hue.
    if (C1p * C2p != 0) {
        if (std::abs(h1p - h2p) <= 180)
            hmp /= 2;
        else
            hmp = (h1p + h2p < 360) ? (hmp + 360) / 2 : (hmp - 360) / 2;
    }
    const double rad = pi / 180;
    const double T = 1 - 0.17 * std::cos((hmp - 30) * rad) + 0.24 * std::cos(2 * hmp * rad)
                     + 0.32 * std::cos((3 * hmp + 6) * rad) - 0.20 * std::cos((4 * hmp - 63) * rad);
    // The rotation term acts mainly on blues: dTheta peaks at 30 degrees for a mean hue of 275 and
    // fades quickly on both sides. Rt then couples the chroma and hue differences, so the last
    // term under the root can be negative.
    const double dTheta = 30 * std::exp(-std::pow((hmp - 275) / 25, 2));
    const double Rc = 2 * std::sqrt(std::pow(Cmp, 7) / (std::pow(Cmp, 7) + std::pow(25.0, 7)));
    const double Sl = 1 + 0.015 * std::pow(Lmp - 50, 2) / std::sqrt(20 + std::pow(Lmp - 50, 2));
    const double Sc = 1 + 0.045 * Cmp, Sh = 1 + 0.015 * Cmp * T;
    const double Rt = -std::sin(2 * dTheta * rad) * Rc;
    return std::sqrt(std::pow(dLp / Sl, 2) + std::pow(dCp / Sc, 2) + std::pow(dHp / Sh, 2)
                     + Rt * (dCp / Sc) * (dHp / Sh));
}

// Takes the run count, then the files, and prints one JSON array in the order of the files, which
// main matches up by index. A role without a swatch is written as null. The middle time is picked
// as in main, the upper one of the two when the count is even.
const char *nodeScript = R"JS(
const { Vibrant } = require('node-vibrant/node');
const runs = Number(process.argv[2]);
const files = process.argv.slice(3);
(async () => {
  const out = [];
  for (const file of files) {
    const times = [];
    let palette = null;
    // The first run loads and compiles the code it needs; the rest are warm.
    for (let i = 0; i <= runs; ++i) {
      const start = process.hrtime.bigint();
      palette = await Vibrant.from(file).getPalette();
      const ms = Number(process.hrtime.bigint() - start) / 1e6;
      if (i > 0) times.push(ms);
    }
    times.sort((a, b) => a - b);
    const roles = {};
    for (const [role, key] of [['vibrant', 'Vibrant'], ['muted', 'Muted'], ['darkVibrant', 'DarkVibrant'],
                               ['darkMuted', 'DarkMuted'], ['lightVibrant', 'LightVibrant'], ['lightMuted', 'LightMuted']])
      roles[role] = palette[key] ? palette[key].hex : null;
    out.push({ file, ms: times[Math.floor(times.length / 2)], roles });
  }
  console.log(JSON.stringify(out));
})().catch(e => { console.error(e); process.exit(1); });
)JS";

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOption({QStringLiteral("node-modules"), QStringLiteral("node_modules holding node-vibrant"), QStringLiteral("DIR"),
                      QStringLiteral(LUMORA_NODE_MODULES)});
    parser.addOption({QStringLiteral("runs"), QStringLiteral("timed runs per picture"), QStringLiteral("N"), QStringLiteral("5")});
    parser.process(app);
    // Text that is no number becomes 0 and is raised to 1, so the median always has a sample.
    const int runs = std::max(1, parser.value(QStringLiteral("runs")).toInt());
    const QString nodeModules = QFileInfo(parser.value(QStringLiteral("node-modules"))).absoluteFilePath();

    // Holds the JPEGs and the script, and is deleted with them when main returns, on the error
    // paths too.
    QTemporaryDir dir;
    QStringList files;
    for (const QString &name : chooseArtwork()) {
        const QString path = dir.filePath(QString(name).replace(u' ', u'-') + QStringLiteral(".jpg"));
        QImageWriter writer(path, "jpeg");
        writer.setQuality(90);
        // Seeding from the name gives each picture its own grain without a clock or random source.
        if (!writer.write(photo(name, quint32(qHash(name)))))
            return std::fprintf(stderr, "cannot write %s\n", qPrintable(path)), 1;
        files << path;
    }

    // Ours: the same read and extraction as the wallpaper themes, median of `runs` after
    // one untimed run.
    QList<double> ourMs;
    // Parallel to files and ourMs: index i means the same picture in all three, and in the JSON
    // from Node.
    QList<Palette> ours;
    for (const QString &file : files) {
        // This call is the untimed run as well as the source of the colours compared later.
        ours << *ImageToThemeModel::paletteOfFile(file);
        QList<double> t;
        for (int i = 0; i < runs; ++i) {
            QElapsedTimer clock;
            clock.start();
            const auto p = ImageToThemeModel::paletteOfFile(file);
            // The clock is read while p still exists, so freeing the palette is not timed.
            t << clock.nsecsElapsed() / 1e6;
            Q_UNUSED(p);
        }
        std::sort(t.begin(), t.end());
        ourMs << t.at(t.size() / 2);
    }

    const QString script = dir.filePath(QStringLiteral("vibrant.js"));
    {
        // The scope closes the file, which flushes it, before Node opens it.
        QFile f(script);
        f.open(QIODevice::WriteOnly);
        f.write(nodeScript);
    }
    QProcess node;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The script lies in the temporary folder, so Node's search upwards from there would not find
    // the package.
    env.insert(QStringLiteral("NODE_PATH"), nodeModules);
    node.setProcessEnvironment(env);
    node.start(QStringLiteral("node"), QStringList{script, QString::number(runs)} + files);
    // The wait fails when Node cannot start as well as after 30 minutes; a rejected promise in the
    // script shows up as exit code 1.
    if (!node.waitForFinished(30 * 60 * 1000) || node.exitCode() != 0) {
        std::fprintf(stderr, "node-vibrant failed (is it in %s?):\n%s\n", qPrintable(nodeModules),
                     node.readAllStandardError().constData());
        return 1;
    }
    const QJsonArray theirs = QJsonDocument::fromJson(node.readAllStandardOutput()).array();

    std::printf("Palette of six 3000 x 2000 JPEGs, decode included; median of %d runs (node-vibrant warm)\n\n", runs);
    std::printf("%-26s %10s %14s %8s\n", "picture", "ours ms", "vibrant ms", "ratio");
    double ourTotal = 0, theirTotal = 0;
    for (int i = 0; i < files.size(); ++i) {
        const double t = theirs.at(i).toObject().value(u"ms"_qs).toDouble();
        ourTotal += ourMs.at(i);
        theirTotal += t;
        std::printf("%-26s %10.1f %14.1f %7.1fx\n", qPrintable(QFileInfo(files.at(i)).completeBaseName()), ourMs.at(i), t,
                    t / ourMs.at(i));
    }
    // The ratio of the sums, not the mean of the ratios, so slow pictures weigh more: 100 against
    // 50 ms and 300 against 100 ms give 400 / 150 = 2.7, not 2.5.
    std::printf("%-26s %10.1f %14.1f %7.1fx\n\n", "all", ourTotal, theirTotal, theirTotal / ourTotal);

    std::printf("%-26s %-13s %-8s %-8s %6s\n", "picture", "role", "ours", "vibrant", "dE2000");
    int both = 0, close = 0;
    for (int i = 0; i < files.size(); ++i) {
        const QJsonObject roles = theirs.at(i).toObject().value(u"roles"_qs).toObject();
        for (int r = 0; r < Palette::roleCount; ++r) {
            const auto role = Palette::Role(r);
            const auto mine = ours.at(i).hex(role);
            const QJsonValue other = roles.value(Palette::roleName(role));
            // A role missing on either side is printed with a dash and left out of both counts.
            if (!mine || other.isNull()) {
                std::printf("%-26s %-13s %-8s %-8s %6s\n", qPrintable(QFileInfo(files.at(i)).completeBaseName()),
                            qPrintable(Palette::roleName(role)), mine ? qPrintable(*mine) : "-",
                            other.isNull() ? "-" : qPrintable(other.toString().toUpper()), "");
                continue;
            }
            const double d = deltaE2000(QColor(*mine), QColor(other.toString()));
            ++both;
            // The comparison adds 1 or 0.
            close += d <= 10;
            std::printf("%-26s %-13s %-8s %-8s %6.1f\n", qPrintable(QFileInfo(files.at(i)).completeBaseName()),
                        qPrintable(Palette::roleName(role)), qPrintable(*mine), qPrintable(other.toString().toUpper()), d);
        }
    }
    // The share is taken of the roles both found, and is 0 when there are none.
    std::printf("\nroles both found: %d; within dE2000 10: %d (%.0f%%)\n", both, close, both ? 100.0 * close / both : 0.0);
    std::printf("speed: ours %.1fx faster than node-vibrant warm\n", theirTotal / ourTotal);
    return 0;
}
