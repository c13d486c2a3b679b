#!/usr/bin/env bash
# Photographs the Windows program under 64-bit Wine on a virtual X screen, for the README, with
# the inputs of the Linux pictures: windows-splash.png, windows-main-window.png (after both
# conversions and a complex product), windows-diagrams.png (F2, phasors of the product) and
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

source "$here/xvfb_session.sh"
source "$here/wine_prefix.sh"
work=$(mktemp -d)
on_exit 'rm -rf "$work"'
unset QT_QPA_PLATFORM
xvfb_start || exit 1
wine_prefix_start "$work" || exit 1
locale=${SCREENSHOT_LOCALE:-uk_UA.UTF-8}

fail() { echo "FAIL: $*"; [ -n "${DEBUG_SHOT:-}" ] && "$import" -window root "$DEBUG_SHOT"; exit 1; }
# Wine names its X windows' class after the program file.
exe_class="^$(basename "$exe" | sed 's/[.]/\\./g')\$"
visible_windows() { xdotool search --onlyvisible --class "$exe_class" 2>/dev/null; }
# find_window TITLE: the visible window of the program with exactly that title, waiting up to 30 s.
find_window() {
  for _ in $(seq 300); do
    for w in $(visible_windows); do
      [ "$(xdotool getwindowname "$w" 2>/dev/null)" = "$1" ] && { echo "$w"; return 0; }
    done
    sleep 0.1
  done
  return 1
}
# shoot_area WINDOW FILE: the screen under WINDOW's rectangle, with whatever lies over it.
shoot_area() {
  eval "$(xdotool getwindowgeometry --shell "$1")"
  "$import" -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$out/$2" || fail "cannot write $2"
}

LC_ALL=$locale wine_run 180 "$exe" &
pid=$!
on_exit 'kill "$pid" 2>/dev/null'
# The splash has a blank title; let it paint before the picture.
splash=$(find_window " ") || splash=$(find_window "") || fail "no splash window"
sleep 1
"$import" -window "$splash" "$out/windows-splash.png" || fail "cannot write windows-splash.png"

main=$(find_window "Кафедра Зарвоні (Програма для розрахунку електричних кіл змінного струму)") || fail "no main window"
sleep 1
enter() { xdotool mousemove --window "$main" "$1" "$2" click 1 key ctrl+a type --delay 30 -- "$3"; }
click() { xdotool mousemove --window "$main" "$1" "$2" click 1; }
enter 120 52 50; enter 120 104 100; enter 120 156 10; click 60 220
enter 512 52 50; enter 512 104 31,42; enter 512 156 318,3; click 452 220
enter 232 300 3; enter 404 300 4; enter 232 356 1; enter 404 356 2; click 180 508
xdotool mousemove 0 0
sleep 1
shoot_area "$main" windows-main-window.png

# Diagrams of the product of -3 + j4 and 1 + j2, as in the Linux pictures.
enter 232 300 -3; click 180 508
xdotool key F2
diagrams=$(find_window "Діаграми") || fail "no diagrams window after F2"
xdotool mousemove 0 0
sleep 1.5
"$import" -window "$diagrams" "$out/windows-diagrams.png" || fail "cannot write windows-diagrams.png"
# Escape closes the diagrams window; it must have the keyboard first, and no window manager gives it.
xdotool windowfocus --sync "$diagrams" key Escape
for _ in $(seq 50); do
  visible_windows | grep -qx "$diagrams" || break
  sleep 0.1
done
visible_windows | grep -qx "$diagrams" && fail "the diagrams window does not close with Escape"

# The reset buttons put the main window back as it started before the help window opens.
click 172 220; click 572 220; click 356 508
click 692 508
find_window "Довідка до програми \"VELTRA-3\"" >/dev/null || fail "no help window"
xdotool mousemove 0 0
sleep 1
shoot_area "$main" windows-help.png

click 756 508
wait "$pid"
echo "wrote $out/windows-splash.png, windows-main-window.png, windows-diagrams.png and windows-help.png"
