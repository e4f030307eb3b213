// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/xlsxwriter_library.h"

#ifdef MORVALEN_LOAD_XLSXWRITER
#include <QLibrary>
#endif

namespace ui {

#ifdef MORVALEN_LOAD_XLSXWRITER

namespace {

// Resolves the libxlsxwriter functions at run time into one table of pointers, or keeps the reason
// that failed. The constructor loads the library and looks up each symbol, and loaded() turns the
// outcome into the pair that callers test for null. xlsxWriterLibrary() keeps the single instance
// in a static, so the table's address stays valid after the call. A build without
// MORVALEN_LOAD_XLSXWRITER hands out a constant table of linked functions through the same call.
class LibraryLoader {
public:
    LibraryLoader() : m_library(QStringLiteral("xlsxwriter"), xlsxWriterSoname)
    {
        if (!m_library.load()) {
            m_error = m_library.errorString();
            return;
        }
        // The values are matched to the members of XlsxWriterLibrary by position. Two entries of
        // the same signature, such as format_set_bold and format_set_text_wrap, would compile if
        // swapped and call the wrong function.
        m_functions = XlsxWriterLibrary{
            resolve<decltype(&::workbook_new_opt)>("workbook_new_opt"),
            resolve<decltype(&::workbook_add_worksheet)>("workbook_add_worksheet"),
            resolve<decltype(&::workbook_add_format)>("workbook_add_format"),
            resolve<decltype(&::workbook_close)>("workbook_close"),
            resolve<decltype(&::worksheet_write_string)>("worksheet_write_string"),
            resolve<decltype(&::worksheet_write_number)>("worksheet_write_number"),
            resolve<decltype(&::worksheet_right_to_left)>("worksheet_right_to_left"),
            resolve<decltype(&::worksheet_freeze_panes)>("worksheet_freeze_panes"),
            resolve<decltype(&::worksheet_autofilter)>("worksheet_autofilter"),
            resolve<decltype(&::worksheet_set_column)>("worksheet_set_column"),
            resolve<decltype(&::worksheet_set_row)>("worksheet_set_row"),
            resolve<decltype(&::format_set_bold)>("format_set_bold"),
            resolve<decltype(&::format_set_bg_color)>("format_set_bg_color"),
            resolve<decltype(&::format_set_text_wrap)>("format_set_text_wrap"),
            resolve<decltype(&::format_set_align)>("format_set_align"),
            resolve<decltype(&::format_set_num_format)>("format_set_num_format"),
            resolve<decltype(&::lxw_strerror)>("lxw_strerror"),
        };
    }

    [[nodiscard]] LoadedXlsxWriter loaded() const
    {
        // One symbol that did not resolve withholds the whole table, even when the others were
        // found.
        if (!m_error.isEmpty()) {
            return {nullptr, m_error};
        }
        return {&m_functions, {}};
    }

private:
    // The soname's number: the library's ABI, which the header describes.
    static constexpr int xlsxWriterSoname = 4;

    template <typename Function> Function resolve(const char* name)
    {
        const QFunctionPointer found = m_library.resolve(name);
        // The first failure keeps its text; a later one must not overwrite it.
        if (found == nullptr && m_error.isEmpty()) {
            m_error = m_library.errorString();
        }
        // A symbol's address, typed by its declaration in the header.
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast)
        return reinterpret_cast<Function>(found);
    }

    QLibrary m_library;
    // loaded() gives out this member's address, so the loader has to outlive every use of the
    // table.
    XlsxWriterLibrary m_functions{};
    QString m_error;
};

} // namespace

LoadedXlsxWriter xlsxWriterLibrary()
{
    // Loaded once, by whichever workbook comes first, and kept to the end.
    static const LibraryLoader loader;
    return loader.loaded();
}

#else

LoadedXlsxWriter xlsxWriterLibrary()
{
    // Static because its address is returned; the order is again that of the struct's members.
    static constexpr XlsxWriterLibrary linked{
        &::workbook_new_opt,        &::workbook_add_worksheet, &::workbook_add_format,
        &::workbook_close,          &::worksheet_write_string, &::worksheet_write_number,
        &::worksheet_right_to_left, &::worksheet_freeze_panes, &::worksheet_autofilter,
        &::worksheet_set_column,    &::worksheet_set_row,      &::format_set_bold,
        &::format_set_bg_color,     &::format_set_text_wrap,   &::format_set_align,
        &::format_set_num_format,   &::lxw_strerror,
    };
    return {&linked, {}};
}

#endif

} // namespace ui
