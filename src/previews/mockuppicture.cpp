/*
 * Paints a picture file into a Quick item, or named artwork when the file gives no image. Each
 * setter that changes a value emits its signal and schedules a repaint. paint() then picks the
 * image, reports which source it used, scales the image around the centre of the inset area and
 * clips it to the item's shape.
 */
#include "mockuppicture.h"
#include "iconpainter.h"
#include "picturefiles.h"
#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>

MockupPicture::MockupPicture(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void MockupPicture::setFile(const QString &file)
{
    if (m_file == file)
        return;
    m_file = file;
    emit fileChanged();
    update();
}

void MockupPicture::setFallbackName(const QString &name)
{
    if (m_fallbackName == name)
        return;
    m_fallbackName = name;
    emit fallbackNameChanged();
    update();
}

void MockupPicture::setFill(bool fill)
{
    if (m_fill == fill)
        return;
    m_fill = fill;
    emit fillChanged();
    update();
}

void MockupPicture::setTopCornerRadius(double radius)
{
    if (qFuzzyCompare(m_topCornerRadius, radius))
        return;
    m_topCornerRadius = radius;
    emit topCornerRadiusChanged();
    update();
}

void MockupPicture::setHorizontalInset(double inset)
{
    if (qFuzzyCompare(m_horizontalInset, inset))
        return;
    m_horizontalInset = inset;
    emit horizontalInsetChanged();
    update();
}

QPainterPath MockupPicture::topRoundedPath(const QRectF &rect, double radius)
{
    // Limiting the radius to half the shorter side keeps the corners from overlapping: in a 100 by
    // 40 rectangle, a radius of 30 becomes 20.
    const double r = std::clamp(radius, 0.0, std::min(rect.width(), rect.height()) / 2);
    QPainterPath path;
    path.moveTo(rect.left(), rect.bottom());
    path.lineTo(rect.left(), rect.top() + r);
    // Cubic corners that ease into the edges, close to the continuous corner style.
    const double k = 0.62 * r;
    path.cubicTo(rect.left(), rect.top() + r - k, rect.left() + r - k, rect.top(), rect.left() + r, rect.top());
    path.lineTo(rect.right() - r, rect.top());
    path.cubicTo(rect.right() - r + k, rect.top(), rect.right(), rect.top() + r - k, rect.right(), rect.top() + r);
    path.lineTo(rect.right(), rect.bottom());
    path.closeSubpath();
    return path;
}

void MockupPicture::paint(QPainter *painter)
{
    const QRectF bounds(0, 0, width(), height());
    if (bounds.isEmpty())
        return;
    const double dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;

    QImage image;
    // Checked like every kept picture (the link rule, the limits) and decoded once per
    // version of the file, not at every paint.
    if (!m_file.isEmpty()) {
        const QFileInfo file(m_file);
        image = PictureFiles::load(file.absolutePath(), file.fileName());
    }
    const bool fromFile = !image.isNull();
    // Artwork is requested in device pixels to stay sharp: a 100 by 200 item at ratio 2 asks for
    // 200 by 400.
    if (!fromFile && !m_fallbackName.isEmpty())
        image = IconPainter::artworkImage(m_fallbackName, (bounds.size() * dpr).toSize());
    // paint() may run on the render thread: report back on the item's own thread.
    QMetaObject::invokeMethod(this, [this, fromFile] {
        // The comparison belongs inside the queued call, so that m_showsFile is read and written
        // on the item's thread only. It is queued before the early returns below, so a paint that
        // finds no image still reports false.
        if (fromFile != m_showsFile) {
            m_showsFile = fromFile;
            emit showsFileChanged();
        }
    }, Qt::QueuedConnection);
    if (image.isNull())
        return;

    const QRectF area = bounds.adjusted(m_horizontalInset, 0, -m_horizontalInset, 0);
    if (area.isEmpty())
        return;
    // For a 100 by 200 picture in a 100 by 100 area, filling keeps 100 by 200 and overflows by 50
    // above and below, while fitting shrinks it to 50 by 100.
    const QSizeF drawn = QSizeF(image.size()).scaled(area.size(), m_fill ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio);
    const QRectF target(area.center() - QPointF(drawn.width() / 2, drawn.height() / 2), drawn);

    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setRenderHint(QPainter::Antialiasing);
    // A filled picture overflows its area; only the area shows, inside the shape.
    QPainterPath clip;
    clip.addRect(m_fill ? area : bounds);
    // The rounding follows the whole item, not the inset area, so a large inset can leave the
    // picture clear of the curved corners.
    if (m_topCornerRadius > 0)
        clip = clip.intersected(topRoundedPath(bounds, m_topCornerRadius));
    painter->setClipPath(clip);
    painter->drawImage(target, image);
}
