#pragma once
// Everything outside a theme and an icon that changes a rendered picture.
#include <QString>

struct RenderContext {
    QString customSymbolsDir;  // imported icons
    QString customLayersDir;   // imported background pictures
    double iconSizePercent = 100.0; // preferences.iconSize
    double scale = 3.0;             // display scale: pixels per point
    bool dark = false;              // appearance, for named colours
    bool applyAntiMaskingFrame = true; // preferences.applyAntiMaskingFrame (exported pictures only)
};
