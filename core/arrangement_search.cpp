// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/arrangement_search.h"

#include "core/design_check.h"
#include "core/rank_key.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace core {

namespace {

using namespace ranking;

double totalOf(std::uint64_t key)
{
    return static_cast<double>(RankKey::unpack(key).thousandths) / 1000.0;
}

std::optional<DesignOutcome> judge(std::uint64_t key, double required)
{
    ProvidedArea provided;
    provided.total = totalOf(key);
    return assessDesign(provided, required);
}

// Within one class the totals only grow, so the approved arrangements are
// one run: from the first that is not short of the required area to the
// first with too much excess.
struct Run {
    std::span<const std::uint64_t>::iterator first; // the first not short of the area
    std::span<const std::uint64_t>::iterator last;  // the first with too much excess
    std::span<const std::uint64_t>::iterator end;   // of this class
};

std::vector<Run> runsOf(std::span<const std::uint64_t> keys, std::span<const std::size_t> starts,
                        double required)
{
    std::vector<Run> runs;
    runs.reserve(starts.size());
    for (std::size_t start = 0; start + 1 < starts.size(); ++start) {
        const auto begin = keys.begin() + static_cast<std::ptrdiff_t>(starts[start]);
        const auto end = keys.begin() + static_cast<std::ptrdiff_t>(starts[start + 1]);
        if (begin == end) {
            continue;
        }
        // Short of the area: a negative surplus, as the design check has it.
        const auto first = std::partition_point(
            begin, end, [required](std::uint64_t key) { return totalOf(key) - required < 0.0; });
        const auto last = std::partition_point(first, end, [required](std::uint64_t key) {
            const auto outcome = judge(key, required);
            return outcome && outcome->verdict == Verdict::Approved;
        });
        runs.push_back({first, last, end});
    }
    return runs;
}

// Nothing approved: the least total that meets the area (the earlier class
// first among equal totals), else the largest total of all.
std::uint64_t fallbackOf(const std::vector<Run>& runs, std::uint64_t any)
{
    std::optional<std::uint64_t> meets;
    std::uint64_t largest = any;
    for (const Run& run : runs) {
        if (run.first != run.end && (!meets || totalOf(*run.first) < totalOf(*meets))) {
            meets = *run.first;
        }
        if (totalOf(*(run.end - 1)) > totalOf(largest)) {
            largest = *(run.end - 1);
        }
    }
    return meets.value_or(largest);
}

} // namespace

Arrangement arrangementOf(std::uint64_t key)
{
    return arrangementOf(RankKey::unpack(key).kinds);
}

Arrangement arrangementOf(std::span<const Kind> kinds)
{
    Arrangement arrangement{};
    std::size_t group = 0;
    for (const Kind& kind : kinds) {
        for (int left = kind.pieces; left > 0 && group < arrangement.size();
             left -= maxPiecesPerGroup) {
            arrangement.at(group++) = {kind.diameter, std::min(left, maxPiecesPerGroup)};
        }
    }
    return arrangement;
}

std::vector<std::uint64_t> approvedAmong(std::span<const std::uint64_t> keys,
                                         std::span<const std::size_t> starts, double required)
{
    std::vector<std::uint64_t> approved;
    for (const Run& run : runsOf(keys, starts, required)) {
        approved.insert(approved.end(), run.first, run.last);
    }
    return approved;
}

std::uint64_t fallbackAmong(std::span<const std::uint64_t> keys,
                            std::span<const std::size_t> starts, double required)
{
    return fallbackOf(runsOf(keys, starts, required), keys.front());
}

Suggestion suggestAmong(std::span<const std::uint64_t> keys, std::span<const std::size_t> starts,
                        double required, std::size_t rank)
{
    const std::vector<Run> runs = runsOf(keys, starts, required);
    std::size_t approved = 0;
    for (const Run& run : runs) {
        approved += static_cast<std::size_t>(run.last - run.first);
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
    return {arrangementOf(fallbackOf(runs, keys.front())), 1};
}

Suggestion ArrangementTable::suggest(double required, std::size_t rank) const
{
    return suggestAmong(m_keys, m_groupStarts, required, rank);
}

} // namespace core
