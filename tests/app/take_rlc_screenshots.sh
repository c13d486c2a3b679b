#!/usr/bin/env bash
# Photographs the window "Коло RLC" of the running program for the README, opened with F12 and
# typed into from the keyboard alone: docs/screenshots/rlc-working.png (series, 100 Ом, 100 мГн,
# 10 мкФ, 50 Гц, 220 В, the working shown), rlc-phasors.png and rlc-curve.png (its two pictures),
# and rlc-parallel-refusal.png (parallel, a capacitance that does not read). A virtual X screen
# without a window manager, so no title bars.
# Usage: take_rlc_screenshots.sh PATH-TO-veltra3 [OUTPUT-DIR]
set -eu

program=${1:?usage: take_rlc_screenshots.sh PATH-TO-veltra3 [OUTPUT-DIR]}
out=${2:-$(dirname "$0")/../../docs/screenshots}
mkdir -p "$out"

lib=$(dirname "$0")/../../scripts/lib
source "$lib/xvfb_session.sh"
source "$lib/program_windows.sh"
xvfb_start 1280x1024
export LC_ALL=${SCREENSHOT_LOCALE:-uk_UA.UTF-8}

"$program" &
pid=$!
main=$(wait_window 30 "$pid" "$MAIN_TITLE")
xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"
xdotool key F12
rlc=$(wait_window 10 "$pid" "$RLC_TITLE")
xdotool windowfocus --sync "$rlc"
# The focus starts on the connection; Tab leads through the five inputs.
# Latin prefixes: xdotool drops Cyrillic letters now and then on a bare X screen.
for text in 100 100m 10u 50 220; do
  xdotool key Tab
  xdotool type --delay 60 -- "$text"
done
xdotool mousemove 0 0
let_paint
import -window "$rlc" "$out/rlc-working.png"
# Tab past "До журналу" to the tab bar; the right arrow turns to the phasor diagram, then the curve.
xdotool key Tab Tab
for name in phasors curve; do
  xdotool key Right
  let_paint
  import -window "$rlc" "$out/rlc-$name.png"
done
# Back to the working, then to the connection (Shift+Tab past the button and the five inputs),
# parallel with the right arrow, and C spoiled.
xdotool key Left Left shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab Right
xdotool key Tab Tab Tab End BackSpace BackSpace BackSpace
xdotool type --delay 60 -- "1x"
let_paint
import -window "$rlc" "$out/rlc-parallel-refusal.png"
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
echo "wrote $out/rlc-working.png, rlc-phasors.png, rlc-curve.png and rlc-parallel-refusal.png"
