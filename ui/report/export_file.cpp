// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/export_file.h"

#include "files/whole_file.h"
#include "report/pdf_report.h"
#include "report/xlsx_workbook.h"
#include "sections/section_file.h"
#include "sections/section_table.h"

#include <QBuffer>
#include <QFileInfo>

namespace ui {

std::optional<ExportFormat> exportFormatOf(const QString& path)
{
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

ExportResult exportTable(const QString& path, ExportFormat format, const SectionTable& table,
                         const QList<int>& rows, const ReportHeading& heading,
                         const ExportProgress& progress)
{
    // Opened first: a file that cannot be written is told before the work.
    WholeFile file(path);
    if (QString why = file.open(); !why.isEmpty()) {
        return {false, why};
    }
    std::vector<Section> sections;
    sections.reserve(static_cast<std::size_t>(rows.size()));
    for (const int row : rows) {
        sections.push_back(table.section(row));
    }
    // Made in memory, then written whole: every write to the disk is checked.
    QBuffer made;
    made.open(QIODevice::WriteOnly);
    ExportResult result;
    switch (format) {
    case ExportFormat::Pdf:
        result = writePdfReport(made, sections, heading, table.suggestionRules(), progress);
        break;
    case ExportFormat::Xlsx:
        result = writeXlsxWorkbook(made, sections, table.locale(), progress);
        break;
    case ExportFormat::Tsv:
        made.write(table.copy(rows).toUtf8());
        break;
    case ExportFormat::SectionFile:
        made.write(sectionFileBytes(sections, table.suggestionRules()));
        break;
    }
    if (!result.written()) {
        return result;
    }
    if (QString why = file.commit(made.data()); !why.isEmpty()) {
        return {false, why};
    }
    return {};
}

} // namespace ui
