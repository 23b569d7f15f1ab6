#!/usr/bin/env bash
# Two exports at once on one data folder: each records its theme, and neither loses the
# other's. ROUNDS pairs (default 4).
set -euo pipefail
app="$1"
rounds="${ROUNDS:-4}"
d=$(mktemp -d); trap 'rm -rf "$d"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

export QT_QPA_PLATFORM=offscreen
"$app" catalog --data-dir "$d/data" > /dev/null 2>&1 # the folder and its default lists
for ((i = 1; i <= rounds; i++)); do
  a=$((2 * i)); b=$((2 * i + 1))
  "$app" export --list SolidThemes --index "$a" --data-dir "$d/data" --out "$d/out-$a" --scale 1 > /dev/null 2>&1 &
  first=$!
  "$app" export --list SolidThemes --index "$b" --data-dir "$d/data" --out "$d/out-$b" --scale 1 > /dev/null 2>&1 \
    || fail "export $b failed"
  wait "$first" || fail "export $a failed"
done
recorded=$(python3 -c "import json,sys; print(len(json.load(open(sys.argv[1]))))" "$d/data/Documents/favorites.json")
[ "$recorded" = $((2 * rounds)) ] || fail "$recorded themes recorded by $((2 * rounds)) exports"
echo "two writers: $((2 * rounds)) exports in $rounds pairs, $recorded themes recorded"
