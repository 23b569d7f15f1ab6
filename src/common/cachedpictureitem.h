#pragma once
// Base of small decorative items (shadows, corner masks) that many cards repeat with the
// same geometry: each distinct picture is drawn once and its texture is shared by every
// item of the window that shows it, so a grid of cards costs no painting per card.
#include <QImage>
#include <QQuickItem>

class CachedPictureItem : public QQuickItem
{
    Q_OBJECT
public:
    explicit CachedPictureItem(QQuickItem *parent = nullptr);

protected:
    // Identifies the picture for the current properties at `pixelSize`.
    [[nodiscard]] virtual QString pictureKey(QSize pixelSize) const = 0;
    // Draws the picture at `pixelSize`; a null image draws nothing.
    [[nodiscard]] virtual QImage drawPicture(QSize pixelSize) const = 0;

    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
};
