// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "report/xlsxwriter_library.h"

#include <QString>

#include <xlsxwriter.h>

#include <map>
#include <vector>

namespace ui {

// A workbook being written: libxlsxwriter's functions, the workbook, and
// the formats its sheets share (a format is the workbook's, not a sheet's).
class XlsxBook {
public:
    XlsxBook(const XlsxWriterLibrary& xlsx, lxw_workbook* workbook);

    [[nodiscard]] const XlsxWriterLibrary& library() const { return m_xlsx; }
    // How many sheets have been added.
    [[nodiscard]] int sheets() const { return m_sheets; }

    lxw_worksheet* addSheet(const QString& name);
    // Bold on grey, wrapped and centred down.
    [[nodiscard]] lxw_format* header() const { return m_header; }
    [[nodiscard]] lxw_format* centred() const { return m_centred; }
    // On the colour of a check not met, as the table shows it.
    [[nodiscard]] lxw_format* attention() const { return m_attention; }
    // A centred number with that many decimals ("0", "0.0", "0.00", …).
    lxw_format* number(int decimals);

private:
    const XlsxWriterLibrary& m_xlsx;
    lxw_workbook* m_workbook;
    int m_sheets = 0;
    lxw_format* m_header;
    lxw_format* m_centred;
    lxw_format* m_attention;
    std::map<int, lxw_format*> m_numbers;
};

// A right-to-left sheet: the headers in its first row, frozen above an
// autofilter over the rows below, each column as wide as its texts and
// numbers need and its header on two lines. Rows are counted from the
// first below the headers; texts are spelt as the documents spell them.
class XlsxSheet {
public:
    XlsxSheet(XlsxBook& book, const QString& name, std::vector<QString> headers);

    // An empty text leaves the cell empty.
    void text(int row, int column, const QString& value, lxw_format* format = nullptr);
    void number(int row, int column, double value, int decimals);
    // Lays the sheet out over the rows written; returns the first error
    // that a write or the layout met, if any.
    lxw_error finish(int rows);

private:
    void check(lxw_error error);

    XlsxBook& m_book;
    const XlsxWriterLibrary& m_xlsx;
    lxw_worksheet* m_sheet;
    std::vector<QString> m_headers;
    std::vector<double> m_widths;
    lxw_error m_error = LXW_NO_ERROR;
};

} // namespace ui
