// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/arrangement_search.h"
#include "core/beam_face.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace core {

// The arrangements that can be built in one beam face (isBuildable), ranked:
// fewer layers, then fewer distinct diameters, then fewer pieces, then the
// smaller rounded total, then larger diameters first. Building them takes
// about a millisecond; a lookup, microseconds.
class BuildableArrangements {
public:
    explicit BuildableArrangements(const BeamFace& face);

    // As ArrangementTable::suggest, among these arrangements: the rank-th
    // approved one, wrapping; when none is approved, the one with the least
    // total that meets the area, else the largest.
    [[nodiscard]] Suggestion suggest(double required, std::size_t rank) const;

    // Whether the face is too narrow for any two bars: then the only
    // arrangement left is the empty one.
    [[nodiscard]] bool tooNarrow() const { return m_keys.size() <= 1; }

    [[nodiscard]] const BeamFace& face() const { return m_face; }

private:
    BeamFace m_face;
    std::vector<std::uint64_t> m_keys; // rank_key.h, the groups field left 0
    std::vector<std::size_t> m_starts; // of each run of equal layers, diameters and pieces
};

} // namespace core
