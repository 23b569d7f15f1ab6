#!/usr/bin/env bash
# The real app in a fresh Xvfb with its own session bus and accessibility bus, read and
# driven over AT-SPI as a screen reader does (atspi.py).
#   atspi.sh LUMORA [dump|road]
# Exit 77 (skipped) only when a tool it needs is not installed.
set -uo pipefail
lumora=$1 mode=${2:-road}
here=$(cd "$(dirname "$0")" && pwd)
for tool in Xvfb dbus-daemon /usr/libexec/at-spi-bus-launcher; do
  command -v "$tool" >/dev/null 2>&1 || { echo "atspi: $tool is not installed"; exit 77; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "atspi: python3-pyatspi is not installed"; exit 77; }

tmp=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1400x1100x24 -nolisten tcp 3>"$tmp/display" 2>"$tmp/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.05; done
[ -s "$tmp/display" ] || { echo "atspi: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -1 "$tmp/display")"
dbus-daemon --session --fork --print-address=4 --print-pid=5 4>"$tmp/bus" 5>"$tmp/buspid" || exit 1
pids+=("$(cat "$tmp/buspid")")
DBUS_SESSION_BUS_ADDRESS=$(head -1 "$tmp/bus")
export DBUS_SESSION_BUS_ADDRESS
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 NO_AT_BRIDGE=0
export LUMORA_ATSPI_DATA="$tmp/data"
export LUMORA_ATSPI_DATA="$tmp/data"
"$lumora" --data-dir "$tmp/data" >"$tmp/app.log" 2>&1 &
pids+=($!)
/usr/bin/python3 "$here/atspi.py" "$mode" "${@:3}"
rc=$?
[ $rc -ne 0 ] && { echo "--- app log"; tail -20 "$tmp/app.log"; }
exit $rc
