// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <QStringView>

#include <vector>

namespace ui {

// One section as a spreadsheet gave it: its name (may be empty) and its
// required area, both exactly as they were pasted.
struct PastedSection {
    QString name;
    QString area;

    friend bool operator==(const PastedSection&, const PastedSection&) = default;
};

// Reads a column of required areas pasted from a spreadsheet: lines end in
// LF or CR LF, cells are parted by tabs. A line of one cell is an area; a
// line of two or more cells is a name (the first) and an area (the second),
// further cells left out. Blank lines are left out. The first line is a
// header, and left out, when its area is not a number (parseArea, by the
// locale); every other line becomes a section, readable or not.
std::vector<PastedSection> parsePastedSections(QStringView text, const QLocale& locale);

} // namespace ui
