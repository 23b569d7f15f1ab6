#!/usr/bin/env bash
# `palette` prints the six roles as JSON; `wallpaper` imports a picture headless (the
# square file, the preference, the themes) and refuses a hostile one, changing nothing.
set -euo pipefail
app="$1" pictures="$2"
d=$(mktemp -d); trap 'rm -rf "$d"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# Six stripes, one colour made for each role.
"$app" palette "$pictures/wallpaper.png" --data-dir "$d" > "$d/palette.json"
for pair in '"vibrant": "#E61E28"' '"lightVibrant": "#FAC878"' '"darkVibrant": "#142878"' \
            '"muted": "#8C786E"' '"lightMuted": "#D7CDC3"' '"darkMuted": "#3C372D"'; do
  grep -qF "$pair" "$d/palette.json" || fail "palette lacks $pair"
done
# A picture of one blue: the vibrant role, and null for the others rather than made-up ones.
"$app" palette "$pictures/opaque-rgb.png" --data-dir "$d" > "$d/blue.json"
grep -q '"vibrant": "#2878C8"' "$d/blue.json" || fail "the blue is not vibrant"
[ "$(grep -c ': null' "$d/blue.json")" = 5 ] || fail "not five null roles: $(cat "$d/blue.json")"
if "$app" palette --data-dir "$d" 2>/dev/null; then fail "palette ran without a FILE"; fi
if "$app" palette "$pictures/wallpaper.png" extra --data-dir "$d" 2>/dev/null; then fail "palette took two files"; fi

"$app" wallpaper "$pictures/wallpaper.png" --data-dir "$d" > "$d/import.txt"
grep -q 'customWallpaper.jpg: 240x240$' "$d/import.txt" || fail "no 240x240 square: $(cat "$d/import.txt")"
grep -q '^wallpaperThemes: 5$' "$d/import.txt" || fail "not five themes"
[ "$(grep -o '"title":"Wallpaper [A-Za-z ]*"' "$d/Documents/wallpaperThemes.json" | wc -l)" = 5 ] \
  || fail "wallpaperThemes.json does not hold the five themes"
grep -q '"customWallpaper"' "$d/defaults.json" || fail "the preference was not stored"

cp "$d/Documents/customWallpaper.jpg" "$d/before.jpg"
cp "$d/Documents/wallpaperThemes.json" "$d/before.json"
cp "$d/defaults.json" "$d/before-defaults.json"
for hostile in not-a-picture.png truncated.png huge-declared.png; do
  if "$app" wallpaper "$pictures/$hostile" --data-dir "$d" 2> "$d/err.txt"; then fail "$hostile was imported"; fi
  grep -q "Nothing was changed" "$d/err.txt" || fail "$hostile: no clear error: $(cat "$d/err.txt")"
  cmp -s "$d/before.jpg" "$d/Documents/customWallpaper.jpg" || fail "$hostile changed the wallpaper"
  cmp -s "$d/before.json" "$d/Documents/wallpaperThemes.json" || fail "$hostile changed the themes"
  cmp -s "$d/before-defaults.json" "$d/defaults.json" || fail "$hostile changed the preferences"
