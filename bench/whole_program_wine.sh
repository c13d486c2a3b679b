#!/usr/bin/env bash
# The Windows program's start under 64-bit Wine on a virtual X screen, as a new user meets it: a fresh
# Wine prefix, then RUNS (3) starts, each timed from `wine veltra3.exe` to
#   - the splash window mapped and unmapped, and the main window mapped (xev on the root window);
#   - each start step the program logs with VELTRA_START_LOG (ui/app/start_log.h), on the same clock;
# then, in the same prefix, the floors: a bare Win32 window (bench/bare_win32_window.cpp) and a plain
# Qt window showing one label (bench/idle_label_window.cpp), from the start to their window mapped,
# and how long hiding the bare window takes.
# Usage: bench/whole_program_wine.sh [BUILD_DIR]   (default build-windows, made by scripts/build_windows.sh;
#        the floors are built there when missing)
# Goals: the splash up for its 5 s (within 0.3 s), the main window mapped within 0.3 s of the splash's end.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(realpath "${1:-$here/../build-windows}")
runs=${RUNS:-3}
exe=$build/app/veltra3.exe
[ -f "$exe" ] || { echo "no program at $exe (scripts/build_windows.sh first)"; exit 1; }
cmake --build "$build" --target idle_label_window bare_win32_window >/dev/null ||
  { echo "could not build the floors in $build"; exit 1; }
for tool in Xvfb xdotool xev xprop stdbuf /usr/lib/wine/wine64 wineserver timeout; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed (scripts/setup.sh --windows)"; exit 1; }
done
. "$here/../scripts/lib/xvfb_session.sh"
. "$here/../scripts/lib/program_windows.sh"
. "$here/../tests/windows/wine_prefix.sh"
. "$here/probes.sh"

work=$(mktemp -d)
on_exit 'rm -rf "$work"'
on_exit '[ -n "${pid:-}" ] && kill "$pid" 2>/dev/null'
on_exit stop_watch
maps=$work/maps.log
export LC_ALL=C.UTF-8
xvfb_start 1280x1024 || exit 1
# WINDOW_MANAGER=openbox (or another): a window manager on the screen, as every desktop has. Wine then
# does not wait 2 s for one at each hiding. Its frames hide the windows' own mapping from the root window,
# so the columns below are the frames' then, and the step log is what tells.
if [ -n "${WINDOW_MANAGER:-}" ]; then
  command -v "$WINDOW_MANAGER" >/dev/null || { echo "$WINDOW_MANAGER is not installed"; exit 1; }
  "$WINDOW_MANAGER" >/dev/null 2>&1 &
  on_exit "kill $! 2>/dev/null"
fi
t0=$(date +%s)
wine_prefix_start "$work" || exit 1
echo "fresh Wine prefix made in $(( $(date +%s) - t0 )) s"
exe_class="^veltra3\.exe\$"

# Under a heavy load xev may miss its first ten seconds: one more try.
watch() { watch_maps "$maps" || watch_maps "$maps"; }
ms() { awk -v a="$1" -v b="$2" 'BEGIN { if (a == "" || b == "") print "?"; else printf "%.0f", (b - a) / 1000 }'; }
event_time() { awk -v e="$1" -v w="$2" '$2 == e && $3 == w { print $1; exit }' "$maps"; }

# run_program N: one start of the program to its main window, then its exit button.
run_program() {
  local log=$work/start-$1.log main splash started
  : >"$log"
  watch || exit 1
  started=$(now_us)
  LC_ALL=uk_UA.UTF-8 VELTRA_START_LOG=$(windows_path "$log") wine_run 120 "$exe" &
  pid=$!
  main=$(wait_window 60 "$pid" "$MAIN_TITLE" --class "$exe_class") || { echo "no main window"; exit 1; }
  sleep 1
  click_exit "$main"
  wait "$pid"
  pid=
  stop_watch
  wine_settle
  splash=$(awk -v m="$main" '$2 == "MapNotify" && $3 != m { print $3; exit }' "$maps")
  local s_map s_unmap m_map
  s_map=$(event_time MapNotify "$splash")
  s_unmap=$(event_time UnmapNotify "$splash")
  m_map=$(event_time MapNotify "$main")
  printf '%-4s %12s %12s %16s\n' "$1" "$(ms "$started" "$s_map")" "$(ms "$s_map" "$s_unmap")" "$(ms "$s_unmap" "$m_map")"
  awk -v s="$started" '{ t = $1; $1 = ""; printf "       %7.0f ms %s\n", (t - s) / 1000, $0 }' "$log" >"$log.shown"
}

# floor NAME EXE: start to its first window mapped, then ended.
floor() {
  local started mapped
  watch || exit 1
  started=$(now_us)
  wine_run 60 "$2" &
  pid=$!
  wait_until -p "$pid" 30 grep -q ' MapNotify ' "$maps" || { echo "$1: no window"; exit 1; }
  mapped=$(awk '$2 == "MapNotify" { print $1; exit }' "$maps")
  sleep 0.5
  kill "$pid"; wait "$pid" 2>/dev/null
  pid=
  timeout 20 wineserver -k 2>/dev/null
  stop_watch
  wine_settle
  printf '%-34s %6s ms\n' "$1" "$(ms "$started" "$mapped")"
}

echo
echo "== VELTRA-3: $exe (ms)"
printf '%-4s %12s %12s %16s\n' run "to splash" "splash up" "splash to main"
for n in $(seq 1 "$runs"); do run_program "$n"; done
for n in $(seq 1 "$runs"); do
  echo "-- steps of run $n, from the start"
  cat "$work/start-$n.log.shown"
done

echo
echo "== floors, start to window mapped"
for _ in 1 2; do
  floor "bare Win32 window" "$build/bench/bare_win32_window.exe"
  floor "plain Qt window with one label" "$build/bench/idle_label_window.exe"
done
# Wine waits up to 2 s for a window manager to withdraw a hidden window that has a title bar.
echo "bare Win32 window, hiding it: $(wine_run 60 "$build/bench/bare_win32_window.exe" hide | tr -d '\r') ms"
