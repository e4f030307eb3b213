// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/suggester.h"
#include "report/export_result.h"

#include <QList>
#include <QLocale>
#include <QString>

#include <optional>

namespace ui {

class DetailedBeams;
class SectionTable;

// What a table can be written as: the PDF report, the workbook, the copy's
// tab-separated text, or the sections file itself.
enum class ExportFormat { Pdf, Xlsx, Tsv, SectionFile };

// The format a file's extension names (.pdf, .xlsx, .tsv, .morvalen), if any.
std::optional<ExportFormat> exportFormatOf(const QString& path);

// Writes the table's given rows, in table order, at path, whole or not at
// all: a cancelled or failed export (a full disk too) leaves no file, and a
// file it would replace as it was.
ExportResult exportTable(const QString& path, ExportFormat format, const SectionTable& table,
                         const QList<int>& rows, const ReportHeading& heading,
                         const ExportProgress& progress = {});

// Writes the beams' schedule at path, as exportTable writes: its report
// (Pdf), its workbook (Xlsx) or its lines (Tsv); a sections file is no
// schedule, and is refused.
ExportResult exportBeams(const QString& path, ExportFormat format, const DetailedBeams& beams,
                         const core::SuggestionRules& rules, const QLocale& locale,
                         const ReportHeading& heading, const ExportProgress& progress = {});

} // namespace ui
