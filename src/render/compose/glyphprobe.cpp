#include "glyphprobe.h"
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>

namespace {

constexpr int probe = 512;

QRect alphaBounds(const QImage &alpha)
{
    const int w = alpha.width();
    int x0 = w, y0 = alpha.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < alpha.height(); ++y) {
        const uchar *row = alpha.constScanLine(y);
        for (int x = 0; x < w; ++x) {
            if (row[x] > 8) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
        }
    }
    return x1 < 0 ? QRect() : QRect(QPoint(x0, y0), QPoint(x1, y1));
}

} // namespace

QRect GlyphProbe::drawnBounds(QSvgRenderer &svg)
{
    QImage img(probe, probe, QImage::Format_Alpha8);
    img.fill(0);
    {
        QPainter p(&img);
        svg.render(&p, QRectF(0, 0, probe, probe));
    }
    return alphaBounds(img);
}

QRectF GlyphProbe::frame(const QRectF &viewBox, const QRect &drawn)
{
    if (drawn.isNull())
        return viewBox;
    // Exported pictures have always been drawn in this frame, one probe pixel wider and
    // taller than the bounds plus half a pixel each side: changing it moves their pixels.
    const double sx = viewBox.width() / probe, sy = viewBox.height() / probe;
    return QRectF(viewBox.x() + drawn.x() * sx, viewBox.y() + drawn.y() * sy, (drawn.width() + 1) * sx,
                  (drawn.height() + 1) * sy)
        .adjusted(-sx / 2, -sy / 2, sx / 2, sy / 2);
}
