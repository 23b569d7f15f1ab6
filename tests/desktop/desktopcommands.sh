#!/usr/bin/env bash
# desktop-apps, apply-desktop and restore-desktop on a fake XDG tree, for each desktop we
# switch (GNOME through GSettings on a private keyfile, XFCE through xfconf on a private
# bus, KDE through kdeglobals) and one we do not know: the setting follows and comes back,
# a second apply takes a new name, and a restore leaves every folder as it was. Then
# kill -9 at each step of apply and restore: the next command leaves a complete theme.
set -euo pipefail
app="$1"
d=$(mktemp -d); trap 'rm -rf "$d"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

sys="$d/usr/share"
mkdir -p "$sys/applications" "$d/home/.local/share" "$d/home/.config" "$d/data" "$d/gsettings"
entry() { printf '[Desktop Entry]\nType=Application\n%s\n' "$2" > "$sys/applications/$1"; }
entry org.gnome.Maps.desktop $'Name=Maps\nIcon=org.gnome.Maps\nCategories=Utility;Maps;'
entry firefox.desktop $'Name=Firefox\nIcon=firefox\nCategories=Network;WebBrowser;'
entry snapapp_snapapp.desktop $'Name=Snap App\nIcon=/snap/snapapp/current/icon.png\nExec=snapapp'
entry secret.desktop $'Name=Secret\nIcon=secret\nHidden=true'

export HOME="$d/home" XDG_DATA_HOME="$d/home/.local/share" XDG_DATA_DIRS="$sys" \
  XDG_CONFIG_HOME="$d/home/.config" GSETTINGS_BACKEND=keyfile GSETTINGS_SCHEMA_DIR=/usr/share/glib-2.0/schemas
unset DBUS_SESSION_BUS_ADDRESS
run() { "$app" "$@" --data-dir "$d/data" 2>"$d/err.txt"; }

# Listing and adding.
XDG_CURRENT_DESKTOP=GNOME run desktop-apps > "$d/list.txt"
[ "$(cut -f1 "$d/list.txt" | tr '\n' ' ')" = "firefox.desktop org.gnome.Maps.desktop snapapp_snapapp.desktop " ] \
  || fail "listed: $(cat "$d/list.txt")"
XDG_CURRENT_DESKTOP=GNOME run desktop-apps --json | grep -q '"chosenIcon": "firefox"' || fail "no brand mark for Firefox"
if XDG_CURRENT_DESKTOP=GNOME run desktop-apps --add secret.desktop; then fail "added a hidden app"; fi
XDG_CURRENT_DESKTOP=GNOME run desktop-apps --add firefox.desktop | grep -q "Added 1 app " || fail "--add ID"
XDG_CURRENT_DESKTOP=GNOME run desktop-apps --add | grep -q "Added 2 apps (1 already" || fail "--add all"
grep -q '"desktopEntry": *"snapapp_snapapp.desktop"' "$d/data/Documents/applist.json" || fail "no link in the app list"

# Every file under the tree with its digest; the data folder is ours and is left out.
snapshot() { (cd "$d" && find home usr -print0 | sort -z | xargs -0 -I{} sh -c 'if [ -f "{}" ]; then sha1sum "{}"; else echo "dir {}"; fi'); }

# $1: desktop name; $2: reads the setting; $3: sets it.
check_desktop() {
  local desk="$1" get="$2" set="$3"
  export XDG_CURRENT_DESKTOP="$desk"
  $set Original-Icons
  snapshot > "$d/before.txt"
  run apply-desktop --theme "Dark Marble" > "$d/out.txt" || fail "$desk: apply: $(cat "$d/err.txt")"
  grep -q '^3 apps themed with "Lumora – Dark Marble"' "$d/out.txt" || fail "$desk: summary: $(cat "$d/out.txt")"
  local first; first=$($get)
  case "$first" in lumora-dark-marble-*) ;; *) fail "$desk: set to '$first'";; esac
  [ -f "$XDG_DATA_HOME/icons/$first/index.theme" ] || fail "$desk: no theme $first"
  grep -q '^Inherits=Original-Icons,hicolor$' "$XDG_DATA_HOME/icons/$first/index.theme" || fail "$desk: Inherits"
  grep -q '^X-Lumora-Copy=true$' "$XDG_DATA_HOME/applications/snapapp_snapapp.desktop" || fail "$desk: no marked copy"
  run apply-desktop --theme Vines > /dev/null || fail "$desk: second apply: $(cat "$d/err.txt")"
  local second; second=$($get)
  case "$second" in lumora-vines-*) ;; *) fail "$desk: second set to '$second'";; esac
  [ ! -e "$XDG_DATA_HOME/icons/$first" ] || fail "$desk: the first theme stayed"
  run restore-desktop > /dev/null || fail "$desk: restore: $(cat "$d/err.txt")"
  [ "$($get)" = Original-Icons ] || fail "$desk: restored to '$($get)'"
  [ ! -e "$d/data/desktopIconTheme.json" ] || fail "$desk: the record stayed"
  snapshot > "$d/after.txt"
  diff "$d/before.txt" "$d/after.txt" || fail "$desk: the tree changed"
}

