// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "beams/detailed_beams.h"
#include "report/export_result.h"

#include <QLocale>

class QIODevice;

namespace ui {

// The beams' schedule as an Excel workbook of three right-to-left sheets,
// each with its headers frozen above an autofilter: the schedule, a line
// per beam (schedule_lines.h); the bar list, a line per bar mark; and the
// take-off, the steel by story and diameter and the building's
// (takeoff_lines.h). Each cell that the tab-separated tables write as a
// number is that number, with one number format to its column: lengths to
// two decimals, weights and the steel per m³ to one, counts and
// millimetres whole. A cancelled or failed workbook leaves the device
// untouched.
ExportResult writeScheduleWorkbook(QIODevice& device, const DetailedBeams& beams,
                                   const QLocale& locale, const ExportProgress& progress = {});

} // namespace ui
