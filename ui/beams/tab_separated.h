// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <array>
#include <cstddef>
#include <span>
#include <vector>

// Tables as tab-separated text, as a script reads them.
namespace ui {

// Appends the cells as one line; a cell's tabs and line ends become blanks.
void appendTabSeparated(QString& text, std::span<const QString> cells);

// The headers, then each line.
template <std::size_t columns>
[[nodiscard]] QString tabSeparated(const std::array<QString, columns>& headers,
                                   const std::vector<std::array<QString, columns>>& lines)
{
    QString text;
    appendTabSeparated(text, headers);
    for (const std::array<QString, columns>& line : lines) {
        appendTabSeparated(text, line);
    }
    return text;
}

} // namespace ui
