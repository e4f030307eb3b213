// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/xlsx_workbook.h"

#include "design/area_number.h"
#include "files/file_problem.h"
#include "files/file_problem_texts.h"
#include "import/zip_archive.h"
#include "report/document_text.h"
#include "report/report_texts.h"
#include "report/xlsxwriter_library.h"
#include "sections/section_columns.h"
#include "sections/section_texts.h"

#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <xlsxwriter.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <clocale>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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

// libxlsxwriter writes numbers with the C library's printf, which follows
// LC_NUMERIC: under a comma locale a sheet would get "4,5" and be corrupt.
class CNumbers {
public:
    CNumbers()
    {
        const char* current = std::setlocale(LC_NUMERIC, nullptr);
        m_saved = current != nullptr ? current : "C";
        std::setlocale(LC_NUMERIC, "C");
    }
    ~CNumbers() { std::setlocale(LC_NUMERIC, m_saved.c_str()); }
    CNumbers(const CNumbers&) = delete;
    CNumbers& operator=(const CNumbers&) = delete;
    CNumbers(CNumbers&&) = delete;
    CNumbers& operator=(CNumbers&&) = delete;

private:
    std::string m_saved;
};

// libxlsxwriter opens files by 8-bit names, which Windows does not read as
// UTF-8: the workbook is written under a plain name in a folder made current
// for the time, whatever the folder's own name.
class CurrentFolder {
public:
    explicit CurrentFolder(const QString& folder)
        : m_saved(QDir::currentPath()), m_entered(QDir::setCurrent(folder))
    {
    }
    ~CurrentFolder() { QDir::setCurrent(m_saved); }
    CurrentFolder(const CurrentFolder&) = delete;
    CurrentFolder& operator=(const CurrentFolder&) = delete;
    CurrentFolder(CurrentFolder&&) = delete;
    CurrentFolder& operator=(CurrentFolder&&) = delete;

    [[nodiscard]] bool entered() const { return m_entered; }

private:
    QString m_saved;
    bool m_entered;
};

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

lxw_format* headerFormat(const XlsxWriterLibrary& xlsx, lxw_workbook* workbook)
{
    lxw_format* format = xlsx.addFormat(workbook);
    xlsx.setBold(format);
    xlsx.setBackground(format, 0xE8E8E8);
    xlsx.setTextWrap(format);
    xlsx.setAlign(format, LXW_ALIGN_VERTICAL_CENTER);
    return format;
}

class SheetWriter {
public:
    // The workbook's columns: the row's number, then the table's that the
    // rows carry.
    SheetWriter(const XlsxWriterLibrary& xlsx, lxw_workbook* workbook, const QLocale& locale,
                std::vector<int> columns)
        : m_xlsx(xlsx), m_workbook(workbook), m_locale(locale), m_columns(std::move(columns)),
          m_widths(m_columns.size() + 1),
          m_sheet(xlsx.addWorksheet(workbook, documentText(texts::sheetName).toUtf8().constData())),
          m_header(headerFormat(xlsx, workbook)), m_centred(xlsx.addFormat(workbook))
    {
        xlsx.setAlign(m_centred, LXW_ALIGN_CENTER);
    }

    [[nodiscard]] lxw_worksheet* sheet() const { return m_sheet; }

    void writeHeader()
    {
        m_headers.push_back(texts::rowNumberHeader);
        for (const int column : m_columns) {
            m_headers.push_back(sectionColumns().at(column).header);
        }
        for (std::size_t place = 0; place < m_headers.size(); ++place) {
            text(0, static_cast<int>(place), m_headers.at(place), m_header);
        }
    }

    // A cell that reads as a number is one, with the decimals its text shows.
    void writeRow(int row, const Section& section)
    {
        const auto line = static_cast<lxw_row_t>(row + 1);
        number(line, 0, row + 1, 0);
        int place = 1;
        for (const int column : m_columns) {
            const SectionColumn& shown = sectionColumns().at(column);
            const QString cell = shown.text(section);
            if (const std::optional<double> value = shown.value(section)) {
                number(line, place, *value, decimalsShown(cell, m_locale));
            } else {
                text(line, place, cell, shown.leftToRight ? m_centred : nullptr);
            }
            ++place;
        }
    }

