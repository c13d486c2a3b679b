#!/usr/bin/env bash
# Builds VELTRA-3 for 64-bit Windows from Linux: a static Qt first when the cache lacks it
# (scripts/build_windows_qt.sh), then one statically linked veltra3.exe, its portable zip and its
# installer, all in dist/.
# Usage: scripts/build_windows.sh [BUILD_DIR [CMAKE ARGS...]]   (default build-windows)
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build-windows}
shift || true
scripts/setup.sh --windows

# Another Qt for Windows may be named with -DVELTRA_WINDOWS_QT=PREFIX; Debian's is built otherwise.
qt=
for arg in "$@"; do
  case $arg in -DVELTRA_WINDOWS_QT=*) qt=${arg#*=} ;; esac
done
[ -n "$qt" ] || qt=$(scripts/build_windows_qt.sh | tail -n 1)
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" -DVELTRA_WINDOWS_QT="$qt" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DVELTRA_GTEST_SOURCE_DIR=/usr/src/googletest/googletest "$@"
cmake --build "$dir" --target veltra3 -j "$(nproc)"

mkdir -p dist
cp "$dir/app/veltra3.exe" dist/veltra3.exe
x86_64-w64-mingw32-strip dist/veltra3.exe
scripts/package_windows.sh dist
