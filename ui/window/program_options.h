// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace ui {

// What the command line asks of the program: `morvalen [FILE]`.
struct ProgramOptions {
    QString file; // a sections table to open, or empty
};

// Reads the program's arguments (the first is the program itself). --help
// and --version print their text and end the program; so does an unknown
// option, with its error.
ProgramOptions readProgramOptions(const QStringList& arguments);

} // namespace ui
