# Sourced by the whole-program scripts: a virtual X screen of our own and helpers to find the
# program's windows on it. Needs Xvfb and xdotool.

MAIN_TITLE='^Кафедра Зарвоні'

# start_xvfb [WIDTHxHEIGHT]: starts Xvfb on a free display (1280x1024 unless given) and exports DISPLAY;
# stop_xvfb ends it.
start_xvfb() {
  local display_file
  display_file=$(mktemp)
  Xvfb -displayfd 3 -nolisten tcp -screen 0 "${1:-1280x1024}x24" 3>"$display_file" 2>/dev/null &
  XVFB_PID=$!
  for _ in $(seq 200); do
    [ -s "$display_file" ] && break
    sleep 0.05
  done
  [ -s "$display_file" ] || { echo "the virtual screen did not start" >&2; rm -f "$display_file"; return 1; }
  export DISPLAY=":$(head -n 1 "$display_file")"
  rm -f "$display_file"
  unset QT_QPA_PLATFORM
  # UTF-8 on both sides, so the Ukrainian title reaches xdotool intact.
  export LC_ALL=C.UTF-8
}

stop_xvfb() {
  [ -n "${XVFB_PID:-}" ] && { kill "$XVFB_PID" 2>/dev/null; wait "$XVFB_PID" 2>/dev/null; }
  XVFB_PID=
}

now_ms() { date +%s%3N; }

# CPU time (user + system) of a process in clock ticks, from /proc/PID/stat.
cpu_ticks() {
  local stat
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
  # fields after the parenthesised command name: utime is the 12th, stime the 13th
  stat=${stat##*) }
  set -- $stat
  echo $(( ${12} + ${13} ))
}

# A field of /proc/PID/status in kB (VmHWM, VmRSS).
status_kb() { awk -v k="$2:" '$1 == k { print $2 }' "/proc/$1/status" 2>/dev/null; }

# The main window of process PID once it is mapped, waiting up to SECONDS.
wait_main_window() {
  timeout "$2" xdotool search --sync --all --onlyvisible --pid "$1" --name "$MAIN_TITLE" 2>/dev/null | head -n 1
}

# Clicks the main window's exit button (exitButton, 57 x 57 at 728, 480).
click_exit() {
  xdotool mousemove --window "$1" 756 508 click 1
}

# CPU time of all live threads of a process in nanoseconds (/proc/PID/task/*/schedstat), finer
# than the clock ticks of /proc/PID/stat. Uses no subprocess, so it can be sampled often.
cpu_ns() {
  local total=0 f ns rest
  for f in /proc/"$1"/task/*/schedstat; do
    read -r ns rest <"$f" 2>/dev/null && total=$((total + ns))
  done
  echo "$total"
}

# Seconds since the epoch with microseconds, without a subprocess.
now_us() { local t=${EPOCHREALTIME/./}; echo "$t"; }

# watch_maps LOG: records every window mapped or unmapped on the screen, one line each:
# "<microseconds> MapNotify|UnmapNotify <window id in decimal>". Sets WATCH_PID.
watch_maps() {
  local log=$1
  : >"$log"
  (
    stdbuf -oL xev -root -event substructure 2>/dev/null | {
      kind=
      while IFS= read -r line; do
        case $line in
          MapNotify*) kind=MapNotify ;;
          UnmapNotify*) kind=UnmapNotify ;;
          *"event 0x"*", window 0x"*)
            if [ -n "$kind" ]; then
              w=${line#*window 0x}
              w=${w%%,*}
              echo "${EPOCHREALTIME/./} $kind $((16#$w))" >>"$log"
            fi
            kind= ;;
          *) ;;
        esac
      done
    }
  ) 2>/dev/null &
  WATCH_PID=$!
  sleep 0.3  # let xev select its events before anything is mapped
}

stop_watch() {
  [ -n "${WATCH_PID:-}" ] && { pkill -P "$WATCH_PID" 2>/dev/null; kill "$WATCH_PID" 2>/dev/null; wait "$WATCH_PID" 2>/dev/null; }
  WATCH_PID=
}
