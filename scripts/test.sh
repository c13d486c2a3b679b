#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds VELTRA-3 (warnings as errors) and runs every test three
# ways: the normal build; everything but the packaging tests again with AddressSanitizer and
# UndefinedBehaviorSanitizer (any report fails); and the core's fuzz targets for a bounded time each.
# Between them it makes the committed generated files again and compares. For Windows, a static Qt
# is built from Debian's source (or taken from its cache), the program and every test are cross-built
# with MinGW-w64, packed as a zip and an installer, and run under Wine.
# Exits non-zero when any stage fails.
set -uo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
scripts/setup.sh || exit 1

jobs=$(nproc)
fuzz_seconds=${VELTRA_FUZZ_SECONDS:-30}
results=()
status=0

# stage NAME COMMAND...: runs one stage, records its outcome and time.
stage() {
  local name=$1 started=$SECONDS rc
  shift
  echo
  echo "=== $name"
  note=
  "$@"
  rc=$?
  results+=("$(printf '%-34s %-7s %4ds' "$name" "$([ $rc -eq 0 ] && echo ok || echo FAILED)" $((SECONDS - started)))")
  [ -z "$note" ] || results+=("    $note")
  [ $rc -eq 0 ] || status=1
  return $rc
}

# run_ctest DIR [CTEST ARGS...]: the whole suite, keeping its summary for the end.
run_ctest() {
  local log="$1/ctest.log" dir=$1
  shift
  ctest --test-dir "$dir" --output-on-failure -j "$jobs" "$@" 2>&1 | tee "$log"
  local rc=${PIPESTATUS[0]}
  note=$(grep -E 'tests passed|No tests were found' "$log" | tail -1)
  local failed
  failed=$(sed -n '/The following tests FAILED:/,/^[^[:space:]]/s/^[[:space:]]\+[0-9]\+ - /      failed: /p' "$log")
  [ -z "$failed" ] || note+=$'\n'"$failed"
  return "$rc"
}

sanitizer_tests() {
  local supp="$root/scripts/sanitize-suppressions"
  # Any report ends the process with a failure; leaks are reported at exit.
  ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:print_stacktrace=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1" \
  UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:suppressions=$supp/ubsan.supp" \
  LSAN_OPTIONS="print_suppressions=0:suppressions=$supp/lsan.supp" \
    run_ctest build-asan -LE packaging
}

# Every build holds the code to its warnings: any warning fails it.
strict=(-DVELTRA_WERROR=ON)

stage "build" scripts/build.sh build "${strict[@]}" &&
  stage "tests" run_ctest build
stage "code style (.clang-format)" scripts/check_format.sh
stage "generated files match the commit" scripts/check_generated.sh build-tools "${strict[@]}"
stage "build with sanitizers" scripts/build.sh build-asan -DVELTRA_SANITIZE=ON "${strict[@]}" &&
  stage "tests with sanitizers" sanitizer_tests
stage "Windows: Qt 6.4.2 for MinGW-w64" scripts/build_windows_qt.sh &&
  stage "Windows: veltra3.exe, zip, installer" scripts/build_windows.sh build-windows \
      -DBUILD_TESTING=ON "${strict[@]}" &&
  stage "Windows: every test under Wine" scripts/windows_tests.sh build-windows
stage "build fuzz targets (clang)" env CXX=clang++ scripts/build.sh build-fuzz \
    -DVELTRA_FUZZ=ON -DVELTRA_BUILD_UI=OFF -DBUILD_TESTING=OFF "${strict[@]}" &&
  stage "fuzz, ${fuzz_seconds}s each, one per core" fuzz/run.sh build-fuzz "$fuzz_seconds"

echo
echo "=== summary"
printf '%s\n' "${results[@]}"
[ $status -eq 0 ] && echo "all stages passed" || echo "SOME STAGES FAILED"
exit $status
