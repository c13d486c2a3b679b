#!/usr/bin/env bash
# The whole program under a long random walk (tests/long/tst_random_use.cpp) in the sanitizer build:
# every property checked after each action, any AddressSanitizer, LeakSanitizer or UBSan report fatal.
# Prints the actions per second and the resident memory after 1,000, 10,000 and 100,000 actions.
# Usage: bench/random_use.sh [BUILD_DIR] [ACTIONS] [SEED]   (defaults: build-asan, 100000, the fixed seed)
# Build first: scripts/build.sh build-asan -DVELTRA_SANITIZE=ON   (or --target tst_random_use)
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-$root/build-asan}
actions=${2:-100000}
test=$dir/tests/long/tst_random_use
[ -x "$test" ] || { echo "no $test (build it first)"; exit 1; }
supp=$root/scripts/sanitize-suppressions
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:print_stacktrace=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:suppressions=$supp/ubsan.supp"
export LSAN_OPTIONS="print_suppressions=0:suppressions=$supp/lsan.supp"
export VELTRA_RANDOM_ACTIONS=$actions
[ $# -ge 3 ] && export VELTRA_RANDOM_SEED=$3
echo "$(date -u +%Y-%m-%d) on $(uname -m), $(nproc) cores: $test, $actions actions"
started=$SECONDS
LC_ALL=${LC_ALL:-uk_UA.UTF-8} "$test" -maxwarnings 0
status=$?
echo "exit status $status after $((SECONDS - started)) s"
exit $status
