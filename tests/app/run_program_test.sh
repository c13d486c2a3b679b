#!/usr/bin/env bash
# Runs the built program on a virtual X screen as a user would meet it: the
# splash window first, the main window about five seconds later; the help
# button opens the help window, the exit button closes everything, and the
# program ends with exit code 0. There is no window manager on the virtual
# screen, so the windows are closed with the program's own exit button.
# Exit code 77 means "skipped": a tool is missing.
set -u

program=${1:?usage: run_program_test.sh PATH-TO-veltra3}

for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done

lib=$(dirname "$0")/../../scripts/lib
source "$lib/xvfb_session.sh"
source "$lib/program_windows.sh"
xvfb_start || { echo "FAIL: the virtual screen did not start"; exit 1; }
export LC_ALL=C.UTF-8

pid=
fail() { echo "FAIL: $*"; xvfb_report; [ -n "$pid" ] && kill "$pid" 2>/dev/null; exit 1; }
visible_windows() { xdotool search --onlyvisible --class veltra3 2>/dev/null; }

"$program" &
pid=$!

# The splash window: 565 x 191 with a blank title.
splash=$(wait_window 5 "$pid" '*' --class veltra3)
case $? in
    1) fail "no window within five seconds of start" ;;
    2) fail "the program ended before showing a window" ;;
esac
splash_seen=$(now_ms)
[ "$(window_size "$splash")" = "565x191" ] || fail "first window is $(window_size "$splash"), not the 565x191 splash"
title=$(xdotool getwindowname "$splash")
[ -z "${title// /}" ] || fail "splash title is '$title', not empty"
echo "splash window $splash: 565x191, empty title"

# The main window, about five seconds later; the splash is gone by then.
main=$(wait_window 30 "$pid" "$MAIN_TITLE") || fail "no main window"
elapsed=$(( $(now_ms) - splash_seen ))
echo "main window $main after ${elapsed} ms"
[ "$elapsed" -ge 4000 ] || fail "the main window came ${elapsed} ms after the splash, before the splash's five seconds"
[ "$(visible_windows)" = "$main" ] || fail "other windows are still visible: $(visible_windows | tr '\n' ' ')"
[ "$(window_size "$main")" = "789x541" ] || fail "main window is $(window_size "$main")"

click_help "$main"
help=$(wait_window 10 "$pid" "$HELP_TITLE") || fail "no help window"
echo "help window $help"

# The exit button closes the main window; the help window goes with it.
click_exit "$main"
wait_until 5 process_ended "$pid" || fail "the program still runs five seconds after its main window closed"
wait "$pid"
code=$?
[ "$code" -eq 0 ] || { echo "FAIL: exit code $code"; exit 1; }
echo "exit code 0"
