// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fuzz_locales.h"
#include "import/xlsx_reader.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QString>

// A workbook from outside: the reader either refuses it with a message, or
// lists its sheets and reads each whole or refuses it with a message, never
// past the sheet's limits.
inline void checkWorkbook(const QByteArray& bytes)
{
    const ui::XlsxReader workbook(bytes);
    if (!workbook.error().isEmpty()) {
        require(workbook.sheetNames().isEmpty());
        return;
    }
    for (int sheet = 0; sheet < workbook.sheetNames().size(); ++sheet) {
        int rows = 0;
        const QString error = workbook.readSheet(sheet, [&rows](const ui::SheetRow& row) {
            require(row.size() <= static_cast<std::size_t>(ui::XlsxReader::largestColumn));
            ++rows;
            return true;
        });
        require(rows <= ui::XlsxReader::largestRow);
        // No placeholder left unfilled; the names it quotes are the workbook's
        // own, which may hold anything.
        static const QRegularExpression quoted(QStringLiteral("«[^»]*»"));
        require(!QString(error).remove(quoted).contains(u"%1"));
    }
}
