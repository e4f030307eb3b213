// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/table_columns.h"

namespace ui {

QString headerKey(const QString& header)
{
    QString key = header.toLower();
    key.remove(u' ');
    return key;
}

Columns::Columns(const ExportTable& table)
{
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

const SheetCell& cellOf(const SheetRow& row, int column)
{
    static const SheetCell empty;
    return column >= 0 && static_cast<std::size_t>(column) < row.size()
               ? row.at(static_cast<std::size_t>(column))
               : empty;
}

QString textOf(const SheetRow& row, int column)
{
    return cellOf(row, column).text.trimmed();
}

} // namespace ui
