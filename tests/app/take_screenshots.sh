#!/usr/bin/env bash
# Photographs the running program on a virtual X screen for the README:
# docs/screenshots/splash.png (the splash window) and docs/screenshots/help.png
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
export DISPLAY=":$(head -n 1 "$display_file")" LC_ALL=C.UTF-8
unset QT_QPA_PLATFORM

"$program" &
pid=$!
splash=$(timeout 10 xdotool search --sync --onlyvisible --class veltra3 | head -n 1)
sleep 1
import -window "$splash" "$out/splash.png"

main=$(timeout 30 xdotool search --sync --onlyvisible --name "Кафедра Зарвоні")
sleep 1
xdotool mousemove --window "$main" 692 508 click 1
timeout 10 xdotool search --sync --onlyvisible --name "Довідка до програми" >/dev/null
xdotool mousemove 0 0
sleep 1
eval "$(xdotool getwindowgeometry --shell "$main")"
import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$out/help.png"

xdotool mousemove --window "$main" 756 508 click 1
wait "$pid"
echo "wrote $out/splash.png and $out/help.png"
