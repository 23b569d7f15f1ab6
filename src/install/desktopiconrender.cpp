#include "desktopiconrender.h"
#include "exportbatch.h"

DesktopIconRender::DesktopIconRender(Theme theme, RenderContext context) : m_theme(std::move(theme)), m_context(context)
{
    // Sizes in pixels: one point per pixel, the glyph in the export's proportion.
    m_context.scale = 1.0;
    // The frame keeps a shortcut app from masking an exported picture; no desktop masks.
    m_context.applyAntiMaskingFrame = false;
}

DesktopIconRender::~DesktopIconRender() = default;

std::shared_ptr<const ExportBatch> DesktopIconRender::batch(int pixels) const
{
    std::lock_guard lock(m_mutex);
    auto &b = m_batches[pixels];
    if (!b) {
        const double side = pixels;
        b = std::make_shared<ExportBatch>(m_theme, m_context, side,
                                          side * IconPainter::exportIconSize / IconPainter::exportBackSize);
    }
    return b;
}

QByteArray DesktopIconRender::png(const CustomApp &app, int pixels) const
{
    if (pixels <= 0 || !IconPainter::glyphDrawable(app.iconName, app.isSystemIcon, m_context))
        return {};
    return batch(pixels)->png(app.iconName, app.isSystemIcon).png;
}
