#!/usr/bin/env bash
# Photographs the Windows program under 64-bit Wine on a virtual X screen, for the README, with
# the inputs of the Linux pictures: windows-splash.png, windows-main-window.png (after both
# conversions and a complex product), windows-diagrams.png (F2, phasors of the product),
# windows-rlc.png (F12, the series circuit of the Linux pictures with its working) and
# windows-help.png (the help window over the main window). There is no window manager, so the
# pictures show client areas without title bars, as the Linux ones do.
# Usage: take_screenshots_wine.sh EXE OUT_DIR
#   DEBUG_SHOT=FILE: when a step fails, a picture of the whole screen goes there.
set -u

here=$(cd "$(dirname "$0")" && pwd)
exe=$(realpath "${1:?usage: take_screenshots_wine.sh EXE OUT_DIR}")
out=${2:?usage: take_screenshots_wine.sh EXE OUT_DIR}
mkdir -p "$out"
out=$(realpath "$out")
import=/usr/bin/import   # ImageMagick's; a stand-in convert may come first on PATH

source "$here/../../scripts/lib/xvfb_session.sh"
source "$here/../../scripts/lib/program_windows.sh"
source "$here/wine_prefix.sh"
work=$(mktemp -d)
on_exit 'rm -rf "$work"'
xvfb_start || exit 1
wine_prefix_start "$work" || exit 1
locale=${SCREENSHOT_LOCALE:-uk_UA.UTF-8}

fail() { echo "FAIL: $*"; [ -n "${DEBUG_SHOT:-}" ] && "$import" -window root "$DEBUG_SHOT"; exit 1; }
# Wine names its X windows' class after the program file.
exe_class="^$(basename "$exe" | sed 's/[.]/\\./g')\$"
# find_window TITLE: the visible window of the program with that title, waiting up to 30 s.
find_window() { wait_window 30 "$pid" "$1" --class "$exe_class"; }

LC_ALL=$locale wine_run 180 "$exe" &
pid=$!
on_exit 'kill "$pid" 2>/dev/null'
# The splash comes first, with a blank title.
splash=$(find_window '*') || fail "no splash window"
let_paint
"$import" -window "$splash" "$out/windows-splash.png" || fail "cannot write windows-splash.png"

main=$(find_window "$MAIN_TITLE") || fail "no main window"
enter() { xdotool mousemove --window "$main" "$1" "$2" click 1 key ctrl+a type --delay 30 -- "$3"; }
click() { xdotool mousemove --window "$main" "$1" "$2" click 1; }
enter 120 52 50; enter 120 104 100; enter 120 156 10; click 60 220
enter 512 52 50; enter 512 104 31,42; enter 512 156 318,3; click 452 220
enter 232 300 3; enter 404 300 4; enter 232 356 1; enter 404 356 2; click 180 508
xdotool mousemove 0 0
let_paint
shoot_area "$main" "$out/windows-main-window.png" || fail "cannot write windows-main-window.png"

# Diagrams of the product of -3 + j4 and 1 + j2, as in the Linux pictures.
enter 232 300 -3; click 180 508
xdotool key F2
diagrams=$(find_window "$DIAGRAMS_TITLE") || fail "no diagrams window after F2"
xdotool mousemove 0 0
let_paint 1.5
"$import" -window "$diagrams" "$out/windows-diagrams.png" || fail "cannot write windows-diagrams.png"
# Escape closes the diagrams window; it must have the keyboard first, and no window manager gives it.
xdotool windowfocus --sync "$diagrams" key Escape
wait_until 5 window_gone "$diagrams" || fail "the diagrams window does not close with Escape"

# The RLC window, typed from the keyboard: Tab from the connection through R, L, C, f and U.
xdotool windowfocus --sync "$main" key F12
rlc=$(find_window "$RLC_TITLE") || fail "no RLC window after F12"
xdotool windowfocus --sync "$rlc"
for text in 100 100m 10u 50 220; do
  xdotool key Tab type --delay 30 -- "$text"
done
xdotool mousemove 0 0
let_paint 1.5
"$import" -window "$rlc" "$out/windows-rlc.png" || fail "cannot write windows-rlc.png"
xdotool key Escape
wait_until 5 window_gone "$rlc" || fail "the RLC window does not close with Escape"

# The reset buttons put the main window back as it started before the help window opens.
click 172 220; click 572 220; click 356 508
click_help "$main"
find_window "$HELP_TITLE" >/dev/null || fail "no help window"
xdotool mousemove 0 0
let_paint
shoot_area "$main" "$out/windows-help.png" || fail "cannot write windows-help.png"

click_exit "$main"
wait "$pid"
echo "wrote $out/windows-splash.png, windows-main-window.png, windows-diagrams.png, windows-rlc.png and windows-help.png"
