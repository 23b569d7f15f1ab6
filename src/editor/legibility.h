#pragma once
// How well the symbol reads on its tile: the contrast ratio (1…21, as for text) between
// the drawn symbol and the background under it, measured on the rendered pictures, so a
// background picture, stripes, a fill picture and the symbol's opacity all count.
#include "rendercontext.h"
#include "theme.h"
#include <QRgb>

namespace Legibility {

// Below this the editor says that the symbol may be hard to see.
inline constexpr double minimumRatio = 3.0;

// The ratio for `iconName` drawn in `theme` (shadow left out: it helps, but not everywhere).
// A glyph that draws nothing gives 1.
[[nodiscard]] double contrastRatio(const Theme &theme, const RenderContext &context,
                                   const QString &iconName = QStringLiteral("phone.fill"));

// WCAG relative luminance of an opaque colour.
[[nodiscard]] double luminance(QRgb colour);

} // namespace Legibility
