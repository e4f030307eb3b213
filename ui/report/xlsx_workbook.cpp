// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/xlsx_workbook.h"

#include "design/area_number.h"
#include "report/report_texts.h"
#include "report/xlsx_file.h"
#include "report/xlsx_sheet.h"
#include "sections/section_columns.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace ui {

namespace {

// How many decimals a number shows as written: the digits after its
// decimal mark (the locale's, the Arabic one or a full stop).
int decimalsShown(const QString& number, const QLocale& locale)
{
    const QString marks = locale.decimalPoint() + QStringLiteral(".\u066B");
    qsizetype mark = -1;
    for (const QChar c : marks) {
        mark = std::max(mark, number.lastIndexOf(c));
    }
    if (mark < 0) {
        return 0;
    }
    int decimals = 0;
    for (qsizetype at = mark + 1; at < number.size() && asciiDigit(number.at(at)) != 0; ++at) {
        ++decimals;
    }
    return decimals;
}

// The workbook's columns: the row's number, then the table's that the rows
// carry.
std::vector<QString> headersOf(const std::vector<int>& columns)
{
    std::vector<QString> headers{texts::rowNumberHeader};
    for (const int column : columns) {
        headers.push_back(sectionColumns().at(column).header);
    }
    return headers;
}

// A cell that reads as a number is one, with the decimals its text shows.
void writeRow(XlsxSheet& sheet, lxw_format* centred, const std::vector<int>& columns, int row,
              const Section& section, const QLocale& locale)
{
    sheet.number(row, 0, row + 1, 0);
    int place = 1;
    for (const int column : columns) {
        const SectionColumn& shown = sectionColumns().at(column);
        const QString cell = shown.text(section);
        if (const std::optional<double> value = shown.value(section)) {
            sheet.number(row, place, *value, decimalsShown(cell, locale));
        } else {
            sheet.text(row, place, cell, shown.leftToRight ? centred : nullptr);
        }
        ++place;
    }
}

} // namespace

ExportResult writeXlsxWorkbook(QIODevice& device, const std::vector<Section>& sections,
                               const QLocale& locale, const ExportProgress& progress)
{
    return writeXlsxFile(device, [&](XlsxBook& book) -> std::optional<lxw_error> {
        const std::vector<int> columns = columnsFor(anyImported(sections));
        XlsxSheet sheet(book, texts::sheetName, headersOf(columns));
        const int total = static_cast<int>(sections.size());
        for (int row = 0; row < total; ++row) {
            if (!goesOn(progress, row, total)) {
                return std::nullopt;
            }
            writeRow(sheet, book.centred(), columns, row, sections[static_cast<std::size_t>(row)],
                     locale);
        }
        return sheet.finish(total);
    });
}

} // namespace ui
