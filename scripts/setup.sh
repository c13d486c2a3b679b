#!/usr/bin/env bash
# Installs what building and testing VELTRA-3 needs on Debian 12, and nothing that is there already.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-translations-l10n
  libgtest-dev libbenchmark-dev
  fontconfig fonts-dejavu-core fonts-liberation2 locales
  xvfb xauth xdotool x11-utils imagemagick
  dbus-daemon at-spi2-core
  desktop-file-utils appstream dpkg-dev file
  clang libclang-rt-14-dev
  g++-mingw-w64-x86-64-posix wine wine64 googletest
)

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

# The core's tests run once more under a decimal-comma C locale.
if ! locale -a 2>/dev/null | grep -qi '^uk_UA\.utf-\?8$'; then
  echo "setup: generating the uk_UA.UTF-8 locale"
  as_root localedef -i uk_UA -f UTF-8 uk_UA.UTF-8
fi
