#pragma once
// The rounded square with continuous (smooth) corners that every tile and badge uses.
#include <QPainterPath>
#include <QRectF>

namespace ContinuousCorners {
// A rounded rectangle whose corners ease into the straight edges instead of meeting them
// at a circular arc's tangent point; `radius` is the nominal corner radius, and each
// corner spans about 1.53 × radius of its edges. The radius shrinks to fit small rects.
[[nodiscard]] QPainterPath path(const QRectF &rect, double radius);
} // namespace ContinuousCorners
