# SPDX-License-Identifier: GPL-3.0-or-later
# The main window as scripts drive it, by keys and by mouse: its controls by
# their object names (ui/window/control_names.h). Sourced after common.sh.

# The Tab order, from List1 where the focus starts.
tab_order=(List1 List2 List3 List4 Command1 Text2 Text1 List5 List6 Text10)

# A point inside each control the scripts click, in logical pixels from the
# window's top-left corner.
declare -A point_in=(
  [List1]="190 132" # diameter, group 1
  [List3]="88 132"  # count, group 1
  [Text10]="228 58" # required area
  [Text1]="250 262" # total area
  [Text12]="300 330" # verdict
)

# tabs_to NAME: how many Tabs take the focus from List1 to the control.
tabs_to() {
  local i
  for i in "${!tab_order[@]}"; do
    [ "${tab_order[$i]}" = "$1" ] && echo "$i" && return 0
  done
  echo "tabs_to: $1 is not in the Tab order" >&2
  return 1
}
