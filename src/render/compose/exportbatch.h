#pragma once
// One export's pictures: one theme for many apps. The layers every picture shares
// (background, foreground overlay, anti-masking frame), the plan's part that is not its
// glyph, are drawn once by the compositor, on several cores, and their PNG rows encoded
// once; each app's picture then has the compositor draw only its glyph and the layers over
// it where the glyph is, and encodes only the rows they touch. Thread-safe: the shared
// layers are drawn on the drawing pool from start() (or the first picture asked for), and
// the pictures wait for them.
#include "compositor.h"
#include "iconpainter.h"
#include "pngencoder.h"
#include <QFuture>
#include <QRect>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

class ExportBatch : public std::enable_shared_from_this<ExportBatch>
{
public:
    ExportBatch(const Theme &theme, const RenderContext &context, double backSize = IconPainter::exportBackSize,
                double iconSize = IconPainter::exportIconSize);

    struct Encoded {
        QByteArray png;
        QSize size;
    };
    [[nodiscard]] QImage picture(const QString &iconName, bool isSystemIcon) const;
    [[nodiscard]] Encoded png(const QString &iconName, bool isSystemIcon) const;
    // The same in two steps: the app's glyph and shadows, which need nothing shared, then
    // the picture from them, which waits for the shared layers.
    [[nodiscard]] GlyphLayer glyph(const QString &iconName, bool isSystemIcon) const;
    [[nodiscard]] Encoded png(const GlyphLayer &glyph) const;
    // Runs `then` once the shared layers are drawn: at once, in this thread, when they
    // are; otherwise in the thread that finishes them. When several already wait, this
    // thread waits for the layers and runs `then` itself.
    void whenReady(std::function<void()> then) const;
    ~ExportBatch();
    ExportBatch(const ExportBatch &) = delete;
    ExportBatch &operator=(const ExportBatch &) = delete;
    // Starts drawing the shared layers on the drawing pool and returns; the pictures wait
    // for them only once their own glyphs are drawn.
    void start() const;
    // Draws the shared layers now (otherwise the first picture does).
    void prepare() const;

private:
    // A row's background pixels where the overlays changed them: the base is drawn over
    // the background in place, and a picture takes from here what lies under its glyph.
    struct Under {
        std::vector<int> spans;   // x0, x1 pairs: pixels x0 … x1 - 1
        std::vector<QRgb> pixels; // the spans' pixels, one span after another
    };
    struct Shared {
        std::optional<Compositor> layers;
        QImage base;              // the ground with every layer but the glyph over it
        std::vector<Under> under; // one per row of the base
        PngEncoder::SharedRows rows;
    };
    // Keeps in `under` the runs of one row's pixels, `before` the overlays, that they changed.
    static void keepChanged(Under &under, const QRgb *before, const QRgb *after, int w);
    const Shared &shared() const;
    void drawShared() const;
    // Where the glyph changes the base (empty: nowhere). Needs shared().
    [[nodiscard]] QRect changedArea(const GlyphLayer &glyph) const;
    // Draws the picture's pixels in `area` (canvas pixels) into `patch`, of the area's size.
    void paintPatch(QImage &patch, const GlyphLayer &glyph, const QRect &area) const;

    IconPainter::Request m_request; // any app's: its plan but the glyph is the batch's
    RenderContext m_context;
    mutable std::once_flag m_started;
    mutable std::mutex m_readyMutex;
    mutable bool m_isReady = false;
    mutable std::atomic_bool m_drawn = false; // drawShared() is over
    mutable std::vector<std::function<void()>> m_waiting;
    mutable QFuture<void> m_ready;
    mutable Shared m_shared;
};
