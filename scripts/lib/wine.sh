# SPDX-License-Identifier: GPL-3.0-or-later
# Running the Windows build under Wine. Sourced after common.sh.

wine_packages=(wine wine64 fonts-wine xvfb xauth xdotool xclip x11-utils imagemagick unzip)

export WINEDEBUG=-all
# No .NET or web engine: nothing here needs them, and Wine would ask to install them.
export WINEDLLOVERRIDES="mscoree,mshtml="

# new_wine_prefix DIR: a fresh Wine prefix in DIR. Booting one is the costly
# part, so the first is booted into a folder beside DIR, kept as it came up,
# and each prefix is a copy of it.
new_wine_prefix() {
  local booted
  booted="$(dirname "$1")/booted-wine-prefix"
  if [ ! -d "$booted" ]; then
    mkdir -p "$booted"
    WINEPREFIX=$booted wineboot --init >/dev/null 2>&1
    WINEPREFIX=$booted wineserver --wait
  fi
  rm -rf "$1"
  cp -a "$booted" "$1"
}

# end_wine PREFIX: ends the prefix's wineserver and every program in it.
end_wine() {
  WINEPREFIX=$1 wineserver -k 2>/dev/null || true
  # The server takes a moment to go; a wine command meanwhile would fail.
  WINEPREFIX=$1 wineserver -w 2>/dev/null || true
}

# use_windows_libraries QT_PREFIX: puts the Qt and MinGW runtime DLLs on Wine's path.
use_windows_libraries() {
  source "$root/scripts/lib/mingw.sh"
  WINEPATH="$(winepath -w "$1/bin");$(winepath -w "$mingw_compiler_runtime");$(winepath -w "$mingw_target_libraries")"
  export WINEPATH
}
