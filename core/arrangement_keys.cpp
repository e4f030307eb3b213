// SPDX-License-Identifier: GPL-3.0-or-later
#include "arrangement_keys.h"

#include "design_check.h"
#include "rank_key.h"
#include "rebar_selection.h"

#include <algorithm>
#include <cmath>

namespace core {

namespace {

using namespace ranking;

// The area of each group the lists can show, by diameter and count index,
// from the design calculation itself.
using GroupAreas = std::array<std::array<double, countItems.size()>, diameterItems.size()>;

GroupAreas groupAreas()
{
    GroupAreas areas{};
    for (std::size_t diameter = 0; diameter < areas.size(); ++diameter) {
        for (std::size_t count = 0; count < countItems.size(); ++count) {
            areas.at(diameter).at(count) = groupArea(rebarGroup(
                decodeDiameter(static_cast<int>(diameter)), decodeCount(static_cast<int>(count))));
        }
    }
    return areas;
}

// An arrangement while its diameters are chosen, from the largest down.
struct Partial {
    std::array<double, groupCount> areas{}; // of the groups laid out so far; unused ones 0
    Rank rank;                              // all but the total
    int kinds = 0;
};

Partial extend(Partial partial, int diameter, int pieces, const GroupAreas& areas)
{
    for (int left = pieces; left > 0; left -= maxPiecesPerGroup) {
        partial.areas.at(static_cast<std::size_t>(partial.rank.groups++)) =
            areas.at(static_cast<std::size_t>(diameter))
                .at(static_cast<std::size_t>(std::min(left, maxPiecesPerGroup)));
    }
    partial.rank.pieces += pieces;
    partial.rank.kinds.at(static_cast<std::size_t>(partial.kinds++)) = {diameter, pieces};
    return partial;
}

// The arrangement's key, its total summed and rounded as the design command does.
std::uint64_t key(const Partial& partial)
{
    const auto& area = partial.areas;
    const double total = roundToThousandths(area[0] + area[1] + area[2]);
    Rank rank = partial.rank;
    rank.thousandths = static_cast<std::uint64_t>(std::nearbyint(total * 1000.0));
    return RankKey::pack(rank);
}

// Adds the arrangement and every one that extends it with smaller diameters.
// NOLINTNEXTLINE(misc-no-recursion): one level per distinct diameter, three at most.
void addArrangements(const Partial& partial, int belowDiameter, const GroupAreas& areas,
                     std::vector<std::uint64_t>& keys)
{
    keys.push_back(key(partial));
    if (partial.kinds == groupCount) {
        return;
    }
    const int piecesLeft = (groupCount - partial.rank.groups) * maxPiecesPerGroup;
    for (int diameter = belowDiameter - 1; diameter >= 1; --diameter) {
        for (int pieces = 1; pieces <= piecesLeft; ++pieces) {
            addArrangements(extend(partial, diameter, pieces, areas), diameter, areas, keys);
        }
    }
}

} // namespace

std::vector<std::uint64_t> rankedArrangementKeys()
{
    std::vector<std::uint64_t> keys;
    keys.reserve(arrangementCount);
    addArrangements({}, largestDiameterIndex + 1, groupAreas(), keys);
    std::sort(keys.begin(), keys.end());
    return keys;
}

GroupStarts groupStartsOf(std::span<const std::uint64_t> keys)
{
    GroupStarts starts{};
    for (std::size_t groups = 0; groups < starts.size(); ++groups) {
        const auto start = std::partition_point(keys.begin(), keys.end(), [groups](auto key) {
            return static_cast<std::size_t>(RankKey::unpack(key).groups) < groups;
        });
        starts.at(groups) = static_cast<std::size_t>(start - keys.begin());
    }
    return starts;
}

} // namespace core
