// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <string_view>

// The two kinds of rebar selection list: their item texts, shown as they
// stand (blanks included), and the numbers their indexes stand for.
namespace core {

// A decoded value of -1 means "none": the list's full-stop item, or no selection.
inline constexpr float noneSelected = -1.0F;

// Items of a diameter list; index 0 is the full-stop item.
inline constexpr std::array<std::string_view, 14> diameterItems{
    "    .",     "   T   6",  "   T   8",  "   T   10", "   T   12", "   T   14", "   T   16",
    "   T   18", "   T   20", "   T   22", "   T   25", "   T   28", "   T   30", "   T   32",
};

// Items of a count list; index 0 is the full-stop item. The irregular blanks
// are part of the summary line the user sees.
inline constexpr std::array<std::string_view, 11> countItems{
    "  .", "  1 ", "  2", "  3", "  4  ", "  5", "  6 ", "  7", "  8", "  9  ", " 10",
};

// Diameter in millimetres for a diameter list index: 6 to 32 for indexes 1 to
// 13; -1 for index 0, for -1 (nothing selected) and for any index outside the list.
float decodeDiameter(int index);

// The diameter list index of a diameter in millimetres: 0 for none (0 mm),
// nothing for a length that is no diameter of the list.
std::optional<int> diameterIndexOf(int millimetres);

// Number of pieces for a count list index: the index itself for 1 to 10; -1
// for index 0, for -1 (nothing selected) and for any index outside the list.
float decodeCount(int index);

} // namespace core
