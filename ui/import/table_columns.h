// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "import/export_tables.h"

#include <QHash>
#include <QString>

#include <cstddef>

// Reading an export's table by its headers: columns are found by their
// names, whatever their order, and a missing cell reads as empty.
namespace ui {

// The rows of a table: headers, units, then data.
inline constexpr std::size_t unitsRow = 1;
inline constexpr std::size_t firstDataRow = 2;

// A header or unit compared without case and blanks: "As Top", "UniqueName".
QString headerKey(const QString& header);

// The columns of a table by their headers.
class Columns {
public:
    explicit Columns(const ExportTable& table);
    // The column's place, or -1.
    [[nodiscard]] int find(const QString& header) const;

private:
    QHash<QString, int> m_columns;
};

// The cell at the column, or an empty one past the row's end or at -1.
const SheetCell& cellOf(const SheetRow& row, int column);
QString textOf(const SheetRow& row, int column);

} // namespace ui
