# shellcheck shell=bash
# Sourced: 64-bit Wine in a fresh prefix of our own, nothing taken from ~/.wine or an earlier run.
#   wine_prefix_start DIR   makes DIR/wineprefix afresh under LC_ALL=C.UTF-8 and exports
#                           WINEPREFIX, WINELOADER, WINEDEBUG, WINEDLLOVERRIDES; every Wine
#                           process is killed when the script exits
#   wine_run SECONDS PROGRAM [ARG...]   runs a Windows program, killed after SECONDS (exit 124):
#                           a fatal error under Wine opens a message box and waits for ever
#   wine_settle             waits until no Wine process runs (at most 60 s); needed before a
#                           run under another LC_ALL, which Wine writes into the prefix's registry
#   windows_path PATH       prints the Windows form (Z:\...) of a Linux path

source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/on_exit.sh"

wine_prefix_start() {
  local dir=${1:?wine_prefix_start DIR}
  mkdir -p "$dir"
  export WINEPREFIX
  WINEPREFIX="$(realpath "$dir")/wineprefix"
  export WINELOADER=/usr/lib/wine/wine64     # Debian's wine64; no i386 part needed
  export WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml="  # no Mono or Gecko installer
  rm -rf "$WINEPREFIX"
  on_exit 'timeout 20 wineserver -k 2>/dev/null'
  LC_ALL=C.UTF-8 timeout 300 "$WINELOADER" wineboot --init >/dev/null 2>&1 || {
    echo "wineboot --init failed or hung" >&2
    return 1
  }
  wine_settle
}

wine_run() {
  local seconds=$1
  shift
  timeout "$seconds" "$WINELOADER" "$@"
}

wine_settle() {
  timeout 60 wineserver -w || { echo "Wine processes still run after 60 s" >&2; return 1; }
}

windows_path() {
  local path
  path=$(realpath "$1")
  printf 'Z:%s\n' "${path//\//\\}"
}
