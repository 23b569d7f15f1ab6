#!/usr/bin/env bash
# The checks of what an install adds, one per CTest entry: checks.sh CHECK ARGS...
# Exit 77 (skipped) when the Debian tool a check needs is missing (scripts/setup installs it).
set -euo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }
need() { [ -n "$1" ] && [ -x "$1" ] || { echo "SKIP: $2 not installed (run scripts/setup)"; exit 77; }; }
# The value of KEY in the [Desktop Entry] group of FILE.
entry_value() { awk -v k="$2" -F= '/^\[/{g=$0} g=="[Desktop Entry]" && $1==k {sub(/^[^=]*=/, ""); print; exit}' "$1"; }

check=$1; shift
case "$check" in
desktop-entry)
  entry=$1 validate=$2
  need "$validate" desktop-file-validate
  out=$("$validate" "$entry" 2>&1) || fail "desktop-file-validate: $out"
  [ -z "$out" ] || fail "desktop-file-validate has remarks: $out"
  id=$(basename "$entry" .desktop)
  [[ "$id" =~ ^[a-z][a-z0-9]*(\.[a-z][a-z0-9]*){2,}$ ]] || fail "$id is not a reverse-DNS name"
  [ "$(entry_value "$entry" Icon)" = "$id" ] || fail "Icon= is not the app's ID"
  for key in TryExec Keywords StartupWMClass MimeType; do
    [ -n "$(entry_value "$entry" $key)" ] || fail "no $key="
  done
  grep -qx 'Actions=OpenThemes;' "$entry" || fail "no Open Themes action"
  grep -qx 'Exec=lumora --action=open-themes' "$entry" || fail "the action does not start the app with it"
  ;;
metainfo)
  metainfo=$1 cli=$2 entry=$3
  need "$cli" appstreamcli
  "$cli" validate --no-net --pedantic --explain "$metainfo" || fail "appstreamcli validate"
  id=$(basename "$entry" .desktop)
  grep -q "<id>$id</id>" "$metainfo" || fail "the metainfo's ID is not the desktop entry's ($id)"
  grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "not launchable by $id.desktop"
  mime=$(entry_value "$entry" MimeType); mime=${mime%;}
  grep -q "<mediatype>$mime</mediatype>" "$metainfo" || fail "the metainfo does not provide $mime"
  ;;
icons)
  root=$1 cache=$2 id=$3 sizes=$4
  need "$cache" gtk-update-icon-cache
  [ -s "$root/scalable/apps/$id.svg" ] || fail "no scalable icon"
  # Each size's PNG is that size, square, with a transparent corner (the tile's rounding).
  for s in $sizes; do
    png="$root/${s}x${s}/apps/$id.png"
    [ -s "$png" ] || fail "no $png"
    python3 - "$png" "$s" <<'PY' || fail "$png"
import struct, sys, zlib
data = open(sys.argv[1], 'rb').read()
assert data[:8] == b'\x89PNG\r\n\x1a\n', 'not a PNG'
w, h, depth, colour = struct.unpack('>IIBB', data[16:26])
size = int(sys.argv[2])
assert (w, h) == (size, size), f'{w}x{h}, not {size}x{size}'
assert depth == 8 and colour == 6, 'not 8-bit RGBA'
idat, pos = b'', 8
while pos < len(data):
    n, kind = struct.unpack('>I4s', data[pos:pos + 8])
    if kind == b'IDAT':
        idat += data[pos + 8:pos + 8 + n]
    pos += 12 + n
raw = zlib.decompress(idat)
assert raw[1 + 3] == 0, 'the corner is not transparent'
PY
  done
  # The theme's own validation: a cache built from these files reads back.
  t=$(mktemp -d); trap 'rm -rf "$t"' EXIT
  cp -r "$root" "$t/hicolor"
  printf '[Icon Theme]\nName=Hicolor\nDirectories=%s\n' "$(cd "$t/hicolor" && ls -d */apps | paste -sd,)" > "$t/hicolor/index.theme"
  "$cache" --force --quiet "$t/hicolor" || fail "gtk-update-icon-cache could not index the icons"
  "$cache" --validate "$t/hicolor" || fail "the icon cache does not validate"
  ;;
