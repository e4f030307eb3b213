// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/arrangement_keys.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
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

// The rank-th (from 0, wrapping after the last) approved arrangement among
// ranked keys (rank_key.h) cut into classes: starts holds where each class
// begins, then the end; within a class the keys go by rounded total. When
// none is approved: the one with the least total that still meets the area
// (the earlier class first among equal totals), or, when none meets it, the
// largest one. keys must not be empty.
[[nodiscard]] Suggestion suggestAmong(std::span<const std::uint64_t> keys,
                                      std::span<const std::size_t> starts, double required,
                                      std::size_t rank);

// The arrangement a key (rank_key.h) stands for, laid out in the groups:
// each diameter from the largest down, ten pieces a group with the rest last.
[[nodiscard]] Arrangement arrangementOf(std::uint64_t key);

// The same for distinct diameters given from the largest down. Pieces past
// the three groups are left out: a caller that may have more counts them.
[[nodiscard]] Arrangement arrangementOf(std::span<const ranking::Kind> kinds);

// What suggestAmong chooses from: the approved keys in the ranking's
// order; and, for when none is, the key it falls back on.
[[nodiscard]] std::vector<std::uint64_t> approvedAmong(std::span<const std::uint64_t> keys,
                                                       std::span<const std::size_t> starts,
                                                       double required);
[[nodiscard]] std::uint64_t fallbackAmong(std::span<const std::uint64_t> keys,
                                          std::span<const std::size_t> starts, double required);

// The ranked arrangements (arrangement_keys.h) and the lookups over them.
// A lookup takes microseconds and reads only the parts of the table it needs.
class ArrangementTable {
public:
    constexpr ArrangementTable(std::span<const std::uint64_t> keys, GroupStarts groupStarts)
        : m_keys(keys), m_groupStarts(groupStarts)
    {
    }

    // The rank-th (from 0, wrapping after the last) arrangement whose design
    // verdict for the required area is Approved, in the table's order. When
    // none is approved: the arrangement with the least total that still
    // meets the area, or, when none meets it, the largest one.
    [[nodiscard]] Suggestion suggest(double required, std::size_t rank) const;

    [[nodiscard]] std::span<const std::uint64_t> keys() const { return m_keys; }
    [[nodiscard]] GroupStarts groupStarts() const { return m_groupStarts; }

private:
    std::span<const std::uint64_t> m_keys;
    GroupStarts m_groupStarts;
};

// The program's table: generated when the program is built, and held in its
// read-only data, so that nothing is computed at run time.
const ArrangementTable& arrangementTable();

} // namespace core
