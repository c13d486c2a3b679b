#!/usr/bin/env bash
# Runs the real program from start to close under valgrind memcheck on a virtual X screen:
# waits for the main window, closes it with its exit button and prints the leak summary.
# Usage: bench/valgrind_start_to_close.sh [PATH-TO-veltra3] [LOG]
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=${1:-$here/../build/app/veltra3}
log=${2:-$(mktemp --suffix=.valgrind.log)}
. "$here/xvfb_session.sh"
command -v valgrind >/dev/null || { echo "valgrind is not installed"; exit 77; }

start_xvfb || exit 1
trap stop_xvfb EXIT
valgrind --tool=memcheck --leak-check=full --show-leak-kinds=definite,indirect --num-callers=40 \
  --log-file="$log" "$program" &
pid=$!
main=$(wait_main_window "$pid" 180) || { echo "no main window within 180 s"; kill "$pid"; exit 1; }
echo "main window $main is up; closing it"
click_exit "$main"
wait "$pid"
echo "exit code $?; full log: $log"
sed -n '/HEAP SUMMARY/,$p' "$log" | sed 's/^==[0-9]*== //'
