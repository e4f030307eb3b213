// SPDX-License-Identifier: GPL-3.0-or-later
// The ranked suggestions against a slow model: every selection the three
// groups allow, reduced to its pieces per diameter, judged by the design
// calculation and sorted plainly.
#include "core/arrangement_search.h"
#include "core/design_check.h"
#include "core/rank_key.h"
#include "core/rebar_selection.h"

#include <QTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <tuple>
#include <vector>

// Builds the complete set of bar arrangements by brute force and holds core::arrangementTable() to
// it. initTestCase fills m_all before the other tests run, and they read it without changing it.
// One test packs the candidates into rank keys and compares them with the table's keys; another
// filters and sorts them for a required area and compares the outcome with suggest(); the last
// checks suggest() against fixed rows. Totals and approval come from core's design functions, so
// the selection and its order are under test, not the area calculation.
Q_DECLARE_METATYPE(core::Arrangement)

namespace {

constexpr int diameterIndexes = static_cast<int>(core::diameterItems.size());
constexpr int countIndexes = static_cast<int>(core::countItems.size());

// Pieces of each diameter, by diameter list index.
using Pieces = std::array<int, core::diameterItems.size()>;

// The pieces identify a candidate; the remaining fields are worked out from them by candidate()
// and must not be changed on their own.
struct Candidate {
    Pieces pieces{};
    core::Arrangement layout{};
    int groups = 0;
    int pieceCount = 0;
    double total = 0.0;
};

// Gives the one layout that stands for a set of pieces: largest diameter first, each diameter
// split into tens and a remainder. 13 pieces of index 5 become {5, 10} and {5, 3}; slots left over
// stay zero. More groups than slots would make at() throw.
core::Arrangement layOut(const Pieces& pieces)
{
    core::Arrangement layout{};
    std::size_t group = 0;
    for (int diameter = diameterIndexes - 1; diameter >= 1; --diameter) {
        for (int left = pieces.at(static_cast<std::size_t>(diameter)); left > 0; left -= 10) {
            layout.at(group++) = {diameter, std::min(left, 10)};
        }
    }
    return layout;
}

Candidate candidate(const Pieces& pieces)
{
    Candidate c{pieces, layOut(pieces)};
    std::array<core::RebarGroup, 3> groups{};
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const core::GroupChoice choice = c.layout.at(i);
        c.groups += choice.countIndex > 0 ? 1 : 0;
        // The count index is also the number of pieces, so it can be summed as it stands; in an
        // unused slot it is 0 and adds neither a group nor a piece.
        c.pieceCount += choice.countIndex;
        groups.at(i) = core::rebarGroup(core::decodeDiameter(choice.diameterIndex),
                                        core::decodeCount(choice.countIndex));
    }
    c.total = core::provideArea(groups).total;
    return c;
}

// Fewest groups, least total, fewest pieces, then more of the larger diameters.
bool ranksBefore(const Candidate& a, const Candidate& b)
{
    // Reversing puts the largest diameter first, so the array comparison is settled by the largest
    // diameter in which two candidates differ.
    const auto key = [](const Candidate& c) {
        Pieces largestFirst = c.pieces;
        std::reverse(largestFirst.begin(), largestFirst.end());
        return std::tuple(c.groups, c.total, c.pieceCount, largestFirst);
    };
    const auto [ga, ta, pa, da] = key(a);
    const auto [gb, tb, pb, db] = key(b);
    // The last part runs the other way, more pieces first, so one < over the whole tuple would not
    // give this order.
    return std::tie(ga, ta, pa) < std::tie(gb, tb, pb) ||
           (std::tie(ga, ta, pa) == std::tie(gb, tb, pb) && da > db);
}

bool approved(const Candidate& c, double required)
{
    core::ProvidedArea provided;
    provided.total = c.total;
    const auto outcome = core::assessDesign(provided, required);
    return outcome && outcome->verdict == core::Verdict::Approved;
}

