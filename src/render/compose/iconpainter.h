#pragma once
// The one painter behind every icon on screen and every exported picture: the glyph
// (UniversalIconRender), the themed tile (ThemedIconPreview), the neutral tile
// (NonThemedPreview) and the exported square picture (AppImageToSave). Each request is
// resolved into a plan (IconPlan) that the compositor draws and the cache is keyed by.
// Pure functions of their inputs. Safe to call from worker threads.
#include "customapp.h"
#include "rendercontext.h"
#include "theme.h"
#include <QByteArray>
#include <QImage>
#include <optional>

class QPainter;

namespace IconPainter {

// What the export asks for: a 500-point picture with a 300-point glyph.
inline constexpr double exportBackSize = 500.0;
inline constexpr double exportIconSize = 300.0;
// Corner radius of the neutral tile.
inline constexpr double neutralTileRadius = 20.0;

enum class Kind { Glyph, Tile, NeutralTile, Export };

// One picture to draw. Sizes in points.
struct Request {
    Kind kind = Kind::Export;
    Theme theme;           // not read for NeutralTile
    QString iconName;
    bool isSystemIcon = true;
    double side = exportBackSize;     // tile or picture side; for Glyph, the frame the glyph is centred in
    double iconSize = exportIconSize; // nominal glyph side, before the iconSize preference
    double radius = 20.0;             // tile corner radius (Tile)
    double margin = 0.0;              // extra room on every side for shadows that spill over
};

// The picture of `request`: (side + 2 × margin) × scale pixels a side, device pixel
// ratio = scale, the tile or picture at (margin, margin). Cached.
[[nodiscard]] QImage render(const Request &request, const RenderContext &context);
// The same, always composed afresh (for measuring).
[[nodiscard]] QImage compose(const Request &request, const RenderContext &context);
// Draws render(request) into `target` (points, the tile or picture without margins).
void paint(QPainter &painter, const QRectF &target, const Request &request, const RenderContext &context);

// The key of the render cache: the request's plan's.
[[nodiscard]] QByteArray cacheKey(const Request &request, const RenderContext &context);
void clearCache();
// The cached picture of a key, if any.
[[nodiscard]] std::optional<QImage> cachedImage(const QByteArray &key);

// The glyph's side in points: iconSize × the iconSize preference ÷ 100.
[[nodiscard]] double glyphSide(double iconSize, const RenderContext &context);
// Room a request needs around its side so that no shadow is cut.
[[nodiscard]] double shadowMargin(const Request &request);

// The exported square picture: 500 points × context.scale pixels a side.
// False when the icon is an imported picture that is missing or cannot be read, so that it
// would be drawn as the fallback symbol: an export reports that rather than saving it.
[[nodiscard]] bool glyphDrawable(const QString &iconName, bool isSystemIcon, const RenderContext &context);

[[nodiscard]] QImage appImageToSave(const Theme &theme, const QString &iconName, bool isSystemIcon,
                                    const RenderContext &context);
[[nodiscard]] QImage appImageToSave(const Theme &theme, const QString &iconName, bool isSystemIcon,
                                    const RenderContext &context, double backSize, double iconSize);
// The rounded themed tile, exactly fixedBackground points a side.
[[nodiscard]] QImage themedIconPreview(const Theme &theme, const QString &iconName, bool isSystemIcon,
                                       double fixedSize, double fixedBackground, double radiusCorners,
                                       const RenderContext &context);
// The glyph in black (light) or white (dark) on the "Alternative" rounded tile.
[[nodiscard]] QImage nonThemedPreview(const QString &iconName, bool isSystemIcon, double fixedSize,
                                      double fixedBackground, const RenderContext &context);
// The glyph alone, in a square of its own side (shadows spilling out are cut).
[[nodiscard]] QImage universalIconRender(const Theme &theme, const QString &iconName, bool isSystemIcon,
                                         double iconSize, const RenderContext &context);

// The theme NonThemedPreview draws its glyph in.
[[nodiscard]] Theme neutralTheme(bool dark);

// For views that lay out a tile's layers themselves; safe from any thread. A theme's
// background exactly as the tiles and pictures have it, at `size` pixels and not yet
// rounded: its picture (image asset, imported layer, else "missingTexture") filling the
// square, its stripes with band edges on whole pixels, or its colour.
[[nodiscard]] QImage background(const Theme &theme, const QSize &size, const RenderContext &context);
// A named artwork at `size` pixels; null when unknown.
[[nodiscard]] QImage artworkImage(const QString &name, const QSize &size);

} // namespace IconPainter
