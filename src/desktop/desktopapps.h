#pragma once
// The installed applications of this desktop, from the desktop entries in the XDG data
// folders: the first entry of a desktop-file ID wins (the user's own folder first), and
// an app is listed when its entry shows it here (Type, Hidden, NoDisplay, OnlyShowIn,
// NotShowIn against the current desktop, TryExec). Copies of entries this program wrote
// are passed over, so the app is seen as its own entry describes it.
#include "desktopentry.h"
#include "xdgenvironment.h"
#include <QList>
#include <optional>

namespace DesktopApps {
// The winning entry of every ID, shown or not, in ID order.
[[nodiscard]] QList<DesktopEntry> winning(const XdgEnvironment &env);
// The entries a menu of this desktop lists, by name.
[[nodiscard]] QList<DesktopEntry> visible(const XdgEnvironment &env);
// The winning entry of one ID, shown or not.
[[nodiscard]] std::optional<DesktopEntry> find(const XdgEnvironment &env, const QString &id);
// Whether the entry is shown on this desktop, and why not.
[[nodiscard]] bool shown(const DesktopEntry &entry, const XdgEnvironment &env, QString *why = nullptr);
} // namespace DesktopApps
