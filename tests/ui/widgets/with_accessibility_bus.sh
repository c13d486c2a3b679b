#!/usr/bin/env bash
# Runs a test on a virtual X screen with a private session bus and an AT-SPI
# bus, as a screen reader's desktop has them, with Qt's accessibility on.
# Usage: with_accessibility_bus.sh COMMAND [ARGS...]; exit code 77 when a tool is missing.
set -eu
launcher=/usr/libexec/at-spi-bus-launcher
for tool in dbus-run-session xvfb-run "$launcher"; do
  command -v "$tool" >/dev/null || { echo "missing $tool"; exit 77; }
done
if [ -z "${VELTRA_INSIDE_BUS:-}" ]; then
  VELTRA_INSIDE_BUS=1 exec dbus-run-session -- "$0" "$@"
fi
"$launcher" --launch-immediately >/dev/null 2>&1 &
bus=$!
trap 'kill "$bus" 2>/dev/null' EXIT
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 VELTRA_EXPECT_ACCESSIBILITY=1
xvfb-run -a "$@"
