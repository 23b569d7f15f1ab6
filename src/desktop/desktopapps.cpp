/*
 * Finds the installed apps by walking the data folders in search order and settling which file
 * speaks for each desktop-file ID. winning does the walk, find picks one ID from its result, and
 * visible filters it through shown and sorts by name. Nothing is cached, so each call reads the
 * folders again.
 */
#include "desktopapps.h"
#include <QDirIterator>
#include <QFileInfo>
#include <QMap>
#include <algorithm>

namespace {

bool executable(const QString &path)
{
    const QFileInfo f(path);
    return f.isFile() && f.isExecutable();
}

bool tryExecFound(const QString &tryExec, const QStringList &path)
{
    if (tryExec.startsWith(u'/'))
        return executable(tryExec);
    // A relative path with a slash is neither absolute nor a bare program name to look up in the
    // path folders.
    if (tryExec.contains(u'/'))
        return false;
    return std::any_of(path.begin(), path.end(), [&](const QString &dir) { return executable(dir + u'/' + tryExec); });
}

// Every entry of one data folder by ID; the lower levels of one folder do not compete.
void collect(const QString &dataDir, QMap<QString, DesktopEntry> &byId)
{
    const QString apps = dataDir + QStringLiteral("/applications");
    QDirIterator it(apps, {QStringLiteral("*.desktop")}, QDir::Files, QDirIterator::Subdirectories);
    // Gathered apart and merged at the end, so the check against byId sees earlier folders alone.
    QMap<QString, DesktopEntry> here;
    while (it.hasNext()) {
        const QString file = it.next();
        // The path below applications/ becomes the ID: kde/viewer.desktop gives
        // kde-viewer.desktop.
        QString id = file.mid(apps.size() + 1);
        id.replace(u'/', u'-');
        if (byId.contains(id))
            continue;
        const std::optional<DesktopEntry> e = DesktopEntry::read(file, id);
        // An unreadable file does not hide the ID's entries further down.
        if (!e || e->ours)
            continue;
        here.insert(id, *e);
    }
    byId.insert(here);
}

} // namespace

QList<DesktopEntry> DesktopApps::winning(const XdgEnvironment &env)
{
    QMap<QString, DesktopEntry> byId;
    for (const QString &dir : env.dataSearchPath())
        collect(dir, byId);
    // Hidden entries stay in the result: one in an earlier folder still masks a later entry of its
    // ID, and shown then drops it.
    return byId.values();
}

bool DesktopApps::shown(const DesktopEntry &e, const XdgEnvironment &env, QString *why)
{
    auto no = [why](const char *reason) {
        if (why)
            *why = QString::fromLatin1(reason);
        return false;
    };
    if (e.type != u"Application")
        return no("not an application");
    if (e.hidden)
        return no("hidden");
    if (e.noDisplay)
        return no("not shown in menus");
    auto onDesktop = [&](const QStringList &names) {
        return std::any_of(names.begin(), names.end(), [&](const QString &n) { return env.currentDesktops.contains(n); });
    };
    if (!e.onlyShowIn.isEmpty() && !onDesktop(e.onlyShowIn))
        return no("only for other desktops");
    if (onDesktop(e.notShowIn))
        return no("not for this desktop");
    if (!e.tryExec.isEmpty() && !tryExecFound(e.tryExec, env.path))
        return no("its program is not installed");
    return true;
}

QList<DesktopEntry> DesktopApps::visible(const XdgEnvironment &env)
{
    QList<DesktopEntry> out;
    for (const DesktopEntry &e : winning(env)) {
        if (shown(e, env))
            out << e;
    }
    // The input is in ID order, which the stable sort keeps for apps of equal name.
    std::stable_sort(out.begin(), out.end(), [](const DesktopEntry &a, const DesktopEntry &b) {
        return QString::localeAwareCompare(a.name, b.name) < 0;
    });
    return out;
}

std::optional<DesktopEntry> DesktopApps::find(const XdgEnvironment &env, const QString &id)
{
    for (const DesktopEntry &e : winning(env)) {
        if (e.id == id)
            return e;
    }
    return std::nullopt;
}
