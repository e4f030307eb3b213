// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/suggester.h"

// The suggestion rules the user set ("suggestions/..." in the program's
// settings, and the materials under "checks/..."), diameters kept in
// millimetres. Rules that are missing, damaged
// or leave no room for two bars of the largest diameter read as the defaults.
namespace ui {

core::SuggestionRules loadSuggestionRules();
void saveSuggestionRules(const core::SuggestionRules& rules);

} // namespace ui
