/*
 * Turns a rounded rectangle's size, radii and colour into a blurred shadow picture, with a key
 * that names the result. The setters share one signal, since each of them alters the picture, and
 * ask for a repaint after a real change. pictureKey has to hold every value drawPicture reads from
 * the item's settings, or two different shadows would go by one key.
 */
#include "softshadow.h"
#include "blur.h"
#include <cmath>

SoftShadow::SoftShadow(QQuickItem *parent) : CachedPictureItem(parent) {}

void SoftShadow::setCornerRadius(qreal r)
{
    if (qFuzzyCompare(r, m_cornerRadius))
        return;
    m_cornerRadius = r;
    emit shapeChanged();
    update();
}

void SoftShadow::setShadowRadius(qreal r)
{
    if (qFuzzyCompare(r, m_shadowRadius))
        return;
    m_shadowRadius = r;
    emit shapeChanged();
    update();
}

void SoftShadow::setColor(const QColor &c)
{
    if (c == m_color)
        return;
    m_color = c;
    emit shapeChanged();
    update();
}

qreal SoftShadow::spread() const
{
    // A shadow radius r reads as a Gaussian of sigma r/2, which fades out by 3 sigma.
    return std::ceil(m_shadowRadius * 1.5);
}

QImage SoftShadow::shadowImage(QSize shape, qreal cornerRadius, qreal sigma, qreal spread, const QColor &color)
{
    return Blur::roundedRectShadow(shape, cornerRadius, sigma, spread, color);
}

QString SoftShadow::pictureKey(QSize pixelSize) const
{
    return QStringLiteral("shadow/%1x%2/%3/%4/%5")
        .arg(pixelSize.width())
        .arg(pixelSize.height())
        .arg(m_cornerRadius)
        .arg(m_shadowRadius)
        .arg(m_color.name(QColor::HexArgb));
}

QImage SoftShadow::drawPicture(QSize pixelSize) const
{
    // Settings are in item units, the picture in pixels. An item 100 wide drawn at 200 pixels has
    // k = 2, so a shadow radius of 10 gives a pad of 30, a shape 140 wide and a sigma of 10.
    const qreal k = width() > 0 ? pixelSize.width() / width() : 1.0;
    const qreal pad = spread() * k;
    const QSize shape(int(std::lround(pixelSize.width() - 2 * pad)), int(std::lround(pixelSize.height() - 2 * pad)));
    if (shape.isEmpty() || m_color.alpha() == 0)
        return {};
    // A shadow radius r reads as a Gaussian of sigma r/2.
    return shadowImage(shape, m_cornerRadius * k, m_shadowRadius * k / 2.0, pad, m_color);
}
