// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/suggester.h"
#include "report/export_result.h"
#include "sections/section_table.h"

#include <vector>

class QIODevice;

namespace ui {

// The sections as an A4 report in Persian, right to left: a title, the
// file's name and the date in the Solar Hijri and Gregorian calendars; a row
// per section in the table's order with the table's own texts under a header
// row repeated on every page; the counts by verdict at the end; "page X of Y"
// on every page. The first page also states the rules and materials the
// rows were suggested and checked with, so that a reader can check them.
// The text is real text in the faces built into the program, embedded. A
// cancelled report leaves the device half written.
ExportResult writePdfReport(QIODevice& device, const std::vector<Section>& sections,
                            const ReportHeading& heading, const core::SuggestionRules& rules,
                            const ExportProgress& progress = {});

} // namespace ui
