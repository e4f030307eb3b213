// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "import/table_bounds.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <vector>

namespace ui {

// One section as a spreadsheet gave it: its name (may be empty), its
// required area, its width and its height (may be empty), exactly as they
// were pasted.
struct PastedSection {
    QString name;
    QString area;
    QString width;
    QString height;

    friend bool operator==(const PastedSection&, const PastedSection&) = default;
};

// Which cells of a pasted line hold the name, the area, the width and the
// height, counted from 0; a name, width or height of -1 means the lines
// carry none.
struct PasteColumns {
    int name = -1;
    int area = 0;
    int width = -1;
    int height = -1;

    friend bool operator==(PasteColumns, PasteColumns) = default;
};

// What a paste holds: its sections, and whether its first line was a header;
// or, when it holds more rows than a table may, no sections at all.
struct PastedText {
    std::vector<PastedSection> sections;
    bool header = false;
    bool tooManyRows = false;
};

// The cells of the first `count` lines (all when count is negative), blank
// lines at the end left out: lines end in LF or CR LF, cells are parted by
// tabs, and a cell the spreadsheet quoted is one cell, its line breaks blanks.
std::vector<QStringList> pastedLines(QStringView text, qsizetype count = -1);

// How many cells the widest line of the text has.
qsizetype pastedWidth(QStringView text);

// Whether the text has more than `count` lines, blank lines at the end left
// out; nothing past the first line beyond them is read.
bool pastedLinesPast(QStringView text, qsizetype count);

// The columns to offer for a paste of three or more cells a line: the ones
// the header names (a name, an area, a width: "b", "width", "عرض", a
// height: "h", "height", "ارتفاع") where it names them, else the first
// column that holds words and the first that holds numbers; a width and a
// height only where the header names them.
PasteColumns proposeColumns(QStringView text, const QLocale& locale);

// Reads sections pasted from a spreadsheet, every line a row, so that rows
// stay beside the lines they came from:
// - Without columns, a line of one cell is an area and a line of more cells
//   is a name (the first) and an area (the second); with columns, each line
//   gives the cells they name (a missing cell is empty).
// - The first line is a header, and left out, when its area cell holds text
//   but no digit that stands on its own ("As", "As (cm2)"; not "12.5 cm2").
// - A blank line is an empty row; blank lines at the end are left out.
// - Text of more rows than largestRows is refused as soon as the row past
//   them is met, before the rows it holds take the memory of their sections.
// Areas are kept as pasted, readable or not.
PastedText parsePastedSections(QStringView text, std::optional<PasteColumns> columns = std::nullopt,
                               qsizetype largestRows = largestTableRows);

} // namespace ui
