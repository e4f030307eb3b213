// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "import/export_tables.h"

#include <QHash>
#include <QString>

#include <cstddef>
#include <optional>
#include <span>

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
    // The place of the first of the headers the table has, or -1.
    [[nodiscard]] int findFirst(std::span<const QLatin1StringView> headers) const;

private:
    QHash<QString, int> m_columns;
};

// The cell at the column, or an empty one past the row's end or at -1.
const SheetCell& cellOf(const SheetRow& row, int column);
QString textOf(const SheetRow& row, int column);
// Whether every cell of the row is empty or blanks.
bool isBlank(const SheetRow& row);

// A number as a cell holds it: a number cell, or a label that reads as one
// in the C locale; nothing for another text or a number not finite.
std::optional<double> numberOf(const SheetCell& cell);

// How many cm² one of the unit is ("mm²", "cm2", "in²"), or nothing for a
// unit not known.
std::optional<double> squareCentimetresPer(const QString& unit);
// How many metres one of the unit is ("m", "cm", "mm", "ft", "in"), or nothing.
std::optional<double> metresPer(const QString& unit);

// The number in another unit, perUnit of it to one, rounded to 1/digits,
// when that stays within ±largest: the conversion is checked, not the
// number alone, for 1e308 mm² is finite and its digits are not.
std::optional<double> convertedWithin(double number, double perUnit, double largest, double digits);

} // namespace ui
