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

lib=$(dirname "$0")/../../scripts/lib
source "$lib/xvfb_session.sh"
source "$lib/program_windows.sh"
xvfb_start
export LC_ALL=${SCREENSHOT_LOCALE:-uk_UA.UTF-8}

"$program" &
pid=$!
splash=$(wait_window 10 "$pid" '*' --class veltra3)
let_paint
import -window "$splash" "$out/splash.png"

main=$(wait_window 30 "$pid" "$MAIN_TITLE")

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
let_paint
shoot_area "$main" "$out/main-window.png"

# The reset buttons put the window back as it started before the help window opens.
click 172 220; click 572 220; click 356 508
click_help "$main"
wait_window 10 "$pid" "$HELP_TITLE" >/dev/null
xdotool mousemove 0 0
let_paint
shoot_area "$main" "$out/help.png"

click_exit "$main"
wait "$pid"
echo "wrote $out/splash.png, $out/main-window.png and $out/help.png"
