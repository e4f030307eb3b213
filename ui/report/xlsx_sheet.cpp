// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/xlsx_sheet.h"

#include "report/document_text.h"
#include "sections/section_table.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace ui {

namespace {

// The longest text a cell holds, in characters.
constexpr qsizetype longestCellText = 32767;
// Columns are sized to their texts, within these widths (in characters).
constexpr double narrowestColumn = 8.0;
constexpr double widestColumn = 60.0;

// A line of the sheet's default font, in points; and the characters of a
// header cell that its filter button covers.
constexpr double lineHeight = 15.0;
constexpr double filterButton = 2.0;

// How many lines a header needs in a column this many characters wide,
// broken at its blanks.
int linesNeeded(const QString& header, double width)
{
    const double room = std::max(1.0, width - filterButton);
    int lines = 1;
    double line = 0;
    for (const QString& word : header.split(u' ', Qt::SkipEmptyParts)) {
        const auto length = static_cast<double>(word.size());
        if (line > 0 && line + 1 + length > room) {
            ++lines;
            line = length;
        } else {
            line += (line > 0 ? 1 : 0) + length;
        }
    }
    return lines;
}

// The characters a number takes with that many decimals: its sign, its
// whole digits, its decimal mark and decimals.
double numberWidth(double value, int decimals)
{
    const double magnitude = std::fabs(value);
    const double digits = magnitude < 10 ? 1 : std::floor(std::log10(magnitude)) + 1;
    return digits + (value < 0 ? 1 : 0) + (decimals > 0 ? decimals + 1 : 0);
}

} // namespace

XlsxBook::XlsxBook(const XlsxWriterLibrary& xlsx, lxw_workbook* workbook)
    : m_xlsx(xlsx), m_workbook(workbook), m_header(xlsx.addFormat(workbook)),
      m_centred(xlsx.addFormat(workbook)), m_attention(xlsx.addFormat(workbook))
{
    xlsx.setBackground(m_attention, checkFailedColour().rgb() & 0xFFFFFFU);
    xlsx.setBold(m_header);
    xlsx.setBackground(m_header, 0xE8E8E8);
    xlsx.setTextWrap(m_header);
    xlsx.setAlign(m_header, LXW_ALIGN_VERTICAL_CENTER);
    xlsx.setAlign(m_centred, LXW_ALIGN_CENTER);
}

lxw_worksheet* XlsxBook::addSheet(const QString& name)
{
    ++m_sheets;
    return m_xlsx.addWorksheet(m_workbook, documentText(name).toUtf8().constData());
}

lxw_format* XlsxBook::number(int decimals)
{
    lxw_format*& format = m_numbers[decimals];
    if (format == nullptr) {
        format = m_xlsx.addFormat(m_workbook);
        const std::string pattern =
            decimals == 0 ? std::string("0") : "0." + std::string(decimals, '0');
        m_xlsx.setNumberFormat(format, pattern.c_str());
        m_xlsx.setAlign(format, LXW_ALIGN_CENTER);
    }
    return format;
}

XlsxSheet::XlsxSheet(XlsxBook& book, const QString& name, std::vector<QString> headers)
    : m_book(book), m_xlsx(book.library()), m_sheet(book.addSheet(name)),
      m_headers(std::move(headers)), m_widths(m_headers.size())
{
    for (std::size_t column = 0; column < m_headers.size(); ++column) {
        check(m_xlsx.writeString(m_sheet, 0, static_cast<lxw_col_t>(column),
                                 documentText(m_headers[column]).toUtf8().constData(),
                                 book.header()));
    }
}

void XlsxSheet::text(int row, int column, const QString& value, lxw_format* format)
{
    if (value.isEmpty()) {
        return;
    }
    const QString kept = documentText(value.left(longestCellText));
    double& width = m_widths.at(static_cast<std::size_t>(column));
    width = std::max(width, static_cast<double>(kept.size()));
    check(m_xlsx.writeString(m_sheet, static_cast<lxw_row_t>(row + 1),
                             static_cast<lxw_col_t>(column), kept.toUtf8().constData(), format));
}

void XlsxSheet::number(int row, int column, double value, int decimals)
{
    double& width = m_widths.at(static_cast<std::size_t>(column));
    width = std::max(width, numberWidth(value, decimals));
    check(m_xlsx.writeNumber(m_sheet, static_cast<lxw_row_t>(row + 1),
                             static_cast<lxw_col_t>(column), value, m_book.number(decimals)));
}

lxw_error XlsxSheet::finish(int rows)
{
    m_xlsx.rightToLeft(m_sheet);
    m_xlsx.freezePanes(m_sheet, 1, 0);
    const auto last = static_cast<lxw_col_t>(m_headers.size() - 1);
    check(m_xlsx.autofilter(m_sheet, 0, 0, static_cast<lxw_row_t>(rows), last));
    int headerLines = 1;
    for (lxw_col_t column = 0; column <= last; ++column) {
        // Wide enough for the texts, and for the header on two lines.
        const QString& header = m_headers.at(column);
        const double headerHalf = std::ceil(static_cast<double>(header.size()) / 2) + filterButton;
        const double width = std::clamp(std::max(m_widths.at(column), headerHalf) + 2,
                                        narrowestColumn, widestColumn);
        check(m_xlsx.setColumn(m_sheet, column, column, width, nullptr));
        headerLines = std::max(headerLines, linesNeeded(header, width));
    }
    // A row one line high would clip the wrapped headers, and the filter
    // buttons would cover what is left of them.
    check(m_xlsx.setRow(m_sheet, 0, lineHeight * headerLines, nullptr));
    return m_error;
}

void XlsxSheet::check(lxw_error error)
{
    if (m_error == LXW_NO_ERROR) {
        m_error = error;
    }
}

} // namespace ui
