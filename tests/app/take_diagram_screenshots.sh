#!/usr/bin/env bash
# Photographs the diagrams window of the running program for the README, at scale 1
# and 1.5: docs/screenshots/diagrams-phasors.png and diagrams-frequency.png (the
# product of -3 + j4 and 1 + j2; Conversion 1 with 50 Hz, 100 mH, 10 µF), and the
# same with "@1.5x" before ".png". A virtual X screen without a window manager, so
# no title bars.
# Usage: take_diagram_screenshots.sh PATH-TO-veltra3 [OUTPUT-DIR]
set -eu

program=${1:?usage: take_diagram_screenshots.sh PATH-TO-veltra3 [OUTPUT-DIR]}
out=${2:-$(dirname "$0")/../../docs/screenshots}
mkdir -p "$out"

lib=$(dirname "$0")/../../scripts/lib
source "$lib/xvfb_session.sh"
source "$lib/program_windows.sh"
xvfb_start 1280x1024
export LC_ALL=${SCREENSHOT_LOCALE:-uk_UA.UTF-8}

shoot() {
  local scale=$1 suffix=$2
  QT_SCALE_FACTOR=$scale "$program" &
  local pid=$!
  local main
  main=$(wait_window 30 "$pid" "$MAIN_TITLE")
  # at X Y: a point of the main window given at scale 1.
  at() { awk -v s="$scale" -v x="$1" -v y="$2" 'BEGIN { printf "%d %d", x * s, y * s }'; }
  enter() { xdotool mousemove --window "$main" $(at "$1" "$2") click 1 key ctrl+a type -- "$3"; }
  click() { xdotool mousemove --window "$main" $(at "$1" "$2") click 1; }
  enter 120 52 50; enter 120 104 100; enter 120 156 10; click 60 220
  enter 232 300 -3; enter 404 300 4; enter 232 356 1; enter 404 356 2; click 180 508
  xdotool key F2
  local diagrams
  diagrams=$(wait_window 10 "$pid" "$DIAGRAMS_TITLE")
  xdotool mousemove 0 0
  let_paint
  import -window "$diagrams" "$out/diagrams-phasors$suffix.png"
  xdotool mousemove --window "$diagrams" $(at 215 17) click 1 mousemove 0 0
  let_paint
  import -window "$diagrams" "$out/diagrams-frequency$suffix.png"
  xdotool key --window "$main" alt+F4 2>/dev/null || true
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

shoot 1 ""
shoot 1.5 "@1.5x"
echo "wrote $out/diagrams-phasors.png, $out/diagrams-frequency.png and their @1.5x forms"
