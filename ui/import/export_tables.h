// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "import/sheet_rows.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

namespace ui {

// One table of an analysis program's export: its name, from its title row
// ("TABLE:  Frame Assignments - Summary" → "Frame Assignments - Summary",
// blanks folded), and the rows under the title (headers, units, data).
struct ExportTable {
    QString name;
    std::vector<SheetRow> rows;
};

struct ExportTables {
    std::vector<ExportTable> tables;
    QString error; // why the file could not be read, or nothing
};

// Whether the bytes are a zip archive (a workbook) rather than text.
bool isZipArchive(const QByteArray& bytes);

// The tables of an export whose names the filter wants, found by their
// titles on any sheet of a workbook, or in text of tab- or comma-separated
// cells (UTF-8); a table runs until the next title or the sheet's end.
// Other tables' rows are skipped as they are read.
ExportTables readExportTables(const QByteArray& bytes,
                              const std::function<bool(const QString& name)>& wanted);

} // namespace ui
