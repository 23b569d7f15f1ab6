#!/usr/bin/env bash
# Every command refuses what it cannot use (unknown options, stray arguments, numbers that
# are not finite or out of range, pictures too large to draw, titles that name two
# themes) with a message and a non-zero exit; the pictures it does write are probed.
set -uo pipefail
app="$1"
here="$(cd "$(dirname "$0")" && pwd)"
d=$(mktemp -d); trap 'rm -rf "$d"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pixel() { python3 "$here/pngpixel.py" "$@"; }

# An app list with one app whose symbol the renderer does not know.
mkdir -p "$d/data/Documents"
cat > "$d/data/Documents/applist.json" <<'JSON'
[{"id":"BF2F183A-9EE8-4987-B818-4DB2D4EFA36D","iconName":"phone.fill","isSystemIcon":true,"appName":"Phone"},
 {"id":"F014F488-15E6-4463-996A-7C835D75A265","iconName":"no.such.symbol","isSystemIcon":true,"appName":"Gadget"}]
JSON

# check EXIT "TEXT ON STDERR" ARGS…: runs lumora ARGS on the data folder; the exit code
# must be EXIT and stderr must hold TEXT. A refused command writes no picture.
check() {
  local want=$1 text=$2; shift 2
  rm -rf "$d/out.png" "$d/out"
  local rc=0
  "$app" "$@" --data-dir "$d/data" > "$d/stdout" 2> "$d/stderr" || rc=$?
  if [ "$rc" != "$want" ]; then
    fail "exit $rc, not $want: $*"; sed 's/^/    /' "$d/stderr"; return
  fi
  grep -qF -- "$text" "$d/stderr" || { fail "stderr lacks '$text': $*"; sed 's/^/    /' "$d/stderr"; }
  if [ "$want" != 0 ] && { [ -e "$d/out.png" ] || [ -e "$d/out" ]; }; then fail "a refused command wrote a picture: $*"; fi
}

r=(render --theme Marble --icon phone.fill --system-icon --out "$d/out.png")
# exit  stderr holds                                                   arguments
check 2 'unknown option --bogus'                                       catalog --bogus
check 2 'usage: lumora catalog [--json]'                               catalog --bogus
check 2 'unexpected argument "extra"'                                  catalog extra
check 2 '--json takes no value'                                        catalog --json=yes
check 2 'unknown option --bogus'                                       icons --search music --bogus
check 2 '--search needs a value'                                       icons --search
check 2 'unknown option -x'                                            "${r[@]}" -x
check 2 'unknown option --bogus'                                       "${r[@]}" --bogus=1
check 2 'unexpected argument "stray"'                                  "${r[@]}" stray
check 2 '--size is given twice'                                        "${r[@]}" --size 60 --size 70
check 2 '--out needs a value'                                          render --theme Marble --icon phone.fill --out --system-icon
check 2 'unknown option --bogus'                                       export --theme Vines --out "$d/out" --bogus
check 2 'unknown option --bogus'                                       contact-sheet --out "$d/out.png" --bogus
check 2 'unknown option --bogus'                                       install-desktop --dir "$d/apps" --bogus
check 2 'unknown option --bogus'                                       screenshot --screen home --out "$d/out.png" --bogus
# The app itself parses the same way, before any window: faults exit 2 with the usage.
check 2 'unknown option --bogus'                                       --bogus
check 2 'usage: lumora [--data-dir DIR]'                               --bogus
check 2 '--self-test takes no value'                                   --self-test=yes
check 2 'unexpected argument "extra"'                                  --self-test extra
check 2 'unknown command "nosuch"'                                     nosuch
# Qt's own options are Qt's: not refused, and ours are still checked beside them.
check 0 ''                                                             catalog -platform offscreen -reverse
check 2 'unknown option --bogus'                                       -reverse --platform=offscreen --bogus
check 2 '--device takes phone or tablet, not "watch"'                  --device watch
check 2 '--locale takes a locale such as de_DE, not "nonsense"'        --locale nonsense
check 2 '--photo-access takes notDetermined, restricted, denied, authorized or limited, not "maybe"' --photo-access maybe
check 2 '--data-dir is given twice'                                    catalog --data-dir "$d/other"
# An empty data folder (an unset variable in a script) must not mean the user's own data.
rc=0; "$app" catalog --data-dir= > /dev/null 2> "$d/stderr" || rc=$?
[ "$rc" = 2 ] && grep -qF -- '--data-dir needs a folder' "$d/stderr" || fail "an empty --data-dir was not refused (exit $rc)"
# Numbers: finite and in range, the option's own and the device's alike.
check 2 '--size takes a number from 1 to 4096, not "nan"'              "${r[@]}" --size nan
check 2 '--size takes a number from 1 to 4096, not "inf"'              "${r[@]}" --size inf
check 2 '--size takes a number from 1 to 4096, not "-5"'               "${r[@]}" --size -5
check 2 '--size takes a number from 1 to 4096, not "0"'                "${r[@]}" --size 0
check 2 '--size takes a number from 1 to 4096, not "12pt"'             "${r[@]}" --size 12pt
check 2 '--size takes a number from 1 to 4096, not ""'                 "${r[@]}" --size=
check 2 '--scale takes a number above 0, up to 8, not "nan"'                "${r[@]}" --scale nan
check 2 '--scale takes a number above 0, up to 8, not "1e999"'              "${r[@]}" --scale 1e999
check 2 '--scale takes a number above 0, up to 8, not "0"'                  "${r[@]}" --scale 0
check 2 '--os-version takes a version such as 18.3, not "inf"'         "${r[@]}" --os-version inf
check 2 '--wait takes a number from 0 to 60000, not "nan"'            screenshot --screen home --out "$d/out.png" --wait nan
# Sizes in pixels: refused before anything is drawn.
check 2 'the picture would be 16000 × 16000 pixels; the limit is 4096 pixels a side' "${r[@]}" --size 2000 --scale 8
check 2 'the picture would be 4110 × 4110 pixels'                      render --theme Monochrome --icon phone.fill --system-icon --kind tile --size 4088 --scale 1 --out "$d/out.png"
check 2 'the limit is 16384 pixels a side (lower --scale)'             contact-sheet --out "$d/out.png" --scale 8
check 0 ''                                                             "${r[@]}" --size 1365 --scale 3
# Titles that name different themes, and positions that name one.
check 2 '"Sea Green" names 2 different themes; choose one with --list SolidThemes --index 12 (background 3cb371) or --list SolidThemes --index 81 (background 2E8B57)' \
                                                                       render --theme "Sea Green" --icon phone.fill --system-icon --out "$d/out.png"
