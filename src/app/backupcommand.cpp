// `lumora backup --out FILE`: the lists, imported pictures, wallpaper and settings as one file.
#include "appcontext.h"
#include "backupfile.h"
#include "commandregistry.h"
#include <QCommandLineParser>
#include <cstdio>

namespace {

int backUp(const QCommandLineParser &args, AppContext &context)
{
    const QString out = args.value(QStringLiteral("out"));
    // An option that was not given reads as an empty string, so this catches both a missing --out
    // and an empty value.
    if (out.isEmpty())
        return cli::fail(QStringLiteral("backup: --out FILE is needed"));
    BackupFile::Summary summary;
    // An empty error means success; only then is the summary read.
    if (const QString error = BackupFile::write(out, context.location, &summary); !error.isEmpty())
        return cli::fail(QStringLiteral("backup: %1 could not be written: %2").arg(out, error));
    std::fprintf(stdout, "Backed up %s to %s\n", qPrintable(summary.text()), qPrintable(out));
    return 0;
}

// The 0 allows no plain arguments, the first false keeps the run on the ordinary context, and no
// fonts are registered because nothing is drawn.
const CommandRegistry::Registration reg(QStringLiteral("backup"), QStringLiteral("backup --out FILE [--data-dir D]"),
                                        {cli::valued(QStringLiteral("out"), QStringLiteral("FILE"))}, backUp, 0, false,
                                        /*uiFonts=*/false);

} // namespace
