// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "beams/detailed_beams.h"
#include "core/suggester.h"
#include "report/report_table.h"

#include <vector>

namespace ui {

// What the schedule's first page states, a subject and its lines a row:
// the codes, the materials of each section, the framing, the rules, the
// cut lengths' assumptions (anchorage into the supports not counted),
// what the export held, and what of it was not used; and the scale, 1 to
// `scale`, the cross-sections are drawn at.
[[nodiscard]] std::vector<ReportRow>
scheduleAssumptions(const DetailedBeams& beams, const core::SuggestionRules& rules, int scale);

} // namespace ui
