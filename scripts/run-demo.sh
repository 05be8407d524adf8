#!/usr/bin/env bash
# Installs what is missing, builds the demo (and only what it needs) and
# starts it. Without a display (neither DISPLAY nor WAYLAND_DISPLAY set) it
# runs the window under a virtual X display, saves a screenshot of it and
# closes it again.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
source scripts/virtual-display.sh
qel_install_missing_packages

cmake --preset release
cmake --build --preset release --target gradfill-demo
demo=build/release/app/gradfill-demo
if [ ! -x "$demo" ]; then
  echo "Built. There is no demo window to start yet."
  exit 0
fi

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$demo"
fi

shot="$PWD/screenshots/gradfill-demo.png"
mkdir -p "$(dirname "$shot")"
echo "No display found: starting the demo under a virtual X display."
qel_start_virtual_display
QT_QPA_PLATFORM=xcb "$demo" &
qel_started_pids+=($!)

window=""
for _ in $(seq 1 100); do
  window=$(xwininfo -root -tree 2>/dev/null | awk '/"Gradient Fill Example"/ {print $1; exit}')
  [ -n "$window" ] && break
  sleep 0.1
done
if [ -z "$window" ]; then
  echo "The demo window did not appear." >&2
  exit 1
fi
sleep 1
import -window "$window" "$shot"
echo "Screenshot of the demo window: $shot"
