// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/arrangement_search.h"
#include "core/beam_face.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace core {

// The arrangements that can be built in one beam face (isBuildable), but
// for nothing at all, ranked:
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

    // Whether the face holds no two bars, or none close enough for crack
    // control: then nothing can be suggested, and suggest gives nothing at all.
    [[nodiscard]] bool tooNarrow() const { return m_keys.empty(); }

    // The ranked keys (rank_key.h) and where each class of equal layers,
    // diameters and pieces starts, then their end; and the same keys by
    // rounded total, the ranking's order among equal totals.
    [[nodiscard]] std::span<const std::uint64_t> keys() const { return m_keys; }
    [[nodiscard]] std::span<const std::size_t> starts() const { return m_starts; }
    [[nodiscard]] std::span<const std::uint64_t> byTotal() const { return m_byTotal; }

    [[nodiscard]] const BeamFace& face() const { return m_face; }

private:
    BeamFace m_face;
    std::vector<std::uint64_t> m_keys; // rank_key.h, the groups field left 0
    std::vector<std::size_t> m_starts; // of each run of equal layers, diameters and pieces
    std::vector<std::uint64_t> m_byTotal;
};

} // namespace core
