/*
 * Lays out and paints one line of gradient-filled text. Text and font changes go through
 * relayout(), which updates the implicit size, while colour changes only repaint. paint() measures
 * with the same font metrics, so the baseline fits the height that relayout() asked for.
 */
#include "gradienttext.h"
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

GradientText::GradientText(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void GradientText::setText(const QString &t)
{
    if (t == m_text)
        return;
    m_text = t;
    relayout();
}

void GradientText::setFont(const QFont &f)
{
    if (f == m_font)
        return;
    m_font = f;
    relayout();
}

void GradientText::setStartColor(const QColor &c)
{
    if (c == m_start)
        return;
    m_start = c;
    emit changed();
    update();
}

void GradientText::setEndColor(const QColor &c)
{
    if (c == m_end)
        return;
    m_end = c;
    emit changed();
    update();
}

void GradientText::relayout()
{
    const QFontMetricsF metrics(m_font);
    // The extra 2 leaves one unit on each side, as paint() starts at x = 1: an advance of 80 gives
    // a width of 82.
    setImplicitSize(metrics.horizontalAdvance(m_text) + 2, metrics.height());
    emit changed();
    update();
}

void GradientText::paint(QPainter *painter)
{
    const QFontMetricsF metrics(m_font);
    QPainterPath path;
    path.addText(QPointF(1, metrics.ascent()), m_font, m_text);
    QLinearGradient gradient(QPointF(0, height()), QPointF(width(), 0));
    gradient.setColorAt(0, m_start);
    gradient.setColorAt(1, m_end);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillPath(path, gradient);
}
