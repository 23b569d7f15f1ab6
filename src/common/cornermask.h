#pragma once
// Paints the outside of one rounded corner in a flat colour. Four of them round off a
// rectangularly clipped card on backends without shader masks.
#include "cachedpictureitem.h"
#include <QColor>
#include <QtQml/qqmlregistration.h>

class CornerMask : public CachedPictureItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed)
    // Which corner of the card this item sits in.
    Q_PROPERTY(Corner corner READ corner WRITE setCorner NOTIFY changed)

public:
    enum Corner { TopLeft, TopRight, BottomLeft, BottomRight };
    Q_ENUM(Corner)

    explicit CornerMask(QQuickItem *parent = nullptr);

    [[nodiscard]] QColor color() const { return m_color; }
    void setColor(const QColor &c);
    [[nodiscard]] Corner corner() const { return m_corner; }
    void setCorner(Corner c);

signals:
    void changed();

protected:
    [[nodiscard]] QString pictureKey(QSize pixelSize) const override;
    [[nodiscard]] QImage drawPicture(QSize pixelSize) const override;

private:
    QColor m_color = Qt::white;
    Corner m_corner = TopLeft;
};
