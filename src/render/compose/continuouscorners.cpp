#include "continuouscorners.h"
#include <algorithm>

namespace {

// One corner, from the end of the top edge round to the start of the right edge, in
// units of the radius measured inward from the corner point (x left, y down).
constexpr double kSpan = 1.52866483;
struct Segment {
    bool curve;
    double c1x, c1y, c2x, c2y, x, y;
};
constexpr Segment kCorner[] = {
    {true, 1.08849323, 0.0, 0.86840689, 0.0, 0.66993427, 0.06549600},
    {false, 0, 0, 0, 0, 0.63149399, 0.07491100},
    {true, 0.37282392, 0.16905899, 0.16906013, 0.37282401, 0.07491176, 0.63149399},
    {true, 0.0, 0.86840701, 0.0, 1.08849299, 0.0, kSpan},
};

} // namespace

QPainterPath ContinuousCorners::path(const QRectF &rect, double radius)
{
    QPainterPath p;
    const double r = std::clamp(radius, 0.0, std::min(rect.width(), rect.height()) / 2.0 / kSpan);
    if (r <= 0.0) {
        p.addRect(rect);
        return p;
    }
    // Each corner maps (inward along the edge it leaves, inward along the edge it meets)
    // onto rect coordinates; walking clockwise from the top-right corner.
    struct Corner {
        QPointF origin, along, across;
    };
    const Corner corners[] = {
        {rect.topRight(), {-1, 0}, {0, 1}},
        {rect.bottomRight(), {0, -1}, {-1, 0}},
        {rect.bottomLeft(), {1, 0}, {0, -1}},
        {rect.topLeft(), {0, 1}, {1, 0}},
    };
    auto at = [r](const Corner &c, double a, double b) { return c.origin + (c.along * a + c.across * b) * r; };

    p.moveTo(at(corners[3], 0.0, kSpan));
    for (const Corner &c : corners) {
        p.lineTo(at(c, kSpan, 0.0));
        for (const Segment &s : kCorner) {
            if (s.curve)
                p.cubicTo(at(c, s.c1x, s.c1y), at(c, s.c2x, s.c2y), at(c, s.x, s.y));
            else
                p.lineTo(at(c, s.x, s.y));
        }
    }
    p.closeSubpath();
    return p;
}
