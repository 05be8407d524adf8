#!/usr/bin/env bash
# Starts the demo window on a virtual X display with its own session bus and
# accessibility bus, prints the window's AT-SPI tree as a screen reader sees it
# and checks it (scripts/atspi-check.py); given the Qt widgets example
# (examples/qt-widgets, built against the installed package) as well, does the
# same for its window (scripts/atspi-check-qt-widgets.py). Needs a built
# release tree; installs the accessibility packages it needs when they are
# missing.
#
#   scripts/check-accessibility.sh [DEMO [QT-WIDGETS-EXAMPLE]]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
source scripts/virtual-display.sh
QEL_PACKAGES+=(dbus at-spi2-core python3-pyatspi)
qel_install_missing_packages

demo=${1:-build/release/app/gradfill-demo}
example=${2:-}
if [ -n "$example" ] && [ ! -x "$example" ]; then
  echo "No Qt widgets example at $example." >&2
  exit 2
fi
if [ ! -x "$demo" ]; then
  echo "No demo at $demo: build the release tree first." >&2
  exit 2
fi

if [ -z "${QEL_ACCESSIBILITY_SESSION:-}" ]; then
  QEL_ACCESSIBILITY_SESSION=1 exec dbus-run-session -- "$0" "$@"
fi

qel_start_virtual_display
/usr/libexec/at-spi-bus-launcher --launch-immediately 2>/dev/null &
qel_started_pids+=($!)
sleep 1
QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$demo" 2>/dev/null &
qel_started_pids+=($!)
status=0
/usr/bin/python3 scripts/atspi-check.py || status=1
if [ -n "$example" ]; then
  QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$example" 2>/dev/null &
  qel_started_pids+=($!)
  /usr/bin/python3 scripts/atspi-check-qt-widgets.py || status=1
fi
exit "$status"
