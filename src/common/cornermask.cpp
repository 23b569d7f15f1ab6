#include "cornermask.h"
#include <QPainter>
#include <QPainterPath>

CornerMask::CornerMask(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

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

void CornerMask::paint(QPainter *painter)
{
    const qreal w = width(), h = height();
    // The arc's centre is the inner corner of this square.
    const QPointF centre(m_corner == TopLeft || m_corner == BottomLeft ? w : 0,
                         m_corner == TopLeft || m_corner == TopRight ? h : 0);
    QPainterPath outside;
    outside.addRect(QRectF(0, 0, w, h));
    QPainterPath inside;
    inside.addEllipse(centre, w, h);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillPath(outside.subtracted(inside), m_color);
}
