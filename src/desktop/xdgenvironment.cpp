/*
 * Turns one environment snapshot into absolute folder paths and split lists, putting the standard
 * defaults where a variable is unset or unusable.
 */
#include "xdgenvironment.h"
#include <QDir>

namespace {
// Relative entries are invalid by the base directory rules and are ignored.
QStringList absolutes(const QString &list)
{
    QStringList out;
    for (const QString &d : list.split(u':', Qt::SkipEmptyParts)) {
        if (d.startsWith(u'/'))
            out << QDir::cleanPath(d);
    }
    return out;
}
} // namespace

XdgEnvironment XdgEnvironment::from(const QProcessEnvironment &env)
{
    XdgEnvironment x;
    const QString home = env.value(QStringLiteral("HOME"), QDir::homePath());
    const QString dataHome = env.value(QStringLiteral("XDG_DATA_HOME"));
    // Unset, empty and relative values all fail the slash test, so one check sends them to the
    // default under home.
    x.dataHome = dataHome.startsWith(u'/') ? QDir::cleanPath(dataHome) : home + QStringLiteral("/.local/share");
    x.dataDirs = absolutes(env.value(QStringLiteral("XDG_DATA_DIRS")));
    // Tested after filtering: "share:/opt/share/" gives just /opt/share, while "share" alone
    // leaves nothing and brings in both defaults.
    if (x.dataDirs.isEmpty())
        x.dataDirs = {QStringLiteral("/usr/local/share"), QStringLiteral("/usr/share")};
    const QString configHome = env.value(QStringLiteral("XDG_CONFIG_HOME"));
    x.configHome = configHome.startsWith(u'/') ? QDir::cleanPath(configHome) : home + QStringLiteral("/.config");
    x.currentDesktops = env.value(QStringLiteral("XDG_CURRENT_DESKTOP")).split(u':', Qt::SkipEmptyParts);
    x.path = env.value(QStringLiteral("PATH")).split(u':', Qt::SkipEmptyParts);
    x.process = env;
    return x;
}
