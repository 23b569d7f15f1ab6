#pragma once
// The one compositor: draws any plan, or any band of its rows, from the plan alone. A
// plan's picture is its ground (the background where it fills the picture), the layers
// under the glyph, the glyph, and the layers over it, laid with source-over in that
// order. The layers but the glyph are made once and shared: the tile, the glyph and the
// exported picture draw them whole, an export batch draws them once for all its pictures
// and then each picture's glyph band by band. Safe to use from several threads at once.
#include "glyphlayer.h"
#include "iconplan.h"
#include <QImage>
#include <functional>
#include <utility>
#include <vector>

class QPainter;
class QThreadPool;

class Compositor
{
public:
    // Makes the layers but the glyph (the slow part: artwork at full size); given a pool,
    // the overlays are drawn on it while this thread draws the background.
    explicit Compositor(const IconPlan &plan, QThreadPool *beside = nullptr);

    [[nodiscard]] const IconPlan &plan() const { return m_plan; }
    // The canvas's own first pixels, handed over to a caller that paints over them in place:
    // the background where it fills the canvas, premultiplied ARGB of the canvas's size;
    // null where the canvas starts transparent.
    [[nodiscard]] QImage takeGround() { return std::exchange(m_ground, QImage()); }
    // The layers under and over the glyph, for the canvas pixels in `area`, onto `p`,
    // which paints an image of the area's size.
    void paintUnder(QPainter &p, const QRect &area) const;
    void paintOver(QPainter &p, const QRect &area) const;
    // Everything over the ground, the glyph between, for `area` onto `p`.
    void paint(QPainter &p, const QRect &area, const GlyphLayer &glyph) const;
    // The plan's whole picture, device pixel ratio = the plan's scale, painted over the
    // ground itself.
    [[nodiscard]] QImage picture(const GlyphLayer &glyph) &&;

    // The picture of a plan, composed afresh.
    [[nodiscard]] static QImage compose(const IconPlan &plan);

private:
    // A picture at a place on the canvas, or lines a painter draws in canvas pixels.
    struct Layer {
        QImage image; // premultiplied ARGB
        QPoint pos;
        std::function<void(QPainter &)> painted;
    };
    static void paintLayers(QPainter &p, const QRect &area, const std::vector<Layer> &layers);

    IconPlan m_plan;
    QImage m_ground;
    std::vector<Layer> m_under;
    std::vector<Layer> m_over;
};
