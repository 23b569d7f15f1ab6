#include "iconpainter.h"
#include <QPainter>

// Interim painter: background colour only, until the full layer painter lands.
QImage IconPainter::appImageToSave(const Theme &theme, const QString &, bool, const RenderContext &context)
{
    const int side = int(500 * context.scale);
    QImage img(side, side, QImage::Format_ARGB32_Premultiplied);
    img.fill(QColor(u'#' + theme.backgroundColorOrWhite()));
    return img;
}
