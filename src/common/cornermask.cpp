/*
 * Fills the part of a rectangle that lies outside a quarter ellipse and leaves the rest
 * transparent. The setters ask for a repaint, and the base then draws only for a key it does not
 * hold.
 */
#include "cornermask.h"
#include <QPainter>
#include <QPainterPath>

CornerMask::CornerMask(QQuickItem *parent) : CachedPictureItem(parent) {}

void CornerMask::setColor(const QColor &c)
{
    if (c == m_color)
        return;
    m_color = c;
    emit changed();
    update();
}

void CornerMask::setCorner(Corner c)
{
    if (c == m_corner)
        return;
    m_corner = c;
    emit changed();
    update();
}

QString CornerMask::pictureKey(QSize pixelSize) const
{
    // HexArgb keeps the alpha, so colours that differ only in opacity get separate pictures.
    return QStringLiteral("corner/%1x%2/%3/%4").arg(pixelSize.width()).arg(pixelSize.height()).arg(int(m_corner)).arg(m_color.name(QColor::HexArgb));
}

QImage CornerMask::drawPicture(QSize pixelSize) const
{
    const qreal w = pixelSize.width(), h = pixelSize.height();
    QImage image(pixelSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // The arc's centre is the inner corner of this square.
    const QPointF centre(m_corner == TopLeft || m_corner == BottomLeft ? w : 0,
                         m_corner == TopLeft || m_corner == TopRight ? h : 0);
    // For TopLeft at 8x8 the centre is (8, 8) and both radii are 8, so only the area towards (0,
    // 0) is filled.
    QPainterPath outside;
    outside.addRect(QRectF(0, 0, w, h));
    QPainterPath inside;
    inside.addEllipse(centre, w, h);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(outside.subtracted(inside), m_color);
    return image;
}
