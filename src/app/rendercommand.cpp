// `lumora render`: one exported picture, preview tile or neutral tile to a PNG, drawn by
// the same painter as the app.
#include "appcontext.h"
#include "commandregistry.h"
#include "iconpainter.h"
#include "listofthemes.h"
#include <QFile>
#include <QImageWriter>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>

namespace {

// A theme from a JSON file; a hand-written file may leave out the id, title and imageName.
std::optional<Theme> themeFromFile(const QString &path, QString &error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read %1: %2").arg(path, f.errorString());
        return std::nullopt;
    }
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &parseError);
    if (!doc.isObject()) {
        error = QStringLiteral("%1 is not a JSON object (%2)").arg(path, parseError.errorString());
        return std::nullopt;
    }
    QJsonObject o = doc.object();
    if (!o.contains(u"id"))
        o.insert(QStringLiteral("id"), QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper());
    if (!o.contains(u"title"))
        o.insert(QStringLiteral("title"), QString());
    if (!o.contains(u"imageName"))
        o.insert(QStringLiteral("imageName"), QString());
    auto theme = Theme::fromJson(o);
    if (!theme)
        error = QStringLiteral("%1 is not a theme (a field has the wrong type)").arg(path);
    return theme;
}

std::optional<Theme> catalogueTheme(const QString &title, const QString &list, QString &error)
{
    const ListOfThemes catalogue;
    if (!list.isEmpty() && !catalogue.listNames().contains(list)) {
        error = QStringLiteral("no theme list named \"%1\" (lists: %2)").arg(list, catalogue.listNames().join(u", "));
        return std::nullopt;
    }
    auto theme = catalogue.find(title, list);
    if (!theme)
        error = list.isEmpty() ? QStringLiteral("no built-in theme titled \"%1\"").arg(title)
                               : QStringLiteral("no theme titled \"%1\" in %2").arg(title, list);
    return theme;
}

int run(const QStringList &args, AppContext &context)
{
    const QString out = cli::option(args, QStringLiteral("--out"));
    const QString icon = cli::option(args, QStringLiteral("--icon"));
    const QString themeTitle = cli::option(args, QStringLiteral("--theme"));
    const QString themeJson = cli::option(args, QStringLiteral("--theme-json"));
    const QString kindText = cli::option(args, QStringLiteral("--kind"), QStringLiteral("export"));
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

    if (req.kind != IconPainter::Kind::NeutralTile || !themeTitle.isEmpty() || !themeJson.isEmpty()) {
        if (themeTitle.isEmpty() == themeJson.isEmpty())
            return cli::fail(QStringLiteral("render: give either --theme TITLE or --theme-json FILE"));
        QString error;
        const auto theme = themeJson.isEmpty()
                               ? catalogueTheme(themeTitle, cli::option(args, QStringLiteral("--list")), error)
                               : themeFromFile(themeJson, error);
        if (!theme)
            return cli::fail(QStringLiteral("render: ") + error);
        req.theme = *theme;
    }

    // Tiles keep the proportions of the gallery's 65-point tile (glyph 35, corners 20);
    // the picture those of the export (glyph 300 of 500).
    const bool isExport = req.kind == IconPainter::Kind::Export;
    const double defaultSize = isExport ? IconPainter::exportBackSize : 65.0;
    bool ok = true;
    req.side = cli::option(args, QStringLiteral("--size"), QString::number(defaultSize)).toDouble(&ok);
    if (!ok || req.side <= 0 || req.side > 4000)
        return cli::fail(QStringLiteral("render: --size must be a number of points between 0 and 4000"));
    req.iconSize = req.side * (isExport ? IconPainter::exportIconSize / IconPainter::exportBackSize : 35.0 / 65.0);
    req.radius = req.side * 20.0 / 65.0;
    req.iconName = icon;
    req.isSystemIcon = cli::flag(args, QStringLiteral("--system-icon"));

    const RenderContext ctx = context.renderContext();
    if (req.side * ctx.scale > 16000)
        return cli::fail(QStringLiteral("render: the picture would be too large"));
    const QImage image = IconPainter::compose(req, ctx);
    QImageWriter writer(out, "png");
    if (!writer.write(image))
        return cli::fail(QStringLiteral("render: cannot write %1: %2").arg(out, writer.errorString()));
    return 0;
}

const CommandRegistry::Registration registration(
    QStringLiteral("render"),
    QStringLiteral("render (--theme TITLE [--list LISTNAME] | --theme-json FILE) --icon NAME [--system-icon]\n"
                   "         [--kind export|tile|neutral] [--size POINTS] [--scale N] [--data-dir D] --out FILE.png"),
    run);

} // namespace
