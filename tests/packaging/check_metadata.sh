#!/usr/bin/env bash
# The desktop entry and the AppStream metainfo pass Debian's validators, and
# the metainfo launches the entry that is shipped beside it.
# Usage: check_metadata.sh DESKTOP_FILE METAINFO_FILE
set -euo pipefail
desktop=$1
metainfo=$2

# Hints are advice (Education and Science are both main categories by design);
# errors and warnings fail.
report=$(desktop-file-validate "$desktop" 2>&1) || { echo "$report"; exit 1; }
if grep -E '(error|warning):' <<<"$report"; then
  exit 1
fi

appstreamcli validate --no-net --pedantic "$metainfo"

launchable=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$metainfo")
if [ "$launchable" != "$(basename "$desktop")" ]; then
  echo "metainfo launches '$launchable', the entry is '$(basename "$desktop")'" >&2
  exit 1
fi
if ! grep -q '<screenshot type="default">' "$metainfo"; then
  echo "metainfo has no default screenshot" >&2
  exit 1
fi
echo "metadata ok"
