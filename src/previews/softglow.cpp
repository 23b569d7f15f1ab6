/*
 * Paints a blurred rectangle, centred in the item, from a small image kept between paints. Every
 * change of colour, geometry or item size goes through invalidate(), which drops that image and
 * schedules a repaint. The next paint() rebuilds it from coverage(); later paints only stretch it
 * over the item.
 */
#include "softglow.h"
#include <QPainter>
#include <QQuickWindow>
#include <cmath>
#include <vector>

SoftGlow::SoftGlow(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    connect(this, &QQuickItem::widthChanged, this, &SoftGlow::invalidate);
    connect(this, &QQuickItem::heightChanged, this, &SoftGlow::invalidate);
}

void SoftGlow::setColor(const QColor &c)
{
    if (m_color == c)
        return;
    m_color = c;
    invalidate();
}

void SoftGlow::setRectWidth(double w)
{
    if (qFuzzyCompare(m_rectWidth, w))
        return;
    m_rectWidth = w;
    invalidate();
}

void SoftGlow::setRectHeight(double h)
{
    if (qFuzzyCompare(m_rectHeight, h))
        return;
    m_rectHeight = h;
    invalidate();
}

void SoftGlow::setBlurRadius(double r)
{
    if (qFuzzyCompare(m_blurRadius, r))
        return;
    m_blurRadius = r;
    invalidate();
}

void SoftGlow::invalidate()
{
    // A null image measures 0 × 0 while paint() asks for at least 1 × 1, so the size test there is
    // sure to rebuild.
    m_cache = {};
    emit changed();
    update();
}

// Each axis is the difference of two error functions, one per edge. For a 100 × 100 rectangle and
// sigma 10, the centre gives about 1 and the middle of a side, x = 50, about 0.5. Without blur the
// division by s would fail, hence the hard-edged case first.
double SoftGlow::coverage(double x, double y, double w, double h, double sigma)
{
    if (sigma <= 0)
        return (std::abs(x) <= w / 2 && std::abs(y) <= h / 2) ? 1.0 : 0.0;
    const double s = sigma * std::sqrt(2.0);
    const auto edge = [s](double t, double half) { return 0.5 * (std::erf((t + half) / s) - std::erf((t - half) / s)); };
    return edge(x, w / 2) * edge(y, h / 2);
}

void SoftGlow::paint(QPainter *painter)
{
    const double dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    // Quarter resolution is plenty for something this soft.
    const double step = 4.0 / dpr;
    // At ratio 2 the step is 2 points, so an item 200 points wide gets 100 samples for its 400
    // device pixels.
    const QSize size(std::max(1, int(std::ceil(width() / step))), std::max(1, int(std::ceil(height() / step))));
    if (m_cache.size() != size) {
        m_cache = QImage(size, QImage::Format_ARGB32_Premultiplied);
        // The platform's blur radius reads as about twice the Gaussian's deviation.
        const double sigma = m_blurRadius / 2.0;
        // Separable: coverage along x times coverage along y.
        std::vector<double> fx(size.width()), fy(size.height());
        // Samples sit at pixel centres, measured from the item's middle. The 1e9 side makes the
        // other axis's factor 1, leaving a pure one-axis profile.
        for (int i = 0; i < size.width(); ++i)
            fx[i] = coverage((i + 0.5) * step - width() / 2, 0, m_rectWidth, 1e9, sigma);
        for (int j = 0; j < size.height(); ++j)
            fy[j] = coverage(0, (j + 0.5) * step - height() / 2, 1e9, m_rectHeight, sigma);
        for (int j = 0; j < size.height(); ++j) {
            auto *line = reinterpret_cast<QRgb *>(m_cache.scanLine(j));
            for (int i = 0; i < size.width(); ++i) {
                const int a = int(std::lround(fx[i] * fy[j] * m_color.alphaF() * 255));
                line[i] = qPremultiply(qRgba(m_color.red(), m_color.green(), m_color.blue(), a));
            }
        }
    }
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(QRectF(0, 0, width(), height()), m_cache);
}
