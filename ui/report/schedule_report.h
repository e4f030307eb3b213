// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "beams/detailed_beams.h"
#include "core/suggester.h"
#include "report/export_result.h"

class QIODevice;

namespace ui {

// The beams' schedule as a landscape A4 report in Persian, right to left,
// under the heading of the rows' report (title, file, dates): the
// assumptions on the first page, then the types' schedule with their
// cross-sections, the index by story, the bar list ("فهرست میلگردها") and
// the take-off ("متره میلگرد"), each from a page of its own
// (scheduleParts), with "page X of Y" on every page. The text is real
// text in the faces built into the program, embedded. A cancelled report
// leaves the device half written.
ExportResult writeScheduleReport(QIODevice& device, const DetailedBeams& beams,
                                 const ReportHeading& heading, const core::SuggestionRules& rules,
                                 const ExportProgress& progress = {});

} // namespace ui
