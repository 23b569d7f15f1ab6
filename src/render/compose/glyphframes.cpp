/*
 * Finds the part of a glyph's view box that its shapes cover. Bounds come from a table read once,
 * else from a probe remembered by path until the process ends.
 */
#include "glyphframes.h"
#include "glyphprobe.h"
#include <QFile>
#include <QMutex>
#include <QSvgRenderer>

namespace {

// One line a glyph: its path under the glyph resources, then left, top, right and bottom.
QHash<QString, QRect> readTable()
{
    QHash<QString, QRect> out;
    QFile f(QStringLiteral(":/lumora/glyphframes.txt"));
    if (!f.open(QIODevice::ReadOnly))
        return out;
    for (const QByteArray &line : f.readAll().split('\n')) {
        const QList<QByteArray> field = line.split(' ');
        if (field.size() != 5)
            continue;
        // Both corners are inclusive: left 10 and right 20 give a width of 11.
        const QRect drawn(QPoint(field[1].toInt(), field[2].toInt()), QPoint(field[3].toInt(), field[4].toInt()));
        out.insert(QStringLiteral(":/lumora/glyphs/") + QString::fromUtf8(field[0]), drawn);
    }
    return out;
}

QRect probed(const QString &path, QSvgRenderer &svg)
{
    static QMutex mutex;
    static QHash<QString, QRect> found;
    {
        QMutexLocker lock(&mutex);
        if (const auto it = found.constFind(path); it != found.cend())
            return *it;
    }
    // Probed with the mutex released, so lookups of other glyphs need not wait. Two threads may
    // both probe one path; the later insert replaces the earlier.
    const QRect drawn = GlyphProbe::drawnBounds(svg);
    QMutexLocker lock(&mutex);
    found.insert(path, drawn);
    return drawn;
}

} // namespace

const QHash<QString, QRect> &GlyphFrames::recorded()
{
    static const QHash<QString, QRect> table = readTable();
    return table;
}

QRectF GlyphFrames::tightViewBox(const QString &path, QSvgRenderer &svg)
{
    const auto it = recorded().constFind(path);
    // The bounds scale the renderer's current view box, so call this before narrowing it with
    // setViewBox.
    return GlyphProbe::frame(svg.viewBoxF(), it != recorded().cend() ? *it : probed(path, svg));
}
