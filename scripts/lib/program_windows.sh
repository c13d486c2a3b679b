# shellcheck shell=bash
# Sourced: what the scripts that drive the program on a screen know of its windows.
# shellcheck disable=SC2034  # used by those scripts

MAIN_TITLE='Кафедра Зарвоні (Програма для розрахунку електричних кіл змінного струму)'
HELP_TITLE='Довідка до програми "VELTRA-3"'
DIAGRAMS_TITLE='Діаграми'
HISTORY_TITLE='Журнал обчислень'
RLC_TITLE='Коло RLC'

# The main window's buttons, 57 x 57 at (664, 480) and (728, 480): clicked in their middles.
click_help() { xdotool mousemove --window "$1" 692 508 click 1; }
click_exit() { xdotool mousemove --window "$1" 756 508 click 1; }
