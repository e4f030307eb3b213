// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "report/export_result.h"
#include "report/xlsx_sheet.h"

#include <xlsxwriter.h>

#include <functional>
#include <optional>

class QIODevice;

namespace ui {

// Adds a workbook's sheets and writes them; returns nothing when the export
// is cancelled, else the first error the library met (LXW_NO_ERROR for none).
using XlsxContent = std::function<std::optional<lxw_error>(XlsxBook& book)>;

// Writes the workbook the content makes to the device, whole: libxlsxwriter
// writes it into a temporary folder, under the C library's numbers; it is
// read back, each of its parts checked whole (a full disk cuts them short),
// and only then copied to the device. A cancelled or failed workbook leaves
// the device untouched.
ExportResult writeXlsxFile(QIODevice& device, const XlsxContent& content);

} // namespace ui
