// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/schedule_report.h"

#include "report/report_page.h"
#include "report/report_table.h"
#include "report/schedule_parts.h"
#include "report/schedule_texts.h"

#include <QPdfWriter>

namespace ui {

namespace {

// The types are many: narrower margins give the page two more of them.
constexpr double marginMm = 10.0;

} // namespace

ExportResult writeScheduleReport(QIODevice& device, const DetailedBeams& beams,
                                 const ReportHeading& heading, const core::SuggestionRules& rules,
                                 const ExportProgress& progress)
{
    // The writer comes first because the tables are built on it, and their row height then settles
    // the scale.
    QPdfWriter writer(&device);
    prepareReportWriter(writer, QPageLayout::Landscape, marginMm, texts::scheduleReportTitle);
    ReportTables tables(writer);
    // One scale serves all the types: the deepest section has to fit a row two text lines high,
    // unless even the smallest usual scale leaves it taller.
    const DrawingScale scale = drawingScale(beams, tables.rowHeight(typeLineCount));
    // Progress is handed on only here, once the parts are built.
    return tables.write(texts::scheduleReportTitle, heading, scheduleParts(beams, rules, scale),
                        progress);
}

} // namespace ui
