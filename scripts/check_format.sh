#!/usr/bin/env bash
# Fails when a committed C++ file is not laid out as .clang-format says (clang-format 14).
# Usage: scripts/check_format.sh           (scripts/check_format.sh --fix rewrites them instead)
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = --fix ]; then
  clang-format-14 -i "${files[@]}"
else
  clang-format-14 --dry-run -Werror "${files[@]}"
fi
