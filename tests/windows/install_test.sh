#!/usr/bin/env bash
# Installs the Windows setup silently under 64-bit Wine, as a user without administrator rights
# would: checks the installed files (the same as the portable zip's), the Start-menu shortcut and
# the Apps & features entry; starts the installed program on a virtual X screen until
# its main window appears, closes it; uninstalls silently with the entry's own command and checks
# that nothing is left behind.
# Usage: tests/windows/install_test.sh [DIST_DIR] [WORK_DIR]
#   DIST_DIR  holds veltra3.exe and what scripts/package_windows.sh made of it (default dist)
#   WORK_DIR  for the Wine prefix of the test (default build-windows/install-test)
set -euo pipefail
cd "$(dirname "$0")/../.."
dist=$(realpath "${1:-dist}")
work=${2:-build-windows/install-test}
# Qt's splash, Wine under load and a 20 MB exe: generous, but each run must end.
start_seconds=90

version=$(head -n 1 VERSION)
setup="$dist/veltra3-$version-setup.exe"
zip_file="$dist/veltra3-$version-windows-x64.zip"
for file in "$dist/veltra3.exe" "$setup" "$zip_file"; do
  [ -f "$file" ] || { echo "FAIL: no $file (scripts/package_windows.sh makes it)" >&2; exit 1; }
done

for tool in Xvfb xdotool /usr/lib/wine/wine64 wineserver timeout unzip iconv strings; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed" >&2; exit 1; }
done

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
ok() { echo "ok: $*"; }
clock() { printf '%d.%d' $((($(date +%s%N) - $1) / 1000000000)) $(((($(date +%s%N) - $1) / 100000000) % 10)); }

here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/xvfb_session.sh"
source "$here/../../scripts/lib/program_windows.sh"
source "$here/wine_prefix.sh"
# A UTF-8 locale, so that the window title reaches X as UTF-8.
export LC_ALL=C.UTF-8
xvfb_start 1280x1024 || { echo "FAIL: no virtual screen" >&2; exit 1; }
t=$(date +%s%N)
wine_prefix_start "$work" || { echo "FAIL: no Wine prefix" >&2; exit 1; }
work=$(realpath "$work")
# winemenubuilder would copy the Start-menu shortcut into the host's own menus.
export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;winemenubuilder.exe=d"
echo "Wine prefix made in $(clock "$t") s"
wine() { "$WINELOADER" "$@"; }

unix_path() { wine winepath -u "$1" | tr -d '\r'; }
win_var() { wine cmd /c "echo %$1%" | tr -d '\r'; }
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\VELTRA-3'
# Values of the uninstall entry as NAME=VALUE lines; reg export writes UTF-16, which keeps the
# Ukrainian publisher intact where reg query's console output would not.
entry() {
  rm -f "$work/entry.reg"
  wine reg export "$key" "$(windows_path "$work")\\entry.reg" /y >/dev/null 2>&1 || return 0
  iconv -f UTF-16 -t UTF-8 "$work/entry.reg" | tr -d '\r' |
    sed -n 's/^"\([^"]*\)"=\(.*\)$/\1=\2/p' | sed 's/="\(.*\)"$/=\1/; s/\\\(["\\]\)/\1/g'
}

instdir_win="$(win_var LOCALAPPDATA)\\Programs\\VELTRA-3"
instdir=$(unix_path "$instdir_win")
shortcut_win="$(win_var APPDATA)\\Microsoft\\Windows\\Start Menu\\Programs\\VELTRA-3.lnk"
shortcut=$(unix_path "$shortcut_win")
echo "install folder: $instdir_win"

# --- install -------------------------------------------------------------------------------
t=$(date +%s%N)
if wine_run 120 "$(windows_path "$setup")" /S; then
  ok "silent install ended with code 0 in $(clock "$t") s"
else
  fail "silent install ended with code $?"
fi
wine_settle

# The installer ships what the zip ships, byte for byte, and its uninstaller.
rm -rf "$work/zip"
unzip -q "$zip_file" -d "$work/zip"
if [ ! -d "$instdir" ]; then
  fail "no install folder $instdir_win"
elif diff -r -x uninstall.exe "$work/zip/veltra3-$version-windows-x64" "$instdir"; then
  ok "installed files equal the zip's ($(ls "$instdir" | wc -l) files)"
else
  fail "installed files differ from the zip's"
fi
cmp -s "$dist/veltra3.exe" "$instdir/veltra3.exe" && ok "installed veltra3.exe is the built one" ||
  fail "installed veltra3.exe differs from $dist/veltra3.exe"
[ -f "$instdir/uninstall.exe" ] && ok "uninstall.exe installed" || fail "no uninstall.exe"

if [ -f "$shortcut" ] && strings -el "$shortcut" | grep -qF "$instdir_win\\veltra3.exe"; then
  ok "Start-menu shortcut to veltra3.exe"
