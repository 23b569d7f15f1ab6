#pragma once
// The shadow of a rounded rectangle: a Gaussian blur of its shape, drawn once per
// distinct size and shared, so that a grid of cards costs one blur. Works on every
// scene-graph backend (the software one has no shader effects).
#include "cachedpictureitem.h"
#include <QColor>
#include <QtQml/qqmlregistration.h>

class SoftShadow : public CachedPictureItem
{
    Q_OBJECT
    QML_ELEMENT
    // Corner radius of the shape that casts the shadow.
    Q_PROPERTY(qreal cornerRadius READ cornerRadius WRITE setCornerRadius NOTIFY shapeChanged)
    // The blur radius in points, as a shadow's radius is usually given.
    Q_PROPERTY(qreal shadowRadius READ shadowRadius WRITE setShadowRadius NOTIFY shapeChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY shapeChanged)
    // How far the shadow reaches past the shape: anchor the item with this negative margin.
    Q_PROPERTY(qreal spread READ spread NOTIFY shapeChanged)

public:
    explicit SoftShadow(QQuickItem *parent = nullptr);

    [[nodiscard]] qreal cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(qreal r);
    [[nodiscard]] qreal shadowRadius() const { return m_shadowRadius; }
    void setShadowRadius(qreal r);
    [[nodiscard]] QColor color() const { return m_color; }
    void setColor(const QColor &c);
    [[nodiscard]] qreal spread() const;

    // The shadow picture for a shape of `shape` pixels; exposed for tests.
    [[nodiscard]] static QImage shadowImage(QSize shape, qreal cornerRadius, qreal sigma, qreal spread,
                                            const QColor &color);

signals:
    void shapeChanged();

protected:
    [[nodiscard]] QString pictureKey(QSize pixelSize) const override;
    [[nodiscard]] QImage drawPicture(QSize pixelSize) const override;

private:
    qreal m_cornerRadius = 0;
    qreal m_shadowRadius = 10;
    QColor m_color = QColor(0, 0, 0, 51);
};
