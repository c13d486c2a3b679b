#!/usr/bin/env bash
# Instructions from the start to idle, counted by callgrind (repeatable whatever else the machine
# does, unlike CPU time): the program until 4 s after its main window is mapped, and the plain label
# window (bench/idle_label_window.cpp) until 4 s after its window is mapped, each on a virtual screen
# of its own; then the ratio and the program's twenty most costly functions, inclusive.
# Usage: bench/start_instructions.sh [PATH-TO-veltra3]   (default: build/app/veltra3)
# Goal: at most 1.5 times the plain label window's.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "${1:-$here/../build/app/veltra3}")
. "$here/../scripts/lib/program_windows.sh"
[ -x "$program" ] || { echo "no program at $program (build it first)"; exit 1; }
command -v valgrind >/dev/null || { echo "valgrind is not installed"; exit 1; }
build_dir=$(dirname "$(dirname "$program")")
cmake --build "$build_dir" --target idle_label_window >/dev/null ||
  { echo "could not build idle_label_window in $build_dir"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# count OUT TITLE COMMAND: the instructions COMMAND runs until 4 s after a window titled TITLE is mapped.
count() {
  local out=$1 title=$2
  shift 2
  (
    . "$here/../scripts/lib/xvfb_session.sh"
    xvfb_start 1280x1024 || exit 1
    export LC_ALL=C.UTF-8
    valgrind --tool=callgrind --callgrind-out-file="$out" "$@" >/dev/null 2>&1 &
    pid=$!
    wait_window 300 "$pid" "$title" >/dev/null || { echo "no window titled '$title'"; kill "$pid"; exit 1; }
    sleep 4
    kill -TERM "$pid"
    wait "$pid" || true   # ended by the TERM above
  ) || return 1
  callgrind_annotate "$out" 2>/dev/null | awk '/PROGRAM TOTALS/ { gsub(",", "", $1); print $1 }'
}

program_ir=$(count "$work/program.out" "$MAIN_TITLE" "$program") || exit 1
label_ir=$(count "$work/label.out" "idle label window" "$build_dir/bench/idle_label_window") || exit 1
awk -v p="$program_ir" -v l="$label_ir" 'BEGIN {
  printf "program %.1f M instructions, plain label window %.1f M: %.2f times (goal at most 1.5)\n", p / 1e6, l / 1e6, p / l }'
echo "the program's most costly functions, inclusive:"
callgrind_annotate --inclusive=yes "$work/program.out" 2>/dev/null | grep -E '^ *[0-9,]+ \(' | sed -n 2,21p | cut -c1-160