    void finish(int rows)
    {
        m_xlsx.rightToLeft(m_sheet);
        m_xlsx.freezePanes(m_sheet, 1, 0);
        const auto last = static_cast<lxw_col_t>(m_columns.size());
        check(m_xlsx.autofilter(m_sheet, 0, 0, static_cast<lxw_row_t>(rows), last));
        int headerLines = 1;
        for (lxw_col_t column = 0; column <= last; ++column) {
            // Wide enough for the texts, and for the header on two lines.
            const QString& header = m_headers.at(column);
            const double headerHalf =
                std::ceil(static_cast<double>(header.size()) / 2) + filterButton;
            const double width = std::clamp(std::max(m_widths.at(column), headerHalf) + 2,
                                            narrowestColumn, widestColumn);
            check(m_xlsx.setColumn(m_sheet, column, column, width, nullptr));
            headerLines = std::max(headerLines, linesNeeded(header, width));
        }
        // A row one line high would clip the wrapped headers, and the filter
        // buttons would cover what is left of them.
        check(m_xlsx.setRow(m_sheet, 0, lineHeight * headerLines, nullptr));
    }

    [[nodiscard]] lxw_error error() const { return m_error; }

private:
    void check(lxw_error error)
    {
        if (m_error == LXW_NO_ERROR) {
            m_error = error;
        }
    }

    void text(lxw_row_t row, int column, const QString& value, lxw_format* format = nullptr)
    {
        if (value.isEmpty()) {
            return;
        }
        const QString kept = documentText(value.left(longestCellText));
        // Headers wrap in their cells; the other texts size the column.
        if (format != m_header) {
            m_widths.at(column) = std::max(m_widths.at(column), static_cast<double>(kept.size()));
        }
        check(m_xlsx.writeString(m_sheet, row, static_cast<lxw_col_t>(column),
                                 kept.toUtf8().constData(), format));
    }

    void number(lxw_row_t row, int column, double value, int decimals)
    {
        m_widths.at(column) = std::max(m_widths.at(column), 2.0 + decimals);
        check(m_xlsx.writeNumber(m_sheet, row, static_cast<lxw_col_t>(column), value,
                                 numberFormat(decimals)));
    }

    lxw_format* numberFormat(int decimals)
    {
        auto& format = m_numberFormats[decimals];
        if (format == nullptr) {
            format = m_xlsx.addFormat(m_workbook);
            const std::string pattern =
                decimals == 0 ? std::string("0") : "0." + std::string(decimals, '0');
            m_xlsx.setNumberFormat(format, pattern.c_str());
            m_xlsx.setAlign(format, LXW_ALIGN_CENTER);
        }
        return format;
    }

    const XlsxWriterLibrary& m_xlsx;
    lxw_workbook* m_workbook;
    const QLocale& m_locale;
    std::vector<int> m_columns;
    std::vector<double> m_widths;
    std::vector<QString> m_headers;
    lxw_worksheet* m_sheet;
    lxw_format* m_header;
    lxw_format* m_centred;
    std::map<int, lxw_format*> m_numberFormats;
    lxw_error m_error = LXW_NO_ERROR;
};

// The parts libxlsxwriter writes for a workbook of one sheet. Each goes to
// a temporary file first, whose writes it does not check: on a full disk a
// part is cut short, and the archive holds it so, with a checksum to match.
constexpr std::array<const char*, 10> workbookParts{
    "[Content_Types].xml",  "_rels/.rels",       "xl/_rels/workbook.xml.rels",
    "xl/workbook.xml",      "xl/styles.xml",     "xl/theme/theme1.xml",
    "docProps/app.xml",     "docProps/core.xml", "xl/worksheets/sheet1.xml",
    "xl/sharedStrings.xml",
};

// Whether an XML part is whole: it ends with the end tag of the element it
// begins with, which a part cut short has lost. (Read to its end, the XML
// would double the workbook's time.)
bool endsWhole(const QByteArray& part)
{
    QXmlStreamReader xml(part);
    if (!xml.readNextStartElement()) {
        return false;
    }
    const QByteArray end = "</" + xml.qualifiedName().toUtf8() + '>';
    return QByteArrayView(part).trimmed().endsWith(end);
}

