#!/usr/bin/env bash
# Photographs the main window's context menu and the history window for the README:
# docs/screenshots/menu.png (the menu over the main window, opened with Shift+F10)
# and docs/screenshots/history.png (after both conversions and three complex
# operations, chosen by their keys). A virtual X screen without a window manager,
# so no title bars; wide enough for the history beside the main window.
# Usage: take_history_screenshots.sh PATH-TO-veltra3 [OUTPUT-DIR] [SCALE]
set -eu

program=${1:?usage: take_history_screenshots.sh PATH-TO-veltra3 [OUTPUT-DIR] [SCALE]}
out=${2:-$(dirname "$0")/../../docs/screenshots}
scale=${3:-1}
suffix=$([ "$scale" = 1 ] && echo "" || echo "@${scale}x")
mkdir -p "$out"

source "$(dirname "$0")/../../bench/xvfb_session.sh"
start_xvfb 2400x1400
trap stop_xvfb EXIT
export LC_ALL=${SCREENSHOT_LOCALE:-uk_UA.UTF-8}

QT_SCALE_FACTOR=$scale "$program" &
pid=$!
main=$(timeout 30 xdotool search --sync --onlyvisible --name "Кафедра Зарвоні")
sleep 1
xdotool windowfocus --sync "$main"

# Keys alone from here: the first input has the focus.
typed() { xdotool type --delay 20 -- "$1"; }
key() { xdotool key --delay 40 "$@"; }
typed 50; key Tab; typed 100; key Tab; typed 10; key F3
key Tab; typed 50; key Tab; typed 31,42; key Tab; typed 318,3; key F4
key Tab; typed -3; key Tab; typed 4; key Tab; typed 1; key Tab; typed 2; key F5 F7 F8
key shift+F10
sleep 1
eval "$(xdotool getwindowgeometry --shell "$main")"
menu_height=$(awk -v s="$scale" 'BEGIN { printf "%d", 900 * s }')
import -window root -crop "${WIDTH}x$((HEIGHT > menu_height ? HEIGHT : menu_height))+${X}+${Y}" +repage "$out/menu$suffix.png"
key Escape
key F9
history=$(timeout 10 xdotool search --sync --onlyvisible --name "^Журнал обчислень$")
sleep 1
import -window "$history" "$out/history$suffix.png"

xdotool key --window "$main" alt+F4 2>/dev/null || true
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
echo "wrote $out/menu$suffix.png and $out/history$suffix.png"
