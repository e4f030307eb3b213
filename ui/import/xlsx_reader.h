// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "import/sheet_rows.h"
#include "import/zip_archive.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace ui {

// Reads what an import needs of an Excel workbook (.xlsx): the sheets' names
// and parts, the shared strings, and one sheet's rows, streamed, with their
// cells' texts (shared or inline strings, numbers, booleans). Formats,
// formulas and everything else are left unread.
class XlsxReader {
public:
    // Sheets beyond Excel's own limit are refused.
    static constexpr int largestRow = 1'048'576;
    static constexpr int largestColumn = 16'384;

    // Opens the archive and reads the sheet list and the shared strings;
    // error() says why it could not, and there are then no sheets. A sheet
    // whose part is listed again is listed once. A string longer than
    // largestCellCharacters (Excel's own limit) is refused.
    explicit XlsxReader(QByteArray bytes);

    [[nodiscard]] const QString& error() const { return m_error; }
    [[nodiscard]] const QStringList& sheetNames() const { return m_sheetNames; }
    // Hands the sheet's rows to the receiver, blank rows between them as
    // empty rows; returns why the sheet could not be read, or nothing. Each
    // row holds its cells up to its last one, and none from the column
    // `width` gives as the row starts (all without it): those are skipped
    // unread.
    [[nodiscard]] QString readSheet(int sheet, const RowReceiver& receive,
                                    const RowWidth& width = {}) const;

private:
    void readSheetList();
    void readSharedStrings(const QString& name);
    // Gives the cell its value as the cell's type reads it; false for a
    // shared string that is not there.
    [[nodiscard]] bool setCell(SheetCell& cell, const QString& type, const QString& value) const;

    ZipArchive m_archive;
    QString m_error;
    QStringList m_sheetNames;
    QStringList m_sheetParts;
    QStringList m_sharedStrings;
};

} // namespace ui
