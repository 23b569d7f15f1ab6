// Draws every generated picture (or the ones named) on one labelled sheet, so the
// artwork can be looked at as a whole: artwork_sheet OUT.png [SIZE] [NAME…]
// With LUMORA_TIME_SIZE=N it also prints each picture's generation time at N pixels in
// thread CPU time, which stays meaningful on a busy machine.
#include "artwork.h"
#include <QGuiApplication>
#include <QPainter>
#include <cstdio>
#include <ctime>

static double cpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty()) {
        std::fprintf(stderr, "usage: artwork_sheet OUT.png [SIZE] [NAME…]\n");
        return 2;
    }
    const int size = args.size() > 1 ? args.at(1).toInt() : 256;
    QStringList names = args.mid(2);
    if (names.isEmpty())
        names = Artwork::names();
    if (const int t = qEnvironmentVariableIntValue("LUMORA_TIME_SIZE"); t > 0) {
        double total = 0;
        for (const QString &n : names) {
            Artwork::clearCache();
            const double start = cpuMs();
            (void)Artwork::image(n, QSize(t, t));
            const double ms = cpuMs() - start;
            total += ms;
            std::printf("%-22s %7.1f ms\n", qPrintable(n), ms);
        }
        std::printf("%-22s %7.1f ms\n", "mean", total / std::max<qsizetype>(1, names.size()));
    }
    const int cols = std::min<int>(8, int(names.size())), label = 22, gap = 8;
    const int rows = int((names.size() + cols - 1) / cols);
    QImage sheet((size + gap) * cols + gap, (size + label + gap) * rows + gap, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(0x30, 0x30, 0x34));
    QPainter p(&sheet);
    QFont f = p.font();
    f.setPixelSize(13);
    p.setFont(f);
    for (int i = 0; i < names.size(); ++i) {
        const QRect cell(gap + (i % cols) * (size + gap), gap + (i / cols) * (size + label + gap), size, size);
        // A light checkerboard behind, so transparent parts show as such.
        for (int y = 0; y < size; y += 16)
            for (int x = 0; x < size; x += 16)
                p.fillRect(QRect(cell.x() + x, cell.y() + y, 16, 16).intersected(cell),
                           ((x + y) / 16) % 2 ? QColor(0xcc, 0xcc, 0xcc) : QColor(0xf4, 0xf4, 0xf4));
        const QSize natural = Artwork::naturalSize(names.at(i));
        QSize want = natural.isValid() ? natural.scaled(size, size, Qt::KeepAspectRatio) : QSize(size, size);
        const double start = cpuMs();
        const QImage img = Artwork::image(names.at(i), want);
        const double ms = cpuMs() - start;
        p.drawImage(QRect(cell.topLeft() + QPoint((size - want.width()) / 2, (size - want.height()) / 2), want), img);
        p.setPen(Qt::white);
        p.drawText(QRect(cell.x(), cell.bottom() + 2, size, label), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("%1  %2 ms").arg(names.at(i)).arg(ms, 0, 'f', 1));
    }
    p.end();
    if (!sheet.save(args.at(0))) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(args.at(0)));
        return 1;
    }
    return 0;
}
