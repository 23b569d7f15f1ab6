#!/usr/bin/env bash
# Every text users see has its German: lupdate run over the sources into a copy of the
# translation file finds no text without a translation, so a new text cannot ship in
# English alone.
#   translationscomplete.sh LUPDATE SOURCE_DIR TS_FILE
set -euo pipefail
lupdate=$1 src=$2 ts=$3
d=$(mktemp -d)
trap 'rm -rf "$d"' EXIT
cp "$ts" "$d/copy.ts"
mapfile -t files < <(find "$src" \( -name '*.qml' -o -name '*.js' -o -name '*.cpp' -o -name '*.h' \) | sort)
"$lupdate" -locations none "${files[@]}" -ts "$d/copy.ts" > "$d/lupdate.log" 2>&1 \
  || { cat "$d/lupdate.log"; echo "FAIL: lupdate did not run"; exit 1; }
python3 - "$d/copy.ts" <<'PY'
import sys
import xml.etree.ElementTree as ET
missing = []
for context in ET.parse(sys.argv[1]).getroot().iter("context"):
    for message in context.iter("message"):
        translation = message.find("translation")
        if translation is None or translation.get("type") == "unfinished" \
                or not (translation.text or "".join(n.text or "" for n in translation.iter("numerusform"))):
            missing.append(f"{context.findtext('name')}: {message.findtext('source')}")
for m in missing:
    print("untranslated:", m)
if missing:
    sys.exit(f"FAIL: {len(missing)} texts have no German translation")
print("every text is translated")
PY
