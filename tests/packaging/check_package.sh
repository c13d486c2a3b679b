#!/usr/bin/env bash
# cpack makes a .deb that depends on Debian's Qt 6 libraries and its translations, holds the
# installed tree, and whose program starts to its main window when unpacked.
# Usage: check_package.sh BUILD_DIR SCRATCH_DIR
set -euo pipefail
build=$1
scratch=$2
here=$(dirname "$0")
source "$here/installed_tree.sh"

rm -rf "$scratch"
mkdir -p "$scratch"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1 \
  || { cat "$scratch/cpack.log"; fail "cpack failed"; }
debs=("$scratch"/out/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one .deb, found: ${debs[*]}"
deb=${debs[0]}

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = veltra3 ] || fail "package name is '$(field Package)'"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "architecture is '$(field Architecture)'"
[ -n "$(field Maintainer)" ] || fail "no maintainer"
[ -n "$(field Section)" ] || fail "no section"
depends=$(field Depends)
for lib in libqt6widgets6 libqt6gui6 libqt6core6 libqt6svg6 qt6-translations-l10n; do
  grep -qE "(^|, )$lib( |,|$)" <<<"$depends" || fail "Depends lacks $lib: $depends"
done
# Every dependency is installed here, so the package would install cleanly.
for dep in $(tr ',' '\n' <<<"$depends" | sed 's/(.*)//; s/|.*//; s/ //g'); do
  dpkg-query -W -f='${Status}' "$dep" 2>/dev/null | grep -q 'install ok installed' || fail "dependency $dep is not installed here"
done

listing=$(dpkg-deb -c "$deb")
grep -q ' \./usr/bin/veltra3$' <<<"$listing" || fail "the package lacks /usr/bin/veltra3"
if grep -vE ' \./(usr/?|usr/(bin|share)(/.*)?)$' <<<"$listing"; then
  fail "the package installs outside /usr/bin and /usr/share"
fi

dpkg-deb -x "$deb" "$scratch/root"
check_installed_tree "$scratch/root"
file -b "$scratch/root/usr/bin/veltra3" | grep -q ', stripped' || fail "the packaged program is not stripped"

"$here/wait_for_main_window.sh" "$scratch/root/usr/bin/veltra3" 60
echo "package ok: $(basename "$deb")"
