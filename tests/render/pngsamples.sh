#!/usr/bin/env bash
# Both encoders' samples (each checked to decode to its picture), then byte for byte alike.
set -euo pipefail
built="$1" plain="$2"
d=$(mktemp -d)
trap 'rm -rf "$d"' EXIT
"$built" "$d/built"
"$plain" "$d/plain"
n=$(ls "$d/built" | wc -l)
[ "$n" -gt 50 ] || { echo "only $n samples written" >&2; exit 1; }
diff -r "$d/built" "$d/plain" || { echo "the plain encoder writes other bytes" >&2; exit 1; }
echo "$n samples, the same bytes"
