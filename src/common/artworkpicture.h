#pragma once
// One of our generated pictures by name ("Kestrine", "VireoAppIcon", …), drawn at the
// item's pixel size, fitted inside it by its natural shape and clipped to continuous
// rounded corners. Drawn once per size and shared by every item that shows it.
#include "cachedpictureitem.h"
#include <QtQml/qqmlregistration.h>

class ArtworkPicture : public CachedPictureItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed)
    Q_PROPERTY(qreal cornerRadius READ cornerRadius WRITE setCornerRadius NOTIFY changed)
    // The picture's natural width / height (1 for an unknown name), for sizing by aspect.
    Q_PROPERTY(qreal aspectRatio READ aspectRatio NOTIFY changed)

public:
    explicit ArtworkPicture(QQuickItem *parent = nullptr);

    [[nodiscard]] QString name() const { return m_name; }
    void setName(const QString &name);
    [[nodiscard]] qreal cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(qreal r);
    [[nodiscard]] qreal aspectRatio() const;

    // The picture as shown at `pixelSize` with corners of `radius` pixels; exposed for tests.
    [[nodiscard]] static QImage picture(const QString &name, QSize pixelSize, qreal radius);

signals:
    void changed();

protected:
    [[nodiscard]] QString pictureKey(QSize pixelSize) const override;
    [[nodiscard]] QImage drawPicture(QSize pixelSize) const override;

private:
    QString m_name;
    qreal m_cornerRadius = 0;
};
