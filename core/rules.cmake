# SPDX-License-Identifier: GPL-3.0-or-later
# The design calculation's sources that the ranked table is worked out from,
# for the program's build and for the host build of the table's generator.
set(morvalen_rules_sources
  ${CMAKE_CURRENT_LIST_DIR}/rebar_selection.cpp
  ${CMAKE_CURRENT_LIST_DIR}/design_check.cpp
  ${CMAKE_CURRENT_LIST_DIR}/arrangement_keys.cpp
)
