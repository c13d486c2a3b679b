#!/usr/bin/env bash
# Whole-program measurements on a virtual X screen (Xvfb):
#  - CPU time while the splash window is up, and from process start to the splash;
#  - time from the splash window's unmapping to the main window's mapping;
#  - CPU from the start to idle (2 s after the main window is mapped), and idle CPU with the clock
#    running over IDLE_SECONDS (60), each also as a ratio to a plain Qt window that sets one QLabel
#    each second (bench/idle_label_window.cpp, built here in the program's build folder), measured
#    in the same run the same way;
#  - peak resident memory (VmHWM);
# and the same start-to-idle measurement on SpeedCrunch (installed here if missing), with ratios.
# Usage: bench/whole_program.sh [PATH-TO-veltra3]     (default: build/app/veltra3)
# Goals: splash CPU < 0.1 s; splash end to main window < 200 ms; CPU from start to idle at most 1.5
# times the plain label window's; idle CPU < 0.1 %, and at most 1.2 times the plain label window's;
# peak memory no more than SpeedCrunch's. The Windows program's start: bench/whole_program_wine.sh.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "${1:-$here/../build/app/veltra3}")
idle_seconds=${IDLE_SECONDS:-60}
. "$here/../scripts/lib/xvfb_session.sh"
. "$here/../scripts/lib/program_windows.sh"
. "$here/probes.sh"

[ -x "$program" ] || { echo "no program at $program (build it first)"; exit 1; }
build_dir=$(dirname "$(dirname "$program")")
cmake --build "$build_dir" --target idle_label_window >/dev/null ||
  { echo "could not build idle_label_window in $build_dir"; exit 1; }
yardstick=$build_dir/bench/idle_label_window
for tool in Xvfb xdotool xev xprop stdbuf; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed (scripts/setup.sh)"; exit 1; }
done
if ! command -v speedcrunch >/dev/null; then
  echo "installing speedcrunch for the comparison"
  as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends speedcrunch >/dev/null ||
    { echo "could not install speedcrunch"; exit 1; }
fi

# sample_until_mapped PID COUNT LOG: CPU samples "<us> <ns>" every ~10 ms into LOG until COUNT
# windows have been mapped (per the map log) or 60 s passed.
sample_until_mapped() {
  local p=$1 count=$2 out=$3 deadline=$(( $(now_us) + 60000000 ))
  : >"$out"
  while kill -0 "$p" 2>/dev/null && [ "$(now_us)" -lt "$deadline" ]; do
    echo "$(now_us) $(cpu_ns "$p")" >>"$out"
    [ "$(grep -c ' MapNotify ' "$maps")" -ge "$count" ] && break
    sleep 0.01
  done
  echo "$(now_us) $(cpu_ns "$p")" >>"$out"
}

# cpu_at LOG MICROSECONDS: the last CPU sample (ns) taken at or before that moment.
cpu_at() { awk -v t="$2" '$1 <= t { v = $2 } END { print v + 0 }' "$1"; }
# event_time EVENT WINDOW: when the window was first mapped or unmapped (microseconds).
event_time() { awk -v e="$1" -v w="$2" '$2 == e && $3 == w { print $1; exit }' "$maps"; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "n/a (comparison is 0)" }'; }
ms() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1f", (b - a) / 1000 }'; }
secs_of_ns() { awk -v n="$1" 'BEGIN { printf "%.3f", n / 1e9 }'; }

# idle_measure PID: CPU seconds over idle_seconds, as "cpu_s percent".
idle_measure() {
  local a b
  a=$(cpu_ns "$1"); sleep "$idle_seconds"; b=$(cpu_ns "$1")
  awk -v d=$((b - a)) -v s="$idle_seconds" 'BEGIN { printf "%.4f %.4f", d / 1e9, d / 1e9 / s * 100 }'
}

xvfb_start 1280x1024 || exit 1
# UTF-8 on both sides, so that the Ukrainian title reaches xdotool intact.
export LC_ALL=C.UTF-8
work=$(mktemp -d)
on_exit 'rm -rf "$work"'
on_exit '[ -n "${pid:-}" ] && kill "$pid" 2>/dev/null'
on_exit stop_watch
maps=$work/maps.log

echo "== VELTRA-3: $program"
watch_maps "$maps" || exit 1
started=$(now_us)
"$program" &
pid=$!
sample_until_mapped "$pid" 2 "$work/veltra.cpu"
main=$(wait_window 30 "$pid" "$MAIN_TITLE" --pid "$pid") || { echo "no main window"; exit 1; }
splash=$(awk -v m="$main" '$2 == "MapNotify" && $3 != m { print $3; exit }' "$maps")
splash_map=$(event_time MapNotify "$splash")
splash_unmap=$(event_time UnmapNotify "$splash")
main_map=$(event_time MapNotify "$main")
[ -n "$splash_map" ] && [ -n "$splash_unmap" ] && [ -n "$main_map" ] ||
  { echo "could not see the splash and main windows mapped:"; cat "$maps"; exit 1; }
