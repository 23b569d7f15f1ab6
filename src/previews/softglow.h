#pragma once
// A rectangle of one colour, Gaussian-blurred: the glow behind the mock home screen.
// Computed exactly (the blur of a rectangle is the product of two blurred edges), so
// it costs one small image per size instead of a blur pass per frame.
#include <QColor>
#include <QImage>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

class SoftGlow : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed)
    Q_PROPERTY(double rectWidth READ rectWidth WRITE setRectWidth NOTIFY changed)
    Q_PROPERTY(double rectHeight READ rectHeight WRITE setRectHeight NOTIFY changed)
    Q_PROPERTY(double blurRadius READ blurRadius WRITE setBlurRadius NOTIFY changed)

public:
    explicit SoftGlow(QQuickItem *parent = nullptr);
    void paint(QPainter *painter) override;

    [[nodiscard]] QColor color() const { return m_color; }
    void setColor(const QColor &c);
    [[nodiscard]] double rectWidth() const { return m_rectWidth; }
    void setRectWidth(double w);
    [[nodiscard]] double rectHeight() const { return m_rectHeight; }
    void setRectHeight(double h);
    [[nodiscard]] double blurRadius() const { return m_blurRadius; }
    void setBlurRadius(double r);

    // Coverage (0..1) of the blurred rectangle of size w × h centred at the origin, at (x, y).
    [[nodiscard]] static double coverage(double x, double y, double w, double h, double sigma);

signals:
    void changed();

private:
    void invalidate();

    QColor m_color = Qt::white;
    double m_rectWidth = 0;
    double m_rectHeight = 0;
    double m_blurRadius = 0;
    QImage m_cache;
};