else
  fail "no Start-menu shortcut $shortcut_win to $instdir_win\\veltra3.exe"
fi

declare -A value=()
while IFS='=' read -r name rest; do value[$name]=$rest; done < <(entry)
expect() { # NAME VALUE
  [ "${value[$1]-<none>}" = "$2" ] && ok "$1 = $2" || fail "$1 is '${value[$1]-<none>}', not '$2'"
}
expect DisplayName VELTRA-3
expect DisplayVersion "$version"
expect Publisher "$(sed -n 's|.*<developer_name xml:lang="uk">\(.*\)</developer_name>.*|\1|p' \
  packaging/org.example.veltra3.metainfo.xml)"
expect DisplayIcon "$instdir_win\\veltra3.exe,0"
expect InstallLocation "$instdir_win"
expect UninstallString "\"$instdir_win\\uninstall.exe\""
expect QuietUninstallString "\"$instdir_win\\uninstall.exe\" /S"
expect NoModify dword:00000001
expect NoRepair dword:00000001
# In KB: at least the exe, at most all files with room for rounding.
size_kb=$((16#${value[EstimatedSize]#dword:}))
exe_kb=$(($(stat -c %s "$dist/veltra3.exe") / 1024))
all_kb=$(($(du -sb "$instdir" | cut -f1) / 1024 + 16))
[ "$size_kb" -ge "$exe_kb" ] && [ "$size_kb" -le "$all_kb" ] && ok "EstimatedSize = $size_kb KB" ||
  fail "EstimatedSize $size_kb KB is not between $exe_kb and $all_kb"

# --- start the installed program as the shortcut does, wait for its main window, close it ---
t=$(date +%s%N)
# Directly rather than through "start", whose /wait does not wait for a shortcut's program.
wine_run $((start_seconds + 30)) "$instdir_win\\veltra3.exe" &
program=$!
if window=$(wait_window "$start_seconds" "$program" "$MAIN_TITLE"); then
  ok "main window \"$MAIN_TITLE\" $(clock "$t") s after start"
  # A running program locks its exe: the uninstaller must stop before it removes anything.
  # _?= runs it in place, so that its exit code is the uninstall's own (2: stopped by the script).
  wine_run 60 "$instdir_win\\uninstall.exe" /S "_?=$instdir_win" && code=0 || code=$?
  if [ "$code" -eq 2 ] && diff -rq -x uninstall.exe "$work/zip/veltra3-$version-windows-x64" "$instdir" >/dev/null &&
    [ -f "$instdir/uninstall.exe" ] && [ -f "$shortcut" ] && [ -n "$(entry)" ]; then
    ok "uninstall while the program runs stops with code 2 and removes nothing"
  else
    fail "uninstall while the program runs ended with code $code (2 expected) or removed something"
  fi
  # Alt+F4 as a user closes it: Windows turns it into SC_CLOSE, as a title bar's cross would.
  xdotool windowfocus --sync "$window" && xdotool key --clearmodifiers alt+F4 || true
  wait "$program" && code=0 || code=$?
  [ "$code" -eq 0 ] && ok "program closed, exit code 0" || fail "program ended with code $code on close"
else
  wait "$program" 2>/dev/null && code=0 || code=$?
  fail "no main window \"$MAIN_TITLE\" within $start_seconds s (exit code $code)"
fi
wine_settle || { fail "Wine processes still run after the program closed"; wineserver -k || true; }

# --- uninstall with the entry's own quiet command --------------------------------------------
# The uninstaller copies itself to %TEMP% and returns at once; wineserver -w waits for the copy.
t=$(date +%s%N)
if [[ ${value[QuietUninstallString]-} =~ ^\"([^\"]+)\"\ /S$ ]]; then
  wine_run 120 "${BASH_REMATCH[1]}" /S || fail "uninstaller ended with code $?"
  timeout 120 wineserver -w || fail "uninstall did not finish within 120 s"
  echo "silent uninstall took $(clock "$t") s"
else
  fail "cannot run the quiet uninstall command '${value[QuietUninstallString]-}'"
fi
[ -e "$instdir" ] && fail "install folder left behind: $(ls -A "$instdir" | tr '\n' ' ')" ||
  ok "install folder removed"
[ -e "$shortcut" ] && fail "Start-menu shortcut left behind" || ok "Start-menu shortcut removed"
if wine reg query "$key" >/dev/null 2>&1; then
  fail "uninstall entry left in the registry"
elif wine reg query "${key%\\*}" >/dev/null 2>&1; then
  ok "uninstall entry removed"
else
  fail "reg cannot read ${key%\\*}"
fi

[ "$failures" -eq 0 ] && echo "install test passed" || echo "install test: $failures failures" >&2
exit $((failures > 0))
