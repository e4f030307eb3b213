// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sections/section_table.h"

#include <utility>
#include <vector>

namespace ui {

// An analysis program's export imported again, in place of the rows an
// earlier import of it brought: how an engineer takes a re-run analysis.
// A row is matched by its story, its beam's label (the row's name) and its
// position on the beam (face and location); each table row at most once, in
// table order, so that an export imported twice is matched once.
struct ImportReplacement {
    // Table rows with the new row that takes each one's place; where the
    // arrangement was set by hand and the required area did not change, the
    // new row keeps that arrangement, judged again.
    std::vector<std::pair<int, Section>> replaced;
    // Table rows of the same beams at no position of the new rows, in table
    // order: the doubles of an export imported twice among them.
    std::vector<int> removed;
    // New rows at positions the table has none of, in the export's order.
    std::vector<Section> added;
    int changed = 0;   // replaced rows whose required area changed
    int kept = 0;      // replaced rows that keep their arrangement set by hand
    int keptFaces = 0; // beams' faces that keep their continuous bars typed
};

// How many of the table's imported rows are of a beam (story and label) that
// the new rows are of: 0 when an import can only add.
int rowsOfSameBeams(const SectionTable& table, const std::vector<Section>& imported);

// The table's rows of the new rows' beams, replaced by them; the table is unchanged.
ImportReplacement replacementOf(const SectionTable& table, std::vector<Section> imported);

} // namespace ui
