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

lib=$(dirname "$0")/../../scripts/lib
source "$lib/xvfb_session.sh"
source "$lib/program_windows.sh"
xvfb_start 2400x1400
export LC_ALL=${SCREENSHOT_LOCALE:-uk_UA.UTF-8}

QT_SCALE_FACTOR=$scale "$program" &
pid=$!
main=$(wait_window 30 "$pid" "$MAIN_TITLE")
xdotool windowfocus --sync "$main"

# Keys alone from here: the first input has the focus.
typed() { xdotool type --delay 20 -- "$1"; }
key() { xdotool key --delay 40 "$@"; }
typed 50; key Tab; typed 100; key Tab; typed 10; key F3
key Tab; typed 50; key Tab; typed 31,42; key Tab; typed 318,3; key F4
key Tab; typed -3; key Tab; typed 4; key Tab; typed 1; key Tab; typed 2; key F5 F7 F8
key shift+F10
# The menu: the program's only other window so far.
other_window() { xdotool search --onlyvisible --class veltra3 2>/dev/null | grep -vx "$main" | head -n 1 | grep .; }
wait_until -p "$pid" 10 other_window >/dev/null
let_paint
shoot_area "$main" "$out/menu$suffix.png" "$(awk -v s="$scale" 'BEGIN { printf "%d", 900 * s }')"
key Escape
key F9
history=$(wait_window 10 "$pid" "$HISTORY_TITLE")
let_paint
import -window "$history" "$out/history$suffix.png"

xdotool key --window "$main" alt+F4 2>/dev/null || true
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
echo "wrote $out/menu$suffix.png and $out/history$suffix.png"
