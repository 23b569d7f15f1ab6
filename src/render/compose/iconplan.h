#pragma once
// One request resolved into everything its pixels depend on: where the glyph and the
// background come from (with the versions of imported files), the colours, the shadows,
// the frame, and every size in pixels. The compositor draws from the plan alone and the
// render cache is keyed by it, so nothing the drawing reads can be left out of the key.
#include "iconpainter.h"
#include "picturefiles.h"
#include <QByteArray>
#include <QColor>
#include <QList>
#include <QMargins>
#include <QPointF>
#include <QRect>

enum class GlyphKind { None, System, Image, Fallback };

// Where an icon name's glyph comes from.
struct GlyphSource {
    GlyphKind kind = GlyphKind::None;
    bool assetMark = false;
    // Looked for among the imported icons: its file's version decides the pixels.
    bool imported = false;
    QString folder{};           // the imported icons' folder
    QString path{};             // the imported icon's file; empty for a name that is no plain file name
    PictureFiles::Stamp file{}; // its version
    friend bool operator==(const GlyphSource &, const GlyphSource &) = default;
};

// Where a background picture comes from: our artwork, else an imported layer.
struct BackgroundSource {
    bool artwork = false;
    QString folder{}; // the imported layers' folder
    QString path{};   // an imported layer's file; empty for artwork
    PictureFiles::Stamp file{};
    friend bool operator==(const BackgroundSource &, const BackgroundSource &) = default;
};

// A theme's background: a colour, bands of colours, or a picture filling the square.
struct BackgroundPlan {
    enum class Fill { Colour, Stripes, Picture };
    Fill fill = Fill::Colour;
    QList<QColor> colours; // Colour: one; Stripes: top to bottom
    QString picture;       // Picture: its name
    BackgroundSource source;
    friend bool operator==(const BackgroundPlan &, const BackgroundPlan &) = default;
};

// The styled glyph: its mask, how it is coloured, and its shadows.
struct GlyphPlan {
    QString name;
    GlyphSource source;
    QSize box;       // pixels the mask is fitted into
    QPointF centre;  // canvas pixels
    QString fill;    // a picture the glyph cuts out; empty: tinted with `colour`
    QColor colour;   // the tint; its alpha fades the glyph too
    double opacity = 1.0;
    // Its own shadow, black and offset down; the blur's sigma for the source as resolved,
    // and for the fallback symbol an imported file turns into when it does not decode.
    bool shadow = false;
    int shadowOffset = 0;
    double shadowSigma = 0.0;
    double fallbackShadowSigma = 0.0;
    // The exported picture's second, gray shadow under the styled glyph.
    bool grayShadow = false;
    double graySigma = 0.0;
    QMargins grayRoom; // around the styled glyph: the blur's reach and the offset down
    QRgb grayColour = 0; // premultiplied
    friend bool operator==(const GlyphPlan &, const GlyphPlan &) = default;
};

struct IconPlan {
    IconPainter::Kind kind = IconPainter::Kind::Export;
    double scale = 1.0; // pixels per point: the picture's device pixel ratio
    QSize canvas;       // pixels, margins included
    QRect tile;         // the tile or picture on the canvas
    double cornerRadius = 0.0; // Tile, NeutralTile: pixels; 0 for a square
    BackgroundPlan background; // Tile, Export
    QColor plate;              // NeutralTile: the rounded tile's colour
    double liftSigma = 0.0;    // Tile: the blur of the shadow lifting it off a white page; 0: none
    double liftOpacity = 0.0;
    GlyphPlan glyph;
    QString foreground; // an overlay picture; empty: none
    bool frame = false; // Export: the anti-masking frame

    [[nodiscard]] static IconPlan resolve(const IconPainter::Request &request, const RenderContext &context);
    // Every field, written so that plans that differ have keys that differ.
    [[nodiscard]] QByteArray key() const;

    // The background of `theme`, at any size.
    [[nodiscard]] static BackgroundPlan resolveBackground(const Theme &theme, const RenderContext &context);
    [[nodiscard]] static GlyphSource resolveGlyph(const QString &name, bool isSystemIcon, const RenderContext &context);
    // Room a request needs around its side so that no shadow is cut (points).
    [[nodiscard]] static double shadowMargin(const IconPainter::Request &request);

    friend bool operator==(const IconPlan &, const IconPlan &) = default;
};
