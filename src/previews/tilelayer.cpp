#include "tilelayer.h"
#include "colors.h"
#include "continuouscorners.h"
#include "iconpainter.h"
#include "rendersettings.h"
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
    m_settings = RenderSettings::of(this);
}

void TileLayer::setTheme(const QVariant &theme)
{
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
    const QVariantMap map = m_theme.toMap();
    const std::optional<Theme> parsed = Theme::fromVariant(map);
    Theme theme = parsed.value_or(Theme{});
    if (!parsed) {
        // A partial theme (as QML builds them) still draws with what it names.
        theme.backgroundColor = map.value(QStringLiteral("backgroundColor")).toString();
        theme.backgroundImage = map.value(QStringLiteral("backgroundImage")).toBool();
        theme.imageName = map.value(QStringLiteral("imageName")).toString();
        theme.hasForeground = map.value(QStringLiteral("hasForeground")).toBool();
        theme.foregroundName = map.value(QStringLiteral("foregroundName")).toString();
        if (map.contains(QStringLiteral("stripeColorHexes")))
            theme.stripeColorHexes = map.value(QStringLiteral("stripeColorHexes")).toStringList();
    }
    const double dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);

    if (m_kind == Foreground) {
        if (!theme.usesForeground())
            return;
        painter->setClipPath(ContinuousCorners::path(bounds, m_radius));
        drawScaled(painter, IconPainter::artworkImage(theme.foregroundName.value_or(QString()), (bounds.size() * dpr).toSize()),
                   bounds, false);
        return;
    }

    if (theme.usesBackgroundImage()) {
        const QRectF rect = bounds.adjusted(m_pictureInset, m_pictureInset, -m_pictureInset, -m_pictureInset);
        if (rect.isEmpty())
            return;
        const RenderContext ctx = m_settings ? m_settings->context(dpr) : RenderContext();
        painter->setClipPath(ContinuousCorners::path(rect, m_radius));
        drawScaled(painter, IconPainter::backgroundPicture(theme.imageName, (rect.size() * dpr).toSize(), ctx), rect, true);
        return;
    }
    painter->setClipPath(ContinuousCorners::path(bounds, m_radius));
    if (theme.hasStripes()) {
        const QStringList &hexes = *theme.stripeColorHexes;
        const double band = bounds.height() / double(hexes.size());
        for (qsizetype i = 0; i < hexes.size(); ++i)
            painter->fillRect(QRectF(0, band * double(i), bounds.width(), band + 0.5), colorFromHex(hexes.at(i)));
        return;
    }
    painter->fillRect(bounds, colorFromHex(theme.backgroundColorOrWhite()));
}
