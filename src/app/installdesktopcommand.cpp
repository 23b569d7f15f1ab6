// `lumora install-desktop`: the desktop entry an install puts in place, "Open Themes" action
// and all, starting this executable: for a build or a portable copy.
#include "appcontext.h"
#include "atomicfile.h"
#include "commandregistry.h"
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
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
    return 0;
}

const CommandRegistry::Registration reg(QStringLiteral("install-desktop"),
                                        QStringLiteral("install-desktop [--dir DIR]"),
                                        {cli::valued(QStringLiteral("dir"), QStringLiteral("DIR"))}, installDesktop);

} // namespace
