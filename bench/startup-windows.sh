#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of the Windows build under Wine (process start to the first painted
# frame), beside a bare Qt window built the same way. Needs
# scripts/package-windows first. Runs under Xvfb, with the prefix's
# wineserver kept running, as a desktop would have it.
#   bench/startup-windows.sh [RUNS]
source "$(dirname "$0")/../scripts/lib/common.sh"
source "$root/scripts/lib/windows_qt.sh"
source "$root/scripts/lib/wine.sh"

runs=${1:-20}
ensure_packages "${wine_packages[@]}" hyperfine
build="$root/build-windows"
qt=$(windows_qt_prefix)

work=$(mktemp -d)
export WINEPREFIX="$work/prefix"
xvfb=""
trap 'end_wine "$WINEPREFIX"; [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
start_xvfb 400 1024x768x24

new_wine_prefix "$WINEPREFIX"
use_windows_libraries "$qt"
# A running wineserver, as on a desktop; the one wineboot left may still be up.
wineserver -p 2>/dev/null || true
hyperfine -N --warmup 3 --runs "$runs" \
  "wine $build/bench/startup_window.exe" "wine $build/bench/startup_bare_floor.exe"
