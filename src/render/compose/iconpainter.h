#pragma once
// The one painter behind every icon on screen and every exported picture: the glyph
// (UniversalIconRender), the themed tile (ThemedIconPreview), the neutral tile
// (NonThemedPreview) and the exported square picture (AppImageToSave).
// Pure functions of their inputs; results are cached by everything that changes their
// pixels. Safe to call from worker threads.
#include "customapp.h"
#include "rendercontext.h"
#include "theme.h"
#include <QByteArray>
#include <QImage>
#include <memory>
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

// The key of the render cache: theme content (no id/title), icon, sizes, iconSize
// preference, scale, appearance where it matters, and the versions of imported files.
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

// An exported picture in its layers, for an export that draws what its pictures share
// once (ExportBatch). Drawn in this order over a transparent canvas, with source-over,
// they give exactly the pixels of appImageToSave. All are premultiplied ARGB at
// backSize × scale pixels a side; the foreground is null when the picture has none. The
// frame, thin lines along the edges, is drawn straight onto the picture.
[[nodiscard]] QImage exportBackground(const Theme &theme, const RenderContext &context, double backSize = exportBackSize);
[[nodiscard]] QImage exportForeground(const Theme &theme, const RenderContext &context, double backSize = exportBackSize);
// The anti-masking frame, when the preferences ask for it, onto a painter of the whole
// canvas (translated, for a part of it).
void paintExportFrame(QPainter &p, const RenderContext &context, double backSize = exportBackSize);
// The app's glyph with its own shadow and the picture's gray one. Its pixels are made
// from its coverage as they are drawn, a few rows at a time: a layer of them the glyph's
// size would be memory touched once and thrown away, which costs more than making them.
class ExportGlyph
{
public:
    struct Data;
    ExportGlyph() = default;
    explicit ExportGlyph(std::shared_ptr<const Data> d) : m_d(std::move(d)) {}
    [[nodiscard]] bool isNull() const { return !m_d; }
    // Canvas pixels; every pixel it changes lies inside (empty: it changes none).
    [[nodiscard]] QRect bounds() const;
    // Lays its pixels inside `area` (canvas pixels) with source-over onto `p`, whose
    // origin is the area's top-left.
    void draw(QPainter &p, const QRect &area) const;

private:
    std::shared_ptr<const Data> m_d;
};
[[nodiscard]] ExportGlyph exportGlyph(const Theme &theme, const QString &iconName, bool isSystemIcon,
                                      const RenderContext &context, double backSize = exportBackSize,
                                      double iconSize = exportIconSize);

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
