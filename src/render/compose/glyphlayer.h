#pragma once
// A plan's styled glyph, ready to lay onto any band of a canvas: its coverage with its
// opacity, its own blurred shadow, the exported picture's gray shadow, and what colours
// them. Its pixels are made from the coverage as they are drawn, a few rows at a time: a
// layer of them the glyph's size would be memory touched once and thrown away, which
// costs more than making them. A value; copies share the planes.
#include "iconplan.h"
#include <QImage>
#include <QRect>
#include <memory>

class QPainter;

class GlyphLayer
{
public:
    GlyphLayer() = default;
    // Draws the planes now (the mask, the fill picture, the blurs).
    explicit GlyphLayer(const GlyphPlan &plan);
    [[nodiscard]] bool isNull() const { return !m_d; }
    // Canvas pixels; every pixel it changes lies inside (empty: it changes none).
    [[nodiscard]] QRect bounds() const;
    // Lays its pixels inside `area` (canvas pixels) with source-over onto `p`, whose
    // origin is the area's top-left.
    void draw(QPainter &p, const QRect &area) const;

    struct Data;

private:
    std::shared_ptr<const Data> m_d;
};
