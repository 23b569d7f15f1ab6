// `lumora render`: one exported picture, preview tile or neutral tile to a PNG, drawn by
// the same painter as the app.
#include "appcontext.h"
#include "commandregistry.h"
#include "commandtheme.h"
#include "glyphs.h"
#include "iconpainter.h"
#include <QCommandLineParser>

namespace {

// Larger pictures take gigabytes and minutes to draw; no use of one needs more.
constexpr int maxPictureSide = 4096;

int run(const QCommandLineParser &args, AppContext &context)
{
    const QString out = args.value(QStringLiteral("out"));
    const QString icon = args.value(QStringLiteral("icon"));
    const QString kindText = args.isSet(QStringLiteral("kind")) ? args.value(QStringLiteral("kind")) : QStringLiteral("export");
    if (out.isEmpty())
        return cli::fail(QStringLiteral("render: --out FILE.png is required"));
    if (icon.isEmpty())
        return cli::fail(QStringLiteral("render: --icon NAME is required"));

    IconPainter::Request req;
    if (kindText == u"export")
        req.kind = IconPainter::Kind::Export;
    else if (kindText == u"tile")
        req.kind = IconPainter::Kind::Tile;
    else if (kindText == u"neutral")
        req.kind = IconPainter::Kind::NeutralTile;
    else
        return cli::fail(QStringLiteral("render: --kind must be export, tile or neutral, not \"%1\"").arg(kindText));

    // The neutral tile needs no theme, but one that is named must still exist.
    if (req.kind != IconPainter::Kind::NeutralTile || cli::themeGiven(args)) {
        QString error;
        const auto theme = cli::lookUpTheme(args, context, &error);
        if (!theme)
            return cli::fail(QStringLiteral("render: ") + error);
        req.theme = *theme;
    }

    // Tiles keep the proportions of the gallery's 65-point tile (glyph 35, corners 20);
    // the picture those of the export (glyph 300 of 500).
    const bool isExport = req.kind == IconPainter::Kind::Export;
    QString error;
    const auto side = cli::number(args, QStringLiteral("size"), isExport ? IconPainter::exportBackSize : 65.0, 1,
                                  maxPictureSide, &error);
    if (!side)
        return cli::fail(QStringLiteral("render: ") + error);
    req.side = *side;
    req.iconSize = req.side * (isExport ? IconPainter::exportIconSize / IconPainter::exportBackSize : 35.0 / 65.0);
    req.radius = req.side * 20.0 / 65.0;
    req.iconName = icon;
    req.isSystemIcon = args.isSet(QStringLiteral("system-icon"));
    // A tile's shadows spill past its edges, as on screen; the picture keeps room for them.
    req.margin = IconPainter::shadowMargin(req);

    const RenderContext ctx = context.renderContext();
    const double pixels = (req.side + 2 * req.margin) * ctx.scale;
    if (const QString tooLarge = cli::checkPictureSize(QSizeF(pixels, pixels), maxPictureSide,
                                                       QStringLiteral("lower --size or --scale"));
        !tooLarge.isEmpty())
        return cli::fail(QStringLiteral("render: ") + tooLarge);
    // The screens draw no glyph for a symbol they do not know; the picture matches them.
    if (req.isSystemIcon && !Glyphs::hasSystemSymbol(icon))
        cli::warn(QStringLiteral("render: the symbol \"%1\" is unknown, so the picture has no glyph").arg(icon));

    const QImage image = IconPainter::compose(req, ctx);
    if (const QString error = cli::savePng(image, out); !error.isEmpty())
        return cli::fail(QStringLiteral("render: cannot write %1: %2").arg(out, error));
    return 0;
}

const CommandRegistry::Registration registration(
    QStringLiteral("render"),
    QStringLiteral("render (--theme TITLE [--list LIST] | --list LIST --index N | --theme-json FILE) --icon NAME\n"
                   "         [--system-icon] [--kind export|tile|neutral] [--size POINTS] [--scale N] [--data-dir D]\n"
                   "         --out FILE.png"),
    cli::themeOptions() + QList<QCommandLineOption>{cli::valued(QStringLiteral("out"), QStringLiteral("FILE.png")),
                                                    cli::valued(QStringLiteral("icon"), QStringLiteral("NAME")),
                                                    cli::valued(QStringLiteral("kind"), QStringLiteral("export|tile|neutral")),
                                                    cli::valued(QStringLiteral("size"), QStringLiteral("POINTS")),
                                                    cli::flag(QStringLiteral("system-icon"))},
    run);

} // namespace
