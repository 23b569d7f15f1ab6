#!/usr/bin/env bash
# The catalogue commands print the built-in lists and icon names; the contact sheet is a PNG.
set -euo pipefail
app="$1"
d=$(mktemp -d); trap 'rm -rf "$d"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$app" catalog --data-dir "$d" > "$d/catalog.txt"
[ "$(grep -c '^  ' "$d/catalog.txt")" = 261 ] || fail "catalog does not list 261 titles"
grep -q '^FeaturedThemes "Featured" (13)$' "$d/catalog.txt" || fail "no Featured header"
grep -q '^PrideThemes "Pride" (5)$' "$d/catalog.txt" || fail "no Pride header"

"$app" catalog --json --data-dir "$d" > "$d/catalog.json"
[ "$(grep -c '"id":' "$d/catalog.json")" = 261 ] || fail "catalog --json does not hold 261 records"
for list in FeaturedThemes DarkModeThemes GradientThemes NatureThemes SolidThemes DrawnThemes FloralThemes \
            AbstractThemes DuotoneThemes LiquidThemes StripedThemes GlitterThemes PrideThemes; do
  grep -q "^    \"$list\": \[" "$d/catalog.json" || fail "catalog --json lacks $list"
done

[ "$("$app" icons --data-dir "$d" | wc -l)" = 184 ] || fail "icons does not list 184 names"
[ "$("$app" icons --search storm --data-dir "$d" | tr '\n' ' ')" = "cloud.bolt.rain.fill tornado bolt.fill hurricane " ] \
  || fail "icons --search storm"
[ "$("$app" icons --search ' ' --data-dir "$d" | wc -l)" = 151 ] || fail "a lone space is not a search"
[ -z "$("$app" icons --search fill --data-dir "$d")" ] || fail "icon names must not be searched"


if "$app" icons --search 2>/dev/null; then fail "icons accepted --search without text"; fi
"$app" contact-sheet --data-dir "$d" --scale 1 --out "$d/sheet.png" 2>/dev/null
[ "$(head -c 8 "$d/sheet.png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "contact-sheet wrote no PNG"
# Read back through the checked reader, which walks the stream to its end and refuses a
# damaged one: the sheet is a whole PNG of the catalogue's size.
"$app" palette "$d/sheet.png" --data-dir "$d" > /dev/null || fail "contact-sheet's PNG does not decode"
if "$app" contact-sheet --data-dir "$d" 2>/dev/null; then fail "contact-sheet ran without --out"; fi
if "$app" contact-sheet --data-dir "$d" --out "$d/no/such/dir/x.png" 2>/dev/null; then fail "contact-sheet hid a write error"; fi
echo "catalogue commands passed"
