// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace ui {

// A cell of a spreadsheet's row: its text, and whether the sheet stored it
// as a number (its text then the number as the file writes it, "786.5").
struct SheetCell {
    QString text;
    bool number = false;
};

// A row's cells by column, the first column first; a missing cell is empty.
using SheetRow = std::vector<SheetCell>;

// Receives a sheet's rows in order; returns false to read no further.
using RowReceiver = std::function<bool(SheetRow&& row)>;

// How many columns of the next row a receiver wants: cells past them are
// not kept, so a cell far to the right costs no more than one near.
using RowWidth = std::function<int()>;

} // namespace ui
