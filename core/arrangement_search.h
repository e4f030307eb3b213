// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// Suggested rebar arrangements: every way of filling up to three groups, each
// of 1 to 10 pieces of one diameter, ranked for a required area.
namespace core {

// One group as its two lists show it: list indexes, 0 being the full-stop item.
struct GroupChoice {
    int diameterIndex = 0;
    int countIndex = 0;

    friend bool operator==(GroupChoice, GroupChoice) = default;
};

// An arrangement laid out in the three groups: diameters from the largest
// down, a diameter with more than ten pieces over several groups with the
// larger counts first, unused groups on the full-stop item.
using Arrangement = std::array<GroupChoice, 3>;

struct Suggestion {
    Arrangement arrangement;
    std::size_t count = 0; // how many suggestions the required area has, at least 1
};

// Every distinct arrangement, counted once per number of pieces of each
// diameter (4 x T12 + 3 x T12 is 7 x T12), sorted once by fewest groups,
// then least rounded total, then fewest pieces, then larger diameters first.
// Building it takes a few tens of milliseconds; a lookup then takes microseconds.
class ArrangementTable {
public:
    ArrangementTable();

    // The rank-th (from 0, wrapping after the last) arrangement whose design
    // verdict for the required area is Approved, in the table's order. When
    // none is approved: the arrangement with the least total that still
    // meets the area, or, when none meets it, the largest one.
    [[nodiscard]] Suggestion suggest(double required, std::size_t rank) const;

    // How many arrangements the table holds.
    [[nodiscard]] std::size_t size() const { return m_keys.size(); }

private:
    // Each arrangement packed into one number whose order is the ranking.
    std::vector<std::uint64_t> m_keys;
    // Where the arrangements of 0, 1, 2 and 3 groups start, and the end.
    std::array<std::size_t, 5> m_groupStarts{};
};

// The table built on first use, shared by every later call. Building it
// takes a few tens of milliseconds: more than a frame. Call from the
// program's main thread only.
const ArrangementTable& arrangementTable();

// Starts building the table on a thread of its own, once, so that the first
// suggestion finds it ready; a suggestion asked for sooner waits for it.
// Call from the main thread, like arrangementTable().
void prepareArrangementTable();

} // namespace core
