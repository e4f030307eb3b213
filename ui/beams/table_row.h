// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace ui {

// A line of one of the beams' tables: its cells' texts, as the
// tab-separated text writes them, and for each cell that is a number the
// value its text shows, for a workbook to hold as a number. Nothing for a
// text or an empty cell.
template <std::size_t columns> struct TableRow {
    std::array<QString, columns> texts;
    std::array<std::optional<double>, columns> numbers;
    bool attention = false; // a beam's line whose check needs attention
};

// The rows' texts alone.
template <std::size_t columns>
[[nodiscard]] std::vector<std::array<QString, columns>> textsOf(std::vector<TableRow<columns>> rows)
{
    std::vector<std::array<QString, columns>> texts;
    texts.reserve(rows.size());
    for (TableRow<columns>& row : rows) {
        texts.push_back(std::move(row.texts));
    }
    return texts;
}

// The value to `decimals` places, as a cell shows it: rounded once, so that
// the text and the number of a cell are the same.
[[nodiscard]] inline double roundedTo(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

} // namespace ui
