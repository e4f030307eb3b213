// SPDX-License-Identifier: GPL-3.0-or-later
#include "export_file.h"

#include "pdf_report.h"
#include "section_file.h"
#include "section_table.h"
#include "xlsx_workbook.h"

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
                         const ReportHeading& heading, const ExportProgress& progress)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return {false, file.errorString()};
    }
    ExportResult result;
    switch (format) {
    case ExportFormat::Pdf:
        result = writePdfReport(file, table.sections(), heading, progress);
        break;
    case ExportFormat::Xlsx:
        result = writeXlsxWorkbook(file, table.sections(), table.locale(), progress);
        break;
    case ExportFormat::Tsv:
        file.write(table.copy({}).toUtf8());
        break;
    case ExportFormat::SectionFile:
        file.write(sectionFileBytes(table.sections()));
        break;
    }
    if (!result.written()) {
        file.cancelWriting();
        return result;
    }
    if (!file.commit()) {
        return {false, file.errorString()};
    }
    return {};
}

} // namespace ui
