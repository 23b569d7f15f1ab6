#include "exportbatch.h"
#include <QPainter>
#include <QThreadPool>
#include <QtConcurrent>

namespace {

// The smallest rectangle holding every pixel of `img` that is not fully transparent.
QRect visibleBounds(const QImage &img)
{
    int top = -1, bottom = -1, left = img.width(), right = -1;
    for (int y = 0; y < img.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        int x0 = 0;
        while (x0 < img.width() && row[x0] == 0)
            ++x0;
        if (x0 == img.width())
            continue;
        int x1 = img.width() - 1;
        while (row[x1] == 0)
            --x1;
        if (top < 0)
            top = y;
        bottom = y;
        left = std::min(left, x0);
        right = std::max(right, x1);
    }
    return top < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

ExportBatch::ExportBatch(const Theme &theme, const RenderContext &context, double backSize, double iconSize)
    : m_theme(theme), m_context(context), m_backSize(backSize), m_iconSize(iconSize)
{
}

void ExportBatch::prepare() const
{
    (void)shared();
}

const ExportBatch::Shared &ExportBatch::shared() const
{
    std::call_once(m_once, [this] {
        // Generated artwork at full size is the slow part of a first export: the three
        // layers are drawn side by side.
        QThreadPool *pool = QThreadPool::globalInstance();
        QFuture<QImage> foreground = QtConcurrent::run(pool, [this] {
            return IconPainter::exportForeground(m_theme, m_context, m_backSize);
        });
        QFuture<QImage> frame = QtConcurrent::run(pool, [this] { return IconPainter::exportFrame(m_context, m_backSize); });
        Shared &s = m_shared;
        s.background = IconPainter::exportBackground(m_theme, m_context, m_backSize);
        s.foreground = foreground.result();
        s.frame = frame.result();
        s.base = s.background.copy();
        {
            QPainter p(&s.base);
            for (const QImage *overlay : {&s.foreground, &s.frame}) {
                if (!overlay->isNull())
                    p.drawImage(QPoint(0, 0), *overlay);
            }
        }
        s.rows = PngEncoder::SharedRows(s.base);
    });
    return m_shared;
}

QImage ExportBatch::compose(const QString &iconName, bool isSystemIcon, QRect *changed) const
{
    // The glyph needs nothing shared: it is drawn while another thread may still be
    // drawing the shared layers.
    const IconPainter::PlacedImage glyph =
        IconPainter::exportGlyph(m_theme, iconName, isSystemIcon, m_context, m_backSize, m_iconSize);
    const Shared &s = shared();
    const double scale = m_context.scale > 0 ? m_context.scale : 1.0;
    const QRect area = glyph.image.isNull() ? QRect()
                                            : visibleBounds(glyph.image).translated(glyph.pos).intersected(s.base.rect());
    *changed = area;
    if (area.isEmpty()) {
        QImage same = s.base;
        same.setDevicePixelRatio(scale);
        return same;
    }
    // Under and over the glyph, the layers in the order the painter draws them, so that
    // every pixel blends exactly as in a picture drawn whole.
    QImage patch = s.background.copy(area);
    {
        QPainter p(&patch);
        p.drawImage(glyph.pos - area.topLeft(), glyph.image);
        for (const QImage *overlay : {&s.foreground, &s.frame}) {
            if (!overlay->isNull())
                p.drawImage(QPoint(0, 0), *overlay, area);
        }
    }
    QImage out = s.base.copy();
    const qsizetype rowBytes = qsizetype(area.width()) * 4;
    for (int y = 0; y < area.height(); ++y)
        std::memcpy(out.scanLine(area.top() + y) + qsizetype(area.left()) * 4, patch.constScanLine(y), size_t(rowBytes));
    out.setDevicePixelRatio(scale);
    return out;
}

QImage ExportBatch::picture(const QString &iconName, bool isSystemIcon) const
{
    QRect changed;
    return compose(iconName, isSystemIcon, &changed);
}

ExportBatch::Encoded ExportBatch::png(const QString &iconName, bool isSystemIcon) const
{
    QRect changed;
    const QImage img = compose(iconName, isSystemIcon, &changed);
    const QByteArray bytes = changed.isEmpty() ? shared().rows.encode(img, 1, 0)
                                               : shared().rows.encode(img, changed.top(), changed.bottom());
    return {bytes, img.size()};
}
