#!/usr/bin/env bash
# Builds the Windows program and every test of the project for 64-bit Windows (scripts/build_windows.sh)
# and runs them under Debian's 64-bit Wine: the whole ctest suite (the window tests on Qt's offscreen
# platform) once with a Ukrainian user locale (decimal comma) and once with C.UTF-8 (full stop), the
# core's tests each time also as callers that left the x87 unit at 53-bit precision and at 24-bit
# toward zero. The tests that need a virtual X screen (the real program, its installer) run in the
# second pass only: one locale is enough for what they check, and they switch locales themselves.
# Usage: scripts/windows_tests.sh [BUILD_DIR]   (default build-windows)
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build-windows}

# CI's previous stage has made the program, zip and installer in this folder; alone, make them first.
if [ -f "$dir/CMakeCache.txt" ] && [ -f dist/veltra3.exe ]; then
  cmake "$dir" -DBUILD_TESTING=ON -DVELTRA_WERROR=ON >/dev/null
else
  scripts/build_windows.sh "$dir" -DBUILD_TESTING=ON -DVELTRA_WERROR=ON
fi
cmake --build "$dir" -j "$(nproc)"

# A prefix of our own, made afresh: nothing from an earlier run or from the user's ~/.wine.
export WINEPREFIX="$(realpath "$dir")/wineprefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="   # no Mono or Gecko installer
export WINELOADER=/usr/lib/wine/wine64
rm -rf "$WINEPREFIX"
trap 'wineserver -k || true' EXIT
# Wine puts the user locale of each process's LC_ALL into the registry that GetLocaleInfoA reads,
# so no process of another locale may still be running when a run starts: wait until all are gone.
LC_ALL=C.UTF-8 "$WINELOADER" wineboot --init
wineserver -w

status=0
# The tests on a virtual X screen make their own Wine prefixes and spend most of their time waiting
# on Wine: they run beside the offscreen suites, each with its own X screen.
echo "=== Windows tests under Wine on a virtual X screen: started, their output follows the offscreen runs"
xvfb_log="$dir/xvfb-tests.log"
ctest --test-dir "$dir" --output-on-failure -j 2 -L xvfb >"$xvfb_log" 2>&1 &
xvfb_tests=$!
# locale, separator the user locale gives
for run in "uk_UA.UTF-8 ," "C.UTF-8 ."; do
  read -r locale separator <<<"$run"
  echo "=== Windows tests under Wine, LC_ALL=$locale"
  comma=$([ "$separator" = , ] && echo 1 || true)
  # with a decimal comma the C runtime's locale has one too, as the Linux comma run checks
  env LC_ALL="$locale" VELTRA_EXPECT_SEPARATOR="$separator" ${comma:+VELTRA_EXPECT_DECIMAL_COMMA=1} \
    ctest --test-dir "$dir" --output-on-failure -j "$(nproc)" -LE xvfb || status=1
  wineserver -w
done
echo "=== Windows tests under Wine on a virtual X screen"
wait "$xvfb_tests" || status=1
cat "$xvfb_log"
exit $status
