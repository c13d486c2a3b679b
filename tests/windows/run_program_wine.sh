#!/usr/bin/env bash
# Runs the Windows program under 64-bit Wine on a virtual X screen, with Qt's windows platform, as
# a user meets it, and drives the paths only Windows has:
#   - under the user locales uk-UA and C: the splash window with its empty title, then the main
#     window; F = 50, L = 100, C = 10 typed into Conversion 1 and the calculate button clicked;
#     the ω field, copied with a double-click and Ctrl+C, reads 314,2 or 314.2 from the X
#     clipboard; the exit button ends the program with exit code 0;
#   - the decimal separator set in the registry's regional settings (sDecimal) before start, then
#     changed while the program runs and announced with WM_SETTINGCHANGE;
#   - started with show command 7 the main window comes up minimised (and restores), with 3
#     maximised; the splash window comes up normally either way.
# Usage: run_program_wine.sh EXE [BUILD_DIR [CASE...]]
#   BUILD_DIR gets the Wine prefix (made afresh) and, unless it has them already in
#   tests/windows/, the test's helper programs; default: the build folder above EXE's folder.
#   CASE: locale, registry, minimised, maximised (default: all).
set -u

here=$(cd "$(dirname "$0")" && pwd)
exe=$(realpath "${1:?usage: run_program_wine.sh EXE [BUILD_DIR [CASE...]]}")
build=${2:-$(dirname "$(dirname "$exe")")}
[ -f "$exe" ] || { echo "FAIL: no program at $exe"; exit 1; }
if [ -z "${2:-}" ] && ! [ -f "$build/CMakeCache.txt" ]; then
  echo "usage: run_program_wine.sh EXE BUILD_DIR (no build folder above $exe)" >&2
  exit 2
fi
for tool in Xvfb xdotool xclip /usr/lib/wine/wine64 wineserver timeout; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed"; exit 1; }
done

source "$here/../../scripts/lib/xvfb_session.sh"
source "$here/../../scripts/lib/program_windows.sh"
source "$here/wine_prefix.sh"
work="$(realpath "$build")/wine-program-test"
mkdir -p "$work"

# The helper programs: the build's, or compiled here from their sources.
helpers="$build/tests/windows"
for helper in start_with_show.exe window_state.exe send_setting_change.exe refresh_locale_cache.dll; do
  [ -f "$helpers/$helper" ] || { helpers=$work; break; }
done
if [ "$helpers" = "$work" ]; then
  for helper in start_with_show.exe window_state.exe send_setting_change.exe refresh_locale_cache.dll; do
    source_file="$here/${helper%.*}.cpp"
    [ "$work/$helper" -nt "$source_file" ] && continue
    case $helper in *.dll) kind=-shared ;; *) kind=-municode ;; esac
    x86_64-w64-mingw32-g++-posix -static "$kind" -O2 -o "$work/$helper" "$source_file" ||
      { echo "FAIL: cannot compile $source_file"; exit 1; }
  done
fi

xvfb_start || { echo "FAIL: no virtual screen"; exit 1; }
started=$(date +%s)
wine_prefix_start "$work" || { echo "FAIL: no Wine prefix"; exit 1; }
echo "Wine prefix ready in $(( $(date +%s) - started )) s"

# Wine names its X windows' class after the program file.
exe_class="^$(basename "$exe" | sed 's/[.]/\\./g')\$"
visible_windows() { xdotool search --onlyvisible --class "$exe_class" 2>/dev/null; }
window_state() { LC_ALL=$locale wine_run 30 "$helpers/window_state.exe" "$@" | tr -d '\r'; }

pid=
fail() {
  echo "FAIL [$case_name]: $*"
  [ -n "$pid" ] && { kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; }
  # A program left running would keep its locale in the prefix for the next case.
  timeout 20 wineserver -k 2>/dev/null
  wine_settle
  exit 1
}

# start_program [SHOW]: the program, or the launcher that passes it show command SHOW.
start_program() {
  if [ -n "${1:-}" ]; then
    LC_ALL=$locale wine_run 120 "$helpers/start_with_show.exe" "$1" "$(windows_path "$exe")" &
  else
    LC_ALL=$locale wine_run 120 "$exe" &
  fi
  pid=$!
  started_ms=$(now_ms)
}

