#!/usr/bin/env bash
# veltra3 rlc without any display (a QApplication would abort here): the results, the working and
# the tab-separated values, in the user's number form and under a locale with a comma; every refusal
# with exit status 2, one line on standard error naming the field, nothing on standard output.
# Usage: rlc_command_test.sh PATH-TO-veltra3
set -u

program=${1:?usage: rlc_command_test.sh PATH-TO-veltra3}
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM LANG LC_NUMERIC

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# run LOCALE ARGS…: sets $out, $err, $rc
run() {
  local locale=$1
  shift
  local o e
  o=$(mktemp); e=$(mktemp)
  LC_ALL=$locale timeout 10 "$program" rlc "$@" >"$o" 2>"$e"; rc=$?
  out=$(cat "$o"); err=$(cat "$e")
  rm -f "$o" "$e"
}

# has_lines WHAT TEXT LINE…: each LINE is a whole line of TEXT
has_lines() {
  local what=$1 text=$2 line
  shift 2
  for line in "$@"; do
    grep -qxF -- "$line" <<<"$text" || fail "$what: no line '$line' in:"$'\n'"$text"
  done
}

# succeeds LOCALE ARGS…
succeeds() {
  run "$@"
  [ "$rc" = 0 ] || fail "'${*:2}' under $1: exit status $rc, $err"
  [ -z "$err" ] || fail "'${*:2}' under $1: standard error '$err'"
}

example=(series R=100 "L=100 мГн" C=10мк f=50 U=220)

succeeds uk_UA.UTF-8 "${example[@]}"
has_lines "results, comma" "$out" "X_L = 31,42 Ом" "X_C = 318,3 Ом" "Z = 100,0 Ом − j286,9 Ом" "|Z| = 303,8 Ом" \
  "φ = -70,78°" "cos φ = 0,3291" "I = 724,1 мА" "S = 159,3 В·А" "U_C = 230,5 В" "f_0 = 159,2 Гц" "Q_д = 1,000"
[ "$(wc -l <<<"$out")" = 19 ] || fail "results: $(wc -l <<<"$out") lines instead of 19"

succeeds C.UTF-8 series R=100 L=100m C=10u f=50 U=220
has_lines "results, full stop" "$out" "X_L = 31.42 Ом" "I = 724.1 мА"

succeeds uk_UA.UTF-8 "${example[@]}" --solution
has_lines "working" "$out" "X_L = 2πfL = 2π · 50 Гц · 100 мГн = 31,42 Ом" \
  "I = U / |Z| = 220 В / 303,8 Ом = 724,1 мА"

succeeds uk_UA.UTF-8 "${example[@]}" --tsv
has_lines "tsv" "$out" $'XL\t31.41592653589793' $'Z_re\t100' $'Z_im\t-286.89395964789276' $'Q_factor\t1' \
  $'f0\t159.15494309189535'
keys=$(cut -f1 <<<"$out" | tr '\n' ' ')
[ "$keys" = "XL XC Z_re Z_im Z_abs phi_deg cos_phi I P Q S U_R U_L U_C f0 rho Q_factor bandwidth f1 f2 " ] ||
  fail "tsv keys: $keys"

succeeds uk_UA.UTF-8 series R=0 C=0 f=1 U=1 --tsv
has_lines "tsv, a gap" "$out" $'XC\tinf' $'Z_im\t-inf' $'Z_abs\tinf' $'I\t0' $'U_C\t1'
succeeds C.UTF-8 series R=0 f=1 U=1 --tsv
has_lines "tsv, a short" "$out" $'I\tinf' "# phi_deg: Z = 0: кут зсуву фаз не визначений"
succeeds C.UTF-8 parallel L=1 f=1 --tsv
has_lines "tsv, parallel" "$out" $'XL\t6.283185307179586' $'B_L\t0.15915494309189535'

succeeds C.UTF-8 series R=0 f=1 U=1
has_lines "results, a short" "$out" "I = ∞" "φ = — (Z = 0: кут зсуву фаз не визначений)"

# refused ARGS… -- STDERR PATTERN
refused() {
  local pattern=${*: -1}
  run uk_UA.UTF-8 "${@:1:$#-2}"
  [ "$rc" = 2 ] || fail "'${*:1:$#-2}': exit status $rc instead of 2"
  [ -z "$out" ] || fail "'${*:1:$#-2}': output '$out'"
  [ "$(wc -l <<<"$err")" = 1 ] || fail "'${*:1:$#-2}': standard error not one line: $err"
  [[ "$err" =~ $pattern ]] || fail "'${*:1:$#-2}': standard error '$err' does not match '$pattern'"
}

refused series R=abc f=50 -- "^veltra3 rlc: R: очікується число, наприклад 4,7 або 4,7мк$"
refused series R=4.7 f=50 -- "^veltra3 rlc: R: очікується число"
refused series "C=10 мГн" f=50 -- "^veltra3 rlc: C: одиниця не та: очікується Ф"
refused series R=-1 f=50 -- "^veltra3 rlc: R: опір не може бути від'ємним$"
refused parallel R=1 U=-5 f=50 -- "^veltra3 rlc: U: напруга не може бути від'ємною$"
refused series R=1 f=0 -- "^veltra3 rlc: f: частота має бути більшою за нуль$"
refused series R=1 -- "^veltra3 rlc: f: потрібна частота"
refused series R=1E400 f=50 -- "^veltra3 rlc: R: число поза діапазоном"
refused series f=50 -- "^veltra3 rlc: R, L, C: потрібен хоча б один елемент"
refused series R=1 f=50 X=1 -- "^veltra3 rlc: невідомий аргумент 'X=1'"
refused series R=1 f=50 --verbose -- "^veltra3 rlc: невідомий аргумент '--verbose'"
refused R=1 f=50 -- "^veltra3 rlc: очікується з'єднання series або parallel"
refused series parallel R=1 f=50 -- "^veltra3 rlc: з'єднання вказано двічі"
refused series R=1 R=2 f=50 -- "^veltra3 rlc: R вказано двічі$"
refused series R=1 f=50 --tsv --solution -- "^veltra3 rlc: --solution і --tsv не можна разом"

run C.UTF-8 --help
[ "$rc" = 2 ] || fail "'rlc --help' is not an argument of rlc: exit status $rc"
help=$(timeout 10 "$program" --help)
[[ "$help" == *"veltra3 rlc series|parallel"* ]] || fail "--help does not list rlc"

if [ "$failures" -gt 0 ]; then
  exit 1
fi
echo "rlc command: all cases passed"
