#!/usr/bin/env bash
# Every command that writes, run on a real data folder that is full, then read-only: each
# exits non-zero, names the system's reason, and leaves every file byte for byte as it
# was. The folder is a small tmpfs mounted in a mount namespace of this test's own, gone
# with it; where none can be mounted the test says so and CTest reports it skipped.
set -uo pipefail
app="$1" pictures="$2"
skip=77

if [ -z "${LUMORA_OWN_MOUNTS:-}" ]; then
  export LUMORA_OWN_MOUNTS=1
  # Root gets a mount namespace; anyone else the root of a user namespace as well.
  if [ "$(id -u)" = 0 ] && unshare --mount true 2>/dev/null; then
    exec unshare --mount -- bash "$0" "$@"
  elif unshare --map-root-user --mount true 2>/dev/null; then
    exec unshare --map-root-user --mount -- bash "$0" "$@"
  fi
  echo "SKIPPED: no mount namespace can be made here, as root or in a user namespace: the full-disk commands were NOT tested" >&2
  exit $skip
fi

d=$(mktemp -d)
data="$d/data"
mkdir -p "$data" "$d/room"
cleanup() { umount -l "$data" 2>/dev/null; rm -rf "$d"; }
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }
if ! mount -t tmpfs -o size=32m,mode=0755 tmpfs "$data"; then
  echo "SKIPPED: no tmpfs can be mounted here: the full-disk commands were NOT tested" >&2
  exit $skip
fi

cat > "$d/theme.json" <<'JSON'
{"title": "Sunset", "iconColor": "FFFFFF", "backgroundColor": "FF6600", "imageName": "", "shadow": true}
JSON
run() { "$app" "$@" --data-dir "$data" > "$d/out.txt" 2> "$d/err.txt"; }

# With room: the lists, the settings, the wallpaper, pictures in a named folder and in the
# photo library, a rendered picture, a contact sheet and a desktop entry.
run export --theme-json "$d/theme.json" --out "$data/out" || fail "seed export: $(cat "$d/err.txt")"
run export --theme Vines --photo-access authorized || fail "seed photo library export: $(cat "$d/err.txt")"
run wallpaper "$pictures/wallpaper.png" || fail "seed wallpaper: $(cat "$d/err.txt")"
run render --theme Vines --icon phone.fill --system-icon --out "$data/render.png" || fail "seed render: $(cat "$d/err.txt")"
run contact-sheet --out "$data/sheet.png" || fail "seed contact sheet: $(cat "$d/err.txt")"
run install-desktop --dir "$data/applications" || fail "seed desktop entry: $(cat "$d/err.txt")"
for f in Documents/favorites.json Documents/wallpaperThemes.json Documents/customWallpaper.jpg defaults.json \
         out/01-Phone.png render.png sheet.png; do
  [ -s "$data/$f" ] || fail "seeding wrote no $f"
done
[ -n "$(find "$data/applications" -name '*.desktop' -size +0)" ] || fail "seeding wrote no desktop entry"

sums() { (cd "$data" && find . -type f ! -name filler -print0 | sort -z | xargs -0 sha256sum); }
sums > "$d/before.sums"

# Each command must fail, say why, and change nothing.
expect_refused() {
  local why="$1"; shift
  if run "$@"; then fail "$* exited 0 on a $why data folder: $(cat "$d/out.txt")"; fi
  grep -q "$reason" "$d/err.txt" || fail "$*: no \"$reason\" in: $(cat "$d/err.txt")"
  sums | cmp -s - "$d/before.sums" || { sums | diff - "$d/before.sums"; fail "$* changed files on a $why data folder"; }
}
every_writer() {
  local why="$1"
  # Pictures saved into a folder with room, the theme's record not.
  expect_refused "$why" export --theme Marble --out "$d/room/$why"
  # Plain names replace earlier pictures: the earlier ones stay whole.
  expect_refused "$why" export --theme Marble --out "$data/out"
  expect_refused "$why" export --theme Marble --photo-access authorized
  expect_refused "$why" wallpaper "$pictures/photo.jpg"
  expect_refused "$why" render --theme Marble --icon message.fill --system-icon --out "$data/render.png"
  expect_refused "$why" contact-sheet --icon message.fill --out "$data/sheet.png"
  expect_refused "$why" install-desktop --dir "$data/applications"
}

dd if=/dev/zero of="$data/filler" bs=64k 2>/dev/null
[ "$(stat -f -c %a "$data")" = 0 ] || fail "the data folder is not full: $(stat -f -c %a "$data") blocks free"
reason="No space left on device"
every_writer full

rm "$data/filler"
mount -o remount,ro "$data" || fail "the data folder could not be made read-only"
reason="Read-only file system"
every_writer read-only

# With room again the same commands succeed: the failures were the disk's.
mount -o remount,rw "$data" || fail "the data folder could not be made writable again"
run export --theme Marble --out "$d/room/again" || fail "export with room: $(cat "$d/err.txt")"
grep -q '"title": *"Marble"' "$data/Documents/favorites.json" || fail "export with room did not record the theme"
echo "full-disk commands passed"
