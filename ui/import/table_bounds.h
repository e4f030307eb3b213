// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How much a table read from outside may hold, whatever brought it in: an
// export's workbook, a text file or a paste. A 46-story building's beam
// export has about 3,200 stations, so the bound leaves room to spare while
// keeping a hostile file from taking the machine's memory.
namespace ui {

inline constexpr int largestTableRows = 200'000;

// Excel's own limit on the characters of one cell.
inline constexpr int largestCellCharacters = 32'767;

} // namespace ui
