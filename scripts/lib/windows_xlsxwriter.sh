# SPDX-License-Identifier: GPL-3.0-or-later
# libxlsxwriter for Windows, cross-built static with MinGW-w64 from Debian's
# source at the version of the installed libxlsxwriter-dev, against MinGW's
# static zlib. Built once per version and recipe into a cache folder beside
# the Qt's. Sourced after windows_qt.sh.

windows_xlsxwriter_packages=(libxlsxwriter-dev libz-mingw-w64-dev)

xlsxwriter_source_version() {
  dpkg-query -W -f='${source:Version}' libxlsxwriter-dev
}

# The cached library's folder.
windows_xlsxwriter_prefix() {
  cache_folder xlsxwriter "$(xlsxwriter_source_version)" "${BASH_SOURCE[0]}" \
    "$root/scripts/lib/debian_source.sh" "$mingw_toolchain"
}

# ensure_windows_xlsxwriter PREFIX: builds the library into PREFIX unless a
# finished build is there.
ensure_windows_xlsxwriter() {
  local prefix=$1 work
  [ -f "$prefix/.complete" ] && return 0
  echo "Building libxlsxwriter $(xlsxwriter_source_version) for Windows into $prefix"
  rm -rf "$prefix"
  mkdir -p "$prefix"
  work=$(mktemp -d)
  fetch_debian_source "$work" libxlsxwriter "$(xlsxwriter_source_version)"
  cmake -S "$work/src" -B "$work/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$mingw_toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF \
    -DZLIB_USE_STATIC_LIBS=ON >"$work/configure.log" 2>&1 ||
    { tail -40 "$work/configure.log"; return 1; }
  cmake --build "$work/build" >"$work/build.log" 2>&1 || { tail -40 "$work/build.log"; return 1; }
  cmake --install "$work/build" >/dev/null
  # Where the exact source came from, and its licence, for the licence notes.
  cp "$work"/libxlsxwriter_*.dsc "$work/src/License.txt" "$prefix/"
  rm -rf "$work"
  touch "$prefix/.complete"
}
