// `lumora install-desktop`: the desktop entry an install puts in place, "Open Themes" action
// and all, starting this executable: for a build or a portable copy.
#include "appcontext.h"
#include "atomicfile.h"
#include "commandregistry.h"
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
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

// A string value of an entry: backslashes are the format's escapes.
QString stringValue(const QString &text)
{
    return QString(text).replace(u"\\"_qs, u"\\\\"_qs);
}

// The entry's icon: the scalable icon of the tree this executable runs from (a build's
// share/ mirrors an install's), else the icon theme's lookup by the app's ID.
QString iconValue()
{
    const QString svg = QDir(QCoreApplication::applicationDirPath())
                            .absoluteFilePath(QStringLiteral("../share/icons/hicolor/scalable/apps/" LUMORA_APP_ID ".svg"));
    return QFile::exists(svg) ? stringValue(QDir::cleanPath(svg)) : QStringLiteral(LUMORA_APP_ID);
}

// The entry that older builds wrote under the executable's name; the ID's replaces it.
void removeOldEntry(const QDir &dir)
{
    const QString old = dir.filePath(QStringLiteral("lumora.desktop"));
    QFile f(old);
    if (!f.open(QIODevice::ReadOnly))
        return;
    const QByteArray text = f.readAll();
    f.close();
    if (text.contains("\nName=Lumora\n") && text.contains("\nActions=OpenThemes;\n"))
        QFile::remove(old);
}

// The theme file's MIME type beside the entry's folder (<data>/mime beside
// <data>/applications), then the databases that file managers read, where the tools are.
QString installMimeTypes(const QString &applicationsDir)
{
    QFile xml(QStringLiteral(":/lumora/desktop/mimetypes.xml"));
    if (!xml.open(QIODevice::ReadOnly))
        return QStringLiteral("the MIME types are missing from the build");
    const QString mimeDir = QDir::cleanPath(QDir(applicationsDir).filePath(u"../mime"_qs));
    const QString packages = QDir(mimeDir).filePath(u"packages"_qs);
    if (!QDir().mkpath(packages))
        return QStringLiteral("cannot create %1").arg(packages);
    const QString path = QDir(packages).filePath(QStringLiteral(LUMORA_APP_ID ".xml"));
    if (const QString error = AtomicFile::write(path, xml.readAll()); !error.isEmpty())
        return QStringLiteral("cannot write %1: %2").arg(path, error);
    std::fprintf(stdout, "Installed %s\n", qPrintable(path));
    for (const auto &[tool, folder] : {std::pair{u"update-mime-database"_qs, mimeDir},
                                       std::pair{u"update-desktop-database"_qs, applicationsDir}}) {
        const QString program = QStandardPaths::findExecutable(tool);
        if (program.isEmpty())
            continue;
        QProcess process;
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(program, {folder});
        if (!process.waitForFinished(60000) || process.exitCode() != 0)
            cli::warn(QStringLiteral("install-desktop: %1 %2 failed").arg(tool, folder));
    }
    return {};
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

    // The installed entry's template, with this executable's paths.
    QFile templateFile(QStringLiteral(":/lumora/desktop/entry.desktop"));
    if (!templateFile.open(QIODevice::ReadOnly))
        return cli::fail(QStringLiteral("the desktop entry's template is missing from the build"));
    QString entry = QString::fromUtf8(templateFile.readAll());
    entry.replace(u"{exec}"_qs, command)
        .replace(u"{tryexec}"_qs, stringValue(QCoreApplication::applicationFilePath()))
        .replace(u"{icon}"_qs, iconValue());

    if (!QDir().mkpath(dir))
        return cli::fail(QStringLiteral("cannot create %1").arg(dir));
    const QString path = QDir(dir).filePath(QStringLiteral(LUMORA_APP_ID ".desktop"));
    if (const QString error = AtomicFile::write(path, entry.toUtf8()); !error.isEmpty())
        return cli::fail(QStringLiteral("cannot write %1: %2").arg(path, error));
    removeOldEntry(QDir(dir));
    std::fprintf(stdout, "Installed %s\n", qPrintable(path));
    if (const QString error = installMimeTypes(dir); !error.isEmpty())
        return cli::fail(error);
    return 0;
}

const CommandRegistry::Registration reg(QStringLiteral("install-desktop"),
                                        QStringLiteral("install-desktop [--dir DIR]"),
                                        {cli::valued(QStringLiteral("dir"), QStringLiteral("DIR"))}, installDesktop);

} // namespace
