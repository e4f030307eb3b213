# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the scripts: where things are, and installing Debian packages
# only when they are missing.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

# Packages every build needs; the tests and benchmarks need test_packages too
# (the report and workbook tests read them back with poppler and openpyxl,
# and write a workbook under a comma locale).
build_packages=(g++ make cmake qt6-base-dev qt6-translations-l10n fonts-noto-ui-core
  fonts-dejavu-core libxlsxwriter-dev zlib1g-dev)
test_packages=(libbenchmark-dev qt6-base-private-dev poppler-utils python3-openpyxl locales
  xvfb xauth openbox xdotool x11-utils)
test_locale=de_DE.UTF-8
sanitize_packages=(clang libclang-rt-14-dev clazy)

# as_root COMMAND...: runs the command as root. Scripts that run side by side
# (CI builds the Qt for Windows while the Linux steps run) take turns, so
# that one's package install never finds the other's holding apt's locks.
as_root() {
  local lock="${TMPDIR:-/tmp}/morvalen-as-root.lock"
  if [ "$(id -u)" -eq 0 ]; then
    flock "$lock" "$@"
  else
    flock "$lock" sudo "$@"
  fi
}

# ensure_packages NAME...: installs those of the named packages that are missing.
ensure_packages() {
  local missing=() package
  for package in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$package")
    fi
  done
  if [ "${#missing[@]}" -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
}

# preset_folder PRESET: the build folder of a preset of CMakePresets.json:
# build/ for "default", build-PRESET/ for the others.
preset_folder() {
  if [ "$1" = default ]; then echo "$root/build"; else echo "$root/build-$1"; fi
}

# ensure_preset_packages PRESET: what building the preset needs; builds of
# the program alone need no test or benchmark packages.
ensure_preset_packages() {
  ensure_packages "${build_packages[@]}"
  case $1 in
    program | package) ;;
    *)
      ensure_packages "${test_packages[@]}"
      ensure_locale "$test_locale"
      ;;
  esac
  # The sanitizer build is clang's, for libFuzzer and clazy's plugin.
  if [ "$1" = sanitize ]; then
    ensure_packages "${sanitize_packages[@]}"
  fi
}

# ensure_locale NAME.UTF-8: generates the locale when it is missing.
ensure_locale() {
  if ! locale -a | grep -qix "${1%.UTF-8}.utf8"; then
    as_root localedef -i "${1%.UTF-8}" -f UTF-8 "$1"
  fi
}

# Builds use every core, presets and workflows alike.
CMAKE_BUILD_PARALLEL_LEVEL=$(nproc)
export CMAKE_BUILD_PARALLEL_LEVEL

# configure_and_build PRESET: configures and builds with that preset (our own
# code's warnings are errors in each); $build names its folder afterwards.
configure_and_build() {
  ensure_preset_packages "$1"
  build=$(preset_folder "$1")
  (cd "$root" && cmake --preset "$1" >/dev/null && cmake --build --preset "$1")
}

# project_version BUILD: the version CMake's project() gives, as the build
# folder's configure wrote it.
project_version() {
  cat "$1/version.txt"
}

# for_release: what makes the same commit build the same bytes. Tools that
# write a time into what they make (archive members, PE headers) take the
# last commit's (SOURCE_DATE_EPOCH; a value already set is kept), in UTC
# (a zip's member times are local ones), and files are made with the umask
# Debian's own package builds use, whatever the caller's.
for_release() {
  umask 022
  export TZ=UTC
  if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    SOURCE_DATE_EPOCH=$(git -C "$root" log -1 --format=%ct) || {
      echo "not a git checkout: set SOURCE_DATE_EPOCH to the release's time" >&2
      exit 1
    }
  fi
  export SOURCE_DATE_EPOCH
}

# write_checksums DIR FILE...: DIR/SHA256SUMS for the named files in DIR.
write_checksums() {
  local dir=$1
  shift
  (cd "$dir" && sha256sum "$@" >SHA256SUMS)
}

# start_xvfb BASE SIZE: a virtual display numbered from BASE up, WIDTHxHEIGHTxDEPTH;
# exports DISPLAY and sets xvfb to its process, for the caller's exit trap.
# A number another X server holds is passed over, and the display counts as
# up only while this Xvfb runs: else the other server would answer for it,
# at its own size.
start_xvfb() {
  local number
  for _ in $(seq 100); do
    number=$(($1 + RANDOM % 100))
    [ -e "/tmp/.X$number-lock" ] || [ -e "/tmp/.X11-unix/X$number" ] || break
  done
  local display=:$number
  Xvfb "$display" -screen 0 "$2" -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  export DISPLAY=$display
  for _ in $(seq 50); do
    kill -0 "$xvfb" 2>/dev/null || break
    xdpyinfo >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  echo "start_xvfb: Xvfb did not start on $display" >&2
  return 1
}
