#!/usr/bin/env bash
# Photographs the running program on a virtual X screen for the README:
# docs/screenshots/splash.png (the splash window), docs/screenshots/main-window.png
# (after both conversions and a complex product) and docs/screenshots/help.png
# (the help window over the main window). The virtual screen has no window
# manager, so the pictures show the client areas without title bars.
# Usage: take_screenshots.sh PATH-TO-veltra3 [OUTPUT-DIR]
set -eu

program=${1:?usage: take_screenshots.sh PATH-TO-veltra3 [OUTPUT-DIR]}
out=${2:-$(dirname "$0")/../../docs/screenshots}
mkdir -p "$out"

display_file=$(mktemp)
Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$display_file" 2>/dev/null &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; rm -f "$display_file"' EXIT
for _ in $(seq 100); do [ -s "$display_file" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n 1 "$display_file")" LC_ALL=${SCREENSHOT_LOCALE:-uk_UA.UTF-8}
unset QT_QPA_PLATFORM

"$program" &
pid=$!
splash=$(timeout 10 xdotool search --sync --onlyvisible --class veltra3 | head -n 1)
sleep 1
import -window "$splash" "$out/splash.png"

main=$(timeout 30 xdotool search --sync --onlyvisible --name "Кафедра Зарвоні")
sleep 1

# enter X Y TEXT: replaces the text of the input field at (X, Y) of the main window.
enter() {
  xdotool mousemove --window "$main" "$1" "$2" click 1 key ctrl+a type "$3"
}
click() {
  xdotool mousemove --window "$main" "$1" "$2" click 1
}
enter 120 52 50; enter 120 104 100; enter 120 156 10; click 60 220
enter 512 52 50; enter 512 104 31,42; enter 512 156 318,3; click 452 220
enter 232 300 3; enter 404 300 4; enter 232 356 1; enter 404 356 2; click 180 508
xdotool mousemove 0 0
sleep 1
eval "$(xdotool getwindowgeometry --shell "$main")"
import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$out/main-window.png"

# The reset buttons put the window back as it started before the help window opens.
click 172 220; click 572 220; click 356 508
xdotool mousemove --window "$main" 692 508 click 1
timeout 10 xdotool search --sync --onlyvisible --name "Довідка до програми" >/dev/null
xdotool mousemove 0 0
sleep 1
eval "$(xdotool getwindowgeometry --shell "$main")"
import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$out/help.png"

xdotool mousemove --window "$main" 756 508 click 1
wait "$pid"
echo "wrote $out/splash.png, $out/main-window.png and $out/help.png"
