/*
 * Supplies the shared-texture base with a named picture's key and pixels. A property change
 * signals and calls update, after which the base asks for the key and draws only when it has no
 * texture for it. The radius is in item units until multiplied by the device pixel ratio.
 */
#include "artworkpicture.h"
#include "artwork.h"
#include "continuouscorners.h"
#include <QPainter>
#include <QQuickWindow>

ArtworkPicture::ArtworkPicture(QQuickItem *parent) : CachedPictureItem(parent) {}

void ArtworkPicture::setName(const QString &name)
{
    if (m_name == name)
        return;
    m_name = name;
    emit changed();
    update();
}

void ArtworkPicture::setCornerRadius(qreal r)
{
    if (qFuzzyCompare(m_cornerRadius, r))
        return;
    m_cornerRadius = r;
    emit changed();
    update();
}

qreal ArtworkPicture::aspectRatio() const
{
    const QSize natural = Artwork::naturalSize(m_name);
    return natural.isValid() && natural.height() > 0 ? qreal(natural.width()) / natural.height() : 1.0;
}

QString ArtworkPicture::pictureKey(QSize pixelSize) const
{
    const qreal dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    // The key names all that drawPicture uses. The radius goes in as device pixels, 10 at ratio 2
    // as 20, because the same pixel size at another ratio needs other corners.
    return QStringLiteral("artwork:%1:%2x%3:%4").arg(m_name).arg(pixelSize.width()).arg(pixelSize.height())
        .arg(m_cornerRadius * dpr);
}

QImage ArtworkPicture::drawPicture(QSize pixelSize) const
{
    const qreal dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    return picture(m_name, pixelSize, m_cornerRadius * dpr);
}

QImage ArtworkPicture::picture(const QString &name, QSize pixelSize, qreal radius)
{
    if (pixelSize.isEmpty() || !Artwork::has(name))
        return {};
    // Fitted: the largest size of the picture's own shape inside the item.
    const QSize natural = Artwork::naturalSize(name);
    // A 200x100 picture in a 100x100 item becomes 100x50, and the target below starts at (0, 25).
    const QSize fitted = natural.scaled(pixelSize, Qt::KeepAspectRatio);
    const QImage art = Artwork::image(name, fitted);
    QImage out(pixelSize, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF target(QPointF((pixelSize.width() - fitted.width()) / 2.0, (pixelSize.height() - fitted.height()) / 2.0),
                        QSizeF(fitted));
    p.setClipPath(ContinuousCorners::path(target, radius));
    p.drawImage(target.topLeft(), art);
    return out;
}
