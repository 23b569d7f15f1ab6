// Run by the build: probes each built-in glyph once, so the app never has to, and writes
// what it found for the app's resources.
//   glyphframetable FOLDER LIST OUT
// LIST names the SVGs under FOLDER, one a line; OUT gets a line a glyph: its name, then the
// left, top, right and bottom of the pixels the probe found covered (0 0 -1 -1: none).
#include "glyphprobe.h"
#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char *argv[])
{
    // Probed as the app probes: with a GUI application, on no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: glyphframetable FOLDER LIST OUT\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QFile list(QString::fromLocal8Bit(argv[2]));
    if (!list.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "glyphframetable: cannot read %s\n", argv[2]);
        return 1;
    }
    QByteArray table;
    for (const QByteArray &name : list.readAll().split('\n')) {
        if (name.isEmpty())
            continue;
        QSvgRenderer svg(folder + u'/' + QString::fromUtf8(name));
        // The app draws nothing for a file it cannot read, so it needs no frame for it.
        if (!svg.isValid()) {
            std::fprintf(stderr, "glyphframetable: %s is not a drawable SVG\n", name.constData());
            continue;
        }
        const QRect drawn = GlyphProbe::drawnBounds(svg);
        table += name + ' ' + QByteArray::number(drawn.left()) + ' ' + QByteArray::number(drawn.top()) + ' '
                 + QByteArray::number(drawn.right()) + ' ' + QByteArray::number(drawn.bottom()) + '\n';
    }
    QSaveFile out(QString::fromLocal8Bit(argv[3]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || out.write(table) != table.size() || !out.commit()) {
        std::fprintf(stderr, "glyphframetable: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
