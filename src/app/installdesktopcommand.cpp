// `lumora install-desktop`: the desktop entry with the "Open Themes" action.
#include "appcontext.h"
#include "commandregistry.h"
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>
#include <cstdio>

namespace {

// One argument of an Exec line: quoted, with the characters the format reserves escaped
// (the backslashes doubled once more, since the value itself is an escaped string).
QString execArgument(const QString &arg)
{
    QString quoted;
    for (const QChar c : arg) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        quoted += c;
    }
    quoted.replace(u"\\"_qs, u"\\\\"_qs);
    return u'"' + quoted + u'"';
}

int installDesktop(const QCommandLineParser &args, AppContext &context)
{
    const QString dir = args.isSet(QStringLiteral("dir"))
                            ? args.value(QStringLiteral("dir"))
                            : QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
    QString command = execArgument(QCoreApplication::applicationFilePath());
    // A launch from a portable data folder keeps using it.
    if (args.isSet(QStringLiteral("data-dir")))
        command += u" --data-dir "_qs + execArgument(context.location.dataDir());

    const QString entry = QStringLiteral(
        "[Desktop Entry]\n"
        "Type=Application\n"
        "Name=Lumora\n"
        "Comment=Themed home-screen icons\n"
        "Exec=%1\n"
        "Categories=Graphics;\n"
        "StartupNotify=true\n"
        "Actions=OpenThemes;\n"
        "\n"
        "[Desktop Action OpenThemes]\n"
        "Name=Open Themes\n"
        "Exec=%1 --action=open-themes\n").arg(command);

    if (!QDir().mkpath(dir))
        return cli::fail(QStringLiteral("cannot create %1").arg(dir));
    const QString path = QDir(dir).filePath(QStringLiteral("lumora.desktop"));
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(entry.toUtf8()) < 0 || !f.commit())
        return cli::fail(QStringLiteral("cannot write %1: %2").arg(path, f.errorString()));
    std::fprintf(stdout, "Installed %s\n", qPrintable(path));
    return 0;
}

const CommandRegistry::Registration reg(QStringLiteral("install-desktop"),
                                        QStringLiteral("install-desktop [--dir DIR]"),
                                        {cli::valued(QStringLiteral("dir"), QStringLiteral("DIR"))}, installDesktop);

} // namespace
