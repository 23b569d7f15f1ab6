#!/usr/bin/env bash
# `wallpaper` and `export` on a data folder whose every file and folder links out of it:
# nothing outside is written, replaced or created, and no picture is read through a link
# that leads out (a layer there does not reach the exported pictures, a pending wallpaper
# there does not become the wallpaper).
set -euo pipefail
app="$1" pictures="$2" pngpixel="$3"
d=$(mktemp -d); trap 'rm -rf "$d"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
data="$d/data" out="$d/outside"

# The outside tree: every entry, its kind, link target and mode, every file's checksum.
snapshot() { (cd "$out" && find . -printf '%p %y %l %m\n' | sort && find . -type f -exec sha1sum {} + | sort); }

"$app" wallpaper "$pictures/wallpaper.png" --data-dir "$data" > /dev/null
mkdir -p "$out/layers" "$out/symbols" "$out/photos"
python3 -c "
import struct, sys, zlib
w = h = 64
raw = b''.join(b'\0' + b'\xff\x00\x00' * w for _ in range(h))
chunk = lambda k, b: struct.pack('>I', len(b)) + k + b + struct.pack('>I', zlib.crc32(k + b))
open(sys.argv[1], 'wb').write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 2, 0, 0, 0))
                              + chunk(b'IDAT', zlib.compress(raw)) + chunk(b'IEND', b''))" "$out/layers/red.png"
cp "$pictures/photo.jpg" "$out/photo.jpg"
cp "$pictures/photo.jpg" "$out/pending.jpg"
echo '{"kept": true}' > "$out/defaults.json"
echo '[]' > "$out/themes.json"
docs="$data/Documents"
rm "$docs/customWallpaper.jpg"
ln -s "$out/photo.jpg" "$docs/customWallpaper.jpg"
ln -s "$out/pending.jpg" "$docs/.customWallpaper.pending.jpg"
ln -sf "$out/themes.json" "$docs/wallpaperThemes.json"
ln -sf "$out/themes.json" "$docs/favorites.json"
ln -sf "$out/defaults.json" "$data/defaults.json"
rm -rf "$docs/customLayers" "$docs/customSymbols" "$data/Photos"
ln -s "$out/layers" "$docs/customLayers"
ln -s "$out/symbols" "$docs/customSymbols"
ln -s "$out/photos" "$data/Photos"
before=$(snapshot)

# The wallpaper: the links in the way are replaced or refused, never written through, and
# the pending picture outside is not switched in.
"$app" wallpaper "$pictures/opaque-rgb.png" --data-dir "$data" > "$d/wallpaper.txt" 2> "$d/wallpaper.err" || true
[ "$(snapshot)" = "$before" ] || fail "wallpaper changed the outside folder: $(diff <(echo "$before") <(snapshot))"
[ ! -L "$docs/.customWallpaper.pending.jpg" ] || fail "the pending picture's link is still there"
if [ -f "$docs/customWallpaper.jpg" ] && [ ! -L "$docs/customWallpaper.jpg" ]; then
  cmp -s "$docs/customWallpaper.jpg" "$out/pending.jpg" && fail "the pending picture outside became the wallpaper"
fi

# An export: its layer links out, so the background is the missing picture's pattern, never
# the red picture outside; the theme is not recorded through the linked list.
cat > "$d/theme.json" <<'JSON'
{"title": "Linked", "iconColor": "FFFFFF", "backgroundColor": "0000FF", "imageName": "red.png", "backgroundImage": true, "shadow": false}
JSON
"$app" export --theme-json "$d/theme.json" --data-dir "$data" --out "$d/pictures" --scale 1 > /dev/null 2>&1 || true
[ "$(snapshot)" = "$before" ] || fail "export changed the outside folder: $(diff <(echo "$before") <(snapshot))"
first=$(ls "$d/pictures" | head -1)
[ -n "$first" ] || fail "export saved no picture"
read -r r g b _ < <(python3 "$pngpixel" "$d/pictures/$first" 4,4)
red() { [ "$1" -gt 200 ] && [ "$2" -lt 60 ] && [ "$3" -lt 60 ]; }
red "$r" "$g" "$b" && fail "the exported background is red: the layer outside was read"
if "$app" export --theme-json "$d/theme.json" --data-dir "$data" --photo-access authorized > /dev/null 2>&1; then
  fail "export into a photo folder that links out said it succeeded"
fi
[ "$(snapshot)" = "$before" ] || fail "export to the photo folder changed the outside folder"

# The same layer linked from inside is read: the probe above does see a red background.
rm "$docs/customLayers"
mkdir -m 700 "$docs/customLayers" "$data/own"
cp "$out/layers/red.png" "$data/own/red.png"
ln -s "$data/own/red.png" "$docs/customLayers/red.png"
"$app" export --theme-json "$d/theme.json" --data-dir "$data" --out "$d/inside" --scale 1 --no-record > /dev/null 2>&1
read -r r g b _ < <(python3 "$pngpixel" "$d/inside/$first" 4,4)
red "$r" "$g" "$b" || fail "a layer linked inside was not drawn: $r $g $b"
echo "linked paths passed"