// Every distinct arrangement, from all selections of three groups.
std::vector<Candidate> everyArrangement()
{
    // Selections that differ in group order or in how a diameter is split fall together here: one
    // group of four T12 and groups of one and three T12 both give 4 at index 4.
    std::set<Pieces> seen;
    std::array<int, 3> d{};
    std::array<int, 3> n{};
    for (d[0] = 0; d[0] < diameterIndexes; ++d[0]) {
        for (n[0] = 0; n[0] < countIndexes; ++n[0]) {
            for (d[1] = 0; d[1] < diameterIndexes; ++d[1]) {
                for (n[1] = 0; n[1] < countIndexes; ++n[1]) {
                    for (d[2] = 0; d[2] < diameterIndexes; ++d[2]) {
                        for (n[2] = 0; n[2] < countIndexes; ++n[2]) {
                            Pieces pieces{};
                            for (std::size_t g = 0; g < 3; ++g) {
                                // Diameter index 0 means no bar, so its count is ignored and such
                                // selections merge with those that have fewer groups.
                                if (d.at(g) > 0) {
                                    pieces.at(static_cast<std::size_t>(d.at(g))) += n.at(g);
                                }
                            }
                            seen.insert(pieces);
                        }
                    }
                }
            }
        }
    }
    std::vector<Candidate> all;
    all.reserve(seen.size());
    for (const Pieces& pieces : seen) {
        all.push_back(candidate(pieces));
    }
    return all;
}

// The candidate's key as the ranking defines it, from the slow model's own figures.
std::uint64_t rankKey(const Candidate& c)
{
    core::ranking::Rank rank;
    rank.groups = c.groups;
    // The product may lie just beside a whole number, and a plain cast would cut 4521.999 to 4521;
    // rounding first gives 4522.
    rank.thousandths = static_cast<std::uint64_t>(std::nearbyint(c.total * 1000.0));
    rank.pieces = c.pieceCount;
    std::size_t kind = 0;
    for (int diameter = diameterIndexes - 1; diameter >= 1; --diameter) {
        if (const int pieces = c.pieces.at(static_cast<std::size_t>(diameter)); pieces > 0) {
            rank.kinds.at(kind++) = {diameter, pieces};
        }
    }
    return core::ranking::RankKey::pack(rank);
}

// Fills the front of a layout and leaves the rest zero, as layOut() does. The copy has no bounds
// check, so the list must not be longer than a layout.
core::Arrangement groups(std::initializer_list<core::GroupChoice> used)
{
    core::Arrangement layout{};
    std::copy(used.begin(), used.end(), layout.begin());
    return layout;
}

} // namespace

class ArrangementSearchTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void holdsEveryArrangementRanked();
    void agreesWithPlainSorting_data();
    void agreesWithPlainSorting();
    void ranksFirst_data();
    void ranksFirst();

private:
    std::vector<Candidate> m_all;
};

void ArrangementSearchTest::initTestCase()
{
    m_all = everyArrangement();
}

// The table the program carries, generated at build time, against the slow
// model: every arrangement once, each with its key, in the ranking's order,
// and the runs of 0 to 3 groups where the table says they start.
void ArrangementSearchTest::holdsEveryArrangementRanked()
{
    const core::ArrangementTable& table = core::arrangementTable();
    QCOMPARE(m_all.size(), core::arrangementCount);
    std::vector<std::uint64_t> expected;
    expected.reserve(m_all.size());
    std::transform(m_all.begin(), m_all.end(), std::back_inserter(expected), rankKey);
    std::sort(expected.begin(), expected.end());
    // Equal keys end up side by side after sorting, so this shows that no two arrangements share
    // one.
    QVERIFY(std::adjacent_find(expected.begin(), expected.end()) == expected.end());
    QVERIFY(std::equal(table.keys().begin(), table.keys().end(), expected.begin(), expected.end()));

    core::GroupStarts starts{};
    for (std::size_t groups = 0; groups < starts.size(); ++groups) {
        // The ranking compares groups first, so a run starts after all arrangements with fewer
        // groups. The run of 0 starts at 0 and the run of 1 at 1, because the empty arrangement is
        // alone in the first.
        starts.at(groups) = static_cast<std::size_t>(
            std::count_if(m_all.begin(), m_all.end(), [groups](const Candidate& c) {
                return static_cast<std::size_t>(c.groups) < groups;
            }));
    }
    QCOMPARE(table.groupStarts(), starts);
}

