// `lumora share`: one theme as a file to hand to someone, its background pictures and a
// preview inside.
#include "appcontext.h"
#include "cardface.h"
#include "commandregistry.h"
#include "commandtheme.h"
#include "themefile.h"
#include <QCommandLineParser>
#include <cstdio>

namespace {

// Looks the theme up, draws its preview in memory, then writes both in one call, so a missing
// --out or an unknown theme ends the command before anything is drawn or written.
int shareTheme(const QCommandLineParser &args, AppContext &context)
{
    const QString out = args.value(QStringLiteral("out"));
    if (out.isEmpty())
        return cli::fail(QStringLiteral("share: --out FILE is needed"));
    QString error;
    const std::optional<Theme> theme = cli::lookUpTheme(args, context, &error);
    if (!theme)
        return cli::fail(QStringLiteral("share: ") + error);
    CardFace::Request card;
    card.themes = {*theme};
    card.fill = QColor(0xf2, 0xf2, 0xf7);
    card.bandHeight = 0;
    // A local copy: fixing the scale at 2 makes the preview's density independent of the run's own
    // scale and leaves the context as it was.
    RenderContext render = context.renderContext();
    render.scale = 2;
    const QImage preview = CardFace::draw(card, render);
    // An empty string means success; any other text is the reason for the failure.
    if (const QString failure = ThemeFile::write(out, *theme, render.customLayersDir, preview); !failure.isEmpty())
        return cli::fail(QStringLiteral("share: %1 could not be written: %2").arg(out, failure));
    std::fprintf(stdout, "Shared \"%s\" as %s\n", qPrintable(theme->title), qPrintable(out));
    return 0;
}

// Constructed during static initialization, so main() already finds "share" when it looks up
// argv[1].
const CommandRegistry::Registration reg(
    QStringLiteral("share"),
    QStringLiteral("share (--theme TITLE [--list LIST] | --list LIST --index N | --theme-json FILE) --out FILE\n"
                   "         [--data-dir D]"),
    cli::themeOptions() + QList<QCommandLineOption>{cli::valued(QStringLiteral("out"), QStringLiteral("FILE"))},
    shareTheme, 0, false, /*uiFonts=*/false);

} // namespace
