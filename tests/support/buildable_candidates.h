// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/arrangement_search.h"
#include "core/beam_face.h"
#include "core/design_check.h"
#include "core/rank_key.h"

#include <algorithm>
#include <cstdint>
#include <tuple>
#include <vector>

// The slow search the suggestions are checked against: every arrangement
// of the program's table that a face holds, ranked plainly.
namespace candidates {

using core::ranking::Kind;

// An arrangement of the program's table, as the plain model ranks it.
struct Candidate {
    std::vector<Kind> kinds;
    core::Arrangement layout{};
    int layers = 0;
    int pieces = 0;
    std::uint64_t thousandths = 0;
};

inline bool ranksBefore(const Candidate& a, const Candidate& b)
{
    const auto order = [](const Candidate& c) {
        return std::tuple(c.layers, c.kinds.size(), c.pieces, c.thousandths);
    };
    if (order(a) != order(b)) {
        return order(a) < order(b);
    }
    // Larger diameters first, then more of them.
    for (std::size_t i = 0; i < std::min(a.kinds.size(), b.kinds.size()); ++i) {
        if (a.kinds[i].diameter != b.kinds[i].diameter) {
            return a.kinds[i].diameter > b.kinds[i].diameter;
        }
        if (a.kinds[i].pieces != b.kinds[i].pieces) {
            return a.kinds[i].pieces > b.kinds[i].pieces;
        }
    }
    return false;
}

inline double totalOf(const Candidate& c)
{
    return static_cast<double>(c.thousandths) / 1000.0;
}

inline bool approved(const Candidate& c, double required)
{
    core::ProvidedArea provided;
    provided.total = totalOf(c);
    const auto outcome = core::assessDesign(provided, required);
    return outcome && outcome->verdict == core::Verdict::Approved;
}

// Every arrangement of the program's table that the face can hold.
inline std::vector<Candidate> buildableFromTable(const core::BeamFace& face)
{
    std::vector<Candidate> found;
    for (const std::uint64_t key : core::arrangementTable().keys()) {
        const core::ranking::Rank rank = core::ranking::RankKey::unpack(key);
        Candidate c;
        for (const Kind& kind : rank.kinds) {
            if (kind.pieces > 0) {
                c.kinds.push_back(kind);
            }
        }
        // Nothing at all is buildable, but never suggested: a face has its corner bars.
        if (c.kinds.empty() || !core::isBuildable(c.kinds, face)) {
            continue;
        }
        std::size_t group = 0;
        for (const Kind& kind : c.kinds) {
            for (int left = kind.pieces; left > 0; left -= 10) {
                c.layout.at(group++) = {kind.diameter, std::min(left, 10)};
            }
        }
        c.layers = core::layerSplit(c.kinds, face)->layers();
        c.pieces = rank.pieces;
        c.thousandths = rank.thousandths;
        found.push_back(c);
    }
    std::sort(found.begin(), found.end(), ranksBefore);
    return found;
}

} // namespace candidates
