#!/usr/bin/env bash
# Starts PROGRAM on the current X display and waits until its main window is
# mapped, then kills it. Fails when the window does not appear within SECONDS
# or the program ends first.
# Usage: wait_for_main_window.sh PROGRAM SECONDS
set -euo pipefail
program=$1
seconds=$2
title='^Кафедра Зарвоні'

unset QT_QPA_PLATFORM
"$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true' EXIT

if ! window=$(timeout "$seconds" xdotool search --sync --all --onlyvisible --pid "$pid" --name "$title"); then
  if kill -0 "$pid" 2>/dev/null; then
    echo "FAIL: no main window within $seconds s" >&2
  else
    wait "$pid" && code=0 || code=$?
    echo "FAIL: the program ended with code $code before its main window appeared" >&2
  fi
  exit 1
fi
echo "main window: $(xdotool getwindowname "${window%%$'\n'*}")"
