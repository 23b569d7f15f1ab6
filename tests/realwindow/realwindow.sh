#!/usr/bin/env bash
# The real app in a fresh virtual X display (Xvfb, the xcb platform, as a desktop runs
# it), with two installed themes, walked by tst_realwindow.
#   realwindow.sh DRIVER LUMORA software|opengl SCALE phone|tablet [SHOTS_DIR]
set -euo pipefail
driver=$1 lumora=$2 renderer=$3 scale=$4 device=$5 shots=${6:-}
tmp=$(mktemp -d)
xvfb=
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number, so that runs side by side
# never share one.
Xvfb -displayfd 3 -screen 0 2000x2600x24 -nolisten tcp 3>"$tmp/display" 2>"$tmp/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.05; done
[ -s "$tmp/display" ] || { echo "realwindow: Xvfb did not start" >&2; cat "$tmp/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -1 "$tmp/display")"
export QT_QPA_PLATFORM=xcb

# Two installed themes: one drawn from a picture, one from procedural artwork.
for theme in Marble "Blurred Light"; do
  "$lumora" export --theme "$theme" --data-dir "$tmp/data" --out "$tmp/out" >/dev/null 2>&1 \
    || { echo "realwindow: could not install $theme" >&2; exit 1; }
done

unset QT_QUICK_BACKEND QSG_RHI_BACKEND QMLSCENE_DEVICE
case "$renderer" in
  # What the app picks where there is no GPU; forced where this machine has one.
  software) [ -e /dev/dri ] && export QT_QUICK_BACKEND=software ;;
  opengl) export QSG_RHI_BACKEND=opengl ;;
  *) echo "realwindow: unknown renderer $renderer" >&2; exit 2 ;;
esac
export QT_SCALE_FACTOR=$scale
args=(--expect-renderer "$renderer")
[ -n "$shots" ] && { rm -rf "$shots"; args+=(--shots "$shots"); }
"$driver" "${args[@]}" -- --data-dir "$tmp/data" --device "$device"
