#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds VELTRA-3 and runs every test three ways: the normal
# build; everything again with AddressSanitizer and UndefinedBehaviorSanitizer (any report fails);
# and the core's fuzz targets for a bounded time each. For Windows, the core and its tests are
# cross-built with MinGW-w64 and run under Wine, and the rest is compiled syntax-only. Exits
# non-zero when any stage fails.
set -uo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
scripts/setup.sh || exit 1

export QT_QPA_PLATFORM=offscreen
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

# run_ctest DIR: the whole suite, keeping its summary for the end.
run_ctest() {
  local log="$1/ctest.log"
  ctest --test-dir "$1" --output-on-failure -j "$jobs" 2>&1 | tee "$log"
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
    run_ctest build-asan
}

stage "build" scripts/build.sh build &&
  stage "tests" run_ctest build
stage "build with sanitizers" scripts/build.sh build-asan -DVELTRA_SANITIZE=ON &&
  stage "tests with sanitizers" sanitizer_tests
stage "Windows: core tests under Wine" scripts/windows_tests.sh build-windows
stage "Windows: syntax check of the windows" scripts/windows_syntax_check.sh build-windows-syntax
stage "build fuzz targets (clang)" env CXX=clang++ scripts/build.sh build-fuzz \
    -DVELTRA_FUZZ=ON -DVELTRA_BUILD_UI=OFF -DVELTRA_BUILD_TESTS=OFF &&
  stage "fuzz, ${fuzz_seconds}s each" fuzz/run.sh build-fuzz "$fuzz_seconds"

echo
echo "=== summary"
printf '%s\n' "${results[@]}"
[ $status -eq 0 ] && echo "all stages passed" || echo "SOME STAGES FAILED"
exit $status
