#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds VELTRA-3 and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh build
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "run: no display; starting under xvfb-run (nothing will be visible)"
  exec xvfb-run -a build/app/veltra3
fi
exec build/app/veltra3
