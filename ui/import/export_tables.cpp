// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/export_tables.h"

#include "import/import_texts.h"
#include "import/table_bounds.h"
#include "import/xlsx_reader.h"

#include <QStringDecoder>
#include <QStringView>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace ui {

namespace {

constexpr QLatin1StringView titleMark("TABLE:");
// The stream's name in a compound file's directory, in UTF-16LE.
constexpr std::array<char, 32> encryptedPackage{'E', 0, 'n', 0, 'c', 0, 'r', 0, 'y', 0, 'p', 0,
                                                't', 0, 'e', 0, 'd', 0, 'P', 0, 'a', 0, 'c', 0,
                                                'k', 0, 'a', 0, 'g', 0, 'e', 0};

bool isEmptyRow(const SheetRow& row)
{
    return std::all_of(row.begin(), row.end(),
                       [](const SheetCell& cell) { return cell.text.isEmpty(); });
}

// The cells up to the last that holds a text.
int filledWidth(const SheetRow& row)
{
    const auto last = std::find_if(row.rbegin(), row.rend(),
                                   [](const SheetCell& cell) { return !cell.text.isEmpty(); });
    return static_cast<int>(row.rend() - last);
}

// Gathers the wanted tables from rows as they are read, each with its own
// columns only (its headers', up to the last) and at most largestTableRows
// rows.
class TableCollector {
public:
    // The filter is held by reference, so it must outlive the collector.
    explicit TableCollector(const std::function<bool(const QString&)>& wanted) : m_wanted(wanted) {}

    // A title row starts a table; other rows belong to the table they
    // follow, the first of them its headers. Returns false once a table is
    // too long.
    bool add(SheetRow&& row)
    {
        const QString first = row.empty() ? QString() : row.front().text.trimmed();
        if (first.startsWith(titleMark, Qt::CaseInsensitive)) {
            QString name = first.mid(titleMark.size()).simplified();
            m_keeping = m_wanted(name);
            if (m_keeping) {
                m_tables.push_back({std::move(name), {}});
            }
            m_width.reset();
            m_blankRows = 0;
            return true;
        }
        if (!m_keeping) {
            return true;
        }
        std::vector<SheetRow>& rows = m_tables.back().rows;
        if (!m_width) {
            m_width = filledWidth(row);
        }
        row.resize(std::min(row.size(), static_cast<std::size_t>(*m_width)));
        // Blank rows count only when a row follows them in the table.
        if (isEmptyRow(row) && !rows.empty()) {
            ++m_blankRows;
            return true;
        }
        if (rows.size() + m_blankRows >= static_cast<std::size_t>(largestTableRows)) {
            m_error = texts::exportTableTooLong.arg(m_tables.back().name,
                                                    QString::number(largestTableRows));
            return false;
        }
        rows.resize(rows.size() + m_blankRows);
        m_blankRows = 0;
        rows.push_back(std::move(row));
        return true;
    }
    // How many columns of the next row are wanted: a title's first cell
    // only, out of a table; a table's headers' width in it (its first cell
    // at least, where the next title would be); all for its headers.
    [[nodiscard]] int width() const
    {
        return !m_keeping ? 1 : std::max(1, m_width.value_or(XlsxReader::largestColumn));
    }
    // A sheet's end ends its table.
    void endSheet() { m_keeping = false; }
    // Why the tables could not be gathered, or nothing.
    [[nodiscard]] const QString& error() const { return m_error; }
    std::vector<ExportTable> take() { return std::move(m_tables); }

private:
    const std::function<bool(const QString&)>& m_wanted;
    std::vector<ExportTable> m_tables;
    bool m_keeping = false;
    std::optional<int> m_width;
    std::size_t m_blankRows = 0;
    QString m_error;
};

// Splits a line of text into cells, at most `width`: parted by the
// separator, a cell in double quotes may hold separators and doubled quotes.
SheetRow cellsOf(QStringView line, QChar separator, int width)
{
    SheetRow cells;
    qsizetype at = 0;
    while (at <= line.size() && static_cast<int>(cells.size()) < width) {
        QString text;
        if (at < line.size() && line.at(at) == u'"') {
            ++at;
            while (at < line.size()) {
                if (line.at(at) == u'"' && (at + 1 >= line.size() || line.at(at + 1) != u'"')) {
                    break;
                }
                at += line.at(at) == u'"' ? 1 : 0;
                text += line.at(at++);
            }
            ++at;
        }
        const qsizetype end = line.indexOf(separator, at);
        const qsizetype stop = end < 0 ? line.size() : end;
        text += line.sliced(std::min(at, line.size()), std::max<qsizetype>(0, stop - at));
        cells.push_back({text, false});
        at = stop + 1;
    }
    return cells;
}

// Reads the lines one at a time, so that only the wanted tables' rows take
// memory, and those only up to the collector's bound.
void readText(const QString& text, TableCollector& collector)
{
    const QChar separator = text.contains(u'\t') ? QChar(u'\t') : QChar(u',');
    // The last line break ends the last line rather than starting another.
    const QStringView body = QStringView(text).chopped(text.endsWith(u'\n') ? 1 : 0);
    for (qsizetype at = 0; at <= body.size();) {
        const qsizetype end = body.indexOf(u'\n', at);
        const qsizetype stop = end < 0 ? body.size() : end;
        QStringView line = body.sliced(at, stop - at);
        if (line.endsWith(u'\r')) {
            line.chop(1);
        }
        at = stop + 1;
        if (!collector.add(cellsOf(line, separator, collector.width()))) {
            return;
        }
    }
}

} // namespace

bool isZipArchive(const QByteArray& bytes)
{
    return bytes.startsWith(QByteArrayLiteral("PK\x03\x04"));
}

bool isCompoundFile(const QByteArray& bytes)
{
    return bytes.startsWith(QByteArrayLiteral("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"));
}

ExportTables readExportTables(const QByteArray& bytes,
                              const std::function<bool(const QString& name)>& wanted)
{
    TableCollector collector(wanted);
    if (isCompoundFile(bytes)) {
        // A password-protected workbook is its encrypted package in such a
        // file; an old workbook (.xls) is one too, without that stream.
        const bool encrypted =
            bytes.contains(QByteArrayView(encryptedPackage.data(), sizeof encryptedPackage));
        return {{}, encrypted ? texts::exportEncrypted : texts::exportNotZip};
    }
    if (!isZipArchive(bytes)) {
        // Neither a workbook nor text: a damaged workbook, or another file.
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString text = utf8(bytes);
        if (utf8.hasError() || text.contains(QChar(u'\0'))) {
            return {{}, texts::exportNotZip};
        }
        readText(text, collector);
        return collector.error().isEmpty() ? ExportTables{collector.take(), {}}
                                           : ExportTables{{}, collector.error()};
    }
    const XlsxReader workbook(bytes);
    if (!workbook.error().isEmpty()) {
        return {{}, workbook.error()};
    }
    for (int sheet = 0; sheet < workbook.sheetNames().size(); ++sheet) {
        const QString error = workbook.readSheet(
            sheet, [&collector](SheetRow&& row) { return collector.add(std::move(row)); },
            [&collector] { return collector.width(); });
        if (!error.isEmpty() || !collector.error().isEmpty()) {
            return {{}, error.isEmpty() ? collector.error() : error};
        }
        collector.endSheet();
    }
    return {collector.take(), {}};
}

} // namespace ui
