#!/usr/bin/env bash
# Starts PROGRAM on a virtual X screen of its own and waits until its main
# window is mapped, then kills it. Fails when the window does not appear
# within SECONDS or the program ends first.
# Usage: wait_for_main_window.sh PROGRAM SECONDS
set -euo pipefail
program=$1
seconds=$2
title='^Кафедра Зарвоні'

# Xvfb picks a free display itself, so parallel tests cannot collide.
display_file=$(mktemp)
Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$display_file" 2>/dev/null &
xvfb=$!
pid=
cleanup() {
  [ -n "$pid" ] && { kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; }
  kill "$xvfb" 2>/dev/null || true
  rm -f "$display_file"
}
trap cleanup EXIT
for _ in $(seq 100); do
  [ -s "$display_file" ] && break
  sleep 0.05
done
[ -s "$display_file" ] || { echo "FAIL: the virtual screen did not start" >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$display_file")"
unset QT_QPA_PLATFORM
# A UTF-8 locale for both sides: under plain C the program writes the Ukrainian
# title as Latin-1 WM_NAME bytes, which xdotool cannot match.
export LC_ALL=C.UTF-8

"$program" &
pid=$!

# --all: the window must be the program's and carry the title.
if ! window=$(timeout "$seconds" xdotool search --sync --all --onlyvisible --pid "$pid" --name "$title"); then
  if kill -0 "$pid" 2>/dev/null; then
    echo "FAIL: no main window within $seconds s" >&2
  else
    wait "$pid" && code=0 || code=$?
    pid=
    echo "FAIL: the program ended with code $code before its main window appeared" >&2
  fi
  exit 1
fi
echo "main window: $(xdotool getwindowname "${window%%$'\n'*}")"
