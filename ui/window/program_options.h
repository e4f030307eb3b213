// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "report/export_command.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <span>

namespace ui {

// What the command line asks of the program: `morvalen [FILE]` opens a
// sections table or imports an analysis program's export, `morvalen
// --export OUT IN [--width MM] [--fy MPa] [--fc MPa] [--framing KIND]
// [--story NAME]... [--schedule | --takeoff]` writes IN as OUT (or its
// beams' schedule, or their steel take-off) and ends.
struct ProgramOptions {
    QString file;        // a sections table to open, or export's input; or empty
    QString exportTo;    // export's output, or empty
    GivenRules rules;    // export's width, materials and framing for rows without their own
    QStringList stories; // the stories of an analysis export to take; all when empty
    // --schedule: the export's beams, a line each; --takeoff: their bar list and steel
    ExportKind kind = ExportKind::Rows;
};

// Whether the arguments ask for something done without a window: --export
// (--width, --fy, --fc, --framing, --story, --schedule and --takeoff go
// with it),
// --help or --version. Read before the application is made, which needs a
// display for a window; only the options' names are looked at.
bool runsWithoutWindow(std::span<char*> arguments);

// Reads the program's arguments (the first is the program itself). --help
// and --version print their text and end the program; so does an unknown
// option, --export without its two files, a --width that is not a whole
// number of millimetres, an --fy or --fc not a whole number of MPa within
// the settings' bounds, a --framing not special, intermediate or ordinary,
// or any of them, --story, --schedule or --takeoff without --export, or
// --schedule with --takeoff, with its error.
ProgramOptions readProgramOptions(const QStringList& arguments);

// Writes "morvalen: " and the message on standard error, in UTF-8 (which
// the console is set to on Windows).
void printError(const QString& message);

} // namespace ui
