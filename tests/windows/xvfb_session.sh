# shellcheck shell=bash
# Sourced: a virtual X screen of our own for the duration of the calling script.
#   xvfb_start [WIDTHxHEIGHTxDEPTH]   default 1024x768x24; exports DISPLAY, sets XVFB_PID,
#                                     returns 1 when the screen does not come up
# The screen is killed when the script exits (registered with on_exit, which runs hooks
# in reverse order; callers may register their own with "on_exit 'COMMAND'").

if ! declare -F on_exit >/dev/null; then
  _exit_hooks=()
  on_exit() { _exit_hooks=("$1" "${_exit_hooks[@]}"); trap _run_exit_hooks EXIT; }
  _run_exit_hooks() { local hook; for hook in "${_exit_hooks[@]}"; do eval "$hook" || true; done; }
fi

xvfb_start() {
  local screen=${1:-1024x768x24} display_file
  display_file=$(mktemp)
  # -displayfd: Xvfb picks a free display itself, so parallel runs cannot collide.
  Xvfb -displayfd 3 -nolisten tcp -screen 0 "$screen" 3>"$display_file" 2>/dev/null &
  XVFB_PID=$!
  export XVFB_PID
  on_exit 'kill "$XVFB_PID" 2>/dev/null; wait "$XVFB_PID" 2>/dev/null'
  for _ in $(seq 200); do
    [ -s "$display_file" ] && break
    sleep 0.05
  done
  if ! [ -s "$display_file" ]; then
    rm -f "$display_file"
    echo "the virtual screen did not start" >&2
    return 1
  fi
  DISPLAY=":$(head -n 1 "$display_file")"
  export DISPLAY
  rm -f "$display_file"
}
