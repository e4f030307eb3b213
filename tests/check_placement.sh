#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Where the two windows open under a real window manager (Openbox on a
# virtual display), on a 1280 × 800 and a 1024 × 768 screen: a plain start
# with F3, a start with a file to open, a start after recovery, and the
# start after a run at twice the scale. Each time both windows, with their
# frames, are wholly on the screen and the table does not cover the main
# window.
#   tests/check_placement.sh PROGRAM
source "$(dirname "$0")/../scripts/lib/common.sh"
source "$root/scripts/lib/checks.sh"

program=$(realpath "$1")
ensure_packages xvfb xauth openbox xdotool x11-utils
# The tests run headless; this one shows its windows on its own display.
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

work=$(mktemp -d)
xvfb=""
manager=""
running=""
trap 'kill $running $manager $xvfb 2>/dev/null || true; rm -rf "$work"; report_if_ended_early placement' EXIT

# start_screen SIZE: a virtual display of WIDTHxHEIGHT with Openbox managing
# it. Openbox once failed to come up within 5 s in a CI run: it gets a second
# start on a new display, and what it said is shown when neither comes up.
start_screen() {
  for _ in 1 2; do
    kill $manager $xvfb 2>/dev/null || true
    start_xvfb 40 "$1x24"
    openbox >"$work/openbox.log" 2>&1 &
    manager=$!
    for _ in $(seq 50); do
      xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
      sleep 0.1
    done
  done
  echo "openbox did not start on $DISPLAY:" >&2
  cat "$work/openbox.log" >&2
  return 1
}

# run_program ARGUMENTS...: starts the program in this case's own folders.
run_program() {
  XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache" \
    "$program" "$@" >/dev/null 2>&1 &
  running=$!
}

end_program() {
  kill "$running" 2>/dev/null || true
  wait "$running" 2>/dev/null || true
  running=""
  # Its windows go with it, before the next program's are looked for.
  for _ in $(seq 50); do
    xdotool search --onlyvisible --name 'Morvalen' >/dev/null 2>&1 || return 0
    sleep 0.1
  done
}

# window PATTERN: the id of the running program's shown window whose title
# matches, waiting for it.
window() {
  for _ in $(seq 100); do
    local id
    id=$(xdotool search --all --onlyvisible --pid "$running" --name "$1" 2>/dev/null | head -1) || true
    if [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    sleep 0.1
  done
  return 1
}

# press KEYS: a user's keys on the main window, once it has settled.
press() {
  local main
  main=$(window '^Morvalen$')
  sleep 0.5
  xdotool windowactivate --sync "$main" key "$@"
}

# frame ID: "LEFT TOP RIGHT BOTTOM" of the window in its window manager's frame.
frame() {
  local x y width height left right top bottom
  read -r x y width height < <(xwininfo -id "$1" |
    sed -n 's/.*Absolute upper-left X: *//p; s/.*Absolute upper-left Y: *//p; s/^ *Width: *//p; s/^ *Height: *//p' |
    tr '\n' ' ')
  read -r left right top bottom < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  echo "$((x - left)) $((y - top)) $((x + width + right)) $((y + height + bottom))"
}

# on_screen FRAME SIZE: the frame lies wholly inside the screen.
on_screen() {
  local left top right bottom
  read -r left top right bottom <<<"$1"
  [ "$left" -ge 0 ] && [ "$top" -ge 0 ] && [ "$right" -le "${2%x*}" ] && [ "$bottom" -le "${2#*x}" ]
}

# apart FRAME FRAME: the two frames do not overlap.
apart() {
  local l1 t1 r1 b1 l2 t2 r2 b2
  read -r l1 t1 r1 b1 <<<"$1"
  read -r l2 t2 r2 b2 <<<"$2"
  [ "$r1" -le "$l2" ] || [ "$r2" -le "$l1" ] || [ "$b1" -le "$t2" ] || [ "$b2" -le "$t1" ]
}

# check_windows CASE SIZE: both windows on the screen, side by side.
check_windows() {
  local main table main_frame table_frame
  main=$(window '^Morvalen$')
  table=$(window 'جدول مقاطع')
  # The table is placed once the main window is on the screen.
  sleep 1.5
  main_frame=$(frame "$main")
  table_frame=$(frame "$table")
  echo "$1 at $2: main $main_frame, table $table_frame"
  check "$1 at $2: the main window is on the screen" on_screen "$main_frame" "$2"
  check "$1 at $2: the table is on the screen" on_screen "$table_frame" "$2"
  check "$1 at $2: the table does not cover the main window" apart "$main_frame" "$table_frame"
}

rows="$work/rows.txt"
printf 'B1\t4.5\nB2\t10.2\n' >"$rows"
file="$work/floor.morvalen"
QT_QPA_PLATFORM=offscreen "$program" --export "$file" "$rows"

for size in 1280x800 1024x768; do
  start_screen "$size"

  rm -rf "$work/config" "$work/data"
  run_program
  press F3
  check_windows "plain start, F3" "$size"
  end_program

  rm -rf "$work/config" "$work/data"
  run_program "$file"
  check_windows "a file to open" "$size"
  end_program

  rm -rf "$work/config" "$work/data"
  mkdir -p "$work/data/morvalen/recovery"
  cp "$file" "$work/data/morvalen/recovery/left.morvalen"
  run_program
  # The question over the main window: Yes, the default button.
  sleep 1
  xdotool key Return
  check_windows "after recovery" "$size"
  end_program

  # A run at twice the scale keeps its layout; the next start fits it.
  rm -rf "$work/config" "$work/data"
  QT_SCALE_FACTOR=2 run_program
  press F3
  window 'جدول مقاطع' >/dev/null
  sleep 1
  xdotool windowactivate --sync "$(window 'جدول مقاطع')" key ctrl+q
  wait "$running" 2>/dev/null || true
  end_program
  run_program
  press F3
  check_windows "after a run at scale 2" "$size"
  end_program
done

report placement
