#!/usr/bin/env bash
# Compiles the windows, the program and its resources as they are built for Windows: every source
# CMake picks for Windows in ui/, app/ and resources/ (the *_windows.cpp files included) with
# MinGW-w64, syntax only, and the .rc file through windres. It is CMake's own Windows build with
# the compiler told to stop after parsing, so a new source is checked as soon as a CMakeLists.txt
# names it. Debian has no Qt for Windows, so the
# Linux Qt headers, moc and uic stand in (cmake/windows-syntax-check.cmake).
# Usage: scripts/windows_syntax_check.sh [BUILD_DIR]   (default build-windows-syntax)
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build-windows-syntax}
qt_cmake=$(dirname "$(dirname "$(dpkg -L qt6-base-dev | grep -m1 '/cmake/Qt6/Qt6Config\.cmake$')")")

cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_SYSTEM_NAME=Windows -DCMAKE_SYSTEM_PROCESSOR=x86_64 \
  -DCMAKE_CXX_COMPILER=x86_64-w64-mingw32-g++-posix -DCMAKE_RC_COMPILER=x86_64-w64-mingw32-windres \
  -DVELTRA_BUILD_TESTS=OFF \
  -DQt6_DIR="$qt_cmake/Qt6" -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$qt_cmake" \
  -DCMAKE_PROJECT_INCLUDE="$PWD/cmake/windows-syntax-check.cmake"

# The whole program: calc/ too (cheap; it is built for real by scripts/windows_tests.sh).
ninja -C "$dir" -k 0
echo "checked for Windows: $(ninja -C "$dir" -t targets all | grep -c '\.obj: ') sources"
