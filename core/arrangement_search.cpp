// SPDX-License-Identifier: GPL-3.0-or-later
#include "arrangement_search.h"

#include "design_check.h"
#include "rebar_selection.h"

#include <algorithm>
#include <cmath>
#include <future>
#include <memory>
#include <mutex>
#include <optional>

namespace core {

namespace {

constexpr int maxPiecesPerGroup = 10;
constexpr int groupCount = 3;
constexpr int largestDiameterIndex = static_cast<int>(diameterItems.size()) - 1;

// One distinct diameter of an arrangement and its pieces; {0, 0} for none.
struct Kind {
    int diameter = 0;
    int pieces = 0;
};

// What ranks an arrangement, in the ranking's order.
struct Rank {
    int groups = 0;
    std::uint64_t thousandths = 0; // the rounded total
    int pieces = 0;
    std::array<Kind, groupCount> kinds{}; // from the largest diameter down
};

// A Rank packed into one number, most significant field first: groups,
// total, pieces, then each kind's diameter and pieces inverted, so that
// larger diameters and more pieces of them come first. Keys then sort in
// the ranking's order.
class RankKey {
public:
    static constexpr int groupsBits = 2;
    static constexpr int totalBits = 18;
    static constexpr int piecesBits = 5;
    static constexpr int diameterBits = 4;
    static_assert(groupCount < (1 << groupsBits));
    // The largest total: three groups of 10 x T32, 241.152 cm².
    static_assert(241152 < (1 << totalBits));
    static_assert(groupCount * maxPiecesPerGroup < (1 << piecesBits));
    static_assert(largestDiameterIndex < (1 << diameterBits));
    static constexpr int keyBits =
        groupsBits + totalBits + piecesBits + groupCount * (diameterBits + piecesBits);
    static_assert(keyBits <= 64);

    static std::uint64_t pack(const Rank& rank)
    {
        auto key = static_cast<std::uint64_t>(rank.groups);
        key = put(key, rank.thousandths, totalBits);
        key = put(key, static_cast<std::uint64_t>(rank.pieces), piecesBits);
        for (const Kind& kind : rank.kinds) {
            key = put(key, mask(diameterBits) - static_cast<std::uint64_t>(kind.diameter),
                      diameterBits);
            key = put(key, mask(piecesBits) - static_cast<std::uint64_t>(kind.pieces), piecesBits);
        }
        return key;
    }

    // Reads the fields back in the order pack wrote them, from the top.
    static Rank unpack(std::uint64_t key)
    {
        int shift = keyBits;
        const auto next = [key, &shift](int bits) {
            shift -= bits;
            return (key >> shift) & mask(bits);
        };
        Rank rank;
        rank.groups = static_cast<int>(next(groupsBits));
        rank.thousandths = next(totalBits);
        rank.pieces = static_cast<int>(next(piecesBits));
        for (Kind& kind : rank.kinds) {
            kind.diameter = static_cast<int>(mask(diameterBits) - next(diameterBits));
            kind.pieces = static_cast<int>(mask(piecesBits) - next(piecesBits));
        }
        return rank;
    }

private:
    static constexpr std::uint64_t mask(int bits) { return (std::uint64_t{1} << bits) - 1; }

    static std::uint64_t put(std::uint64_t key, std::uint64_t field, int bits)
    {
        return (key << bits) | (field & mask(bits));
    }
};

int groupsOf(std::uint64_t key)
{
    return RankKey::unpack(key).groups;
}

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

std::optional<DesignOutcome> judge(std::uint64_t key, double required)
{
    ProvidedArea provided;
    provided.total = totalOf(key);
    return assessDesign(provided, required);
}

} // namespace

ArrangementTable::ArrangementTable()
{
    // 309,791 arrangements, the empty one included.
    constexpr std::size_t arrangements = 309791;
    m_keys.reserve(arrangements);
    addArrangements({}, largestDiameterIndex + 1, groupAreas(), m_keys);
    std::sort(m_keys.begin(), m_keys.end());
    for (int groups = 0; groups <= groupCount + 1; ++groups) {
        const auto start =
            std::partition_point(m_keys.begin(), m_keys.end(),
                                 [groups](std::uint64_t key) { return groupsOf(key) < groups; });
        m_groupStarts.at(static_cast<std::size_t>(groups)) =
            static_cast<std::size_t>(start - m_keys.begin());
    }
}

Suggestion ArrangementTable::suggest(double required, std::size_t rank) const
{
    // Within one number of groups the totals only grow, so the approved
    // arrangements are one run: from the first that is not short of the
    // required area to the first with too much excess.
    struct Run {
        std::vector<std::uint64_t>::const_iterator first; // the first not short of the area
        std::vector<std::uint64_t>::const_iterator last;  // the first with too much excess
        std::vector<std::uint64_t>::const_iterator end;   // of this number of groups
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

namespace {

// The one table: built where it is first asked for, or ahead on a thread of
// its own. The thread only builds; it never sets a static of its own, whose
// registration for the end of the program would wait, on Windows, for the
// exiting thread that waits for it.
struct TableBuild {
    std::once_flag started;
    std::shared_future<std::shared_ptr<const ArrangementTable>> table;

    void start(std::launch policy)
    {
        std::call_once(started, [this, policy] {
            table = std::async(policy, [] {
                        return std::make_shared<const ArrangementTable>();
                    }).share();
        });
    }
};

TableBuild& tableBuild()
{
    static TableBuild build;
    return build;
}

} // namespace

const ArrangementTable& arrangementTable()
{
    TableBuild& build = tableBuild();
    build.start(std::launch::deferred);
    return *build.table.get();
}

void prepareArrangementTable()
{
    // The program waits for the build at exit, should it end that soon.
    tableBuild().start(std::launch::async);
}

} // namespace core
