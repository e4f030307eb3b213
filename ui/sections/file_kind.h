// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/file_bytes.h"

#include <QByteArray>
#include <QString>

namespace ui {

// What a file given to the program holds, decided alike wherever it is
// given (dropped on a window, named on the command line, or --export's
// input), so that the same files are refused with the same words.
enum class FileKind {
    SectionFile,      // a sections table, or what is left of a damaged one
    BeamDesignExport, // an analysis program's export: a workbook or its text
    Text,             // anything else: text laid out as a paste
};

// The kind of a file from its name and its first and last few kilobytes:
// - named .morvalen: a sections file, whatever it holds;
// - a workbook, or text whose first lines hold a table's title: an export;
// - mostly a JSON object: after a byte order mark and blanks it starts
//   with "{" or "[", ends with "}", or its start names the sections file's
//   format ("morvalen-sections"), so that a file that lost its first byte,
//   gained a stray prefix or had a bracket changed is refused as a damaged
//   sections file, not read as text; an empty file is one too;
// - else text.
FileKind fileKindOf(const QString& name, const QByteArray& start, const QByteArray& end);
// The same for the file at path; one that cannot be read is a sections
// file, whose reading then says why.
FileKind fileKindOf(const QString& path);

// The bytes of the file at path, refused unread beyond its kind's bound:
// an export's (largestExportFile, 256 MB), or a sections file's
// (largestSectionFile, 32 MB) for a sections file or text.
FileBytes readFileOfKind(const QString& path, FileKind kind);

} // namespace ui
