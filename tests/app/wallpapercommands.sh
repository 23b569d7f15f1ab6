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
echo "wallpaper commands passed"