install-desktop)
  # The entry install-desktop writes is the installed one with this build's paths.
  entry=$1 app=$2
  t=$(mktemp -d); trap 'rm -rf "$t"' EXIT
  printf '[Desktop Entry]\nName=Lumora\nActions=OpenThemes;\n' > "$t/lumora.desktop"
  "$app" install-desktop --dir "$t" > /dev/null || fail "install-desktop"
  id=$(basename "$entry")
  written="$t/$id"
  [ -f "$written" ] || fail "install-desktop did not write $id"
  [ ! -e "$t/lumora.desktop" ] || fail "the entry older builds wrote is still there"
  diff <(grep -vE '^(Exec|TryExec|Icon)=' "$entry") <(grep -vE '^(Exec|TryExec|Icon)=' "$written") \
    || fail "install-desktop writes another entry than the installed one"
  real=$(readlink -f "$app")
  [ "$(entry_value "$written" TryExec)" = "$real" ] || fail "TryExec=$(entry_value "$written" TryExec)"
  [ "$(entry_value "$written" Exec)" = "\"$real\" %f" ] || fail "Exec=$(entry_value "$written" Exec)"
  icon=$(entry_value "$written" Icon)
  [ -s "$icon" ] && [[ "$icon" == *.svg ]] || fail "Icon=$icon is not the build's icon"
  if command -v desktop-file-validate > /dev/null; then
    desktop-file-validate "$written" || fail "the written entry does not validate"
  fi
  ;;
help-environment)
  # --help (and so the man page) and the README name every variable the code reads.
  app=$1 src=$2 readme=$3
  help=$("$app" --help)
  vars=$(grep -rhoE '"LUMORA_[A-Z_]+"' "$src" --include='*.cpp' --include='*.h' | tr -d '"' | sort -u)
  [ -n "$vars" ] || fail "no variables found in $src"
  for v in $vars; do
    grep -q "^  $v " <<< "$help" || fail "--help does not name $v"
    grep -q "$v" "$readme" || fail "the README does not name $v"
  done
  ;;
installed-tree)
  # An install into a fresh prefix runs from there alone: the window (self-test), a
  # command that builds screens and one that does not; no path leads back into the
  # source or the build.
  build=$1 source=$2
  t=$(mktemp -d); trap 'rm -rf "$t"' EXIT
  cmake --install "$build" --prefix "$t/prefix" > "$t/install.log" || fail "cmake --install: $(tail -3 "$t/install.log")"
  p="$t/prefix"
  [ -x "$p/bin/lumora" ] || fail "no bin/lumora"
  [ ! -e "$p/bin/lumora-interface.so" ] || fail "the interface module lies beside the executable"
  module=$(find "$p" -name lumora-interface.so)
  [ -n "$module" ] || fail "no interface module installed"
  runpath=$(readelf -d "$p/bin/lumora" | sed -n 's/.*(RUNPATH).*\[\(.*\)\]/\1/p')
  [ "$runpath" = "\$ORIGIN/../$(realpath --relative-to="$p" "$(dirname "$module")")" ] || fail "RUNPATH is \"$runpath\""
  for f in $(find "$p" -type f ! -name '*.so' ! -name lumora ! -name '*.gz' ! -name '*.png'); do
    ! grep -qF -e "$build" -e "$source" "$f" || fail "$f names the build or the source"
  done
  for f in share/man/man1/lumora.1.gz share/doc/lumora/LICENSE share/doc/lumora/acknowledgements.md; do
    [ -s "$p/$f" ] || fail "no $f"
  done
  zcat "$p/share/man/man1/lumora.1.gz" | grep -q 'LUMORA_DATA_DIR' || fail "the man page lacks the environment"
  export LUMORA_DATA_DIR="$t/data"
  ( cd "$t" && "$p/bin/lumora" --self-test ) > "$t/self.log" 2>&1 || fail "--self-test: $(tail -5 "$t/self.log")"
  ( cd "$t" && "$p/bin/lumora" render --theme Marble --icon phone.fill --system-icon --out "$t/phone.png" ) \
    || fail "render"
  [ -s "$t/phone.png" ] || fail "render wrote nothing"
  ( cd "$t" && "$p/bin/lumora" screenshot --screen about --out "$t/about.png" ) || fail "screenshot"
  [ -s "$t/about.png" ] || fail "screenshot wrote nothing"
  echo "installed tree runs from $p"
  ;;
*) fail "unknown check $check" ;;
esac