check 2 '"Sea Green" names 2 different themes'                         export --theme "Sea Green" --list SolidThemes --out "$d/out"
check 0 ''                                                             render --theme Marble --icon phone.fill --system-icon --out "$d/out.png"
check 2 '--index takes a position from 1 to 97 in SolidThemes, not "98"' render --list SolidThemes --index 98 --icon phone.fill --out "$d/out.png"
check 2 '--index takes a position from 1 to 97 in SolidThemes, not "0"' render --list SolidThemes --index 0 --icon phone.fill --out "$d/out.png"
check 2 '--index needs --list LIST'                                    render --index 12 --icon phone.fill --out "$d/out.png"
check 2 'theme 13 of SolidThemes is "Sunburst Glow", not "Sea Green"'  render --theme "Sea Green" --list SolidThemes --index 13 --icon phone.fill --out "$d/out.png"
check 2 'no theme list named "Solid"'                                  render --list Solid --index 1 --icon phone.fill --out "$d/out.png"
check 2 'give --theme-json FILE alone'                                 render --theme-json "$d/t.json" --list SolidThemes --icon phone.fill --out "$d/out.png"
check 2 'give --theme TITLE, --list LIST --index N or --theme-json FILE' render --icon phone.fill --out "$d/out.png"
check 0 ''                                                             screenshot --screen preview --theme "Sea Green" --list SolidThemes --index 81 --wait 0 --out "$d/out.png"
check 2 '"Sea Green" names 2 different themes'                         screenshot --screen preview --theme "Sea Green" --wait 0 --out "$d/out.png"

# screenshot works on a copy: a damaged settings file in the real folder stays where it is,
# as it is, and the copy's handling of it (kept aside there) leaves the real folder alone.
printf '{"shareAnalytics": fal' > "$d/data/defaults.json"
check 0 '' screenshot --screen home --wait 0 --out "$d/out.png"
[ "$(cat "$d/data/defaults.json")" = '{"shareAnalytics": fal' ] || fail "screenshot touched the real defaults.json"
ls "$d/data" | grep -q unreadable && fail "screenshot moved a file aside in the real folder"
rm -f "$d/data/defaults.json"

# The second "Sea Green" by its position; its symbol is unknown, so the picture is the
# plain background (as the screens show that app), with a warning.
check 0 'the symbol "no.such.symbol" is unknown, so the picture has no glyph' \
        render --theme "Sea Green" --list SolidThemes --index 81 --icon no.such.symbol --system-icon --scale 1 --out "$d/out.png"
