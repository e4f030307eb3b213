// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "beams/detailed_beams.h"
#include "core/suggester.h"
#include "report/report_table.h"

#include <cstddef>
#include <vector>

// The beams' schedule report as its tables hold it: its parts in their
// order, each beginning on a page of its own.
namespace ui {

// A type's line is so many lines of text high: its top face over its bottom.
inline constexpr int typeLineCount = 2;

// The scale the types' cross-sections are drawn at: 1 to its denominator,
// and so many dots of the page to a millimetre of the beam.
struct DrawingScale {
    int denominator = 0;
    double dotsPerMm = 0;
};

// The largest of the usual scales at which the deepest section of a type
// is no taller than `room` dots; the smallest of them when none is.
[[nodiscard]] DrawingScale drawingScale(const DetailedBeams& beams, double room);

enum class SchedulePart { Assumptions, Types, Index, BarList, Takeoff };
inline constexpr std::size_t schedulePartCount = 5;

// The parts, numbers with a full stop:
// - the assumptions (scheduleAssumptions);
// - a line per type in its order, from its first beam: its name and
//   beams, the stories and labels it covers, its section and L, each
//   face's continuous bars and extras by station (the top's over the
//   bottom's), side bars, each zone's stirrup over the zone's length, the
//   steel of one beam, the check (each of its beams' once, a type any beam
//   of which needs attention on the check's colour), and its cross-sections;
// - each story's beams, a line each with its type;
// - the bar list and the take-off: the take-off lines' own texts
//   (takeoffLines), the take-off by story under each story's name.
[[nodiscard]] std::vector<ReportPart>
scheduleParts(const DetailedBeams& beams, const core::SuggestionRules& rules, DrawingScale scale);

} // namespace ui
