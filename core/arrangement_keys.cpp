// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/arrangement_keys.h"

#include "core/design_check.h"
#include "core/rank_key.h"
#include "core/rebar_selection.h"

#include <algorithm>
#include <cmath>

namespace core {

namespace {

using namespace ranking;

// An arrangement while its diameters are chosen, from the largest down.
struct Partial {
    std::array<Kind, groupCount> kinds{};
    std::size_t count = 0;
    int groups = 0;

    // Works on a copy, so the caller's loops can extend the same partial once for each choice.
    [[nodiscard]] Partial with(int diameter, int pieces) const
    {
        Partial extended = *this;
        extended.kinds.at(extended.count++) = {diameter, pieces};
        // Rounds up to whole groups: 11 pieces give (11 + 9) / 10 = 2.
        extended.groups += (pieces + maxPiecesPerGroup - 1) / maxPiecesPerGroup;
        return extended;
    }
};

// Adds the arrangement and every one that extends it with smaller diameters.
// NOLINTNEXTLINE(misc-no-recursion): one level per distinct diameter, three at most.
void addArrangements(const Partial& partial, int belowDiameter, const RankMaker& rankOf,
                     std::vector<std::uint64_t>& keys)
{
    // Each prefix is itself an arrangement, so its key goes in before any extension; the first
    // call adds the empty one.
    keys.push_back(RankKey::pack(rankOf(std::span(partial.kinds).first(partial.count))));
    if (partial.count == groupCount) {
        return;
    }
    // A started group can't be shared with another diameter: after 12 pieces two groups are taken
    // and ten pieces are left, not 18. With all groups taken this is 0 and nothing more is added.
    const int piecesLeft = (groupCount - partial.groups) * maxPiecesPerGroup;
    // Going strictly downwards gives each set of diameters in one order only, so no arrangement is
    // counted twice.
    for (int diameter = belowDiameter - 1; diameter >= 1; --diameter) {
        for (int pieces = 1; pieces <= piecesLeft; ++pieces) {
            addArrangements(partial.with(diameter, pieces), diameter, rankOf, keys);
        }
    }
}

} // namespace

std::vector<std::uint64_t> rankedArrangementKeys()
{
    std::vector<std::uint64_t> keys;
    keys.reserve(arrangementCount);
    // One above the largest index, because the bound itself is excluded.
    addArrangements({}, largestDiameterIndex + 1, RankMaker(), keys);
    std::sort(keys.begin(), keys.end());
    return keys;
}

GroupStarts groupStartsOf(std::span<const std::uint64_t> keys)
{
    GroupStarts starts{};
    for (std::size_t groups = 0; groups < starts.size(); ++groups) {
        // Needs keys sorted with the group count foremost. No key has four groups, so the last
        // entry comes out as keys.size(), the end of the final class.
        const auto start = std::partition_point(keys.begin(), keys.end(), [groups](auto key) {
            return static_cast<std::size_t>(RankKey::unpack(key).groups) < groups;
        });
        starts.at(groups) = static_cast<std::size_t>(start - keys.begin());
    }
    return starts;
}

RankMaker::RankMaker()
{
    for (std::size_t diameter = 0; diameter < m_areas.size(); ++diameter) {
        for (std::size_t count = 0; count < m_areas.at(diameter).size(); ++count) {
            m_areas.at(diameter).at(count) = groupArea(rebarGroup(
                decodeDiameter(static_cast<int>(diameter)), decodeCount(static_cast<int>(count))));
        }
    }
}

Rank RankMaker::operator()(std::span<const Kind> kinds) const
{
    Rank rank;
    std::array<double, groupCount> areas{}; // unused groups 0
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const Kind& kind = kinds[i];
        // 23 pieces become groups of 10, 10 and 3. Kinds that need more than three groups make
        // at() throw.
        for (int left = kind.pieces; left > 0; left -= maxPiecesPerGroup) {
            areas.at(static_cast<std::size_t>(rank.groups++)) =
                m_areas.at(static_cast<std::size_t>(kind.diameter))
                    .at(static_cast<std::size_t>(std::min(left, maxPiecesPerGroup)));
        }
        rank.pieces += kind.pieces;
        rank.kinds.at(i) = kind;
    }
    const double total = roundToThousandths(areas[0] + areas[1] + areas[2]);
    // Times 1000, a rounded total may land just beside a whole number in binary; a plain cast
    // could then lose a thousandth.
    rank.thousandths = static_cast<std::uint64_t>(std::nearbyint(total * 1000.0));
    return rank;
}

} // namespace core
