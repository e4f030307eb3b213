// SPDX-License-Identifier: GPL-3.0-or-later
// A workbook from outside: any bytes. The reader either refuses them with a
// message, or lists its sheets and reads each whole or refuses it with a
// message, never past the sheet's limits.
#include "fuzz_locales.h"
#include "import/xlsx_reader.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(static_cast<const char*>(static_cast<const void*>(data)),
                           static_cast<qsizetype>(size));
    const ui::XlsxReader workbook(bytes);
    if (!workbook.error().isEmpty()) {
        require(workbook.sheetNames().isEmpty());
        return 0;
    }
    for (int sheet = 0; sheet < workbook.sheetNames().size(); ++sheet) {
        int rows = 0;
        const QString error = workbook.readSheet(sheet, [&rows](const ui::SheetRow& row) {
            require(row.size() <= static_cast<std::size_t>(ui::XlsxReader::largestColumn));
            ++rows;
            return true;
        });
        require(rows <= ui::XlsxReader::largestRow);
        require(error.isEmpty() || !error.contains(u"%1"));
    }
    return 0;
}
