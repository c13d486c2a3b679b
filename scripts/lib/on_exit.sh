# shellcheck shell=bash
# Sourced: on_exit 'COMMAND' runs COMMAND when the script exits, the last registered first, each one
# whatever the others did. A script that sources this must not set its own EXIT trap.

if ! declare -F on_exit >/dev/null; then
  _exit_hooks=()
  on_exit() { _exit_hooks=("$1" "${_exit_hooks[@]}"); trap _run_exit_hooks EXIT; }
  _run_exit_hooks() { local hook; for hook in "${_exit_hooks[@]}"; do eval "$hook" || true; done; }
fi