[ "$(pixel "$d/out.png" 250,250 40,40)" = $'46 139 87 255\n46 139 87 255' ] || fail "the second Sea Green is not 2E8B57 without a glyph"
check 0 'the app "Gadget" uses the unknown symbol "no.such.symbol", so its picture has no glyph' \
        export --list SolidThemes --index 12 --out "$d/out" --no-record --scale 1
[ "$(ls "$d/out" | tr '\n' ' ')" = "01-Phone.png 02-Gadget.png " ] || fail "export pictures: $(ls "$d/out" | tr '\n' ' ')"
[ "$(pixel "$d/out/02-Gadget.png" 250,250)" = "60 179 113 255" ] || fail "the first Sea Green, without a glyph, is not 3cb371"
cmp -s "$d/out/01-Phone.png" "$d/out/02-Gadget.png" && fail "a known symbol drew no glyph"

# render and export look a theme up alike: in the saved lists by name and position...
cat > "$d/data/Documents/favorites.json" <<'JSON'
[{"id":"5D0F3C7A-2B1E-4C8D-9A6F-0E1D2C3B4A59","title":"Kept","iconColor":"FFFFFF","backgroundColor":"8040C0","imageName":"","backgroundImage":false}]
JSON
check 0 '' render --list favorites --index 1 --icon no.such.symbol --system-icon --scale 1 --out "$d/out.png"
[ "$(pixel "$d/out.png" 250,250)" = "128 64 192 255" ] || fail "render drew another theme than the saved \"Kept\""
check 0 '' render --theme Kept --icon no.such.symbol --system-icon --scale 1 --out "$d/out.png"
check 0 '' export --list favorites --index 1 --out "$d/out" --no-record --scale 1
[ "$(pixel "$d/out/02-Gadget.png" 250,250)" = "128 64 192 255" ] || fail "export drew another theme than the saved \"Kept\""
check 2 '--index takes a position from 1 to 1 in favorites, not "2"' render --list favorites --index 2 --icon phone.fill --out "$d/out.png"
check 2 '--index takes a position from 1 to 1 in favorites, not "2"' export --list favorites --index 2 --out "$d/out"

# ...and a hand-written theme file by one rule: the id, title and imageName may be left
# out or null; a field of the wrong type refuses the file, for both alike.
# agree EXIT "TEXT ON STDERR" JSON
agree() {
  printf '%s\n' "$3" > "$d/t.json"
  check "$1" "$2" render --theme-json "$d/t.json" --icon no.such.symbol --system-icon --scale 1 --out "$d/out.png"
  check "$1" "$2" export --theme-json "$d/t.json" --out "$d/out" --no-record --scale 1
}
agree 0 '' '{"backgroundColor": "FF6600"}'
[ "$(pixel "$d/out/02-Gadget.png" 250,250)" = "255 102 0 255" ] || fail "a hand-written theme's colour was not drawn"
agree 0 '' '{"id": null, "title": null, "imageName": null, "backgroundColor": "FF6600", "futureKey": 1}'
agree 2 'is not a theme (a field has the wrong type)' '{"backgroundColor": "FF6600", "backgroundImage": "false"}'
agree 2 'is not a theme (a field has the wrong type)' '{"stripeColorHexes": ["FF0000", 255]}'
agree 2 'is not a theme (a field has the wrong type)' '{"id": "not-a-uuid"}'
agree 2 'is not a JSON object' '[{"backgroundColor": "FF6600"}]'

# Help goes to stdout with exit 0: the app's lists every command, a command's its options.
"$app" --help > "$d/help.txt" 2> /dev/null || fail "lumora --help failed"
for c in catalog contact-sheet export icons install-desktop render screenshot; do
  grep -q "^  $c" "$d/help.txt" || fail "lumora --help does not list $c"
done
"$app" render -h > "$d/help.txt" 2> /dev/null || fail "lumora render -h failed"
grep -q '^usage: lumora render (--theme TITLE' "$d/help.txt" || fail "render -h does not show its usage"
grep -q 'device and data options: \[--data-dir DIR\]' "$d/help.txt" || fail "render -h does not show the shared options"
"$app" --version > "$d/version.txt" 2> /dev/null || fail "lumora --version failed"
grep -qE '^Lumora [0-9]+\.[0-9]+' "$d/version.txt" || fail "lumora --version printed: $(cat "$d/version.txt")"
# LUMORA_DATA_DIR stands in for --data-dir.
LUMORA_DATA_DIR="$d/data" "$app" export --list SolidThemes --index 12 --out "$d/out" --no-record --scale 1 > /dev/null 2>&1 \
  || fail "export with LUMORA_DATA_DIR failed"