// Whether the workbook holds every part, each whole.
bool holdsEveryPart(const QByteArray& workbook)
{
    const ZipArchive archive(workbook);
    if (!archive.error().isEmpty()) {
        return false;
    }
    for (const char* name : workbookParts) {
        QString error;
        const std::optional<QByteArray> part = archive.read(QString::fromLatin1(name), error);
        if (!part || !endsWhole(*part)) {
            return false;
        }
    }
    return true;
}

QString reason(const XlsxWriterLibrary& xlsx, lxw_error error)
{
    return texts::workbookNotWritten.arg(QString::fromUtf8(xlsx.errorText(error)));
}

// Why the library could not close the workbook: where a file failed it, what
// the system said (errno, as the library leaves it), else its own words.
QString closingReason(const XlsxWriterLibrary& xlsx, lxw_error error, const QString& path,
                      int systemError)
{
    constexpr std::array fileErrors{LXW_ERROR_CREATING_XLSX_FILE, LXW_ERROR_CREATING_TMPFILE,
                                    LXW_ERROR_READING_TMPFILE,    LXW_ERROR_ZIP_FILE_OPERATION,
                                    LXW_ERROR_ZIP_FILE_ADD,       LXW_ERROR_ZIP_CLOSE};
    if (systemError != 0 &&
        std::find(fileErrors.begin(), fileErrors.end(), error) != fileErrors.end()) {
        return whyNotWritten(path, qt_error_string(systemError));
    }
    return reason(xlsx, error);
}

} // namespace

ExportResult writeXlsxWorkbook(QIODevice& device, const std::vector<Section>& sections,
                               const QLocale& locale, const ExportProgress& progress)
{
    const LoadedXlsxWriter loaded = xlsxWriterLibrary();
    if (loaded.functions == nullptr) {
        return {false, texts::workbookLibraryMissing.arg(loaded.error)};
    }
    const XlsxWriterLibrary& xlsx = *loaded.functions;
    const char* const name = "schedule.xlsx";
    const QTemporaryDir folder;
    if (!folder.isValid()) {
        return {false, whyNotWritten(QDir(QDir::tempPath()).filePath(QString::fromLatin1(name)),
                                     folder.errorString())};
    }
    {
        const CurrentFolder inFolder(folder.path());
        if (!inFolder.entered()) {
            return {false, QDir::toNativeSeparators(folder.path())};
        }
        const CNumbers cNumbers;
        lxw_workbook_options options{};
        std::string here(".");
        options.tmpdir = here.data();
        lxw_workbook* workbook = xlsx.workbookNew(name, &options);
        if (workbook == nullptr) {
            return {false, reason(xlsx, LXW_ERROR_CREATING_XLSX_FILE)};
        }
        SheetWriter sheet(xlsx, workbook, locale, columnsFor(anyImported(sections)));
        sheet.writeHeader();
        const int total = static_cast<int>(sections.size());
        for (int row = 0; row < total; ++row) {
            if (!goesOn(progress, row, total)) {
                xlsx.close(workbook);
                return {true, {}};
            }
            sheet.writeRow(row, sections[static_cast<std::size_t>(row)]);
        }
        sheet.finish(total);
        errno = 0;
        const lxw_error closed = xlsx.close(workbook);
        const int systemError = errno;
        if (sheet.error() != LXW_NO_ERROR) {
            return {false, reason(xlsx, sheet.error())};
        }
        if (closed != LXW_NO_ERROR) {
            return {false, closingReason(xlsx, closed, folder.filePath(QString::fromLatin1(name)),
                                         systemError)};
        }
    }
    QFile written(folder.filePath(QString::fromLatin1(name)));
    if (!written.open(QIODevice::ReadOnly)) {
        return {false, whyNotRead(written)};
    }
    const QByteArray workbook = written.readAll();
    if (workbook.size() != written.size()) {
        return {false, whyNotRead(written)};
    }
    if (!holdsEveryPart(workbook)) {
        return {false, texts::diskFull};
    }
    if (device.write(workbook) != workbook.size()) {
        return {false, texts::writeFailed.arg(device.errorString())};
    }
    return {};
}

} // namespace ui
