/*
 * Paints either the background or the foreground of a themed tile, clipped to rounded corners. A
 * setter ignores an equal value, and otherwise emits its signal and schedules a repaint, which
 * reads the current members afresh. The render settings are looked up once, when the component
 * completes, and held weakly, so a default context stands in while there are none.
 */
#include "tilelayer.h"
#include "continuouscorners.h"
#include "iconitems.h"
#include "iconpainter.h"
#include "rendersettings.h"
#include "rendersettingslookup.h"
#include "theme.h"
#include <QPainter>
#include <QQuickWindow>

TileLayer::TileLayer(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void TileLayer::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    m_settings = RenderSettingsLookup::of(this);
}

void TileLayer::setTheme(const Theme &theme)
{
    if (m_theme == theme)
        return;
    m_theme = theme;
    emit themeChanged();
    update();
}

void TileLayer::setKind(Kind kind)
{
    if (m_kind == kind)
        return;
    m_kind = kind;
    emit kindChanged();
    update();
}

void TileLayer::setPictureInset(double inset)
{
    if (qFuzzyCompare(m_pictureInset, inset))
        return;
    m_pictureInset = inset;
    emit pictureInsetChanged();
    update();
}

void TileLayer::setRadius(double radius)
{
    if (qFuzzyCompare(m_radius, radius))
        return;
    m_radius = radius;
    emit radiusChanged();
    update();
}

namespace {

// Centres the image in rect with its aspect ratio kept. A 200 × 100 image in a 50 × 50 rect is
// drawn 100 × 50 with fill, leaving the overflow to the caller's clip, and 50 × 25 without.
void drawScaled(QPainter *p, const QImage &img, const QRectF &rect, bool fill)
{
    if (img.isNull())
        return;
    const QSizeF drawn = QSizeF(img.size()).scaled(rect.size(), fill ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio);
    p->drawImage(QRectF(rect.center() - QPointF(drawn.width() / 2, drawn.height() / 2), drawn), img);
}

} // namespace

void TileLayer::paint(QPainter *painter)
{
    const QRectF bounds(0, 0, width(), height());
    if (bounds.isEmpty())
        return;
    const Theme &theme = m_theme;
    const double dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);

    if (m_kind == Foreground) {
        if (!theme.usesForeground())
            return;
        painter->setClipPath(ContinuousCorners::path(bounds, m_radius));
        // Requested in device pixels but drawn in item units: a 60 × 60 layer at ratio 2 asks for
        // 120 × 120.
        drawScaled(painter, IconPainter::artworkImage(theme.foregroundName.value_or(QString()), (bounds.size() * dpr).toSize()),
                   bounds, false);
        return;
    }

    // Only a background picture is inset. On a 60 × 60 layer an inset of 5 leaves 50 × 50, and one
    // of 30 leaves nothing to draw.
    const double inset = theme.usesBackgroundImage() ? m_pictureInset : 0.0;
    const QRectF rect = bounds.adjusted(inset, inset, -inset, -inset);
    if (rect.isEmpty())
        return;
    const RenderContext ctx = m_settings ? m_settings->context(dpr) : RenderContext();
    // Drawn by the painter at the layer's pixel size, so it matches the tiles pixel for pixel.
    painter->setClipPath(ContinuousCorners::path(rect, m_radius));
    painter->drawImage(rect, IconPainter::background(theme, (rect.size() * dpr).toSize(), ctx));
}
