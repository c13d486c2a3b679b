# shellcheck shell=bash
# Sourced: waiting on an event with a time limit instead of sleeping a guessed time.
#   wait_until [-p PID] SECONDS COMMAND [ARG...]
#       runs COMMAND every 50 ms until it succeeds (returns 0) or SECONDS pass (1); with -p, gives
#       up as soon as process PID has ended (2). COMMAND runs in the calling shell, so it may set
#       variables; what it prints passes through.
#   process_ended PID    succeeds once PID is gone
#   now_us, now_ms       the time since the epoch, without starting a program

now_us() { echo "${EPOCHREALTIME//[!0-9]/}"; }   # any locale's decimal point dropped
now_ms() { local us; us=$(now_us); echo "${us%???}"; }

process_ended() { ! kill -0 "$1" 2>/dev/null; }

wait_until() {
  local pid='' end
  if [ "$1" = -p ]; then
    pid=$2
    shift 2
  fi
  end=$(( $(now_us) + $1 * 1000000 ))
  shift
  while true; do
    "$@" && return 0
    if [ -n "$pid" ] && process_ended "$pid"; then return 2; fi
    if [ "$(now_us)" -ge "$end" ]; then return 1; fi
    sleep 0.05
  done
}
