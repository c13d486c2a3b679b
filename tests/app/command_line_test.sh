#!/usr/bin/env bash
# The program's command line, without a display: --version and --help answer
# on standard output with exit code 0, an unknown option is refused in one line
# on standard error with exit code 2, and options Qt takes still start it.
# Usage: command_line_test.sh PATH-TO-veltra3 VERSION
set -u

program=${1:?usage: command_line_test.sh PATH-TO-veltra3 VERSION}
version=${2:?usage: command_line_test.sh PATH-TO-veltra3 VERSION}
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
export LC_ALL=C.UTF-8

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# expect ARGS, EXIT CODE, STDOUT PATTERN (bash regex on the whole output, '' = empty), STDERR LINES
expect() {
  local args=$1 code=$2 out_pattern=$3 err_lines=$4
  local out err rc
  out=$(mktemp); err=$(mktemp)
  # shellcheck disable=SC2086
  timeout 10 "$program" $args >"$out" 2>"$err"; rc=$?
  [ "$rc" = "$code" ] || fail "'$args': exit code $rc, expected $code"
  if [ -z "$out_pattern" ]; then
    [ ! -s "$out" ] || fail "'$args': unexpected output: $(head -c 200 "$out")"
  else
    [[ "$(cat "$out")" =~ $out_pattern ]] || fail "'$args': output does not match '$out_pattern': $(head -c 300 "$out")"
  fi
  [ "$(wc -l <"$err")" = "$err_lines" ] || fail "'$args': $(wc -l <"$err") lines on standard error, expected $err_lines: $(head -c 300 "$err")"
  rm -f "$out" "$err"
}

expect "--version" 0 "^VELTRA-3 ${version//./\\.}\$" 0
expect "--help" 0 "^Usage: veltra3 .*--version" 0
expect "-h" 0 "^Usage: veltra3 " 0
expect "--bogus" 2 "" 1
expect "-x" 2 "" 1
expect "--versio" 2 "" 1
expect "-platform offscreen --nonsense" 2 "" 1

# Options Qt takes reach Qt: the program starts and runs until stopped.
out=$(mktemp)
timeout 3 "$program" -platform offscreen -style=Windows --reverse -qwindowtitle x >/dev/null 2>"$out"; rc=$?
[ "$rc" = 124 ] || fail "with Qt's options the program ended with $rc instead of running: $(head -c 300 "$out")"
grep -q "unknown option" "$out" && fail "a Qt option was refused: $(cat "$out")"
rm -f "$out"

if [ "$failures" -gt 0 ]; then
  exit 1
fi
echo "command line: all cases passed"