[ "$(ls "$d/out" | tr '\n' ' ')" = "01-Phone.png 02-Gadget.png " ] || fail "LUMORA_DATA_DIR was not read: $(ls "$d/out" | tr '\n' ' ')"

# The catalogue marks shared titles with the position that names each.
"$app" catalog --data-dir "$d/data" > "$d/catalog.txt" 2> /dev/null
[ "$(grep -c 'title shared' "$d/catalog.txt")" = 2 ] || fail "catalog marks $(grep -c 'title shared' "$d/catalog.txt") shared titles, not 2"
grep -q '^   81  Sea Green  \[title shared: --list SolidThemes --index 81\]$' "$d/catalog.txt" || fail "catalog lacks the second Sea Green's position"

# A white tile's shadow runs round the rounded tile, past its square; the square's
# corner stays clear. 65-point tile at scale 1 with 11 points of room for the shadow.
check 0 '' render --theme Monochrome --icon phone.fill --system-icon --kind tile --scale 1 --out "$d/out.png"
[ "$(pixel "$d/out.png")" = "87 87" ] || fail "the tile picture has no room for its shadow: $(pixel "$d/out.png")"
read -r _ _ _ edge <<< "$(pixel "$d/out.png" 8,43)"   # 3 points left of the left edge
read -r _ _ _ corner <<< "$(pixel "$d/out.png" 11,11)" # the square's corner, outside the rounding
read -r _ _ _ diagonal <<< "$(pixel "$d/out.png" 13,13)"
[ "$edge" -ge 8 ] || fail "no shadow beside the tile's edge (alpha $edge)"
[ "$corner" -le 3 ] || fail "grey at the tile's square corner (alpha $corner)"
[ "$diagonal" -le "$edge" ] || fail "the shadow is darker at the corner ($diagonal) than beside the edge ($edge)"

# The same on the contact sheet (grey F2F2F7): at scale 1 the white tile "Lavender Cloud",
# second of the third list, lies at (93, 459) to (158, 524) by the sheet's layout.
check 0 '' contact-sheet --scale 1 --icon phone.fill --out "$d/out.png"
read -r edge _ <<< "$(pixel "$d/out.png" 90,491)"
read -r corner _ <<< "$(pixel "$d/out.png" 93,459)"
read -r below _ <<< "$(pixel "$d/out.png" 125,527)"
[ "$edge" -le 236 ] || fail "no shadow beside a white tile's edge on the sheet (red $edge)"
[ "$below" -le 236 ] || fail "no shadow below a white tile on the sheet (red $below)"
[ "$corner" -ge 239 ] || fail "grey at a white tile's square corner on the sheet (red $corner)"
# A PNG whose chunks run to IEND and whose image data inflates to every row.
wholePng() {
  python3 - "$1" <<'PY'
import struct, sys, zlib
data = open(sys.argv[1], 'rb').read()
assert data[:8] == b'\x89PNG\r\n\x1a\n'
pos, idat, end = 8, b'', False
while pos + 8 <= len(data):
    length, kind = struct.unpack('>I4s', data[pos:pos + 8])
    if kind == b'IHDR':
        w, h, depth, colour = struct.unpack('>IIBB', data[pos + 8:pos + 18])
    elif kind == b'IDAT':
        idat += data[pos + 8:pos + 8 + length]
    elif kind == b'IEND':
        end = True
    pos += 12 + length
assert end and len(zlib.decompress(idat)) == h * (w * (4 if colour == 6 else 3) + 1)
PY
}

# A picture being replaced is never left cut off: kill a large render at random moments;
# the file is always the old picture or a whole new one.
"$app" render --theme Marble --icon phone.fill --system-icon --kind tile --scale 1 --out "$d/keep.png" --data-dir "$d/data" 2> /dev/null
cp "$d/keep.png" "$d/old.png"
for i in $(seq 1 12); do
  "$app" render --theme Marble --icon phone.fill --system-icon --size 1300 --scale 3 --out "$d/keep.png" --data-dir "$d/data" 2> /dev/null &
  pid=$!
  sleep "0.$((RANDOM % 9 + 1))"
  kill -9 "$pid" 2> /dev/null; wait "$pid" 2> /dev/null
  if ! cmp -s "$d/keep.png" "$d/old.png"; then
    wholePng "$d/keep.png" || fail "a killed render left a damaged picture (run $i)"
    cp "$d/keep.png" "$d/old.png"
  fi
done

echo "command-line checks done"
[ "$failures" = 0 ] || { echo "$failures failed"; exit 1; }
