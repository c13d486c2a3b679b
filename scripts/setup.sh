#!/usr/bin/env bash
# Installs what VELTRA-3 needs on Debian 12, and nothing that is there already.
#   scripts/setup.sh         everything building and testing needs (scripts/test.sh)
#   scripts/setup.sh --run   only what building and running the program needs (scripts/run.sh)
#   scripts/setup.sh --windows  that and what building the Windows program needs (scripts/build_windows.sh)
set -euo pipefail

run_packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-translations-l10n
  fontconfig fonts-dejavu-core fonts-liberation2
)
# Qt for Windows is built from Debian's qt6-base source (dpkg-dev unpacks it); lld links the
# programs much faster than GNU ld; the exe's installer is made with NSIS.
windows_packages=(
  g++-mingw-w64-x86-64-posix lld googletest dpkg-dev nsis zip
)
test_packages=(
  libgtest-dev libbenchmark-dev python3 python3-mpmath git
  locales
  xvfb xauth xdotool x11-utils imagemagick
  dbus-daemon at-spi2-core
  desktop-file-utils appstream dpkg-dev file
  clang libclang-rt-14-dev clang-format-14
  wine wine64 xclip unzip binutils
)

packages=("${run_packages[@]}")
case "${1:-}" in
  --run) ;;
  --windows) packages+=("${windows_packages[@]}") ;;
  *) packages+=("${windows_packages[@]}" "${test_packages[@]}") ;;
esac

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  as_root apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

[ -z "${1:-}" ] || exit 0

# The core's tests run once more under a decimal-comma C locale. Named in
# /etc/locale.gen, so a later locale-gen keeps it.
locale_gen=/etc/locale.gen
if ! grep -q '^uk_UA\.UTF-8 UTF-8' "$locale_gen" 2>/dev/null; then
  echo "setup: naming uk_UA.UTF-8 in $locale_gen"
  if grep -q '^# *uk_UA\.UTF-8 UTF-8' "$locale_gen" 2>/dev/null; then
    as_root sed -i 's/^# *\(uk_UA\.UTF-8 UTF-8\)/\1/' "$locale_gen"
  else
    echo 'uk_UA.UTF-8 UTF-8' | as_root tee -a "$locale_gen" >/dev/null
  fi
  as_root locale-gen
elif ! locale -a 2>/dev/null | grep -qi '^uk_UA\.utf-\?8$'; then
  as_root locale-gen
fi
