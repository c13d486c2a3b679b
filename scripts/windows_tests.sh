#!/usr/bin/env bash
# Cross-builds the core and its tests for 64-bit Windows with MinGW-w64 and runs them under 64-bit
# Wine, once with a Ukrainian user locale (decimal comma) and once with C.UTF-8 (full stop); each
# time also as a caller that left the x87 unit at 53-bit precision and at 24-bit toward zero.
# Usage: scripts/windows_tests.sh [BUILD_DIR]   (default build-windows)
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build-windows}

cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" \
  -DVELTRA_BUILD_UI=OFF -DVELTRA_GTEST_SOURCE_DIR=/usr/src/googletest/googletest
cmake --build "$dir" --target calc_tests -j "$(nproc)"
tests=$(realpath "$dir/tests/calc/calc_tests.exe")

# A prefix of our own, made afresh: nothing from an earlier run or from the user's ~/.wine.
export WINEPREFIX="$(realpath "$dir")/wineprefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="   # no Mono or Gecko installer
export WINELOADER=/usr/lib/wine/wine64      # Debian's wine64; plain "wine" needs no i386 part then
unset DISPLAY                               # console programs only
rm -rf "$WINEPREFIX"
trap 'wineserver -k || true' EXIT
# Wine puts the user locale of each process's LC_ALL into the registry that GetLocaleInfoA reads,
# so no process of another locale may still be running when a test starts: wait until all are gone.
LC_ALL=C.UTF-8 "$WINELOADER" wineboot --init
wineserver -w

status=0
# locale, separator the user locale gives
for run in "uk_UA.UTF-8 ," "C.UTF-8 ."; do
  read -r locale separator <<<"$run"
  comma=$([ "$separator" = , ] && echo 1 || true)
  for control in "" 027F 0C7F; do
    echo "=== LC_ALL=$locale${control:+, x87 control word of the caller $control}"
    # with a decimal comma the C runtime's locale has one too, as the Linux comma run checks
    env LC_ALL="$locale" VELTRA_EXPECT_SEPARATOR="$separator" VELTRA_CALLER_X87_CONTROL="$control" \
      ${comma:+VELTRA_EXPECT_DECIMAL_COMMA=1} \
      "$WINELOADER" "$tests" --gtest_brief=1 || status=1
  done
  wineserver -w
done
exit $status