void ArrangementSearchTest::agreesWithPlainSorting_data()
{
    QTest::addColumn<double>("required");

    // One T6 is 0.283; it serves without excess from (93 x 283 - 7) / 100000.
    // Four T12 are 4.522, approved from (93 x 4522 - 7) / 100000 = 4.20539.
    const std::array<std::pair<const char*, double>, 19> rows{{
        {"zero", 0.0},
        {"tiny negative, empty arrangement approved", -0.00005},
        {"negative", -1.0},
        {"below one T6", 0.1},
        {"just below where one T6 is approved", 0.26311},
        {"where one T6 is approved", 0.26312},
        {"one T6", 0.283},
        {"just above one T6", 0.2831},
        {"7 % edge of four T12", 4.20539},
        {"just below the 7 % edge of four T12", 4.20538},
        {"4.5", 4.5},
        {"10.2", 10.2},
        {"ordinary 25", 25.0},
        {"ordinary 87.6", 87.6},
        {"ordinary 150", 150.0},
        {"largest total", 241.152},
        {"just below the largest", 241.151},
        {"beyond the largest", 241.153},
        {"far beyond", 1e6},
    }};
    for (const auto& [name, required] : rows) {
        QTest::newRow(name) << required;
    }
}

void ArrangementSearchTest::agreesWithPlainSorting()
{
    QFETCH(double, required);

    std::vector<Candidate> expected;
    std::copy_if(m_all.begin(), m_all.end(), std::back_inserter(expected),
                 [required](const Candidate& c) { return approved(c, required); });
    std::sort(expected.begin(), expected.end(), ranksBefore);
    if (expected.empty()) {
        // The least total that meets the area, else the largest total.
        std::vector<Candidate> meets;
        std::copy_if(m_all.begin(), m_all.end(), std::back_inserter(meets),
                     [required](const Candidate& c) { return c.total >= required; });
        // Equal totals fall back on the ranking. For 0.1 the least total that meets the area is
        // one T6 at 0.283, although it is not approved.
        const auto byTotal = [](const Candidate& a, const Candidate& b) {
            return a.total < b.total || (a.total == b.total && ranksBefore(a, b));
        };
        // One entry is added in either case, so front(), back() and size() - 1 below are valid.
        expected.push_back(meets.empty() ? *std::max_element(m_all.begin(), m_all.end(), byTotal)
                                         : *std::min_element(meets.begin(), meets.end(), byTotal));
    }

    const core::ArrangementTable& table = core::arrangementTable();
    QCOMPARE(table.suggest(required, 0).count, expected.size());
    const std::size_t checked = std::min<std::size_t>(expected.size(), 40);
    for (std::size_t rank = 0; rank < checked; ++rank) {
        QCOMPARE(table.suggest(required, rank).arrangement, expected.at(rank).layout);
    }
    // Past the first 40 ranks the last one is checked as well; a rank equal to the count starts
    // again from the first.
    QCOMPARE(table.suggest(required, expected.size() - 1).arrangement, expected.back().layout);
    QCOMPARE(table.suggest(required, expected.size()).arrangement, expected.front().layout);
}

void ArrangementSearchTest::ranksFirst_data()
{
    QTest::addColumn<double>("required");
    QTest::addColumn<int>("rank");
    QTest::addColumn<core::Arrangement>("arrangement");

    // Diameter indexes: 1 is T6, 2 T8, 4 T12, 5 T14, 8 T20, 12 T30, 13 T32.
    QTest::newRow("4.5: four T12") << 4.5 << 0 << groups({{4, 4}});
    QTest::newRow("4.5: then nine T8") << 4.5 << 1 << groups({{2, 9}});
    // Seven T14 use one group and come before the pair below, though the pair's area is nearer to
    // 10.2: the number of groups counts before the total.
    QTest::newRow("10.2: seven T14") << 10.2 << 0 << groups({{5, 7}});
    QTest::newRow("10.2: then one T30 and one T20") << 10.2 << 1 << groups({{12, 1}, {8, 1}});
    QTest::newRow("0: nothing") << 0.0 << 0 << groups({});
    QTest::newRow("0.1: one T6, with excess") << 0.1 << 0 << groups({{1, 1}});
    // 300 lies above the largest total of 241.152, so the largest arrangement is offered though it
    // falls short.
    QTest::newRow("300: the largest") << 300.0 << 0 << groups({{13, 10}, {13, 10}, {13, 10}});
}

void ArrangementSearchTest::ranksFirst()
{
    QFETCH(double, required);
    QFETCH(int, rank);
    QFETCH(core::Arrangement, arrangement);

    QCOMPARE(core::arrangementTable().suggest(required, static_cast<std::size_t>(rank)).arrangement,
             arrangement);
}

QTEST_APPLESS_MAIN(ArrangementSearchTest)
#include "test_arrangement_search.moc"
