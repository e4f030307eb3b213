// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/rebar_selection.h"

namespace core {

namespace {

// Converts list indexes to millimetres or piece counts, and millimetres back to an index. Entries
// stand in the order of diameterItems; an item added there without a value here would still
// compile, and its missing last entry would read as 0 mm.
constexpr std::array<float, diameterItems.size()> diameterMillimetres{
    noneSelected, 6, 8, 10, 12, 14, 16, 18, 20, 22, 25, 28, 30, 32,
};

} // namespace

float decodeDiameter(int index)
{
    if (index < 0 || index >= static_cast<int>(diameterMillimetres.size())) {
        return noneSelected;
    }
    return diameterMillimetres.at(static_cast<std::size_t>(index));
}

std::optional<int> diameterIndexOf(int millimetres)
{
    if (millimetres == 0) {
        return 0;
    }
    // Starts at 1, since entry 0 holds -1 and would match an input of -1.
    for (std::size_t index = 1; index < diameterMillimetres.size(); ++index) {
        if (static_cast<float>(millimetres) == diameterMillimetres.at(index)) {
            return static_cast<int>(index);
        }
    }
    return std::nullopt;
}

float decodeCount(int index)
{
    if (index <= 0 || index >= static_cast<int>(countItems.size())) {
        return noneSelected;
    }
    return static_cast<float>(index);
}

} // namespace core