gnome_get() { gsettings get org.gnome.desktop.interface icon-theme | tr -d "'"; }
gnome_set() { gsettings set org.gnome.desktop.interface icon-theme "$1"; }
check_desktop GNOME gnome_get gnome_set

kde_get() { kreadconfig5 --file "$XDG_CONFIG_HOME/kdeglobals" --group Icons --key Theme; }
kde_set() { printf '[General]\nColorScheme=BreezeDark\n\n[Icons]\nTheme=%s\n\n[KDE]\nSingleClick=false\n' "$1" > "$XDG_CONFIG_HOME/kdeglobals"; }
if command -v kreadconfig5 >/dev/null; then
  check_desktop KDE kde_get kde_set
  grep -q '^ColorScheme=BreezeDark$' "$XDG_CONFIG_HOME/kdeglobals" || fail "KDE: other keys lost"
fi


# A desktop we do not know: the theme is written and the user told how to choose it.
export XDG_CURRENT_DESKTOP=Unknown-Desktop
snapshot > "$d/before.txt"
run apply-desktop --theme Vines > "$d/out.txt" || fail "unknown: apply"
grep -q 'Choose the icon theme "Lumora – Vines"' "$d/out.txt" || fail "unknown: no advice: $(cat "$d/out.txt")"
run restore-desktop > /dev/null || fail "unknown: restore"
snapshot > "$d/after.txt"
diff "$d/before.txt" "$d/after.txt" || fail "unknown: the tree changed"

# kill -9 held at each step, then a restore (which first finishes or undoes what was
# left): GNOME ends on the original theme, and at the point of the kill it was on a
# complete one.
export XDG_CURRENT_DESKTOP=GNOME
gnome_set Original-Icons
snapshot > "$d/before.txt"
complete_theme() {
  local now; now=$(gnome_get)
  [ "$now" = Original-Icons ] || [ -f "$XDG_DATA_HOME/icons/$now/index.theme" ] || fail "$1: on '$now', not a complete theme"
}
for step in journal written switched restoring switched-back; do
  case "$step" in restoring|switched-back) run apply-desktop --theme Vines > /dev/null || fail "apply before $step";; esac
  cmd=apply-desktop; args=(--theme "Dark Marble")
  case "$step" in restoring|switched-back) cmd=restore-desktop; args=();; esac
  coproc held { LUMORA_DESKTOP_HOLD="$step" exec "$app" "$cmd" "${args[@]}" --data-dir "$d/data" 2>/dev/null; }
  read -r line <&"${held[0]}" || fail "$step: not held"
  [ "$line" = "held $step" ] || fail "$step: said '$line'"
  kill -9 "$held_PID"; wait "$held_PID" 2>/dev/null || true
  complete_theme "killed at $step"
  run restore-desktop > /dev/null || fail "$step: the restore after the kill: $(cat "$d/err.txt")"
  [ "$(gnome_get)" = Original-Icons ] || fail "$step: left on '$(gnome_get)'"
  snapshot > "$d/after.txt"
  diff "$d/before.txt" "$d/after.txt" || fail "$step: the tree changed"
done
# Last: xfconfd writes its file whenever it ends, after the bus is gone.
if command -v xfconf-query >/dev/null && command -v dbus-daemon >/dev/null; then
  # xfconfd on a bus of this test's own, started by the bus as it is asked for.
  eval "$(dbus-launch --sh-syntax)"
  xfce_get() { xfconf-query -c xsettings -p /Net/IconThemeName; }
  xfce_set() { xfconf-query -c xsettings -p /Net/IconThemeName -n -t string -s "$1"; }
  check_desktop XFCE xfce_get xfce_set
  kill "$DBUS_SESSION_BUS_PID"
  unset DBUS_SESSION_BUS_ADDRESS
fi
echo ok
