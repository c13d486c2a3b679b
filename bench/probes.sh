# shellcheck shell=bash
# Sourced by bench/whole_program.sh: what a process spends, from /proc, and when windows are mapped
# on the virtual screen. Needs xev, xprop and stdbuf.

# A field of /proc/PID/status in kB (VmHWM, VmRSS).
status_kb() { awk -v k="$2:" '$1 == k { print $2 }' "/proc/$1/status" 2>/dev/null; }

# CPU time of all live threads of a process in nanoseconds (/proc/PID/task/*/schedstat), finer
# than the clock ticks of /proc/PID/stat. Uses no subprocess, so it can be sampled often.
cpu_ns() {
  local total=0 f ns rest
  for f in /proc/"$1"/task/*/schedstat; do
    read -r ns rest <"$f" 2>/dev/null && total=$((total + ns))
  done
  echo "$total"
}

# watch_maps LOG: records every window mapped or unmapped on the screen, one line each:
# "<microseconds> MapNotify|UnmapNotify <window id in decimal>". Sets WATCH_PID; returns once xev
# reports events, which it shows by reporting a change of a root window property made for it.
watch_maps() {
  local log=$1
  : >"$log"
  rm -f "$log.ready"
  (
    stdbuf -oL xev -root -event substructure -event property 2>/dev/null | {
      kind=
      while IFS= read -r line; do
        case $line in
          MapNotify*) kind=MapNotify ;;
          UnmapNotify*) kind=UnmapNotify ;;
          PropertyNotify*) : >"$log.ready"; kind= ;;
          *"event 0x"*", window 0x"*)
            if [ -n "$kind" ]; then
              w=${line#*window 0x}
              w=${w%%,*}
              echo "$(now_us) $kind $((16#$w))" >>"$log"
            fi
            kind= ;;
          *) ;;
        esac
      done
    }
  ) 2>/dev/null &
  WATCH_PID=$!
  _xev_listens() { xprop -root -f _BENCH_WATCH 8s -set _BENCH_WATCH 1 && [ -e "$log.ready" ]; }
  wait_until -p "$WATCH_PID" 10 _xev_listens || { echo "xev reports no events" >&2; return 1; }
}

stop_watch() {
  [ -n "${WATCH_PID:-}" ] && { pkill -P "$WATCH_PID" 2>/dev/null; kill "$WATCH_PID" 2>/dev/null; wait "$WATCH_PID" 2>/dev/null; }
  WATCH_PID=
}
