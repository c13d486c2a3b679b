#!/usr/bin/env bash
# Runs the real program from start to close under valgrind memcheck on a virtual X screen:
# waits for the main window, closes it with its exit button and prints the leak summary.
# Usage: bench/valgrind_start_to_close.sh [PATH-TO-veltra3] [LOG]
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=${1:-$here/../build/app/veltra3}
log=${2:-$(mktemp --suffix=.valgrind.log)}
. "$here/../scripts/lib/xvfb_session.sh"
. "$here/../scripts/lib/program_windows.sh"
command -v valgrind >/dev/null || { echo "valgrind is not installed"; exit 77; }

xvfb_start 1280x1024 || exit 1
# UTF-8 on both sides, so that the Ukrainian title reaches xdotool intact.
export LC_ALL=C.UTF-8
valgrind --tool=memcheck --leak-check=full --show-leak-kinds=definite,indirect --num-callers=40 \
  --log-file="$log" "$program" &
pid=$!
main=$(wait_window 180 "$pid" "$MAIN_TITLE" --pid "$pid") || { echo "no main window within 180 s"; kill "$pid"; exit 1; }
echo "main window $main is up; closing it"
click_exit "$main"
wait "$pid"
echo "exit code $?; full log: $log"
sed -n '/HEAP SUMMARY/,$p' "$log" | sed 's/^==[0-9]*== //'
