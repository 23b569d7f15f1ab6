#!/usr/bin/env bash
# A theme file opened by its MIME type, as a file manager does: the entry and the MIME
# type that install-desktop puts in a fake XDG tree, then gio open and xdg-open. The first
# opens the app on the file; the second is handed to the running app.
set -euo pipefail
app="$1"
for tool in gio xdg-open update-mime-database; do
  command -v "$tool" > /dev/null || { echo "SKIP: no $tool"; exit 77; }
done
d=$(mktemp -d)
cleanup() {
  for p in $(pgrep -f -- "$d/data" || true); do kill "$p" 2> /dev/null || true; done
  rm -rf "$d"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }
export XDG_DATA_HOME="$d/xdg/data" XDG_CONFIG_HOME="$d/xdg/config" XDG_DATA_DIRS="$d/xdg/data:/usr/share"
export XDG_RUNTIME_DIR="$d/run"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

"$app" install-desktop --dir "$XDG_DATA_HOME/applications" --data-dir "$d/data" > /dev/null
[ -f "$XDG_DATA_HOME/mime/packages/"*.xml ] || fail "no MIME type installed"

# Two themes with pictures of their own.
for n in 1 2; do
  mkdir -p "$d/mine/Documents/customLayers"
  python3 - "$d/mine/Documents/customLayers/L$n.png" "$n" <<'PY'
import struct, sys, zlib
w, h, n = 24, 24, int(sys.argv[2])
rows = b''.join(b'\0' + b''.join(bytes((x * 9 * n % 256, y * 7 % 256, 90, 255)) for x in range(w)) for y in range(h))
def chunk(t, data): return struct.pack('>I', len(data)) + t + data + struct.pack('>I', zlib.crc32(t + data))
open(sys.argv[1], 'wb').write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 6, 0, 0, 0))
                              + chunk(b'IDAT', zlib.compress(rows)) + chunk(b'IEND', b''))
PY
  echo "{\"title\": \"Theme $n\", \"backgroundImage\": true, \"imageName\": \"L$n.png\"}" > "$d/t$n.json"
  "$app" share --theme-json "$d/t$n.json" --data-dir "$d/mine" --out "$d/theme$n.lumoratheme" > /dev/null
done

type=$(gio info -a standard::content-type "$d/theme1.lumoratheme" | sed -n 's/^ *standard::content-type: //p')
[ "$type" = "application/x-lumora-theme" ] || fail "content type: $type"
handlers=$(gio mime application/x-lumora-theme)
grep -q "$(basename "$XDG_DATA_HOME"/applications/*.desktop)" <<< "$handlers" \
  || fail "the entry is not registered for the type: $handlers"

layers() { ls "$d/data/Documents/customLayers" 2> /dev/null | wc -l; }
gio open "$d/theme1.lumoratheme"
for _ in $(seq 200); do [ "$(layers)" = 1 ] && break; sleep 0.1; done
[ "$(layers)" = 1 ] || fail "gio open did not open the theme in the app"
# xdg-open hands the file to gio on this desktop, and the running app takes it.
XDG_CURRENT_DESKTOP=GNOME xdg-open "$d/theme2.lumoratheme"
for _ in $(seq 200); do [ "$(layers)" = 2 ] && break; sleep 0.1; done
[ "$(layers)" = 2 ] || fail "xdg-open did not reach the running app"
[ "$(pgrep -f -- "$d/data" | wc -l)" = 1 ] || fail "a second app started instead of a hand-over"
echo "mime open: ok"
