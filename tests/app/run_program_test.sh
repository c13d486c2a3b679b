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

# Xvfb picks a free display itself, so parallel runs cannot collide.
display_file=$(mktemp)
Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$display_file" 2>/dev/null &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; rm -f "$display_file"' EXIT
for _ in $(seq 100); do
    [ -s "$display_file" ] && break
    sleep 0.05
done
[ -s "$display_file" ] || { echo "FAIL: the virtual screen did not start"; exit 1; }
export DISPLAY=":$(head -n 1 "$display_file")"

export LC_ALL=C.UTF-8
unset QT_QPA_PLATFORM

fail() { echo "FAIL: $*"; kill "$pid" 2>/dev/null; exit 1; }
now_ms() { date +%s%3N; }
visible_windows() { xdotool search --onlyvisible --class veltra3 2>/dev/null; }
size_of() { xdotool getwindowgeometry --shell "$1" | grep -E '^(WIDTH|HEIGHT)=' | cut -d= -f2 | paste -sd x; }

"$program" &
pid=$!

# The splash window: 565 x 191 with a blank title.
splash=
for _ in $(seq 100); do
    splash=$(visible_windows | head -n 1)
    [ -n "$splash" ] && break
    kill -0 "$pid" 2>/dev/null || fail "the program ended before showing a window"
    sleep 0.05
done
splash_seen=$(now_ms)
[ -n "$splash" ] || fail "no window within five seconds of start"
[ "$(size_of "$splash")" = "565x191" ] || fail "first window is $(size_of "$splash"), not the 565x191 splash"
title=$(xdotool getwindowname "$splash")
[ -z "${title// /}" ] || fail "splash title is '$title', not empty"
echo "splash window $splash: 565x191, empty title"

# The main window, about five seconds later; the splash is gone by then.
main=$(timeout 30 xdotool search --sync --onlyvisible --name "Кафедра Зарвоні") || fail "no main window"
elapsed=$(( $(now_ms) - splash_seen ))
echo "main window $main after ${elapsed} ms"
[ "$elapsed" -ge 4000 ] || fail "the main window came ${elapsed} ms after the splash, before the splash's five seconds"
[ "$(visible_windows)" = "$main" ] || fail "other windows are still visible: $(visible_windows | tr '\n' ' ')"
[ "$(size_of "$main")" = "789x541" ] || fail "main window is $(size_of "$main")"

# The help button (helpButton at 664, 480, 57 x 57) shows the help window.
xdotool mousemove --window "$main" 692 508 click 1
help=$(timeout 10 xdotool search --sync --onlyvisible --name "Довідка до програми") || fail "no help window"
echo "help window $help"

# The exit button (exitButton at 728, 480) closes the main window; the help window goes with it.
xdotool mousemove --window "$main" 756 508 click 1
for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
done
kill -0 "$pid" 2>/dev/null && fail "the program still runs five seconds after its main window closed"
wait "$pid"
code=$?
[ "$code" -eq 0 ] || { echo "FAIL: exit code $code"; exit 1; }
echo "exit code 0"
