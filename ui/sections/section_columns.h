// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sections/section_table.h"

#include <QCollator>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace ui {

// One column of the sections table, as the table, its copy, the PDF report
// and the workbook all show it.
struct SectionColumn {
    QString header;
    bool editable = false; // typed in the table
    // A number or the groups: a left-to-right run of its own, centred.
    bool leftToRight = false;
    // Its share of the report page's width, beside the row number's: on a
    // portrait page, and on the landscape page of a report with imported
    // rows, which carries the columns that say where they lie.
    double reportShare = 0.0;
    double placedShare = 0.0;
    // Its texts are a few that repeat down the table (groups, verdicts).
    bool repeating = false;
    // It says where an imported row lies: shown, copied and exported only
    // when a row was imported.
    bool imported = false;
    // The table shows it; the others are for the copy, the report and the workbook.
    bool inTable = true;
    // The row's text in the column.
    QString (*text)(const Section& section) = nullptr;
    // The cell as a number, where it reads as a finite one: what a
    // spreadsheet gets.
    std::optional<double> (*value)(const Section& section) = nullptr;
    // How a click on its header sorts it: -1, 0 or 1 as a is before, with
    // or after b.
    int (*compare)(const Section& a, const Section& b, const QCollator& collator) = nullptr;
    // What a screen reader hears for an empty cell.
    QString emptyText;
    // Texts it usually holds, which its first width fits besides its header.
    QStringList samples;
};

// The columns in the table's order (SectionTable::Column): the one list the
// table, the copy, the report and the workbook read, so that a column added
// here reaches all of them.
const std::array<SectionColumn, SectionTable::ColumnCount>& sectionColumns();

// The columns a copy or an export carries, in order: those that say where
// an imported row lies only when one of its rows was imported.
std::vector<int> columnsFor(bool imported);
// The last column the table shows, which takes the rest of its width.
int lastTableColumn();
bool anyImported(const std::vector<Section>& sections);

// The report's and the workbook's first column, the row's number, and its
// share of the report page's width, portrait and landscape.
inline constexpr double rowNumberShare = 0.06;
inline constexpr double placedRowNumberShare = 0.04;

} // namespace ui
