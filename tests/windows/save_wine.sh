#!/usr/bin/env bash
# Saving under Wine through the real file dialog, by keys alone after the start: Conversion 1
# computed, the history (F9) saved as CSV and the frequency characteristic (F2) as PNG, each under
# a Cyrillic name typed without its suffix (pasted: xdotool cannot type Cyrillic into Wine), in a
# folder with a Cyrillic name. Wine's own file dialog crashes laying out such names, so the
# program must use Qt's; the files must read back and the program end normally.
# Usage: save_wine.sh EXE BUILD_DIR
set -u

here=$(cd "$(dirname "$0")" && pwd)
exe=$(realpath "${1:?usage: save_wine.sh EXE BUILD_DIR}")
build=$(realpath "${2:?usage: save_wine.sh EXE BUILD_DIR}")
for tool in Xvfb xdotool xclip /usr/lib/wine/wine64 wineserver timeout; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed"; exit 1; }
done

source "$here/../../scripts/lib/xvfb_session.sh"
source "$here/../../scripts/lib/program_windows.sh"
source "$here/wine_prefix.sh"
work="$build/wine-save-test"
folder="$work/збережене"
rm -rf "$folder"
mkdir -p "$folder"

xvfb_start 1280x1024 || { echo "FAIL: no virtual screen"; exit 1; }
wine_prefix_start "$work" || { echo "FAIL: no Wine prefix"; exit 1; }
exe_class="^$(basename "$exe" | sed 's/[.]/\\./g')\$"

pid=
fail() {
  echo "FAIL: $*"
  /usr/bin/import -window root "$work/failure.png" 2>/dev/null && echo "screen at the failure: $work/failure.png"
  [ -n "$pid" ] && { kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; }
  exit 1
}

# window TITLE: waits for the program's visible window of that title; its id in $window.
window=
wait_for() {
  window=$(wait_window 30 "$pid" "$1" --class "$exe_class")
  case $? in
    1) fail "no window titled '$1' within 30 s" ;;
    2) fail "the program ended (crashed?) while waiting for '$1'" ;;
  esac
}

# save_in_dialog TITLE NAME: the save dialog of that title gets the folder and NAME (no suffix)
# pasted into its name field, with Return.
save_in_dialog() {
  wait_for "$1"
  local dialog=$window
  printf '%s' "$(windows_path "$folder")\\$2" | xclip -selection clipboard
  xdotool key ctrl+a ctrl+v
  sleep 1
  /usr/bin/import -window root "$work/dialog-$2.png"
  xdotool key Return
  wait_until -p "$pid" 15 window_gone "$dialog" || fail "the dialog '$1' is still open (or the program ended)"
}

LC_ALL=uk_UA.UTF-8 wine_run 300 "$exe" &
pid=$!
wait_for "$MAIN_TITLE"
main=$window
# The first field takes the focus from a click: without a window manager nothing else gives it.
xdotool mousemove --window "$main" 120 52 click 1
xdotool key ctrl+a type --delay 30 -- 50
xdotool key Tab ctrl+a type --delay 30 -- 100
xdotool key Tab ctrl+a type --delay 30 -- 10
xdotool key F3
xdotool key F9
wait_for "$HISTORY_TITLE"
# The table's menu: "Копіювати рядки", "Зберегти як CSV…".
let_paint
xdotool key shift+F10
sleep 0.5
xdotool key Down Down Return
save_in_dialog "Зберегти журнал як CSV" "журнал обчислень"
csv="$folder/журнал обчислень.csv"
wait_until 15 test -f "$csv" || fail "no $csv; the folder holds: $(ls "$folder")"
head -c 3 "$csv" | cmp -s - <(printf '\xef\xbb\xbf') || fail "the CSV does not start with the UTF-8 byte order mark"
grep -q 'Перетворення 1;F, L, C → ω, XL, XC;50;100;10;314,2;31,42;318,3;' "$csv" ||
  fail "the CSV lacks Conversion 1's row: $(cat "$csv")"
echo "history saved through the dialog as $(basename "$csv"), its row read back"

xdotool mousemove --window "$main" 400 10 click 1
xdotool key F2
wait_for "$DIAGRAMS_TITLE"
diagrams=$window
# The frequency characteristic (Conversion 1's), then the window's menu and its one entry.
let_paint
xdotool key ctrl+Tab
sleep 0.5
xdotool key shift+F10
sleep 0.5
xdotool key Down Return
save_in_dialog "Зберегти діаграму як" "частотна"
png="$folder/частотна.png"
wait_until 15 test -f "$png" || fail "no $png; the folder holds: $(ls "$folder")"
head -c 8 "$png" | cmp -s - <(printf '\x89PNG\r\n\x1a\n') || fail "$png is not a PNG"
echo "diagram saved through the dialog as $(basename "$png"), $(stat -c %s "$png") bytes of PNG"
[ "$(ls "$folder" | wc -l)" -eq 2 ] || fail "the folder holds more than the two files: $(ls "$folder")"

# Escape closes the diagrams and the history window, Alt+F4 the main window and the program.
xdotool key Escape
wait_until 10 window_gone "$diagrams" || fail "Escape leaves the diagrams window open"
let_paint
xdotool key Escape
let_paint
xdotool mousemove --window "$main" 400 10 click 1 key alt+F4
wait_until 15 process_ended "$pid" || fail "the program still runs 15 s after Alt+F4"
wait "$pid"
code=$?
pid=
[ "$code" -eq 0 ] || fail "exit code $code"
echo "exit code 0; all passed"
