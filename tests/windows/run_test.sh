#!/usr/bin/env bash
# ctest's runner for the Windows test programs: Debian's 64-bit Wine. A Qt Test program whose output
# is not a console writes its log with OutputDebugString, which Wine drops, so it is given a log file
# that is printed afterwards.
set -u
program=$1
shift
wine=${WINELOADER:-/usr/lib/wine/wine64}
if ! grep -qaF -- '-maxwarnings' "$program"; then
  exec "$wine" "$program" "$@"
fi
log=$(mktemp --suffix=.txt)
trap 'rm -f "$log"' EXIT
"$wine" "$program" "$@" -o "Z:${log//\//\\},txt"
code=$?
cat "$log"
exit $code
