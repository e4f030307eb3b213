// SPDX-License-Identifier: GPL-3.0-or-later
#include "arrangement_search.h"

#include "design_check.h"
#include "rank_key.h"

#include <algorithm>
#include <optional>

namespace core {

namespace {

using namespace ranking;

double totalOf(std::uint64_t key)
{
    return static_cast<double>(RankKey::unpack(key).thousandths) / 1000.0;
}

// The arrangement a key stands for, laid out in the groups: each diameter
// from the largest down, ten pieces a group with the rest last.
Arrangement arrangementOf(std::uint64_t key)
{
    Arrangement arrangement{};
    std::size_t group = 0;
    for (const Kind& kind : RankKey::unpack(key).kinds) {
        for (int left = kind.pieces; left > 0; left -= maxPiecesPerGroup) {
            arrangement.at(group++) = {kind.diameter, std::min(left, maxPiecesPerGroup)};
        }
    }
    return arrangement;
}

std::optional<DesignOutcome> judge(std::uint64_t key, double required)
{
    ProvidedArea provided;
    provided.total = totalOf(key);
    return assessDesign(provided, required);
}

} // namespace

Suggestion ArrangementTable::suggest(double required, std::size_t rank) const
{
    // Within one number of groups the totals only grow, so the approved
    // arrangements are one run: from the first that is not short of the
    // required area to the first with too much excess.
    struct Run {
        std::span<const std::uint64_t>::iterator first; // the first not short of the area
        std::span<const std::uint64_t>::iterator last;  // the first with too much excess
        std::span<const std::uint64_t>::iterator end;   // of this number of groups
    };
    std::array<Run, groupCount + 1> runs{};
    std::size_t approved = 0;
    for (std::size_t groups = 0; groups < runs.size(); ++groups) {
        const auto begin = m_keys.begin() + static_cast<std::ptrdiff_t>(m_groupStarts.at(groups));
        const auto end = m_keys.begin() + static_cast<std::ptrdiff_t>(m_groupStarts.at(groups + 1));
        // Short of the area: a negative surplus, as the design check has it.
        const auto first = std::partition_point(
            begin, end, [required](std::uint64_t key) { return totalOf(key) - required < 0.0; });
        const auto last = std::partition_point(first, end, [required](std::uint64_t key) {
            const auto outcome = judge(key, required);
            return outcome && outcome->verdict == Verdict::Approved;
        });
        runs.at(groups) = {first, last, end};
        approved += static_cast<std::size_t>(last - first);
    }

    if (approved > 0) {
        std::size_t index = rank % approved;
        for (const Run& run : runs) {
            const auto length = static_cast<std::size_t>(run.last - run.first);
            if (index < length) {
                return {arrangementOf(*(run.first + static_cast<std::ptrdiff_t>(index))), approved};
            }
            index -= length;
        }
    }

    // Nothing approved: the least total that meets the area (fewer groups
    // first among equal totals), else the largest total of all.
    std::optional<std::uint64_t> meets;
    std::uint64_t largest = m_keys.front();
    for (const Run& run : runs) {
        if (run.first != run.end && (!meets || totalOf(*run.first) < totalOf(*meets))) {
            meets = *run.first;
        }
        if (totalOf(*(run.end - 1)) > totalOf(largest)) {
            largest = *(run.end - 1);
        }
    }
    return {arrangementOf(meets.value_or(largest)), 1};
}

} // namespace core
