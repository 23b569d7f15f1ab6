// `lumora restore FILE`: a backup's data in place of the current one, which is kept as a
// backup of its own first so that the restore can be undone.
#include "appcontext.h"
#include "backupfile.h"
#include "commandregistry.h"
#include <QCommandLineParser>
#include <cstdio>

namespace {

int restoreBackup(const QCommandLineParser &args, AppContext &context)
{
    const QString path = args.positionalArguments().value(0);
    const BackupFile::Opened opened = BackupFile::open(path);
    if (!opened.contents)
        return cli::fail(QStringLiteral("restore: %1 was not restored: %2").arg(path, opened.error));
    QString undo;
    if (const QString error = BackupFile::restore(*opened.contents, context.location, &undo); !error.isEmpty())
        return cli::fail(QStringLiteral("restore: ") + error);
    std::fprintf(stdout, "Restored %s\nThe data it replaced is kept in %s (lumora restore that file to undo)\n",
                 qPrintable(opened.contents->summary.text()), qPrintable(undo));
    return 0;
}

const CommandRegistry::Registration reg(QStringLiteral("restore"), QStringLiteral("restore FILE [--data-dir D]"), {},
                                        restoreBackup, 1, false, /*uiFonts=*/false);

} // namespace
