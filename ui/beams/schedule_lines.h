// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "beams/detailed_beams.h"
#include "beams/table_row.h"

#include <QLocale>
#include <QString>

#include <array>
#include <cstddef>
#include <vector>

// The schedule of an export's beams: a line per beam, its type, bars,
// stirrups, steel and check, as a script reads it.
namespace ui {

enum class ScheduleColumn {
    Story,
    Label,
    Type, // empty for a beam not detailed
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
// A line with the numbers among its cells: b, h, L, the hinge zone and the weight.
using ScheduleRow = TableRow<scheduleColumnCount>;

[[nodiscard]] const ScheduleLine& scheduleHeaders();

// The row of the beam at `index`, detailed as `beams` detail it. A beam
// the export lets not be detailed has its story, label, section and what
// is known of its size and length, and the export's reasons as its check.
// Lengths in m to the centimetre, the hinge zone (the end zone, or the
// whole beam when its hinge zones meet) in whole mm, the steel in kg to a
// tenth, by the locale's decimal mark; stirrups of a beam without its
// shear are unknown.
[[nodiscard]] ScheduleRow scheduleRow(const DetailedBeams& beams, std::size_t index,
                                      const QLocale& locale);

// The lines of all the beams, in their order: as rows, or their texts alone.
[[nodiscard]] std::vector<ScheduleRow> scheduleRows(const DetailedBeams& beams,
                                                    const QLocale& locale);
[[nodiscard]] std::vector<ScheduleLine> scheduleLines(const DetailedBeams& beams,
                                                      const QLocale& locale);

// The schedule as tab-separated text: the headers, then each line; a
// cell's tabs and line ends become blanks.
[[nodiscard]] QString scheduleText(const std::vector<ScheduleLine>& lines);

} // namespace ui