done
# The picture and its themes change together. agree: the themes are those of the stored
# picture (their number, and the solid theme's colour is the picture's vibrant one).
agree() {
  local docs="$1/Documents" vibrant count solid
  vibrant=$("$app" palette "$docs/customWallpaper.jpg" --data-dir "$1" | sed -n 's/.*"vibrant": "#\([0-9A-F]*\)".*/\1/p')
  count=$(grep -o '"title":"Wallpaper [A-Za-z ]*"' "$docs/wallpaperThemes.json" | wc -l)
  solid=$(grep -o '"backgroundColor":"#\?[0-9A-Fa-f]*","[^}]*"title":"Wallpaper Solid"' "$docs/wallpaperThemes.json" \
          | sed 's/"backgroundColor":"#\?\([0-9A-Fa-f]*\)".*/\1/')
  local expected=1; [ "$(grep -c ': null' <("$app" palette "$docs/customWallpaper.jpg" --data-dir "$1"))" = 5 ] || expected=5
  [ "$count" = "$expected" ] && [ "${solid^^}" = "$vibrant" ]
}
# A held import: its stdin and stdout are pipes the test holds, "held <step>" on one, a
# line on the other lets it go on.
start_held() { # folder step picture
  mkfifo "$1/in" "$1/out"
  LUMORA_WALLPAPER_HOLD="$2" "$app" wallpaper "$pictures/$3" --data-dir "$1" < "$1/in" > "$1/out" 2>/dev/null &
  held_pid=$!
  exec 7> "$1/in" 8< "$1/out"
  local line; read -r -t 30 line <&8 || fail "the import did not reach $2"
  [ "$line" = "held $2" ] || fail "held at '$line', not $2"
}
stop_held() { exec 7>&- 8<&-; rm -f "$1/in" "$1/out"; }

# Killed at each step of the change: once the next import has started (here a refused
# one, which changes nothing else), the picture and its themes are one import's.
for step in locked staged themes switched; do
  k="$d/kill-$step"; mkdir -p "$k"
  "$app" wallpaper "$pictures/wallpaper.png" --data-dir "$k" > /dev/null
  start_held "$k" "$step" opaque-rgb.png
  kill -9 "$held_pid"; wait "$held_pid" 2>/dev/null || true
  stop_held "$k"
  "$app" wallpaper "$pictures/not-a-picture.png" --data-dir "$k" 2> /dev/null && fail "the refused picture was imported"
  agree "$k" || fail "killed at $step: the picture and its themes disagree"
  [ ! -e "$k/Documents/.customWallpaper.pending.jpg" ] || fail "killed at $step: the pending picture is left"
done

# Killed with its picture pending, then the window starts: the change is finished at start,
# before any wallpaper screen is opened.
w="$d/window"; mkdir -p "$w"
"$app" wallpaper "$pictures/wallpaper.png" --data-dir "$w" > /dev/null
start_held "$w" staged opaque-rgb.png
kill -9 "$held_pid"; wait "$held_pid" 2>/dev/null || true
stop_held "$w"
[ -e "$w/Documents/.customWallpaper.pending.jpg" ] || fail "nothing was left pending"
"$app" --data-dir "$w" > "$w/window.log" 2>&1 &
window=$!
for _ in $(seq 300); do [ -e "$w/Documents/.customWallpaper.pending.jpg" ] || break; sleep 0.1; done
kill "$window"; wait "$window" 2>/dev/null || true
[ ! -e "$w/Documents/.customWallpaper.pending.jpg" ] || fail "the window did not finish the pending change"
agree "$w" || fail "after the window's start the picture and its themes disagree"

# Two imports at once: the second waits for the first, held in the middle of its change,
# and then is the last: its picture with its themes.
c="$d/concurrent"; mkdir -p "$c"
"$app" wallpaper "$pictures/wallpaper.png" --data-dir "$c" > /dev/null
start_held "$c" staged wallpaper.png
"$app" wallpaper "$pictures/opaque-rgb.png" --data-dir "$c" > "$c/second.txt" &
second=$!
# The second cannot finish while the first holds the lock.
[ -e "$c/second.txt" ] && grep -q wallpaperThemes "$c/second.txt" && fail "the second import did not wait"
echo >&7
wait "$held_pid" || fail "the first import failed"
stop_held "$c"
wait "$second" || fail "the second import failed"
agree "$c" || fail "two imports at once: the picture and its themes disagree"
grep -q '^wallpaperThemes: 1$' "$c/second.txt" || fail "the second import's themes are not the last"
[ "$(grep -o '"title":"Wallpaper [A-Za-z ]*"' "$c/Documents/wallpaperThemes.json" | wc -l)" = 1 ] \
  || fail "the themes are not the second import's"
echo "wallpaper commands passed"
