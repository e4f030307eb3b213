// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "beams/detailed_beams.h"
#include "beams/table_row.h"

#include <QLocale>
#include <QString>

#include <array>
#include <cstddef>
#include <vector>

// The take-off of an export's beams as one table a script checks: the bar
// list's lines, then the steel by story and by diameter, then the
// building's.
namespace ui {

enum class TakeoffColumn {
    Part,
    Type,
    Face,
    Kind,
    PerBeam,
    Diameter,
    CutLength,
    Beams,
    TotalLength,
    Weight,
    Story,
    PerConcrete,
    Count
};
inline constexpr auto takeoffColumnCount = static_cast<std::size_t>(TakeoffColumn::Count);
using TakeoffLine = std::array<QString, takeoffColumnCount>;
// A line with the numbers among its cells: counts, diameters, lengths,
// weights and the steel per m³.
using TakeoffRow = TableRow<takeoffColumnCount>;

[[nodiscard]] const TakeoffLine& takeoffHeaders();

// The lines of the beams detailed, each type from its first beam:
// - a line per bar mark of the bar list (core::barList), in its order:
//   the part "میلگرد", the type, face, kind, count in one beam, diameter
//   in mm, cut length in m, beams of the type, total length in m and
//   weight in kg;
// - then for each story in the stories' order, and last for the building
//   ("همه"): a total per diameter of the longitudinal bars (the face
//   empty), then of the stirrups (the face "خاموت"), each its diameter,
//   total length and weight (core::steelTakeoff); then the story's steel
//   all told, the diameter empty, with its kg per m³ of the beams'
//   concrete (b·h·L), a cell no other line fills.
// Lengths in m to the centimetre (a length halfway up), weights in kg to
// two decimals, by the locale's decimal mark.
[[nodiscard]] std::vector<TakeoffRow> takeoffRows(const DetailedBeams& beams,
                                                  const QLocale& locale);
// Their texts alone.
[[nodiscard]] std::vector<TakeoffLine> takeoffLines(const DetailedBeams& beams,
                                                    const QLocale& locale);

// The take-off as tab-separated text: the headers, then each line.
[[nodiscard]] QString takeoffText(const std::vector<TakeoffLine>& lines);

} // namespace ui
