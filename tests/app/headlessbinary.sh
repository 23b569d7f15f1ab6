#!/usr/bin/env bash
# The commands that draw no window run without loading Qt Quick or the interface module;
# the window's commands and the full usage come from the module beside the executable, and
# a missing module is reported, not crashed on.
set -uo pipefail
app="$1"
d=$(mktemp -d); trap 'rm -rf "$d"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# loaded ARGS…: the shared objects the dynamic loader opened for `lumora ARGS`.
loaded() { LD_DEBUG=files "$app" "$@" --data-dir "$d/data" 2>&1 >/dev/null | sed -n 's/.*file=\([^ ]*\).*/\1/p' | sort -u; }

for args in "catalog" "icons --search music" "render --theme Marble --icon phone.fill --system-icon --out $d/one.png" \
            "export --theme Marble --out $d/out"; do
  # shellcheck disable=SC2086
  libs=$(loaded $args)
  echo "$libs" | grep -q 'libQt6Core' || fail "no loader output for: $args"
  echo "$libs" | grep -qE 'libQt6(Quick|Qml)|lumora-interface' && fail "$args loaded: $(echo "$libs" | grep -E 'Quick|Qml|interface' | tr '\n' ' ')"
done
[ -s "$d/one.png" ] || fail "render wrote no picture"
ls "$d/out"/*.png >/dev/null 2>&1 || fail "export wrote no pictures"

# The full usage lists every command, the window's too, and loads the module to do it.
"$app" --help > "$d/help" 2>&1 || fail "--help exited $?"
for c in catalog export render screenshot palette wallpaper; do
  grep -q "^  $c" "$d/help" || fail "--help does not list $c"
done
libs=$(loaded --help)
echo "$libs" | grep -q 'lumora-interface.so' || fail "--help did not load the interface module"

# Without the module beside it, the headless commands still run and the rest says why not.
mkdir -p "$d/alone"
cp "$app" "$d/alone/lumora"
"$d/alone/lumora" catalog --data-dir "$d/data" > /dev/null 2>&1 || fail "catalog needs the module"
rc=0; "$d/alone/lumora" --help > "$d/stdout" 2> "$d/stderr" || rc=$?
[ "$rc" = 1 ] || fail "--help without the module exited $rc, not 1"
grep -q "cannot load the app's interface" "$d/stderr" || { fail "no reason given:"; cat "$d/stderr"; }

[ "$failures" = 0 ] && echo "headless binary: all checks passed"
exit "$failures"
