// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/suggester.h"

#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

namespace ui {

// Rules the command line gives, each over the settings' or the sections
// file's: a row's own width or materials (from its export) still stand.
struct GivenRules {
    std::optional<int> width;
    std::optional<int> concrete;
    std::optional<int> steel;
    std::optional<core::Framing> framing;
};

// What an export writes: the rows; or of an analysis program's export's
// beams, their schedule, a line each, or their take-off, the bar list and
// the steel by story and diameter.
enum class ExportKind { Rows, Schedule, Takeoff };

// `morvalen --export OUT IN [--width MM] [--fy MPa] [--fc MPa] [--framing
// KIND] [--story NAME]... [--schedule | --takeoff]`: reads IN, a
// sections file, an analysis program's beam design export (the stories
// named, or all), or UTF-8 text laid out as a paste (with the paste's
// rules, its columns as the paste would propose them), and writes OUT in the format its extension
// names, with numbers read and written by the locale and the report dated
// today. Rows are suggested and checked by the sections file's rules, else
// the settings', with the given ones over them: in a face of the row's own
// width or else of the given width, with the row's own materials or else
// the given ones. The schedule and the take-off are written from an export
// only, as tab-separated text (.tsv), the schedule also as a workbook
// (.xlsx, schedule_workbook.h) or its report (.pdf, schedule_report.h): of
// its beams on the stories named, each detailed under those rules
// (schedule_lines.h, takeoff_lines.h). Returns why it could not, or
// nothing; on failure no OUT is left behind.
QString runExportCommand(const QString& out, const QString& in, const QLocale& locale, QDate today,
                         const GivenRules& given = {}, const QStringList& stories = {},
                         ExportKind written = ExportKind::Rows);

} // namespace ui
