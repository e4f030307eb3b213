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
// Whether the bytes are a compound file (its signature D0 CF 11 E0 A1 B1 1A
// E1): what a password-protected workbook is, and an old one (.xls).
bool isCompoundFile(const QByteArray& bytes);

// The tables of an export whose names the filter wants, found by their
// titles on any sheet of a workbook, or in text of tab- or comma-separated
// cells (UTF-8); a table runs until the next title or the sheet's end.
// Other tables' rows are skipped as they are read. A table keeps its own
// columns, its headers' (the first row under its title) up to the last one
// that holds a text, and blank rows only where a row follows; one of more
// than largestTableRows rows is refused. A password-protected workbook is
// refused as such.
ExportTables readExportTables(const QByteArray& bytes,
                              const std::function<bool(const QString& name)>& wanted);

} // namespace ui
