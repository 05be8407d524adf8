#!/usr/bin/env bash
# Starts the demo window on a virtual X display with its own session bus and
# accessibility bus, prints the window's AT-SPI tree as a screen reader sees it
# and checks it (scripts/atspi-check.py). Needs a built release tree; installs
# the accessibility packages it needs when they are missing.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
QEL_PACKAGES+=(dbus at-spi2-core python3-pyatspi)
qel_install_missing_packages

demo=${1:-build/release/app/gradfill-demo}
if [ ! -x "$demo" ]; then
  echo "No demo at $demo: build the release tree first." >&2
  exit 2
fi

if [ -z "${QEL_ACCESSIBILITY_SESSION:-}" ]; then
  QEL_ACCESSIBILITY_SESSION=1 exec dbus-run-session -- "$0" "$demo"
fi

display_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" 2>/dev/null &
xvfb_pid=$!
bus_pid=""
demo_pid=""
cleanup() {
  [ -n "$demo_pid" ] && kill "$demo_pid" 2>/dev/null || true
  [ -n "$bus_pid" ] && kill "$bus_pid" 2>/dev/null || true
  kill "$xvfb_pid" 2>/dev/null || true
  rm -f "$display_file"
}
trap cleanup EXIT
for _ in $(seq 1 100); do
  [ -s "$display_file" ] && break
  sleep 0.1
done
export DISPLAY=":$(head -n 1 "$display_file")"
/usr/libexec/at-spi-bus-launcher --launch-immediately 2>/dev/null &
bus_pid=$!
sleep 1
QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$demo" 2>/dev/null &
demo_pid=$!
/usr/bin/python3 scripts/atspi-check.py
