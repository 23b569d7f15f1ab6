#!/usr/bin/env bash
# The export and install-desktop commands, and a second launch handing the "Open Themes"
# action to the running app.
set -euo pipefail
app="$1"
d=$(mktemp -d)
first=""
pid=""
cleanup() {
  [ -n "$first" ] && kill "$first" 2>/dev/null
  [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null
  rm -rf "$d"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }
png_size() { python3 -c "import struct,sys; b=open(sys.argv[1],'rb').read(24); print(*struct.unpack('>II', b[16:24]))" "$1"; }

cat > "$d/theme.json" <<'JSON'
{"title": "Sunset", "iconColor": "FFFFFF", "backgroundColor": "FF6600", "imageName": "", "shadow": true}
JSON

# Into a named folder: plain names in list order, the theme recorded.
"$app" export --theme-json "$d/theme.json" --data-dir "$d/data" --out "$d/out" --scale 2 2> "$d/progress.txt" > /dev/null
[ "$(ls "$d/out" | tr '\n' ' ')" = "01-Phone.png 02-Messages.png 03-Camera.png 04-Mail.png 05-Safari.png 06-Settings.png " ] \
  || fail "pictures: $(ls "$d/out" | tr '\n' ' ')"
[ "$(png_size "$d/out/01-Phone.png")" = "1000 1000" ] || fail "a picture at scale 2 is not 1000 x 1000"
grep -q '^\[6/6\] .*06-Settings.png$' "$d/progress.txt" || fail "no progress line for the last picture"
grep -q '"title": *"Sunset"' "$d/data/Documents/favorites.json" || fail "the theme was not recorded"

# --no-record saves the pictures only.
"$app" export --theme "Vines" --data-dir "$d/data" --out "$d/out2" --no-record > /dev/null 2>&1
[ "$(ls "$d/out2" | wc -l)" = 6 ] || fail "--no-record exported no pictures"
grep -q '"title": *"Vines"' "$d/data/Documents/favorites.json" && fail "--no-record recorded the theme"

# Into the photo library twice: nothing is overwritten.
"$app" export --theme "Vines" --data-dir "$d/data" --photo-access authorized > /dev/null 2>&1
"$app" export --theme "Vines" --data-dir "$d/data" --photo-access authorized > /dev/null 2>&1
[ "$(ls "$d/data/Photos" | wc -l)" = 12 ] || fail "a repeated export replaced pictures: $(ls "$d/data/Photos" | wc -l)"
[ "$(ls "$d/data/Photos" | grep -c ' 01-Phone.png$')" = 2 ] || fail "photo library names"
if "$app" export --theme "Vines" --data-dir "$d/data" --photo-access denied > /dev/null 2>&1; then
  fail "export into the photo library ignored denied access"
fi
if "$app" export --theme "No Such Theme" --data-dir "$d/data" --out "$d/x" > /dev/null 2>&1; then
  fail "an unknown theme was exported"
fi

# A long export stops cleanly on SIGINT or SIGTERM: a message, exit 128 + the signal, the
# pictures saved so far kept, the theme not recorded. Its progress goes into a pipe that is
# left unread after the third picture: each line names a picture by its long path, so the
# pipe fills long before the last picture and the export waits on it, however fast the
# machine, until the signal has been sent and the pipe is read again.
python3 -c "
import json, uuid, sys
apps = [{'id': str(uuid.uuid4()).upper(), 'iconName': 'star.fill', 'isSystemIcon': True, 'appName': 'App %d' % i}
        for i in range(400)]
json.dump(apps, open(sys.argv[1], 'w'))" "$d/long-applist.json"
for sig in INT TERM; do
  long="$d/long-$sig"
  out="$long/$(printf 'o%.0s' $(seq 200))/$(printf 'u%.0s' $(seq 200))/$(printf 't%.0s' $(seq 200))"
  mkdir -p "$long/Documents"
  cp "$d/long-applist.json" "$long/Documents/applist.json"
  mkfifo "$long/progress"
  "$app" export --theme-json "$d/theme.json" --data-dir "$long" --out "$out" --scale 1 2> "$long/progress" > /dev/null &
  pid=$!
  exec 3< "$long/progress"
  third=""
  while IFS= read -r -t 60 line <&3; do
    printf '%s\n' "$line" >> "$long/err.txt"
    case "$line" in "[3/400]"*) third=1; break ;; esac
  done
  [ -n "$third" ] || fail "no progress from the long export ($sig)"
  kill -s "$sig" "$pid"
  cat <&3 >> "$long/err.txt"
  exec 3<&-
  code=0; wait "$pid" || code=$?
  pid=""
  want=$([ "$sig" = INT ] && echo 130 || echo 143)
  [ "$code" = "$want" ] || fail "SIG$sig: exit $code, not $want"
  grep -q "export: stopped by SIG$sig; [0-9]* of 400 pictures were saved to .* and the theme was not recorded" "$long/err.txt" \
    || fail "SIG$sig: no stop message: $(tail -2 "$long/err.txt")"
  saved=$(ls "$out" | wc -l)
  [ "$saved" -ge 3 ] && [ "$saved" -lt 400 ] || fail "SIG$sig: $saved pictures"
  grep -q "\[$saved/400\]" "$long/err.txt" || fail "SIG$sig: $saved pictures on disk, progress said otherwise"
  if [ -f "$long/Documents/favorites.json" ] && grep -q '"title": *"Sunset"' "$long/Documents/favorites.json"; then
    fail "SIG$sig: the stopped export recorded the theme"
  fi
done

# The desktop entry offers the action.
"$app" install-desktop --dir "$d/apps" --data-dir "$d/data" > /dev/null 2>&1
entry="$d/apps/com.corlandt.orvella.desktop"
grep -q '^Actions=OpenThemes;$' "$entry" || fail "no OpenThemes action"
grep -q '^\[Desktop Action OpenThemes\]$' "$entry" || fail "no action group"
grep -q '^Name=Open Themes$' "$entry" || fail "action name"
grep -q '^Exec=".*lumora" --data-dir ".*data" --action=open-themes$' "$entry" || fail "action Exec: $(grep Exec "$entry")"

# A second launch with the action hands it over and ends; the first keeps running.
"$app" --data-dir "$d/gui" > "$d/first.log" 2>&1 &
first=$!
for _ in $(seq 100); do grep -q 'User activity donated' "$d/first.log" && break; sleep 0.1; done
grep -q 'User activity donated' "$d/first.log" || fail "the app did not start"
timeout 20 "$app" --data-dir "$d/gui" --action=open-themes > "$d/second.log" 2>&1 || fail "the second launch did not hand over"
kill -0 "$first" || fail "the running app ended"
for _ in $(seq 50); do grep -q 'open-themes' "$d/first.log" && break; sleep 0.1; done
grep -q 'Another launch asked for "open-themes"' "$d/first.log" || fail "the running app did not hear the action"
echo "export commands passed"
