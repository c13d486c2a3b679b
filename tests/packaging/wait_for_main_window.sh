#!/usr/bin/env bash
# Starts PROGRAM on a virtual X screen of its own and waits until its main
# window is mapped, then kills it. Fails when the window does not appear
# within SECONDS or the program ends first.
# Usage: wait_for_main_window.sh PROGRAM SECONDS
set -euo pipefail
program=$1
seconds=$2

lib=$(dirname "$0")/../../scripts/lib
source "$lib/xvfb_session.sh"
source "$lib/program_windows.sh"
xvfb_start 1280x1024 || { echo "FAIL: the virtual screen did not start" >&2; exit 1; }
# A UTF-8 locale for both sides: under plain C the program writes the Ukrainian
# title as Latin-1 WM_NAME bytes.
export LC_ALL=C.UTF-8

pid=
on_exit '[ -n "$pid" ] && { kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; }'
"$program" &
pid=$!

# --pid: the window must be the program's and carry the title.
window=$(wait_window "$seconds" "$pid" "$MAIN_TITLE" --pid "$pid") && found=0 || found=$?
case $found in
  1) echo "FAIL: no main window within $seconds s" >&2; exit 1 ;;
  2)
    wait "$pid" && code=0 || code=$?
    pid=
    echo "FAIL: the program ended with code $code before its main window appeared" >&2
    exit 1 ;;
esac
echo "main window: $(xdotool getwindowname "$window")"
