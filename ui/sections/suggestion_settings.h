// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/suggester.h"

#include <optional>

// The suggestion rules the user set ("suggestions/..." in the program's
// settings, and the materials and framing under "checks/..."), diameters
// kept in millimetres. They are the rules of every new table. Rules that are
// missing, damaged or leave no room for two bars of the largest diameter
// read as the defaults.
namespace ui {

// Whether rules can be suggested by: the face leaves room for two bars of
// its largest diameter, no length is negative and the strengths are positive.
bool soundRules(const core::SuggestionRules& rules);
// The list index of a diameter in millimetres that a site may stock, or nothing.
std::optional<int> stockedDiameterIndex(int millimetres);

core::SuggestionRules loadSuggestionRules();
void saveSuggestionRules(const core::SuggestionRules& rules);

} // namespace ui
