// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/table_columns.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace ui {

// Finds a table's columns by heading and turns its cells and units into numbers. Headings and
// units are compared through one normal form, lower case without spaces, so "Unique Name" and
// "uniquename" are the same. A column not found is -1, which the cell readers accept and treat as
// an empty cell, so callers may look first and report later.
QString headerKey(const QString& header)
{
    QString key = header.toLower();
    key.remove(u' ');
    return key;
}

Columns::Columns(const ExportTable& table)
{
    // A table without rows leaves the index empty, and every find then gives -1.
    if (table.rows.empty()) {
        return;
    }
    const SheetRow& headers = table.rows.front();
    for (std::size_t column = 0; column < headers.size(); ++column) {
        m_columns.insert(headerKey(headers.at(column).text), static_cast<int>(column));
    }
}

int Columns::find(const QString& header) const
{
    return m_columns.value(headerKey(header), -1);
}

int Columns::findFirst(std::span<const QLatin1StringView> headers) const
{
    for (const QLatin1StringView header : headers) {
        if (const int column = find(header); column >= 0) {
            return column;
        }
    }
    return -1;
}

const SheetCell& cellOf(const SheetRow& row, int column)
{
    // Static because a reference is returned. It serves both a column of -1 and a row shorter than
    // the headings.
    static const SheetCell empty;
    return column >= 0 && static_cast<std::size_t>(column) < row.size()
               ? row.at(static_cast<std::size_t>(column))
               : empty;
}

QString textOf(const SheetRow& row, int column)
{
    return cellOf(row, column).text.trimmed();
}

bool isBlank(const SheetRow& row)
{
    // A row with no cells at all counts as blank too.
    return std::all_of(row.begin(), row.end(),
                       [](const SheetCell& cell) { return cell.text.trimmed().isEmpty(); });
}

std::optional<double> numberOf(const SheetCell& cell)
{
    bool read = false;
    // Reads with a decimal point whatever the user's locale, and goes by the text alone, not the
    // cell's number flag. The isfinite test below turns away "inf" and "nan".
    const double number = QLocale::c().toDouble(cell.text.trimmed(), &read);
    return read && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

std::optional<double> squareCentimetresPer(const QString& unit)
{
    QString key = headerKey(unit);
    // The superscript is folded so that "mm²" and "mm2" find the same entry.
    key.replace(u'²', u'2');
    static const QHash<QString, double> units{{QStringLiteral("mm2"), 0.01},
                                              {QStringLiteral("cm2"), 1.0},
                                              {QStringLiteral("in2"), 6.4516}};
    const auto found = units.constFind(key);
    return found == units.constEnd() ? std::nullopt : std::optional(*found);
}

std::optional<double> metresPer(const QString& unit)
{
    const QString key = headerKey(unit);
    static const QHash<QString, double> units{{QStringLiteral("m"), 1.0},
                                              {QStringLiteral("cm"), 0.01},
                                              {QStringLiteral("mm"), 0.001},
                                              {QStringLiteral("ft"), 0.3048},
                                              {QStringLiteral("in"), 0.0254}};
    const auto found = units.constFind(key);
    return found == units.constEnd() ? std::nullopt : std::optional(*found);
}

std::optional<double> convertedWithin(double number, double perUnit, double largest, double digits)
{
    const double converted = number * perUnit;
    // Bounds the size on both sides of zero and also refuses a NaN; negative numbers within the
    // bound pass. With digits 100, a converted 12.34567 becomes 1235 / 100 = 12.35.
    if (!(std::fabs(converted) <= largest)) {
        return std::nullopt;
    }
    return std::round(converted * digits) / digits;
}

} // namespace ui
