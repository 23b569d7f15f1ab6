#pragma once
// Each glyph's tight frame, the part of its SVG's view box that its shapes cover, so a
// glyph fills its frame the way a symbol image does. Built-in glyphs read the probe's
// result the build recorded; probing costs 2.4 ms a glyph, most of a first look at a
// screen of symbols. Safe to call from any thread.
#include <QHash>
#include <QRect>
#include <QRectF>
#include <QString>

class QSvgRenderer;

namespace GlyphFrames {
// The probe's bounds the build recorded, by resource path (":/lumora/glyphs/…").
[[nodiscard]] const QHash<QString, QRect> &recorded();
// The tight frame of `svg`, read from `path`: recorded, or probed once for a glyph the
// build did not record.
[[nodiscard]] QRectF tightViewBox(const QString &path, QSvgRenderer &svg);
} // namespace GlyphFrames
