#include "softshadow.h"
#include "blur.h"
#include <QCache>
#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <cmath>

SoftShadow::SoftShadow(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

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
    const int pad = int(std::ceil(spread));
    QImage alpha(shape.width() + 2 * pad, shape.height() + 2 * pad, QImage::Format_Alpha8);
    alpha.fill(0);
    {
        QPainter p(&alpha);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawRoundedRect(QRectF(pad, pad, shape.width(), shape.height()), cornerRadius, cornerRadius);
    }
    Blur::gaussianAlpha(alpha, sigma);
    QImage out(alpha.size(), QImage::Format_ARGB32_Premultiplied);
    const int a = color.alpha();
    const QRgb rgb = color.rgb();
    for (int y = 0; y < out.height(); ++y) {
        const uchar *src = alpha.constScanLine(y);
        auto *dst = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const int pa = src[x] * a / 255;
            dst[x] = qPremultiply(qRgba(qRed(rgb), qGreen(rgb), qBlue(rgb), pa));
        }
    }
    return out;
}

void SoftShadow::paint(QPainter *painter)
{
    const qreal dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const qreal pad = spread();
    const QSize shape(int(std::lround((width() - 2 * pad) * dpr)), int(std::lround((height() - 2 * pad) * dpr)));
    if (shape.width() <= 0 || shape.height() <= 0 || m_color.alpha() == 0)
        return;
    // Cards in a grid share one size, so one picture serves them all.
    static QCache<QString, QImage> cache(64);
    const QString key = QStringLiteral("%1x%2/%3/%4/%5/%6")
                            .arg(shape.width())
                            .arg(shape.height())
                            .arg(m_cornerRadius * dpr)
                            .arg(m_shadowRadius * dpr)
                            .arg(pad * dpr)
                            .arg(m_color.name(QColor::HexArgb));
    QImage *img = cache.object(key);
    if (!img) {
        img = new QImage(shadowImage(shape, m_cornerRadius * dpr, m_shadowRadius * dpr / 2.0, pad * dpr, m_color));
        cache.insert(key, img);
    }
    painter->drawImage(QRectF(0, 0, width(), height()), *img);
}
