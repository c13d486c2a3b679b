#!/usr/bin/env bash
# Makes again every generated file that is committed (the core's powers of ten, its
# reference cases and the RLC cases, the pictures and icons) and fails if any differs from the commit.
# Usage: scripts/check_generated.sh [BUILD-DIR]   (default build-tools)
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build-tools}
generated=(calc/powers_of_ten.h tests/calc/reference_cases.inc tests/calc/rlc_cases.inc resources/pictures resources/icons)

git diff --quiet -- "${generated[@]}" ||
  { echo "generated files have uncommitted changes; commit or restore them first"; exit 1; }

python3 tools/gen_powers_of_ten.py
python3 tools/gen_reference_cases.py
python3 tools/gen_rlc_cases.py
cmake -S . -B "$dir" -G Ninja -DVELTRA_BUILD_UI=OFF -DVELTRA_BUILD_TOOLS=ON "${@:2}"
cmake --build "$dir" --target make_pictures
QT_QPA_PLATFORM=offscreen "$dir/tools/make_pictures" resources

# Qt's antialiasing rounds differently on different processors (seen: a few hundred edge pixels of the
# large program icons, each within one percent); a PNG that differs only so much counts as unchanged.
committed=$(mktemp --suffix=.png)
trap 'rm -f "$committed"' EXIT
for file in $(git diff --name-only -- '*.png'); do
  git show "HEAD:$file" >"$committed"
  if [ "$(/usr/bin/compare -fuzz 1% -metric AE "$committed" "$file" null: 2>&1)" = 0 ]; then
    echo "$file: antialiasing within 1% of the committed picture"
    git checkout -- "$file"
  fi
done

if ! git diff --stat --exit-code -- "${generated[@]}" ||
   [ -n "$(git status --porcelain --untracked-files=all -- "${generated[@]}")" ]; then
  echo "the generators no longer make what is committed (above); run them and commit their output"
  exit 1
fi
echo "generated files match the commit"
