// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "report/export_result.h"
#include "sections/section_table.h"

#include <QLocale>

#include <vector>

class QIODevice;

namespace ui {

// The sections as an Excel workbook: one right-to-left sheet with the
// table's Persian headers frozen above an autofilter, a row per section in
// the table's order. Required and provided areas are numbers (read by the
// locale the table uses), shown with as many decimals as the table shows;
// an area that is no number stays the text typed. A cancelled or failed
// workbook leaves the device untouched.
ExportResult writeXlsxWorkbook(QIODevice& device, const std::vector<Section>& sections,
                               const QLocale& locale, const ExportProgress& progress = {});

} // namespace ui
