# shellcheck shell=bash
# Sourced: a virtual X screen of the calling script's own, and waits on the windows shown on it.
# It has no window manager: windows show without title bars and nothing moves or focuses them.
#   xvfb_start [WIDTHxHEIGHT]   1024x768 unless given, 24 bits; on a display that Xvfb finds free,
#                               so parallel runs cannot collide. Exports DISPLAY, drops
#                               QT_QPA_PLATFORM; returns 1 when the screen does not answer within
#                               10 s. The screen ends when the script exits (on_exit).
#   xvfb_report                 for a failure's report: whether the screen runs, what Xvfb printed
#   window_titled PATTERN [SEARCH-ARG...]
#                               prints the first visible window whose title matches PATTERN, a shell
#                               pattern ('*': any title; a plain title matches only itself), among
#                               "xdotool search --onlyvisible SEARCH-ARG..." (default: all windows).
#                               Titles are compared here: xdotool's --name misses non-ASCII ones.
#   wait_window SECONDS PID PATTERN [SEARCH-ARG...]
#                               window_titled, waited for: 1 when SECONDS pass, 2 as soon as process
#                               PID has ended (an empty PID: none watched)
#   window_gone WINDOW          succeeds once WINDOW is no longer visible
#   window_size WINDOW          prints WIDTHxHEIGHT
#   shoot_area WINDOW FILE [MIN_HEIGHT]
#                               writes the screen under WINDOW's rectangle to FILE (PNG), with
#                               whatever lies over it, at least MIN_HEIGHT pixels tall
#   let_paint [SECONDS]         the time a window gets to paint what it was just asked to show (1 s)

_xvfb_lib=$(dirname "${BASH_SOURCE[0]}")
source "$_xvfb_lib/on_exit.sh"
source "$_xvfb_lib/waiting.sh"

xvfb_start() {
  local display_file log number xvfb_pid
  display_file=$(mktemp)
  log=$(mktemp)
  # -noreset: by default the server resets when its last client leaves, and a client that connects
  # meanwhile is cut off (our own readiness check below is such a last client).
  Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 "${1:-1024x768}x24" 3>"$display_file" 2>"$log" &
  xvfb_pid=$!
  on_exit "kill $xvfb_pid 2>/dev/null; wait $xvfb_pid 2>/dev/null; rm -f '$log'"
  # Xvfb writes its display number once it takes connections.
  if wait_until -p "$xvfb_pid" 10 test -s "$display_file"; then
    number=$(head -n 1 "$display_file")
    export DISPLAY=":$number"
    rm -f "$display_file"
    if wait_until -p "$xvfb_pid" 10 xdotool getdisplaygeometry >/dev/null 2>&1; then
      unset QT_QPA_PLATFORM
      _xvfb_root=$(xdotool search --maxdepth 0 --name '' 2>/dev/null) || true
      _xvfb_pid=$xvfb_pid _xvfb_log=$log
      return 0
    fi
  fi
  rm -f "$display_file"
  echo "the virtual screen did not start:" >&2
  cat "$log" >&2
  return 1
}

# For a failure's report: whether the server still runs, and what it said.
xvfb_report() {
  if kill -0 "${_xvfb_pid:-}" 2>/dev/null; then echo "the virtual screen $DISPLAY runs"; else
    echo "the virtual screen ${DISPLAY:-} has ended"; fi
  cat "${_xvfb_log:-/dev/null}"
}

window_titled() {
  local pattern=$1 window
  shift
  [ $# -gt 0 ] || set -- --name ''
  for window in $(xdotool search --onlyvisible "$@" 2>/dev/null); do
    [ "$window" = "${_xvfb_root:-}" ] && continue   # "visible" too, and untitled
    # shellcheck disable=SC2053  # a pattern on purpose
    [[ $(xdotool getwindowname "$window" 2>/dev/null) == $pattern ]] && { echo "$window"; return 0; }
  done
  return 1
}

wait_window() {
  local seconds=$1 pid=$2
  shift 2
  wait_until ${pid:+-p "$pid"} "$seconds" window_titled "$@"
}

window_gone() { ! xdotool search --onlyvisible --name '' 2>/dev/null | grep -qx "$1"; }

# getwindowgeometry --shell sets these six; local, so that none leaks to the caller
# shellcheck disable=SC2034
window_size() {
  local WIDTH HEIGHT X Y SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$1")"
  echo "${WIDTH}x${HEIGHT}"
}

# shellcheck disable=SC2034
shoot_area() {
  local WIDTH HEIGHT X Y SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$1")"
  # ImageMagick's own: a stand-in may come first on PATH
  /usr/bin/import -window root -crop "${WIDTH}x$(( HEIGHT > ${3:-0} ? HEIGHT : ${3:-0} ))+$X+$Y" +repage "$2"
}

# Nothing tells when a window has finished painting, and the clock and the text cursor keep changing
# the main window's pixels, so no comparison of pictures can tell it either: a pause is what there is.
let_paint() { sleep "${1:-1}"; }
