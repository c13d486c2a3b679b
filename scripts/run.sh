#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine with what the program needs, builds the program alone
# and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  cat >&2 <<'MSG'
run: no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set).
Start it from a desktop session, or over SSH with X forwarding (ssh -X), or on a
virtual screen you can look at, e.g. Xvfb :1 & DISPLAY=:1 scripts/run.sh
MSG
  exit 1
fi
scripts/setup.sh --run
cmake -S . -B build -G Ninja
cmake --build build --target veltra3
exec build/app/veltra3
