#pragma once
// One export's pictures: one theme for many apps. The layers every picture shares
// (background, foreground overlay, anti-masking frame) are drawn once, on several cores,
// and their PNG rows encoded once; each app's picture then draws only its glyph and
// shadows and encodes only the rows they touch. The pixels are exactly those of
// IconPainter::appImageToSave. Thread-safe: the shared layers are drawn on the drawing
// pool from start() (or the first picture asked for), and the pictures wait for them.
#include "iconpainter.h"
#include "pngencoder.h"
#include <QFuture>
#include <QRect>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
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
    [[nodiscard]] IconPainter::ExportGlyph glyph(const QString &iconName, bool isSystemIcon) const;
    [[nodiscard]] Encoded png(const IconPainter::ExportGlyph &glyph) const;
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
        QImage foreground;        // may be null
        QImage base;              // the background with the foreground and frame over it
        std::vector<Under> under; // one per row of the base
        PngEncoder::SharedRows rows;
    };
    // Keeps in `under` the runs of one row's pixels, `before` the overlays, that they changed.
    static void keepChanged(Under &under, const QRgb *before, const QRgb *after, int w);
    const Shared &shared() const;
    void drawShared() const;
    // Where the glyph changes the base (empty: nowhere). Needs shared().
    [[nodiscard]] QRect changedArea(const IconPainter::ExportGlyph &glyph) const;
    // Draws the picture's pixels in `area` (canvas pixels) into `patch`, of the area's size.
    void paintPatch(QImage &patch, const IconPainter::ExportGlyph &glyph, const QRect &area) const;
    // The layers over the glyph, the foreground and the frame, for the canvas pixels in
    // `area`, onto `p`, which paints an image of the area's size.
    void paintOverlays(QPainter &p, const QRect &area) const;

    Theme m_theme;
    RenderContext m_context;
    double m_backSize;
    double m_iconSize;
    mutable std::once_flag m_started;
    mutable std::mutex m_readyMutex;
    mutable bool m_isReady = false;
    mutable std::atomic_bool m_drawn = false; // drawShared() is over
    mutable std::vector<std::function<void()>> m_waiting;
    mutable QFuture<void> m_ready;
    mutable Shared m_shared;
};