cpu_to_splash=$(cpu_at "$work/veltra.cpu" "$splash_map")
cpu_splash=$(( $(cpu_at "$work/veltra.cpu" "$splash_unmap") - cpu_to_splash ))
cpu_to_main=$(cpu_at "$work/veltra.cpu" "$main_map")
sleep 2  # let start-up work settle before measuring idle
cpu_start_to_idle=$(cpu_ns "$pid")
read -r v_idle_cpu v_idle_pct < <(idle_measure "$pid")
v_hwm=$(status_kb "$pid" VmHWM)
click_exit "$main"
wait "$pid" 2>/dev/null
pid=
stop_watch

echo "start to splash shown:        $(ms "$started" "$splash_map") ms, CPU $(secs_of_ns "$cpu_to_splash") s"
echo "splash up:                    $(ms "$splash_map" "$splash_unmap") ms, CPU $(secs_of_ns "$cpu_splash") s   (goal < 0.100 s)"
echo "splash end to main window:    $(ms "$splash_unmap" "$main_map") ms   (goal < 200 ms)"
echo "splash shown to main window:  $(ms "$splash_map" "$main_map") ms (the splash's own 5000 ms included)"
echo "CPU, start to main window:    $(secs_of_ns "$cpu_to_main") s; start to idle: $(secs_of_ns "$cpu_start_to_idle") s"
echo "idle over ${idle_seconds} s, clock running: CPU ${v_idle_cpu} s = ${v_idle_pct} %   (goal < 0.1 %)"
echo "peak resident memory (VmHWM): ${v_hwm} kB"

echo
echo "== a plain Qt window setting one QLabel each second: $yardstick"
watch_maps "$maps" || exit 1
started=$(now_us)
"$yardstick" &
pid=$!
sample_until_mapped "$pid" 1 "$work/label.cpu"
wait_window 30 "$pid" '*' --pid "$pid" >/dev/null || { echo "its window did not appear"; exit 1; }
label_map=$(awk '$2 == "MapNotify" { print $1; exit }' "$maps")
stop_watch
sleep 2
l_cpu_start_to_idle=$(cpu_ns "$pid")
read -r l_idle_cpu l_idle_pct < <(idle_measure "$pid")
kill "$pid"; wait "$pid" 2>/dev/null
pid=
echo "start to window shown:        $(ms "$started" "$label_map") ms, CPU $(secs_of_ns "$(cpu_at "$work/label.cpu" "$label_map")") s"
echo "CPU, start to idle:           $(secs_of_ns "$l_cpu_start_to_idle") s"
echo "idle over ${idle_seconds} s: CPU ${l_idle_cpu} s = ${l_idle_pct} %"

echo
echo "== SpeedCrunch: $(command -v speedcrunch)"
export HOME=$work/home  # a fresh profile, as at a first start
mkdir -p "$HOME"
watch_maps "$maps" || exit 1
started=$(now_us)
speedcrunch &
pid=$!
sample_until_mapped "$pid" 1 "$work/sc.cpu"
window=$(awk '$2 == "MapNotify" { print $3; exit }' "$maps")
sc_map=$(event_time MapNotify "$window")
sc_cpu_to_window=$(cpu_at "$work/sc.cpu" "$sc_map")
sleep 2
sc_cpu_start_to_idle=$(cpu_ns "$pid")
read -r s_idle_cpu s_idle_pct < <(idle_measure "$pid")
s_hwm=$(status_kb "$pid" VmHWM)
kill "$pid"; wait "$pid" 2>/dev/null
pid=
stop_watch
echo "start to window shown:        $(ms "$started" "$sc_map") ms, CPU $(secs_of_ns "$sc_cpu_to_window") s"
echo "CPU, start to idle:           $(secs_of_ns "$sc_cpu_start_to_idle") s"
echo "idle over ${idle_seconds} s: CPU ${s_idle_cpu} s = ${s_idle_pct} %"
echo "peak resident memory (VmHWM): ${s_hwm} kB"

echo
echo "== VELTRA-3 / plain label window"
echo "CPU, start to idle:           $(ratio "$cpu_start_to_idle" "$l_cpu_start_to_idle")   (goal <= 1.50)"
echo "idle CPU:                     $(ratio "$v_idle_cpu" "$l_idle_cpu")   (goal <= 1.20)"

echo
echo "== VELTRA-3 / SpeedCrunch"
echo "CPU, start to idle:           $(ratio "$cpu_start_to_idle" "$sc_cpu_start_to_idle")"
echo "CPU, start to first window:   $(ratio "$cpu_to_splash" "$sc_cpu_to_window") (splash vs SpeedCrunch's window)"
echo "idle CPU:                     $(ratio "$v_idle_cpu" "$s_idle_cpu")"
echo "peak resident memory:         $(ratio "$v_hwm" "$s_hwm")   (goal <= 1.00)"
