#!/usr/bin/env bash
# Packs a built veltra3.exe for Windows users: a portable zip (the exe, the licences, a Ukrainian
# read-me) and a per-user NSIS installer holding the same files, both beside the exe:
#   DIST_DIR/veltra3-VERSION-windows-x64.zip and DIST_DIR/veltra3-VERSION-setup.exe
# The version is the one in VERSION, as CMake's. Needs makensis (Debian's nsis) and zip.
# Usage: scripts/package_windows.sh [DIST_DIR]   (default dist; must hold veltra3.exe)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
dist=$(realpath "${1:-dist}")
exe="$dist/veltra3.exe"
here="$root/packaging/windows"

fail() { echo "package_windows: $*" >&2; exit 1; }
[ -f "$exe" ] || fail "no $exe; build it first (scripts/build_windows.sh)"
[ "$(head -c 2 "$exe")" = MZ ] || fail "$exe is not a Windows program"
command -v makensis >/dev/null || fail "makensis missing (apt-get install nsis)"
command -v zip >/dev/null || fail "zip missing (apt-get install zip)"

version=$(head -n 1 VERSION)
[[ $version =~ ^[0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "VERSION holds no MAJOR.MINOR.PATCH"
metainfo=packaging/org.example.veltra3.metainfo.xml
publisher=$(sed -n 's|.*<developer_name xml:lang="uk">\(.*\)</developer_name>.*|\1|p' "$metainfo")
homepage=$(sed -n 's|.*<url type="homepage">\(.*\)</url>.*|\1|p' "$metainfo")
[ -n "$publisher" ] && [ -n "$homepage" ] || fail "no developer name or homepage in $metainfo"

# The Qt for Windows is built from the qt6-base source the archive serves, the one the installed
# Linux Qt (its host tools) comes from; its copyright file lists Qt's third-party parts.
qt_version=$(sed -n 's/^version=\([0-9.]*\)$/\1/p' scripts/build_windows_qt.sh)
qt_source_version=${VELTRA_QT_SOURCE_VERSION:-$(dpkg-query -W -f '${source:Version}' libqt6core6)}
[ "${qt_source_version%%+*}" = "$qt_version" ] ||
  fail "Qt source $qt_source_version is not the $qt_version scripts/build_windows_qt.sh builds"
translations_version=$(dpkg-query -W -f '${source:Version}' qt6-translations-l10n)

name="veltra3-$version-windows-x64"
zip_file="$dist/$name.zip"
setup="$dist/veltra3-$version-setup.exe"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
stage="$work/$name"
mkdir "$stage"

# Notepad before Windows 10 1809 shows LF files as one line and guesses the code page without a BOM.
windows_text() { # SOURCE TARGET
  { printf '\xef\xbb\xbf'; sed 's/\r$//; s/$/\r/' "$1"; } >"$stage/$2"
}
fill() { # TEMPLATE TARGET
  sed -e "s|@VERSION@|$version|g" -e "s|@HOMEPAGE@|$homepage|g" \
      -e "s|@QT_VERSION@|$qt_version|g" -e "s|@QT_SERIES@|${qt_version%.*}|g" \
      -e "s|@QT_SOURCE_VERSION@|$qt_source_version|g" \
      -e "s|@QT_TRANSLATIONS_VERSION@|$translations_version|g" "$1" >"$work/$2"
  ! grep -n '@[A-Z_]*@' "$work/$2" || fail "unfilled placeholder in $1"
  windows_text "$work/$2" "$2"
}

cp "$exe" "$stage/veltra3.exe"
fill "$here/README.txt.in" README.txt
fill "$here/LICENSE-Qt.txt.in" LICENSE-Qt.txt
windows_text LICENSE LICENSE.txt
windows_text resources/fonts/LICENSE-OFL.txt LICENSE-OFL.txt
windows_text /usr/share/common-licenses/LGPL-3 LGPL-3.txt
windows_text /usr/share/common-licenses/GPL-3 GPL-3.txt
windows_text /usr/share/doc/libqt6core6/copyright COPYRIGHT-Qt.txt
windows_text /usr/share/doc/qt6-translations-l10n/copyright COPYRIGHT-Qt-translations.txt
windows_text /usr/share/doc/mingw-w64-common/copyright COPYRIGHT-MinGW-w64.txt

# Same bytes from the same commit: file times from the commit, not from now.
stamp=$(git log -1 --format=%ct 2>/dev/null || date +%s)
touch -d "@$stamp" "$stage" "$stage"/*

rm -f "$zip_file"
(cd "$work" && find "$name" | LC_ALL=C sort | TZ=UTC zip -q -X -9 -@ "$zip_file")

# The installer ships the staged files and removes exactly those again.
for file in "$stage"/*; do
  base=$(basename "$file")
  [[ $base =~ ^[A-Za-z0-9._-]+$ ]] || fail "file name unfit for the installer script: $base"
  echo "File \"$file\"" >>"$work/files.nsh"
  echo "Delete \"\$INSTDIR\\$base\"" >>"$work/unfiles.nsh"
done
rm -f "$setup"
makensis -V2 -INPUTCHARSET UTF8 \
  -DVERSION="$version" -DPUBLISHER="$publisher" -DICON="$root/resources/icons/program.ico" \
  -DFILES="$work/files.nsh" -DUNFILES="$work/unfiles.nsh" -DOUTFILE="$setup" \
  "$here/veltra3.nsi" >&2

ls -l "$zip_file" "$setup" | awk '{ printf "%s  %.1f MB\n", $NF, $5 / 1048576 }'
