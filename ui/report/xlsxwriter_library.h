// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <xlsxwriter.h>

namespace ui {

// The functions of libxlsxwriter that the workbook calls. Where the library
// is shared (Debian's), it is loaded with the first workbook rather than
// with the program: it brings the crypto library, whose loading would add
// 1.6 MiB and thousands of relocations to every start.
struct XlsxWriterLibrary {
    decltype(&::workbook_new_opt) workbookNew;
    decltype(&::workbook_add_worksheet) addWorksheet;
    decltype(&::workbook_add_format) addFormat;
    decltype(&::workbook_close) close;
    decltype(&::worksheet_write_string) writeString;
    decltype(&::worksheet_write_number) writeNumber;
    decltype(&::worksheet_right_to_left) rightToLeft;
    decltype(&::worksheet_freeze_panes) freezePanes;
    decltype(&::worksheet_autofilter) autofilter;
    decltype(&::worksheet_set_column) setColumn;
    decltype(&::worksheet_set_row) setRow;
    decltype(&::format_set_bold) setBold;
    decltype(&::format_set_bg_color) setBackground;
    decltype(&::format_set_text_wrap) setTextWrap;
    decltype(&::format_set_align) setAlign;
    decltype(&::format_set_num_format) setNumberFormat;
    decltype(&::lxw_strerror) errorText;
};

// The library's functions, or null with why it could not be loaded.
struct LoadedXlsxWriter {
    const XlsxWriterLibrary* functions = nullptr;
    QString error;
};

LoadedXlsxWriter xlsxWriterLibrary();

} // namespace ui
