// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/export_file.h"

#include "beams/detailed_beams.h"
#include "beams/schedule_lines.h"
#include "files/whole_file.h"
#include "report/command_texts.h"
#include "report/pdf_report.h"
#include "report/schedule_report.h"
#include "report/schedule_workbook.h"
#include "report/xlsx_workbook.h"
#include "sections/section_file.h"
#include "sections/section_table.h"

#include <QBuffer>
#include <QFileInfo>

#include <functional>

namespace ui {

// Turns a path's extension into a format, and writes table rows or a beam schedule to that path in
// a chosen format. Both exports hand a callback to one helper, which opens the target, lets the
// callback fill a buffer in memory, and commits the buffer only if the callback reports success.
// The PDF and workbook writers take the progress callback, so they can end as cancelled; the text
// formats are made in one go without asking it.
std::optional<ExportFormat> exportFormatOf(const QString& path)
{
    // Only what follows the last dot counts, in any case: "B1.v2.PDF" gives "pdf". A name without
    // a dot gives an empty suffix, which matches no format.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"pdf") {
        return ExportFormat::Pdf;
    }
    if (suffix == u"xlsx") {
        return ExportFormat::Xlsx;
    }
    if (suffix == u"tsv") {
        return ExportFormat::Tsv;
    }
    if (suffix == u"morvalen") {
        return ExportFormat::SectionFile;
    }
    return std::nullopt;
}

namespace {

// Writes what `write` makes at path, whole or not at all. The file is opened
// first, so that one that cannot be written is told before the work; what
// is made is held in memory, then written whole, every write to the disk
// checked.
ExportResult exportWhole(const QString& path, const std::function<ExportResult(QIODevice&)>& write)
{
    WholeFile file(path);
    if (QString why = file.open(); !why.isEmpty()) {
        return {false, why};
    }
    QBuffer made;
    made.open(QIODevice::WriteOnly);
    // A cancelled or failed result goes back unchanged before the commit, so a half-written buffer
    // never reaches the path.
    if (const ExportResult result = write(made); !result.written()) {
        return result;
    }
    if (QString why = file.commit(made.data()); !why.isEmpty()) {
        return {false, why};
    }
    return {};
}

} // namespace

ExportResult exportTable(const QString& path, ExportFormat format, const SectionTable& table,
                         const QList<int>& rows, const ReportHeading& heading,
                         const ExportProgress& progress)
{
    // Capturing by reference is sound because exportWhole runs the callback before it returns.
    return exportWhole(path, [&](QIODevice& made) -> ExportResult {
        std::vector<Section> sections;
        sections.reserve(static_cast<std::size_t>(rows.size()));
        for (const int row : rows) {
            // The order of `rows` becomes the order of the output. The PDF numbers its rows by
            // place in this list, so table rows 4 and 7 print as 1 and 2.
            sections.push_back(table.section(row));
        }
        switch (format) {
        case ExportFormat::Pdf:
            return writePdfReport(made, sections, heading, table.suggestionRules(), progress);
        case ExportFormat::Xlsx:
            return writeXlsxWorkbook(made, sections, table.locale(), progress);
        case ExportFormat::Tsv:
            made.write(table.copy(rows).toUtf8());
            break;
        case ExportFormat::SectionFile:
            made.write(sectionFileBytes(sections, table.suggestionRules()));
            break;
        }
        return {};
    });
}

ExportResult exportBeams(const QString& path, ExportFormat format, const DetailedBeams& beams,
                         const core::SuggestionRules& rules, const QLocale& locale,
                         const ReportHeading& heading, const ExportProgress& progress)
{
    // Refused before exportWhole is called, so the file at path is not even opened.
    if (format == ExportFormat::SectionFile) {
        return {false, texts::scheduleNotSectionFile};
    }
    return exportWhole(path, [&](QIODevice& made) -> ExportResult {
        switch (format) {
        case ExportFormat::Pdf:
            return writeScheduleReport(made, beams, heading, rules, progress);
        case ExportFormat::Xlsx:
            return writeScheduleWorkbook(made, beams, locale, progress);
        case ExportFormat::Tsv:
        // The check above has already turned SectionFile away; its label here keeps the switch
        // covering every format.
        case ExportFormat::SectionFile:
            made.write(scheduleText(scheduleLines(beams, locale)).toUtf8());
            break;
        }
        return {};
    });
}

} // namespace ui
