# SPDX-License-Identifier: GPL-3.0-or-later
# Qt for Windows, cross-built with MinGW-w64 from Debian's own qtbase source at
# the version of the installed qt6-base-dev, with Debian's security patches.
# Built once per version and recipe into a cache folder that later runs reuse.
# Sourced after common.sh.
source "$root/scripts/lib/debian_source.sh"

windows_packages=(g++-mingw-w64-x86-64-posix mingw-w64-tools ninja-build dpkg-dev patch)
mingw_toolchain="$root/pkg/windows/mingw-w64-x86_64.cmake"

qt_source_version() {
  dpkg-query -W -f='${source:Version}' qt6-base-dev
}

# The cached Qt's folder.
windows_qt_prefix() {
  cache_folder qt "$(qt_source_version)" "${BASH_SOURCE[0]}" "$root/scripts/lib/debian_source.sh" \
    "$mingw_toolchain"
}

# fetch_qt_source DIR: Debian's qtbase source, unpacked in DIR/src with only
# the security (cve-*) patches applied.
fetch_qt_source() {
  local dir=$1
  fetch_debian_source "$dir" qt6-base "$(qt_source_version)"
  local patch
  for patch in $(grep -E '^cve' "$dir/src/debian/patches/series" || true); do
    patch -d "$dir/src" -p1 --quiet <"$dir/src/debian/patches/$patch"
  done
  # Without Direct2D, the DirectWrite font database it brings is missing too.
  # The licence note states exactly this edit, so stop unless it took.
  local file="$dir/src/src/plugins/platforms/windows/qwindowsintegration.cpp"
  local before='#if QT_CONFIG(directwrite3)' after='#if QT_CONFIG(directwrite3) && QT_CONFIG(direct2d)'
  if [ "$(grep -cxF "$before" "$file")" -ne 2 ]; then
    echo "qwindowsintegration.cpp no longer has the two lines the Direct2D edit expects" >&2
    return 1
  fi
  sed -i "s/^$before\$/${after//&/\\&}/" "$file"
  if [ "$(grep -cxF "$after" "$file")" -ne 2 ]; then
    echo "the Direct2D edit of qwindowsintegration.cpp did not take" >&2
    return 1
  fi
}

# Widgets and document formats that neither the program nor its tests use,
# left out of the build: the Qt build is the longest step of a fresh CI run.
# (The input dialog stays: the Windows style includes its header whatever
# the feature says.)
unused_qt_features=(
  graphicsview mdiarea wizard calendarwidget colordialog fontdialog fontcombobox
  lcdnumber dial columnview undoview splashscreen keysequenceedit commandlinkbutton
  syntaxhighlighter toolbox errormessage datawidgetmapper style-stylesheet
  undogroup textmarkdownreader textmarkdownwriter textodfwriter movie systemtrayicon
  imageformat_ppm imageformat_xbm
)

# ensure_windows_qt PREFIX: builds Qt into PREFIX unless a finished build is there.
ensure_windows_qt() {
  local prefix=$1 work
  [ -f "$prefix/.complete" ] && return 0
  echo "Building Qt $(qt_source_version) for Windows into $prefix (about 30 minutes on 2 cores)"
  rm -rf "$prefix"
  mkdir -p "$prefix"
  # Qt's installed toolchain file names the one it was configured with: a copy
  # inside the prefix keeps the cache independent of this checkout.
  cp "$mingw_toolchain" "$prefix/mingw-w64-x86_64.cmake"
  work=$(mktemp -d)
  fetch_qt_source "$work"
  mkdir "$work/build"
  (
    cd "$work/build"
    # Optimised for size (-Os), which MinGW compiles about 15 % faster than
    # -O2 (measured on the program's own sources): Qt is the longest step of
    # a fresh CI run. The program's own code keeps its release flags.
    "$work/src/configure" -prefix "$prefix" -xplatform win32-g++ \
      -device-option CROSS_COMPILE=x86_64-w64-mingw32- -qt-host-path /usr \
      -release -optimize-size -shared -nomake tests -nomake examples \
      -no-opengl -no-dbus -no-feature-vulkan -no-feature-sql -no-feature-network \
      -no-feature-concurrent -no-feature-xml -no-feature-printsupport -no-feature-direct2d \
      -no-feature-tabletevent -no-feature-jpeg -no-feature-gif -no-feature-ico \
      -no-freetype -no-feature-zstd -no-icu -no-pkg-config \
      "${unused_qt_features[@]/#/-no-feature-}" \
      -qt-zlib -qt-pcre -qt-harfbuzz -qt-libpng -qt-doubleconversion \
      -- -G Ninja -DCMAKE_TOOLCHAIN_FILE="$prefix/mingw-w64-x86_64.cmake" \
      -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake >configure.log 2>&1 ||
      { tail -40 configure.log; exit 1; }
    cmake --build . --parallel "$(nproc)" >build.log 2>&1 || { tail -40 build.log; exit 1; }
    cmake --install . >/dev/null
  )
  # Where the exact source and patches came from, for the licence notes.
  cp "$work"/qt6-base_*.dsc "$prefix/"
  grep -E '^cve' "$work/src/debian/patches/series" >"$prefix/applied-patches.txt" || true
  cp "$work/src/LICENSES/LGPL-3.0-only.txt" "$prefix/" 2>/dev/null ||
    cp "$work/src/LICENSE.LGPL3" "$prefix/LGPL-3.0-only.txt"
  rm -rf "$work"
  touch "$prefix/.complete"
}
