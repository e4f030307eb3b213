// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/buildable_arrangements.h"

#include "core/arrangement_keys.h"
#include "core/bar_sizes.h"
#include "core/rank_key.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <span>
#include <tuple>

namespace core {

namespace {

using namespace ranking;

constexpr int largestPieces = groupCount * maxPiecesPerGroup;

int groupsOf(int pieces)
{
    return (pieces + maxPiecesPerGroup - 1) / maxPiecesPerGroup;
}

// A buildable arrangement while the ranking is sorted: its class (layers,
// diameters, pieces) and its key, whose groups are left 0 so that within a
// class keys go by total, then larger diameters first.
struct Ranked {
    int layers = 0;
    int diameters = 0;
    int pieces = 0;
    std::uint64_t key = 0;

    [[nodiscard]] auto sameClass(const Ranked& other) const
    {
        return std::tie(layers, diameters, pieces) ==
               std::tie(other.layers, other.diameters, other.pieces);
    }
    friend bool operator<(const Ranked& a, const Ranked& b)
    {
        return std::tie(a.layers, a.diameters, a.pieces, a.key) <
               std::tie(b.layers, b.diameters, b.pieces, b.key);
    }
};

// The most bars of one diameter (a list index) that the face's layers hold.
// Larger bars take more room, so no arrangement whose smallest diameter
// this is holds more.
int mostBars(const BeamFace& face, int diameterIndex)
{
    const int diameter = bars::millimetres(diameterIndex);
    int count = 0;
    while (count < largestPieces) {
        const std::array<Bars, 1> layer{{{diameter, count + 1}}};
        if (!layerFits(layer, face)) {
            break;
        }
        ++count;
    }
    return count * face.layers;
}

// The face's buildable arrangements: one or two diameters among the offered
// ones, the second one or two steps below the first in the whole list, at least the corner
// bars of the larger, laid out within the three groups of ten, fitting the
// layers, the first close enough for crack control (isBuildable, by
// construction).
std::vector<Ranked> buildable(const BeamFace& face)
{
    const RankMaker rankOf;
    std::array<int, largestDiameterIndex + 1> most{}; // none of a diameter not offered
    for (int diameter = 1; diameter <= largestDiameterIndex; ++diameter) {
        if (offers(face, diameter)) {
            most.at(static_cast<std::size_t>(diameter)) = mostBars(face, diameter);
        }
    }
    const auto mostOf = [&most](int diameter) {
        return most.at(static_cast<std::size_t>(diameter));
    };
    // Every face has its corner bars: nothing at all is not suggested.
    std::vector<Ranked> found;
    const auto add = [&](std::span<const Kind> kinds) {
        const auto split = layerSplit(kinds, face);
        if (split && spacedForCracks(kinds, *split, face)) {
            Rank rank = rankOf(kinds);
            rank.groups = 0;
            found.push_back({split->layers(), static_cast<int>(kinds.size()), rank.pieces,
                             RankKey::pack(rank)});
        }
    };
    for (int larger = 1; larger <= largestDiameterIndex; ++larger) {
        if (!offers(face, larger)) {
            continue;
        }
        // The smallest offered diameter that may go with it: the most pieces
        // of all, since smaller bars take less room.
        int smallest = std::max(1, larger - diametersInAStep);
        while (!offers(face, smallest)) {
            ++smallest;
        }
        for (int pieces = 2; pieces <= std::min(largestPieces, mostOf(smallest)); ++pieces) {
            if (pieces <= mostOf(larger)) {
                add(std::array<Kind, 1>{{{larger, pieces}}});
            }
            for (int smaller = smallest; smaller < larger; ++smaller) {
                for (int more = 1; groupsOf(pieces) + groupsOf(more) <= groupCount &&
                                   pieces + more <= mostOf(smaller);
                     ++more) {
                    add(std::array<Kind, 2>{{{larger, pieces}, {smaller, more}}});
                }
            }
        }
    }
    return found;
}

} // namespace

BuildableArrangements::BuildableArrangements(const BeamFace& face) : m_face(face)
{
    std::vector<Ranked> ranked = buildable(face);
    std::sort(ranked.begin(), ranked.end());
    m_keys.reserve(ranked.size());
    for (std::size_t i = 0; i < ranked.size(); ++i) {
        if (i == 0 || !ranked[i].sameClass(ranked[i - 1])) {
            m_starts.push_back(i);
        }
        m_keys.push_back(ranked[i].key);
    }
    m_starts.push_back(m_keys.size());
    // By total, and within a total the ranking's order.
    std::vector<std::size_t> order(m_keys.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) {
        const auto totalA = RankKey::unpack(m_keys[a]).thousandths;
        const auto totalB = RankKey::unpack(m_keys[b]).thousandths;
        return totalA != totalB ? totalA < totalB : a < b;
    });
    m_byTotal.reserve(order.size());
    for (const std::size_t at : order) {
        m_byTotal.push_back(m_keys[at]);
    }
}

Suggestion BuildableArrangements::suggest(double required, std::size_t rank) const
{
    if (m_keys.empty()) {
        return {Arrangement{}, 1};
    }
    return suggestAmong(m_keys, m_starts, required, rank);
}

} // namespace core
