/*
 * Sorts a plan's pictures and drawing callbacks into two lists, one laid under the glyph and one
 * over it, and paints them with QPainter. An export background that fills the canvas stays out of
 * both lists as the ground, which the paint functions leave to the caller. Painting only reads the
 * lists, so one object can serve many areas, but the ground is moved out when taken or painted on
 * and can be had once.
 */
#include "compositor.h"
#include "artwork.h"
#include "blur.h"
#include "continuouscorners.h"
#include "layerpictures.h"
#include "pixelkernels.h"
#include <QPainter>
#include <QThreadPool>
#include <QtConcurrent>
#include <cmath>

using IconPainter::Kind;

namespace {

// The soft black shadow of the tile's mask that lifts it off a white page, with the
// blur's room on every side.
QImage liftShadow(const QImage &mask, double sigma, double opacity, int &pad)
{
    // The blur treats everything beyond the image as transparent, so the mask needs this margin or
    // its shadow would be cut off. With sigma 4 the pad is 13, and a 100 pixel mask gets a 126
    // pixel image.
    pad = Blur::reach(sigma);
    QImage a(mask.size() + QSize(2 * pad, 2 * pad), QImage::Format_Alpha8);
    a.fill(0);
    PixelKernels::blitAlpha(a, mask, QPoint(pad, pad));
    a = Blur::shadowAlpha(a, sigma);
    QImage shadow = LayerPictures::transparent(a.size());
    PixelKernels::colourUnder(shadow, a, qPremultiply(qRgba(0, 0, 0, int(std::lround(255 * opacity)))));
    return shadow;
}

} // namespace

Compositor::Compositor(const IconPlan &plan, QThreadPool *beside) : m_plan(plan)
{
    const QRect tile = plan.tile;
    switch (plan.kind) {
    case Kind::Glyph:
        break;

    case Kind::NeutralTile: {
        const QColor plate = plan.plate;
        const double radius = plan.cornerRadius;
        // The callback runs long after the constructor has returned, so it captures its values by
        // copy.
        m_under.push_back({{}, {}, [tile, plate, radius](QPainter &p) {
                               p.setRenderHint(QPainter::Antialiasing);
                               p.fillPath(ContinuousCorners::path(QRectF(tile), radius), plate);
                           }});
        break;
    }

    case Kind::Tile: {
        const QImage mask = LayerPictures::tileMask(tile.size(), plan.cornerRadius);
        if (plan.liftSigma > 0) {
            int pad = 0;
            QImage shadow = liftShadow(mask, plan.liftSigma, plan.liftOpacity, pad);
            // Moved up and left by the pad, so that the mask inside the shadow lands on the tile:
            // a tile at (20, 20) with pad 13 puts the shadow at (7, 7).
            m_under.push_back({std::move(shadow), tile.topLeft() - QPoint(pad, pad), {}});
        }
        QImage bg = LayerPictures::background(plan.background, tile.size());
        PixelKernels::multiplyAlpha(bg, mask);
        m_under.push_back({std::move(bg), tile.topLeft(), {}});
        if (!plan.foreground.isEmpty()) {
            // Fitted into the tile, and rounded with it.
            QImage fg = LayerPictures::transparent(tile.size());
            {
                QPainter fp(&fg);
                LayerPictures::drawPicture(fp, LayerPictures::artwork(plan.foreground, tile.size()), fg.rect(), false);
            }
            PixelKernels::multiplyAlpha(fg, mask);
            m_over.push_back({std::move(fg), tile.topLeft(), {}});
        }
        break;
    }

    case Kind::Export: {
        // Generated artwork at full size is the slow part of a first export: the background
        // and the foreground may be drawn side by side.
        const auto overlay = [&plan, tile] { return LayerPictures::overlay(plan.foreground, tile.size()); };
        // Stays invalid unless the job is started, which is how the code below knows to draw the
        // overlay in this thread.
        QFuture<QImage> foreground;
        if (beside && !plan.foreground.isEmpty())
            foreground = QtConcurrent::run(beside, overlay);
        QImage bg = LayerPictures::background(plan.background, tile.size());
        if (tile == QRect(QPoint(0, 0), plan.canvas))
            m_ground = std::move(bg);
        else
            m_under.push_back({std::move(bg), tile.topLeft(), {}});
        if (!plan.foreground.isEmpty()) {
            QImage fg = foreground.isValid() ? foreground.result() : overlay();
            if (!fg.isNull())
                m_over.push_back({std::move(fg), tile.topLeft(), {}});
        }
        if (plan.frame) {
            // Added after the foreground, so the frame is painted on top of it.
            m_over.push_back({{}, {}, [tile](QPainter &p) {
                                  p.translate(tile.topLeft());
                                  Artwork::paintFlatFrame(p, tile.size());
                              }});
        }
        break;
    }
    }
}

void Compositor::paintLayers(QPainter &p, const QRect &area, const std::vector<Layer> &layers)
{
    for (const Layer &l : layers) {
        if (l.painted) {
            // Its lines straight onto the pixels, clipped to the part painted.
            p.save();
            p.translate(-area.topLeft());
            l.painted(p);
            p.restore();
            continue;
        }
        // An area at (0, 50) of 200 × 20 and a 100 × 100 layer at (10, 0) meet in (10, 50) of 100
        // × 20, drawn at (10, 0) from the layer's row 50.
        const QRect r = QRect(l.pos, l.image.size()).intersected(area);
        if (!r.isEmpty())
            p.drawImage(r.topLeft() - area.topLeft(), l.image, r.translated(-l.pos));
    }
}

void Compositor::paintUnder(QPainter &p, const QRect &area) const
{
    paintLayers(p, area, m_under);
}

void Compositor::paintOver(QPainter &p, const QRect &area) const
{
    paintLayers(p, area, m_over);
}

void Compositor::paint(QPainter &p, const QRect &area, const GlyphLayer &glyph) const
{
    paintUnder(p, area);
    glyph.draw(p, area);
    paintOver(p, area);
}

QImage Compositor::picture(const GlyphLayer &glyph) &&
{
    // Detached as it is painted on when shared: it may be the artwork cache's own.
    QImage canvas = std::move(m_ground);
    if (canvas.isNull())
        canvas = LayerPictures::transparent(m_plan.canvas);
    {
        QPainter p(&canvas);
        paint(p, canvas.rect(), glyph);
    }
    // Set only after painting, since a painter opened on an image with a ratio would scale the
    // canvas pixel coordinates used here.
    canvas.setDevicePixelRatio(m_plan.scale);
    return canvas;
}

QImage Compositor::compose(const IconPlan &plan)
{
    return Compositor(plan).picture(GlyphLayer(plan.glyph));
}
