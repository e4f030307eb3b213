# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the scripts: where things are, and installing Debian packages
# only when they are missing.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build="$root/build"

# Packages every build needs; the tests and benchmarks need test_packages too.
build_packages=(g++ make cmake qt6-base-dev qt6-translations-l10n fonts-noto-ui-core fonts-dejavu-core)
test_packages=(libbenchmark-dev qt6-base-private-dev)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  else
    sudo "$@"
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

# configure_and_build [CMAKE_ARGS...]: our own code's warnings are errors here.
configure_and_build() {
  ensure_packages "${build_packages[@]}"
  cmake -S "$root" -B "$build" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON "$@" >/dev/null
  cmake --build "$build" --parallel "$(nproc)"
}

# start_xvfb BASE SIZE: a virtual display numbered from BASE up, WIDTHxHEIGHTxDEPTH;
# exports DISPLAY and sets xvfb to its process, for the caller's exit trap.
start_xvfb() {
  local display=:$(($1 + RANDOM % 100))
  Xvfb "$display" -screen 0 "$2" -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  export DISPLAY=$display
  for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
}
