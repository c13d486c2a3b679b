#!/usr/bin/env bash
# Runs every fuzz target of a build folder for a bounded time from the committed seed corpus.
# Usage: fuzz/run.sh BUILD_DIR [SECONDS_EACH]. Exits non-zero when a target crashes or breaks a
# property; the input that did it is kept as BUILD_DIR/fuzz-artifacts/<target>-crash-*.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:?usage: fuzz/run.sh BUILD_DIR [SECONDS_EACH]}" && pwd)
seconds=${2:-30}
# The targets the build folder was configured with (fuzz/CMakeLists.txt).
[ -f "$build/fuzz/targets.txt" ] ||
  { echo "fuzz: $build has no fuzz/targets.txt: configure it with -DVELTRA_FUZZ=ON"; exit 1; }
mapfile -t targets <"$build/fuzz/targets.txt"

rm -rf "$build/fuzz-runs"
mkdir -p "$build/fuzz-runs" "$build/fuzz-artifacts"
# fuzz_one TARGET: runs one target; prints its outcome in one block, fails when it failed.
fuzz_one() {
  local t=$1 exe="$build/fuzz/${1}_fuzzer" log="$build/fuzz-runs/$1.log" new="$build/fuzz-runs/$1" rc runs
  mkdir -p "$new"   # new inputs go here, the seed corpus stays as committed
  if [ ! -x "$exe" ]; then
    echo "fuzz: $t: $exe is missing"
    return 1
  fi
  "$exe" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -dict="$here/dictionary.txt" -artifact_prefix="$build/fuzz-artifacts/$t-" \
    "$new" "$here/corpus/$t" >"$log" 2>&1
  rc=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  if [ $rc -eq 0 ]; then
    echo "fuzz: $t: ${runs:-?} inputs in ${seconds}s, no crash, no broken property"
  else
    echo "fuzz: $t: FAILED (exit $rc)"
    grep -E -A3 'BROKEN PROPERTY|ERROR: (AddressSanitizer|libFuzzer|LeakSanitizer)|runtime error|Test unit written' "$log" | head -20 | sed 's/^/    /'
    return 1
  fi
}

# A target runs on one core: as many at a time as there are cores, each for its full time.
jobs=$(nproc)
pids=()
names=()
failed=()
for t in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do sleep 1; done
  fuzz_one "$t" >"$build/fuzz-runs/$t.outcome" &
  pids+=($!)
  names+=("$t")
done
for i in "${!pids[@]}"; do
  wait "${pids[$i]}" || failed+=("${names[$i]}")
  cat "$build/fuzz-runs/${names[$i]}.outcome"
done
[ ${#failed[@]} -eq 0 ] || { echo "fuzz: failed: ${failed[*]}"; exit 1; }
