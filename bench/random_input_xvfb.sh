#!/usr/bin/env bash
# The real program under random input through the X server for a given time: keys, typed texts and
# clicks into whichever of its windows is up (main, help, diagrams, history, RLC, failure boxes, dialogs).
# Every minute it checks that the program still answers, in two ways: a key round trip works (Escape
# to whatever has the focus, then F9 in the main window shows the history, Escape hides it again), and
# the main window's clock still repaints (two pictures a second and a half apart differ);
# and it samples the resident memory from /proc.
# Usage: bench/random_input_xvfb.sh [PATH-TO-veltra3] [SECONDS] [SEED]   (defaults: build/app/veltra3, 3600)
# Prints one line a minute and a summary; exits 1 when the program stopped answering or ended (then with
# its last 30 actions and its standard error, and the run goes on with a new process).
# Never sends Alt+F4 and never clicks the exit button: the run is of one process. Files the program is
# asked to save go to a temporary home of its own.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "${1:-$here/../build/app/veltra3}")
seconds=${2:-3600}
seed=${3:-$RANDOM}
. "$here/../scripts/lib/xvfb_session.sh"
. "$here/../scripts/lib/program_windows.sh"
[ -x "$program" ] || { echo "no program at $program (build it first)"; exit 1; }

RANDOM=$seed
home=$(mktemp -d)
on_exit "rm -rf '$home'"
xvfb_start 1600x1000 || exit 1
export LC_ALL=uk_UA.UTF-8 HOME=$home
cd "$home" || exit 1
program_log=$home/program.log
start_program() {
  "$program" 2>"$program_log" &
  pid=$!
  main=$(wait_window 30 "$pid" "$MAIN_TITLE") || { echo "FAIL: no main window"; exit 1; }
}
on_exit 'kill $pid 2>/dev/null'
start_program
echo "seed $seed, $seconds s, program $program (pid $pid), display $DISPLAY"

rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status" 2>/dev/null; }
windows() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null; }
menu_open() { [ -n "$(windows)" ] && [ "$(windows | wc -l)" -gt "$(targets | wc -l)" ]; }
# The windows random input goes to. Not an open menu (Qt names it after the program file): a click
# or a Space there picks whatever entry lies there, "Вихід" among them; menus get the context-menu
# action, which picks only the first entry.
targets() {
  local w
  for w in $(windows); do
    [ "$(xdotool getwindowname "$w" 2>/dev/null)" = "$(basename "$program")" ] || echo "$w"
  done
}
pick() { [ $# -gt 0 ] || return 0; local a=("$@"); echo "${a[RANDOM % ${#a[@]}]}"; }

# No space anywhere, typed or pressed: Tab reaches the exit button, and Space there ends the program, as
# it should (the end in the third hour).
texts=(50 100 10 "1,5" "2.5" "-3" "+4" "1E300" "1E-320" "1E400" "-0" "7" abc "" "12345678901234567890123456789"
  "3,3E+2" "1,2,3" "0" "0,0001" "e" "999999999999" "4,7мк" "100мГн" "4к7" "2u2" "220В")
keys=(Return Return Tab shift+Tab F1 F2 F3 F4 F5 F6 F7 F8 F9 F12 alt+1 alt+2 alt+3 ctrl+1 ctrl+2 ctrl+3 Escape
  BackSpace Delete ctrl+a ctrl+c ctrl+v Home End KP_Decimal ctrl+Tab)

recent=()
# remember WHAT: the last 30 actions, for the report when the program ends
remember() { recent+=("$*"); (( ${#recent[@]} > 30 )) && recent=("${recent[@]:1}"); return 0; }

random_action() {
  local target text key
  # A context menu that came up after the script stopped waiting for it would take the next keys, and
  # Shift+Tab, End or Return there reach "Вихід": closed first (the end in the fourth hour).
  if menu_open; then remember "a menu was up: Escape"; xdotool key Escape 2>/dev/null; fi
  # Mostly the main window, else any window of the program that is up.
  if (( RANDOM % 3 )); then target=$main; else target=$(pick $(targets)); fi
  [ -n "$target" ] || target=$main
  xdotool windowfocus "$target" 2>/dev/null
  case $(( RANDOM % 10 )) in
    0 | 1 | 2) text=$(pick "${texts[@]}"); remember "$target ($(xdotool getwindowname "$target" 2>/dev/null)): type '$text'"
       xdotool key --clearmodifiers ctrl+a 2>/dev/null
       xdotool type --delay 2 -- "$text" 2>/dev/null ;;
    3 | 4 | 5 | 6) key=$(pick "${keys[@]}"); remember "$target ($(xdotool getwindowname "$target" 2>/dev/null)): key $key"
       xdotool key --delay 5 "$key" 2>/dev/null ;;
    7) # the context menu, then its first entry or nothing: Home first, for an entry under the
       # mouse pointer is the menu's current one, and that may be "Вихід"
       key=$(pick Escape "Home Return"); remember "$target: shift+F10 then $key"
       # The pointer off every window first: a menu entry under it would be the one a later Space or
       # Return picks, should the menu come too late for these keys.
       xdotool mousemove 1599 999 2>/dev/null
       xdotool key shift+F10 2>/dev/null
       # Sent before the menu is up, the keys would go to the window and leave the menu open.
       wait_until 1 menu_open && xdotool key $key 2>/dev/null ;;
    *) # a left click anywhere in the window but on the main window's exit button
       local WIDTH HEIGHT X Y SCREEN WINDOW x y
       eval "$(xdotool getwindowgeometry --shell "$target" 2>/dev/null)" || return 0
       [ -n "${WIDTH:-}" ] || return 0   # the window went meanwhile
       x=$(( RANDOM % WIDTH )); y=$(( RANDOM % HEIGHT ))
       if [ "$target" = "$main" ] && (( x >= 720 && y >= 470 )); then return 0; fi
       remember "$target ($(xdotool getwindowname "$target" 2>/dev/null), ${WIDTH}x$HEIGHT): click at $x,$y"
       xdotool mousemove --window "$target" "$x" "$y" click 1 2>/dev/null ;;
  esac
}

# The clock repaints: two pictures of the main window a second and a half apart differ.
clock_ticks() {
  local a b
  a=$(import -window "$main" png:- 2>/dev/null | md5sum)
  sleep 1.5
  b=$(import -window "$main" png:- 2>/dev/null | md5sum)
  [ "$a" != "$b" ]
}

# Keys reach the program and it acts on them: the history comes and goes.
round_trip() {
  local history
  for _ in 1 2 3; do xdotool key Escape 2>/dev/null; sleep 0.1; done
  # One Escape may only close a dialog's open list or menu: a modal dialog left would keep F9 from
  # the main window.
  for _ in 1 2 3; do
    for w in $(windows); do [ "$w" = "$main" ] || { xdotool windowfocus "$w" 2>/dev/null; xdotool key Escape 2>/dev/null; }; done
    sleep 0.2
  done
  xdotool windowfocus --sync "$main" 2>/dev/null
  local asked
  asked=$(now_ms)
  xdotool key F9 2>/dev/null
  if ! history=$(wait_window 30 "$pid" "$HISTORY_TITLE"); then
    echo "no history window within 30 s of F9; windows up:"
    for w in $(windows); do echo "  $w '$(xdotool getwindowname "$w" 2>/dev/null)'"; done
    return 1
  fi
  # Slow is not stuck, but worth a line: how slow, and how busy the machine was.
  (( $(now_ms) - asked < 2000 )) || echo "the history came $(( $(now_ms) - asked )) ms after F9 (load $(cut -d' ' -f1 /proc/loadavg))"
  xdotool windowfocus --sync "$history" 2>/dev/null
  xdotool key Escape 2>/dev/null
  wait_until 10 window_gone "$history"
}

start=$SECONDS actions=0 checks=0 failed=0 ended=0 first_rss=$(rss_kb) peak_rss=0 minute=0
echo "minute actions rss_kb clock round_trip"
echo "0 0 $first_rss - -"
while (( SECONDS - start < seconds )); do
  random_action
  actions=$((actions + 1))
  if ! kill -0 "$pid" 2>/dev/null; then
    wait "$pid"
    echo "FAIL: the program ended with status $? after $actions actions; the last actions:"
    printf '  %s\n' "${recent[@]}"
    echo "its standard error:"
    tail -n 20 "$program_log"
    # The rest of the time goes to a new process, so that one end does not hide another fault.
    ended=$((ended + 1))
    start_program
  fi
  if (( SECONDS - start >= (minute + 1) * 60 )); then
    minute=$((minute + 1))
    clock=ok trip=ok
    round_trip || { trip=NO; failed=$((failed + 1)); }
    # On top, so that no other window hides the clock from the picture.
    xdotool windowraise "$main" 2>/dev/null
    clock_ticks || { clock=STILL; failed=$((failed + 1)); }
    rss=$(rss_kb)
    (( rss > peak_rss )) && peak_rss=$rss
    checks=$((checks + 1))
    echo "$minute $actions $rss $clock $trip"
  fi
done
echo "summary: $actions actions in $((SECONDS - start)) s, $checks checks, $failed failed, the program ended $ended times;" \
  "resident memory $first_rss kB at start, $(rss_kb) kB at the end, peak sample $peak_rss kB," \
  "VmHWM $(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status") kB"
[ "$failed" -eq 0 ] && [ "$ended" -eq 0 ]
