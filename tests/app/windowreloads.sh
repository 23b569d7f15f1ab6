#!/usr/bin/env bash
# The running window follows the lists other processes write: an export's recorded theme
# and a wallpaper's themes are read again as they land, with no focus change, and a second
# launch hands over to the window, which looks at the files again.
set -euo pipefail
app="$1" pictures="$2"
d=$(mktemp -d)
window=""
# KEEP=1 prints the window's log at the end.
cleanup() { [ -n "$window" ] && kill "$window" 2>/dev/null; [ -n "${KEEP:-}" ] && cat "$d/window.log"; rm -rf "$d"; }
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }
export QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES="lumora.lists.debug=true;lumora.instance.debug=true"
# Waits up to 30 s for a line in the window's log.
logged() { for _ in $(seq 300); do grep -q "$1" "$d/window.log" && return 0; sleep 0.1; done; return 1; }

"$app" --data-dir "$d/data" > "$d/window.log" 2>&1 &
window=$!
logged 'User activity donated' || fail "the window did not start: $(tail -3 "$d/window.log")"
! grep -q 'changed by another writer' "$d/window.log" || fail "the window read its own lists as another's"

"$app" export --theme "Vines" --data-dir "$d/data" --out "$d/out" --scale 1 > /dev/null 2>&1 || fail "export"
logged 'favorites was changed by another writer' || fail "the window did not read the exported theme"
"$app" wallpaper "$pictures/wallpaper.png" --data-dir "$d/data" > /dev/null 2>&1 || fail "wallpaper"
logged 'wallpaperThemes was changed by another writer' || fail "the window did not read the wallpaper's themes"

timeout 20 "$app" --data-dir "$d/data" > "$d/second.log" 2>&1 || fail "the second launch did not hand over"
logged 'Another launch asked for "activate"' || fail "the window did not hear the second launch"
kill -0 "$window" || fail "the window ended"
echo "window reloads passed"