# The splash window: 565 x 191 client area, empty title, shown normally whatever the show command.
splash=
wait_splash() {
  splash=$(wait_window 30 "$pid" '*' --class "$exe_class")
  case $? in
    1) fail "no window within 30 s of start" ;;
    2) fail "the program ended before showing a window" ;;
  esac
  splash_ms=$(now_ms)
  local title
  title=$(xdotool getwindowname "$splash")
  [ "$(window_size "$splash")" = "565x191" ] || fail "first window ('$title') is $(window_size "$splash"), not the 565x191 splash"
  # Blanks count as empty: the program writes one so that Qt does not put its name there.
  [ -z "${title// /}" ] || fail "splash title is '$title', not empty"
  echo "splash window after $(( splash_ms - started_ms )) ms: 565x191, empty title"
}

# The splash under a show command: a normal window still. Asked of Windows, since X shows a
# minimised or maximised window as if it were normal when no window manager runs.
expect_splash_normal() {
  local splashes
  splashes=$(window_state | grep -P '\t *$')   # visible windows with an empty or blank title
  [ -n "$splashes" ] || fail "Windows sees no visible window with an empty title while the splash shows"
  if grep -qv '^iconic=0 zoomed=0 ' <<<"$splashes"; then
    fail "the splash window is not shown normally: $splashes"
  fi
  echo "splash shown normally: $splashes"
}

# The main window, found by its title and visible on the X screen; the splash is gone by then.
main=
wait_main() {
  main=$(wait_window 30 "$pid" "$MAIN_TITLE" --class "$exe_class")
  case $? in
    1) fail "no main window titled '$MAIN_TITLE' within 30 s of the splash" ;;
    2) fail "the program ended before showing its main window" ;;
  esac
  local elapsed=$(( $(now_ms) - splash_ms ))
  echo "main window after $(( $(now_ms) - started_ms )) ms, ${elapsed} ms after the splash"
  [ "$elapsed" -ge 4000 ] || fail "the main window came ${elapsed} ms after the splash, before its five seconds"
  [ "$(visible_windows)" = "$main" ] || fail "other windows are still visible: $(visible_windows | tr '\n' ' ')"
  [ "$(window_size "$main")" = "789x541" ] || fail "main window is $(window_size "$main"), not 789x541"
}

# Windows' own view of the main window once it is shown: the line of window_state.exe.
state=
main_shown_to_windows() {
  state=$(window_state "$MAIN_TITLE")
  [[ $state == *visible=1* ]]
}
wait_main_state() {
  state=
  wait_until -p "$pid" 30 main_shown_to_windows
  case $? in
    1) fail "Windows sees no visible window titled '$MAIN_TITLE' ($state)" ;;
    2) fail "the program ended before showing its main window" ;;
  esac
}

# Conversion 1 of the main window: F, L, C typed into frequencyEdit to capacitanceEdit, calculateConversion1Button clicked.
enter() { xdotool mousemove --window "$main" "$1" "$2" click 1 key ctrl+a type --delay 30 -- "$3"; }
calculate() {
  enter 120 52 50
  enter 120 104 100
  enter 120 156 10
  xdotool mousemove --window "$main" 60 220 click 1
}

# clipboard_is TEXT: the X clipboard holds TEXT; what it holds is left in $got.
clipboard_is() {
  got=$(timeout 5 xclip -o -selection clipboard 2>/dev/null)
  [ "$got" = "$1" ]
}
copied() { ! clipboard_is "not copied" && [ -n "$got" ]; }

# expect_omega TEXT: the ω field, copied with a double-click and Ctrl+C, reads TEXT.
expect_omega() {
  got=
  # A known text first, so a copy that did not happen cannot pass for one that did.
  printf 'not copied' | xclip -selection clipboard
  wait_until 5 clipboard_is "not copied" || fail "xclip does not hold the clipboard"
  xdotool mousemove --window "$main" 322 52 click --repeat 2 --delay 100 1
  # Ctrl+C again while nothing came: one that came before the double-click selected the text
  # copies nothing.
  for _ in 1 2 3; do
    xdotool key ctrl+c
    wait_until 2 copied && break
  done
  [ "$got" = "$1" ] || fail "the ω field reads '$got', not '$1'"
  echo "the ω field reads $1"
}

