// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/export_tables.h"

#include "import/import_texts.h"
#include "import/table_bounds.h"
#include "import/xlsx_reader.h"

#include <QStringDecoder>
#include <QStringView>

#include <algorithm>

#include <utility>

namespace ui {

namespace {

constexpr QLatin1StringView titleMark("TABLE:");

// Gathers the wanted tables from rows as they are read.
class TableCollector {
public:
    explicit TableCollector(const std::function<bool(const QString&)>& wanted) : m_wanted(wanted) {}

    // A title row starts a table; other rows belong to the table they follow.
    bool add(SheetRow&& row)
    {
        const QString first = row.empty() ? QString() : row.front().text.trimmed();
        if (first.startsWith(titleMark, Qt::CaseInsensitive)) {
            QString name = first.mid(titleMark.size()).simplified();
            m_keeping = m_wanted(name);
            if (m_keeping) {
                m_tables.push_back({std::move(name), {}});
            }
        } else if (m_keeping) {
            m_tables.back().rows.push_back(std::move(row));
        }
        return true;
    }
    // A sheet's end ends its table.
    void endSheet() { m_keeping = false; }
    std::vector<ExportTable> take() { return std::move(m_tables); }

private:
    const std::function<bool(const QString&)>& m_wanted;
    std::vector<ExportTable> m_tables;
    bool m_keeping = false;
};

// Splits a line of text into cells: parted by the separator, a cell in
// double quotes may hold separators and doubled quotes.
SheetRow cellsOf(QStringView line, QChar separator)
{
    SheetRow cells;
    qsizetype at = 0;
    while (at <= line.size()) {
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

// Reads the lines one at a time: a text of more lines than a sheet may have
// rows is refused at the line past them, before their rows take the memory.
QString readText(const QString& text, TableCollector& collector)
{
    const QChar separator = text.contains(u'\t') ? QChar(u'\t') : QChar(u',');
    // The last line break ends the last line rather than starting another.
    const QStringView body = QStringView(text).chopped(text.endsWith(u'\n') ? 1 : 0);
    int lines = 0;
    for (qsizetype at = 0; at <= body.size(); ++lines) {
        if (lines == largestTableRows) {
            return texts::exportTextTooManyRows.arg(largestTableRows);
        }
        const qsizetype end = body.indexOf(u'\n', at);
        const qsizetype stop = end < 0 ? body.size() : end;
        QStringView line = body.sliced(at, stop - at);
        if (line.endsWith(u'\r')) {
            line.chop(1);
        }
        collector.add(cellsOf(line, separator));
        at = stop + 1;
    }
    return {};
}

} // namespace

bool isZipArchive(const QByteArray& bytes)
{
    return bytes.startsWith(QByteArrayLiteral("PK\x03\x04"));
}

ExportTables readExportTables(const QByteArray& bytes,
                              const std::function<bool(const QString& name)>& wanted)
{
    TableCollector collector(wanted);
    if (!isZipArchive(bytes)) {
        // Neither a workbook nor text: a damaged workbook, or another file.
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString text = utf8(bytes);
        if (utf8.hasError() || text.contains(QChar(u'\0'))) {
            return {{}, texts::exportNotZip};
        }
        if (QString error = readText(text, collector); !error.isEmpty()) {
            return {{}, error};
        }
        return {collector.take(), {}};
    }
    const XlsxReader workbook(bytes);
    if (!workbook.error().isEmpty()) {
        return {{}, workbook.error()};
    }
    for (int sheet = 0; sheet < workbook.sheetNames().size(); ++sheet) {
        const QString error = workbook.readSheet(
            sheet, [&collector](SheetRow&& row) { return collector.add(std::move(row)); });
        if (!error.isEmpty()) {
            return {{}, error};
        }
        collector.endSheet();
    }
    return {collector.take(), {}};
}

} // namespace ui
