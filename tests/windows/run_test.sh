#!/usr/bin/env bash
# ctest's runner for the Windows test programs: Debian's 64-bit Wine. A Qt Test program whose output
# is not a console writes its log with OutputDebugString, which Wine drops, so it is given a log file
# that is printed afterwards. Wine's output goes to a file too: the wineserver and services that the
# first program of a prefix starts would inherit ctest's pipe and hold that test open until they exit.
set -u
program=$1
shift
wine=${WINELOADER:-/usr/lib/wine/wine64}
out=$(mktemp)
log=$(mktemp --suffix=.txt)
trap 'rm -f "$out" "$log"' EXIT
if grep -qaF -- '-maxwarnings' "$program"; then
  "$wine" "$program" "$@" -o "Z:${log//\//\\},txt" >"$out" 2>&1
else
  "$wine" "$program" "$@" >"$out" 2>&1
fi
code=$?
cat "$out" "$log"
exit $code
