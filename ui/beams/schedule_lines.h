// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/beam_detailer.h"
#include "core/suggester.h"
#include "import/beam_design_export.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>
#include <vector>

// The schedule of an export's beams: a line per beam, its bars, stirrups,
// steel and check, as a script reads it.
namespace ui {

enum class ScheduleColumn {
    Story,
    Label,
    Section,
    Width,
    Height,
    Length,
    TopContinuous,
    TopStart,
    TopMiddle, // always empty: the top's middle is carried by its continuous bars
    TopEnd,
    BottomContinuous,
    BottomStart,
    BottomMiddle,
    BottomEnd,
    SideBars,
    StirrupStart,
    StirrupMiddle,
    StirrupEnd,
    Hinge,
    Weight,
    Check,
    Count
};
inline constexpr auto scheduleColumnCount = static_cast<std::size_t>(ScheduleColumn::Count);
using ScheduleLine = std::array<QString, scheduleColumnCount>;

[[nodiscard]] const ScheduleLine& scheduleHeaders();

// The beam's line, detailed by the detailer under the rules' materials and
// framing where the export gives none. A beam the export lets not be
// detailed has its story, label, section and what is known of its size
// and length, and the export's reasons as its check. Lengths in m to the
// centimetre, the hinge zone (the end zone, or the whole beam when its
// hinge zones meet) in whole mm, the steel in kg to a tenth, by the
// locale's decimal mark; stirrups of a beam without its shear are unknown.
[[nodiscard]] ScheduleLine scheduleLine(const ExportedBeam& beam,
                                        const core::BeamDetailer& detailer,
                                        const core::SuggestionRules& rules, const QLocale& locale);

// The lines of the export's beams on the stories given (all when none are),
// in the export's order, under the rules.
[[nodiscard]] std::vector<ScheduleLine> scheduleLines(const BeamDesignExport& read,
                                                      const QStringList& stories,
                                                      const core::SuggestionRules& rules,
                                                      const QLocale& locale);

// The schedule as tab-separated text: the headers, then each line; a
// cell's tabs and line ends become blanks.
[[nodiscard]] QString scheduleText(const std::vector<ScheduleLine>& lines);

} // namespace ui
