#!/usr/bin/env bash
# share, import, backup and restore from the command line: a custom theme with its own
# background picture handed to a fresh data folder exports the same pictures there; a
# backup restored on a fresh folder gives the same files; hostile files change nothing.
set -euo pipefail
app="$1"
d=$(mktemp -d)
trap 'rm -rf "$d"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
snapshot() { (cd "$1" && find . -type f -print0 | sort -z | xargs -0 sha256sum) ; }

# A background picture of the sharer's own: an imported layer under a generated name.
mkdir -p "$d/mine/Documents/customLayers"
python3 - "$d/mine/Documents/customLayers/6F1D2C3B-1111-4222-8333-944455556666.png" <<'PY'
import struct, sys, zlib
w, h = 40, 30
rows = b''.join(b'\0' + b''.join(bytes((x * 6 % 256, y * 8 % 256, (x * y) % 256, 255)) for x in range(w)) for y in range(h))
def chunk(t, data): return struct.pack('>I', len(data)) + t + data + struct.pack('>I', zlib.crc32(t + data))
png = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 6, 0, 0, 0)) \
      + chunk(b'IDAT', zlib.compress(rows)) + chunk(b'IEND', b'')
open(sys.argv[1], 'wb').write(png)
PY
cat > "$d/theme.json" <<'JSON'
{"title": "Own Picture", "iconColor": "FFFFFF", "backgroundColor": "000000", "backgroundImage": true,
 "imageName": "6F1D2C3B-1111-4222-8333-944455556666.png", "isCustomTheme": true, "shadow": true}
JSON

"$app" share --theme-json "$d/theme.json" --data-dir "$d/mine" --out "$d/own.lumoratheme" > /dev/null
[ -s "$d/own.lumoratheme" ] || fail "share wrote no file"
"$app" export --theme-json "$d/theme.json" --data-dir "$d/mine" --out "$d/export-mine" --scale 2 --no-record 2> /dev/null > /dev/null

# A friend's fresh folder: import prints the title, the theme is in My Themes under a new
# picture name, and its export is the same pictures byte for byte.
title=$("$app" import "$d/own.lumoratheme" --data-dir "$d/friend")
[ "$title" = "Own Picture" ] || fail "import printed \"$title\""
layer=$(ls "$d/friend/Documents/customLayers")
[ "$(echo "$layer" | wc -l)" = 1 ] || fail "layers after import: $layer"
[ "$layer" != "6F1D2C3B-1111-4222-8333-944455556666.png" ] || fail "the picture kept the sharer's name"
grep -q "\"imageName\":\"$layer\"" "$d/friend/Documents/favorites.json" || fail "the recorded theme does not name $layer"
"$app" export --theme "Own Picture" --data-dir "$d/friend" --out "$d/export-friend" --scale 2 --no-record 2> /dev/null > /dev/null
diff -r "$d/export-mine" "$d/export-friend" > /dev/null || fail "the friend's export differs from the sharer's"
# The same file again adds nothing.
before=$(snapshot "$d/friend")
"$app" import "$d/own.lumoratheme" --data-dir "$d/friend" > /dev/null 2> "$d/again.txt"
grep -q "already in My Themes" "$d/again.txt" || fail "a second import did not say it was there"
[ "$(snapshot "$d/friend")" = "$before" ] || fail "a second import changed the data folder"

# Hostile files: a clear message, a failing exit, the folder as it was.
printf 'PK\003\004 cut off' > "$d/cut.lumoratheme"
python3 - "$d/climb.lumoratheme" <<'PY'
import sys, zipfile
with zipfile.ZipFile(sys.argv[1], 'w') as z:
    z.writestr('manifest.json', '{"kind":"theme","format":"1.0"}')
    z.writestr('theme.json', '{"id":"8D2C3F0E-4C4B-4E0B-9C39-1F0C2D3E4F50","title":"x","imageName":"a.png"}')
    z.writestr('../../escaped.png', 'x')
PY
python3 - "$d/newer.lumoratheme" <<'PY'
import sys, zipfile
with zipfile.ZipFile(sys.argv[1], 'w') as z:
    z.writestr('manifest.json', '{"kind":"theme","format":"3.1","appVersion":"4.0.0"}')
PY
for f in cut climb newer; do
  if "$app" import "$d/$f.lumoratheme" --data-dir "$d/friend" > /dev/null 2> "$d/err.txt"; then fail "$f was imported"; fi
  grep -q "was not imported: " "$d/err.txt" || fail "$f: $(cat "$d/err.txt")"
  [ "$(snapshot "$d/friend")" = "$before" ] || fail "$f changed the data folder"
done
grep -q "format 3.1" "$d/err.txt" || fail "a newer format's refusal does not name it: $(cat "$d/err.txt")"
[ -e "$d/escaped.png" ] && fail "an entry climbed out"

# Backup, restore in a fresh folder: the same files; restoring the kept data undoes it.
"$app" backup --data-dir "$d/friend" --out "$d/friend.lumorabackup" > /dev/null
"$app" restore "$d/friend.lumorabackup" --data-dir "$d/fresh" > "$d/restored.txt"
grep -q "1 installed theme" "$d/restored.txt" || fail "restore's summary: $(cat "$d/restored.txt")"
(cd "$d/friend" && find . -type f ! -path './Backups/*' ! -name 'analytics-queue.json' -print0 | sort -z | xargs -0 sha256sum) > "$d/a.txt"
(cd "$d/fresh" && find . -type f ! -path './Backups/*' -print0 | sort -z | xargs -0 sha256sum) > "$d/b.txt"
diff "$d/a.txt" "$d/b.txt" > /dev/null || fail "the restored folder differs: $(diff "$d/a.txt" "$d/b.txt")"
"$app" restore "$d/friend.lumorabackup" --data-dir "$d/mine" > "$d/over.txt"
undo=$(sed -n 's/^The data it replaced is kept in \(.*\) (lumora restore.*$/\1/p' "$d/over.txt")
[ -f "$undo" ] || fail "no kept data after a restore: $(cat "$d/over.txt")"
"$app" restore "$undo" --data-dir "$d/mine" > /dev/null
[ -f "$d/mine/Documents/customLayers/6F1D2C3B-1111-4222-8333-944455556666.png" ] || fail "undo did not bring the picture back"
if "$app" restore "$d/own.lumoratheme" --data-dir "$d/mine" > /dev/null 2> "$d/err.txt"; then fail "a theme file was restored"; fi
grep -q "not a backup" "$d/err.txt" || fail "restore of a theme file: $(cat "$d/err.txt")"
echo "share commands: ok"