# close_and_expect_exit_0: the exit button ends the program.
close_and_expect_exit_0() {
  click_exit "$main"
  expect_exit_0
}

expect_exit_0() {
  wait_until 15 process_ended "$pid" || fail "the program still runs 15 s after its main window was closed"
  wait "$pid"
  local code=$?
  pid=
  [ "$code" -eq 0 ] || fail "exit code $code"
  echo "exit code 0"
  # The next case may run under another locale, which Wine writes into the prefix.
  wine_settle
}

set_registry_separator() {
  LC_ALL=$locale wine_run 60 reg add 'HKCU\Control Panel\International' /v sDecimal /t REG_SZ /d "$1" /f \
    >/dev/null 2>&1 || fail "cannot set sDecimal to '$1'"
  wine_settle
}

# Each case in a subshell of its own: one that fails does not stop the others.
run_case() {
  case_name=$1
  shift
  echo "=== $case_name"
  local t0
  t0=$(date +%s)
  if ( "$@" ); then
    echo "--- passed in $(( $(date +%s) - t0 )) s"
  else
    status=1
  fi
}

# The locale's own separator, as a user meets the program.
case_locale() {
  locale=$1
  start_program
  wait_splash
  wait_main
  calculate
  expect_omega "$2"
  close_and_expect_exit_0
}

# The separator from the registry's regional settings, at start and when changed while running.
case_registry() {
  locale=C.UTF-8
  set_registry_separator ","
  start_program
  wait_splash
  wait_main
  calculate
  expect_omega "314,2"
  echo "sDecimal ',' in the registry overrides the locale's '.'"
  # With the title: Wine keeps a copy of the settings per process that nothing refreshes from
  # outside, so the helper refreshes the program's copy as Windows would, then broadcasts.
  # The program itself is told nothing but the broadcast.
  LC_ALL=$locale wine_run 30 "$helpers/send_setting_change.exe" "." "$MAIN_TITLE" || fail "send_setting_change failed"
  calculate
  expect_omega "314.2"
  echo "sDecimal changed to '.' and WM_SETTINGCHANGE sent: taken without a restart"
  close_and_expect_exit_0
}

# Show command 7: the splash as usual, the main window minimised until restored.
case_minimised() {
  locale=C.UTF-8
  start_program 7
  wait_splash
  expect_splash_normal
  wait_main_state
  case $state in
    *iconic=1*) echo "main window minimised ($state)" ;;
    *) fail "started with show command 7 the main window is not minimised: $state" ;;
  esac
  state=$(window_state "$MAIN_TITLE" restore)
  case $state in
    *iconic=0*visible=1*) ;;
    *) fail "the main window does not restore: $state" ;;
  esac
  wait_main
  echo "restored: $state"
  close_and_expect_exit_0
}

# Show command 3: the main window maximised.
case_maximised() {
  locale=C.UTF-8
  start_program 3
  wait_splash
  expect_splash_normal
  wait_main_state
  case $state in
    *zoomed=1*) echo "main window maximised ($state)" ;;
    *) fail "started with show command 3 the main window is not maximised: $state" ;;
  esac
  # Without a window manager Wine leaves the X window where it was while Windows puts the
  # maximised window at the screen's corner, so clicks land wrongly: close it as Alt+F4 would.
  window_state "$MAIN_TITLE" close >/dev/null || fail "no main window to close"
  expect_exit_0
}

shift $(( $# < 2 ? $# : 2 ))
cases=${*:-locale registry minimised maximised}
status=0
for c in $cases; do
  case $c in
    locale)
      run_case "uk-UA locale" case_locale uk_UA.UTF-8 "314,2"
      run_case "C locale" case_locale C.UTF-8 "314.2" ;;
    registry) run_case "registry separator" case_registry ;;
    minimised) run_case "show command 7" case_minimised ;;
    maximised) run_case "show command 3" case_maximised ;;
    *) echo "unknown case $c" >&2; exit 2 ;;
  esac
done
echo "total $(( $(date +%s) - started )) s"
[ "$status" -eq 0 ] && echo "all cases passed" || echo "FAILED"
exit "$status"
