// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <span>

namespace ui {

// What the command line asks of the program: `morvalen [FILE]` opens a
// sections table or imports an analysis program's export, `morvalen
// --export OUT IN [--width MM] [--story NAME]...` writes IN as OUT and ends.
struct ProgramOptions {
    QString file;             // a sections table to open, or export's input; or empty
    QString exportTo;         // export's output, or empty
    std::optional<int> width; // export's width for rows without one, in mm
    QStringList stories;      // the stories of an analysis export to take; all when empty
};

// Whether the arguments ask for something done without a window: --export
// (--width and --story go with it), --help or --version. Read before the application is made, which
// needs a display for a window; only the options' names are looked at.
bool runsWithoutWindow(std::span<char*> arguments);

// Reads the program's arguments (the first is the program itself). --help
// and --version print their text and end the program; so does an unknown
// option, --export without its two files, or a --width that is not a
// whole number of millimetres, or a --width or --story without --export,
// with its error.
ProgramOptions readProgramOptions(const QStringList& arguments);

// Writes "morvalen: " and the message on standard error, in UTF-8 (which
// the console is set to on Windows).
void printError(const QString& message);

} // namespace ui
