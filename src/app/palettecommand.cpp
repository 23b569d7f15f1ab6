// `lumora palette FILE`: the six colour roles of a picture as JSON, read and extracted
// by the same code as the wallpaper themes.
#include "appcontext.h"
#include "commandregistry.h"
#include "imagetothememodel.h"
#include <QCommandLineParser>
#include <QJsonDocument>
#include <cstdio>

namespace {

int run(const QCommandLineParser &args, AppContext &)
{
    const QStringList files = args.positionalArguments();
    if (files.isEmpty())
        return cli::fail(QStringLiteral("palette: a picture FILE is required"));
    QString error;
    const auto palette = ImageToThemeModel::paletteOfFile(files.constFirst(), &error);
    if (!palette)
        return cli::fail(QStringLiteral("palette: %1: %2").arg(files.constFirst(), error));
    std::printf("%s", QJsonDocument(palette->toJson()).toJson(QJsonDocument::Indented).constData());
    return 0;
}

const CommandRegistry::Registration registration(
    QStringLiteral("palette"), QStringLiteral("palette FILE [--data-dir D]"), {}, run, 1);

} // namespace
