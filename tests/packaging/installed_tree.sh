# Checks an installed tree under ROOT (prefix /usr): the program, its desktop
# entry, the icon that entry names at every size, the metainfo and the licence.
# Sourced by the install and package tests; defines check_installed_tree ROOT.

icon_sizes=(32 48 64 128 256)

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

check_installed_tree() {
  local root=$1
  local bin=$root/usr/bin/veltra3
  [ -x "$bin" ] || fail "no executable at /usr/bin/veltra3"
  file -b "$bin" | grep -q '^ELF .* executable' || fail "/usr/bin/veltra3 is not an ELF program: $(file -b "$bin")"

  local desktops=("$root"/usr/share/applications/*.desktop)
  [ ${#desktops[@]} -eq 1 ] && [ -f "${desktops[0]}" ] || fail "expected one desktop entry, found: ${desktops[*]}"
  local desktop=${desktops[0]}
  local metainfo=$root/usr/share/metainfo/$(basename "$desktop" .desktop).metainfo.xml
  [ -f "$metainfo" ] || fail "no metainfo $metainfo for $(basename "$desktop")"
  "$(dirname "${BASH_SOURCE[0]}")/check_metadata.sh" "$desktop" "$metainfo" >/dev/null || fail "installed metadata invalid"
  # How entry, metainfo and icons relate, as software centres read them.
  appstreamcli validate-tree --no-net --pedantic "$root" >/dev/null || fail "appstreamcli validate-tree failed on the installed tree"

  grep -qx 'Exec=veltra3' "$desktop" || fail "the entry does not start veltra3"
  local icon
  icon=$(sed -n 's/^Icon=//p' "$desktop")
  [ -n "$icon" ] || fail "the entry names no icon"
  local size png
  for size in "${icon_sizes[@]}"; do
    png=$root/usr/share/icons/hicolor/${size}x${size}/apps/$icon.png
    [ -f "$png" ] || fail "missing icon $png"
    file -b "$png" | grep -q "^PNG image data, $size x $size," || fail "$png is not a ${size}x$size PNG: $(file -b "$png")"
  done

  local copyright=$root/usr/share/doc/veltra3/copyright
  grep -q '^MIT License$' "$copyright" 2>/dev/null || fail "no MIT licence at /usr/share/doc/veltra3/copyright"
  grep -q '<project_license>MIT</project_license>' "$metainfo" || fail "the metainfo does not name the MIT licence"
}
