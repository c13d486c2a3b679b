#!/usr/bin/env bash
# cmake --install lays out the program for a Linux desktop.
# Usage: check_install.sh BUILD_DIR SCRATCH_DIR
set -euo pipefail
build=$1
scratch=$2
source "$(dirname "$0")/installed_tree.sh"

rm -rf "$scratch"
mkdir -p "$scratch"
DESTDIR=$scratch/root cmake --install "$build" --prefix /usr >"$scratch/install.log"
check_installed_tree "$scratch/root"
echo "install ok"
