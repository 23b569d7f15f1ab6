#pragma once
// The one painter behind every icon on screen and every exported picture.
#include "customapp.h"
#include "rendercontext.h"
#include "theme.h"
#include <QImage>

namespace IconPainter {
// The exported square picture: 500 points × context.scale pixels a side.
[[nodiscard]] QImage appImageToSave(const Theme &theme, const QString &iconName, bool isSystemIcon,
                                    const RenderContext &context);
} // namespace IconPainter
