// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/export_file.h"

#include "files/file_problem.h"
#include "report/pdf_report.h"
#include "report/xlsx_workbook.h"
#include "sections/section_file.h"
#include "sections/section_table.h"

#include <QFileInfo>
#include <QSaveFile>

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
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return {false, whyNotWritten(file)};
    }
    std::vector<Section> sections;
    sections.reserve(static_cast<std::size_t>(rows.size()));
    for (const int row : rows) {
        sections.push_back(table.section(row));
    }
    ExportResult result;
    switch (format) {
    case ExportFormat::Pdf:
        result = writePdfReport(file, sections, heading, table.suggestionRules(), progress);
        break;
    case ExportFormat::Xlsx:
        result = writeXlsxWorkbook(file, sections, table.locale(), progress);
        break;
    case ExportFormat::Tsv:
        file.write(table.copy(rows).toUtf8());
        break;
    case ExportFormat::SectionFile:
        file.write(sectionFileBytes(sections, table.suggestionRules()));
        break;
    }
    if (!result.written()) {
        file.cancelWriting();
        return result;
    }
    if (!file.commit()) {
        return {false, whyNotWritten(file)};
    }
    return {};
}

} // namespace ui
