#pragma once
// How a glyph's tight frame is found: the SVG rasterised at 512 px and the pixels it
// covers. The build records every built-in glyph's result (tools/glyphframetable.cpp);
// the app probes only a glyph the build did not record.
#include <QRect>
#include <QRectF>

class QSvgRenderer;

namespace GlyphProbe {
// The probe pixels, of 512 × 512, that `svg` covers by more than a trace; null when none.
[[nodiscard]] QRect drawnBounds(QSvgRenderer &svg);
// The part of `viewBox` that `drawn` covers, with half a probe pixel to spare on each
// side; the whole view box when nothing is drawn.
[[nodiscard]] QRectF frame(const QRectF &viewBox, const QRect &drawn);
} // namespace GlyphProbe
