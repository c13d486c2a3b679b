#!/usr/bin/env bash
# Builds a static Qt 6.4.2 for 64-bit Windows from Debian's qt6-base source package, with Debian's
# MinGW-w64 (posix threads) and the Linux Qt's moc, rcc and uic as host tools, into a cache outside
# the clone. A cache made with the same version and options is reused. Prints the install folder as
# its last line.
# Usage: scripts/build_windows_qt.sh            (VELTRA_CACHE overrides ~/.cache/veltra3)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
version=6.4.2

# Only what the program and its tests use; the rest off to keep the build short. freetype (bundled)
# is kept because Qt builds the offscreen plugin only with it; direct2d is kept because the windows
# plugin's DirectWrite font code is built only with it.
options=(
  -DBUILD_SHARED_LIBS=OFF -DCMAKE_BUILD_TYPE=Release
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF
  -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_opengl=OFF -DFEATURE_dynamicgl=OFF
  -DFEATURE_vulkan=OFF -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_fontconfig=OFF
  -DFEATURE_freetype=ON -DFEATURE_system_freetype=OFF -DFEATURE_harfbuzz=ON
  -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_png=OFF -DFEATURE_system_zlib=OFF
  -DFEATURE_system_pcre2=OFF -DFEATURE_zstd=OFF -DFEATURE_tabletevent=OFF
  -DFEATURE_direct2d=ON -DFEATURE_accessibility=ON -DFEATURE_testlib=ON
  -DFEATURE_sql_sqlite=OFF -DFEATURE_androiddeployqt=OFF -DFEATURE_qmake=OFF
)
key=$(printf '%s\n' "$version" "${options[@]}" | sha256sum | cut -c1-12)
cache=${VELTRA_CACHE:-$HOME/.cache/veltra3}
prefix="$cache/qt-$version-mingw64-static-$key"

if [ -f "$prefix/.complete" ]; then
  echo "Qt for Windows: reusing $prefix" >&2
  echo "$prefix"
  exit 0
fi

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# A deb-src entry of our own beside the machine's deb entries, unless one exists already.
have_deb_src() {
  grep -RqsE '^(deb-src[[:space:]]|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/
}
if ! have_deb_src; then
  list=/etc/apt/sources.list.d/veltra3-deb-src.sources
  echo "Qt for Windows: adding source entries as $list" >&2
  entries=
  if compgen -G '/etc/apt/sources.list.d/*.sources' >/dev/null; then
    # deb822: the enabled stanzas that carry Types: deb, with deb-src instead.
    entries=$(awk 'BEGIN { RS = ""; ORS = "\n\n" }
      /(^|\n)Types:[^\n]*deb/ && !/(^|\n)Enabled: *no/ { sub(/Types:[^\n]*/, "Types: deb-src"); print }' \
      /etc/apt/sources.list.d/*.sources)
  fi
  if [ -z "$entries" ] && [ -f /etc/apt/sources.list ]; then
    entries=$(sed -n 's/^deb \(.*\)$/deb-src \1/p' /etc/apt/sources.list)
    list=/etc/apt/sources.list.d/veltra3-deb-src.list
  fi
  [ -n "$entries" ] || { echo "Qt for Windows: no apt source to derive a deb-src entry from" >&2; exit 1; }
  printf '%s\n' "$entries" | as_root tee "$list" >/dev/null
  as_root apt-get update -qq
fi

work="$cache/qt-build-$key"
rm -rf "$work"
mkdir -p "$work/src"
started=$SECONDS
(cd "$work/src" && apt-get source -qq qt6-base >&2)
src=$(find "$work/src" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -1)
[ -n "$src" ] || { echo "Qt for Windows: apt-get source gave no qt6-base-$version folder" >&2; exit 1; }
found=$(sed -n 's/^set(QT_REPO_MODULE_VERSION "\([0-9.]*\)").*/\1/p' "$src/.cmake.conf")
[ "$found" = "$version" ] || { echo "Qt for Windows: got Qt $found, need $version" >&2; exit 1; }

cmake -S "$src" -B "$work/build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  "${options[@]}" >&2
cmake --build "$work/build" -j "$(nproc)" >&2
cmake --install "$work/build" >&2
touch "$prefix/.complete"
rm -rf "$work"
echo "Qt for Windows: built in $(((SECONDS - started) / 60)) min, $(du -sh "$prefix" | cut -f1) in $prefix" >&2
echo "$prefix"
