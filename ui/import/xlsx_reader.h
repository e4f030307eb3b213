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
    // error() says why it could not.
    explicit XlsxReader(QByteArray bytes);

    [[nodiscard]] const QString& error() const { return m_error; }
    [[nodiscard]] const QStringList& sheetNames() const { return m_sheetNames; }
    // Hands the sheet's rows to the receiver, blank rows between them as
    // empty rows; returns why the sheet could not be read, or nothing.
    [[nodiscard]] QString readSheet(int sheet, const RowReceiver& receive) const;

private:
    void readSheetList();
    void readSharedStrings(const QString& name);

    ZipArchive m_archive;
    QString m_error;
    QStringList m_sheetNames;
    QStringList m_sheetParts;
    QStringList m_sharedStrings;
};

} // namespace ui
