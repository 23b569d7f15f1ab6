#!/usr/bin/env bash
# The app starts on a fresh data folder, loads every screen and exits 0; its documents
# folder then holds the default lists; a second start counts two launches; a garbage
# favourites file is kept aside and the app still starts.
set -euo pipefail
app="$1"; defaults="$2"
d=$(mktemp -d); trap 'rm -rf "$d"' EXIT

"$app" --data-dir "$d" --self-test | tee "$d/out.txt"
grep -q 'root screen NoThemesView' "$d/out.txt" || { echo "FAIL: first start is not on the first-run screen"; exit 1; }
for f in favorites applist wallpaperThemes; do
  cmp "$d/Documents/$f.json" "$defaults/$f.json" || { echo "FAIL: $f.json differs from its default"; exit 1; }
done
"$app" --data-dir "$d" --self-test
grep -Eq '"appLaunchCount": *2' "$d/defaults.json" || { echo "FAIL: appLaunchCount is not 2"; cat "$d/defaults.json"; exit 1; }

printf '[{"id":"6F1C2A3E-1111-4222-8333-444455556666","title":"T","imageName":""}]' > "$d/Documents/favorites.json"
"$app" --data-dir "$d" --self-test | tee "$d/out.txt"
grep -q 'root screen MyThemesGalleryView' "$d/out.txt" || { echo "FAIL: an installed theme does not open My Themes"; exit 1; }

printf 'not json{' > "$d/Documents/favorites.json"
"$app" --data-dir "$d" --self-test | tee "$d/out.txt"
grep -q 'root screen NoThemesView' "$d/out.txt" || { echo "FAIL: garbage favorites does not start on the first-run screen"; exit 1; }
ls "$d/Documents" | grep -q '^favorites.json.unreadable-' || { echo "FAIL: garbage favorites not kept aside"; exit 1; }
cmp "$d/Documents/favorites.json" "$defaults/favorites.json" || { echo "FAIL: favorites not restored from default"; exit 1; }
echo "self-test script passed"
