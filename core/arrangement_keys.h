// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/rank_key.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// The ranked arrangements worked out from the design calculation: what the
// build writes into the program as its table (generate_arrangement_table).
namespace core {

// Every distinct arrangement of up to three groups, the empty one included.
inline constexpr std::size_t arrangementCount = 309791;

// Where the arrangements of 0, 1, 2 and 3 groups start in the ranked keys,
// and their end.
using GroupStarts = std::array<std::size_t, 5>;

// Every distinct arrangement's key (rank_key.h), counted once per number of
// pieces of each diameter (4 x T12 + 3 x T12 is 7 x T12), sorted: fewest
// groups, then least rounded total, then fewest pieces, then larger
// diameters first. Takes a few tens of milliseconds.
[[nodiscard]] std::vector<std::uint64_t> rankedArrangementKeys();

[[nodiscard]] GroupStarts groupStartsOf(std::span<const std::uint64_t> keys);

// The rank of an arrangement given by its distinct diameters, from the largest
// down, laid out in groups of ten pieces at most: its total summed and rounded
// as the design command does.
class RankMaker {
public:
    RankMaker();
    [[nodiscard]] ranking::Rank operator()(std::span<const ranking::Kind> kinds) const;

private:
    // The area of each group the lists can show, by diameter and count index.
    std::array<std::array<double, ranking::maxPiecesPerGroup + 1>,
               ranking::largestDiameterIndex + 1>
        m_areas{};
};

} // namespace core
