// SPDX-License-Identifier: GPL-3.0-or-later
// The arrangements a beam face can hold: the fit of a layer, the rules on
// corner bars, diameters and layers, and the ranked suggestions, checked
// against the program's whole table filtered by the rules and sorted plainly.
#include "core/beam_face.h"
#include "core/buildable_arrangements.h"
#include "core/design_check.h"
#include "core/rank_key.h"
#include "core/rebar_selection.h"
#include "support/buildable_candidates.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

// Drives layer fit, the buildability rules, face problems and ranked suggestions through Qt Test
// tables. The same bars appear in three forms: runs in millimetres for layerFits, kinds by list
// index for isBuildable, and groups by list index for suggest; layerSplit is asked about the last
// two. Hand-worked rows pin single limits, often a millimetre to either side, and two sweeps then
// compare suggest with a plain scan of the table and look for excluded diameters. The metatype
// declarations let these types travel as table columns and come back through QFETCH.
Q_DECLARE_METATYPE(core::Arrangement)
Q_DECLARE_METATYPE(core::BeamFace)
Q_DECLARE_METATYPE(std::vector<core::Bars>)
Q_DECLARE_METATYPE(std::vector<core::ranking::Kind>)

namespace {

using candidates::approved;
using candidates::buildableFromTable;
using candidates::Candidate;
using candidates::ranksBefore;
using candidates::totalOf;
using core::ranking::Kind;

// Diameter list indexes.
constexpr int t10 = 3;
constexpr int t12 = 4;
// The list has an entry between T12 and T16, so distances between diameters must be counted in
// these indexes and not in the constants named here. T25 at 10 and T20 at 8 are two steps apart.
constexpr int t16 = 6;
constexpr int t18 = 7;
constexpr int t20 = 8;
constexpr int t22 = 9;
constexpr int t25 = 10;
constexpr int t28 = 11;
constexpr int t30 = 12;
constexpr int t32 = 13;

// A face of every diameter a site may stock, T30 among them.
core::BeamFace faceOf(int width)
{
    // Cover, stirrup, aggregate and layers keep the defaults of BeamFace. The worked numbers in
    // the rows rest on 40 + 10 mm at each side, 25 mm aggregate and two layers, so changing a
    // default shifts the expected results.
    core::BeamFace face;
    face.width = width;
    face.diameters = core::stockedDiameters;
    return face;
}

// The face is taken by value, so one base face can yield several variants without changing itself.
core::BeamFace withoutDiameters(core::BeamFace face, std::initializer_list<int> left)
{
    for (const int diameter : left) {
        // The set is addressed by list index, not by millimetres: T30 is cleared with t30, which
        // is 12, not with 30.
        face.diameters.reset(diameter);
    }
    return face;
}

// Bars in mm, from the largest down, as count and diameter.
std::vector<core::Bars> bars(std::initializer_list<std::pair<int, int>> runs)
{
    std::vector<core::Bars> layer;
    for (const auto& [count, diameter] : runs) {
        // The rows read as count then diameter, while core::Bars is filled diameter first, so the
        // two are swapped here: {5, 12} becomes five bars of 12 mm.
        layer.push_back({diameter, count});
    }
    return layer;
}

core::Arrangement groups(std::initializer_list<core::GroupChoice> used)
{
    // Value initialisation gives the unused groups their empty state. QCOMPARE looks at the whole
    // arrangement, so leftover values there would make equal layouts differ.
    core::Arrangement layout{};
    // Nothing checks the length: the list must not hold more groups than an Arrangement has room
    // for.
    std::copy(used.begin(), used.end(), layout.begin());
    return layout;
}

} // namespace

class BuildableArrangementsTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs slots by name: layerFits_data fills the table, then layerFits runs once for
    // each row. Renaming one of a pair without the other breaks the link.
    void layerFits_data();
    void layerFits();
    void rules_data();
    void rules();
    void faceProblems_data();
    void faceProblems();
    void suggests_data();
    void suggests();
    void agreesWithFilteredTable_data();
    void agreesWithFilteredTable();
    void leavesOutDiameters();
};

void BuildableArrangementsTest::layerFits_data()
{
    QTest::addColumn<core::BeamFace>("face");
    QTest::addColumn<std::vector<core::Bars>>("layer");
    QTest::addColumn<bool>("fits");

    // At 300 mm the bars have 300 - 2 x (40 + 10) = 200 mm, spaced at least
    // 4/3 x 25 = 33.3 mm apart; at 400 mm, 300 mm.
    QTest::newRow("300: 5 T12, 193.3") << faceOf(300) << bars({{5, 12}}) << true;
    QTest::newRow("300: 6 T12, 238.7") << faceOf(300) << bars({{6, 12}}) << false;
    // 4 x 25 + 3 x 33.3 = 200 mm, the full room. The limit itself counts as fitting, so rounding
    // in the comparison must not push this row over it.
    QTest::newRow("300: 4 T25, exactly 200") << faceOf(300) << bars({{4, 25}}) << true;
    QTest::newRow("300: 5 T14, 203.3") << faceOf(300) << bars({{5, 14}}) << false;
    QTest::newRow("300: 3 T32, 162.7") << faceOf(300) << bars({{3, 32}}) << true;
    QTest::newRow("300: 4 T28, 212") << faceOf(300) << bars({{4, 28}}) << false;
    // Two kinds fit when they can lie symmetrically: the T20 goes in the middle, between the T25
    // bars.
    QTest::newRow("300: 2 T25 + 1 T20") << faceOf(300) << bars({{2, 25}, {1, 20}}) << true;
    // By width alone these would fit, 76 + 100 = 176 mm of 200, so only the lack of symmetry
    // refuses them.
    QTest::newRow("300: 3 T20 + 1 T16, not symmetric")
        << faceOf(300) << bars({{3, 20}, {1, 16}}) << false;
    QTest::newRow("400: 5 T28, 273.3") << faceOf(400) << bars({{5, 28}}) << true;
    QTest::newRow("400: 5 T32, 293.3") << faceOf(400) << bars({{5, 32}}) << true;
    QTest::newRow("400: 6 T25, 316.7") << faceOf(400) << bars({{6, 25}}) << false;
    QTest::newRow("400: 6 T20, 286.7") << faceOf(400) << bars({{6, 20}}) << true;
    QTest::newRow("400: 7 T16, 312") << faceOf(400) << bars({{7, 16}}) << false;

    core::BeamFace coarse = faceOf(300);
    coarse.aggregate = 32; // spacing 42.7 mm
    QTest::newRow("300, 32 mm aggregate: 4 T20, 208") << coarse << bars({{4, 20}}) << false;
    QTest::newRow("300, 32 mm aggregate: 3 T25, 160.3") << coarse << bars({{3, 25}}) << true;
    core::BeamFace thin = faceOf(300);
    thin.cover = 25;
    thin.stirrup = 8; // 224 mm for the bars
    // These five bars need 203.3 mm and are refused above under the default cover and stirrup. The
    // room must therefore follow both fields of the face.
    QTest::newRow("300, 25 mm cover, T8 stirrup: 5 T14") << thin << bars({{5, 14}}) << true;
    // A single bar passes here because layerFits judges only the layer. The demand for two corner
    // bars belongs to isBuildable, which refuses one bar in the rules table.
    QTest::newRow("one bar") << faceOf(300) << bars({{1, 32}}) << true;
}

void BuildableArrangementsTest::layerFits()
{
    QFETCH(core::BeamFace, face);
    QFETCH(std::vector<core::Bars>, layer);
    QFETCH(bool, fits);

    QCOMPARE(core::layerFits(layer, face), fits);
}

void BuildableArrangementsTest::rules_data()
{
    QTest::addColumn<core::BeamFace>("face");
    QTest::addColumn<std::vector<Kind>>("kinds");
    QTest::addColumn<bool>("buildable");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");

    const core::BeamFace beam = faceOf(300);
    // No bars at all count as buildable, yet suggest must still return corner bars when the
    // required area is zero.
    QTest::newRow("nothing") << beam << std::vector<Kind>{} << true << 0 << 0;
    // The split is expected even where the rule fails: layerSplit answers how the bars lie,
    // isBuildable whether they are allowed.
    QTest::newRow("one corner bar") << beam << std::vector<Kind>{{t12, 1}} << false << 1 << 0;
    QTest::newRow("two corner bars") << beam << std::vector<Kind>{{t12, 2}} << true << 2 << 0;
    QTest::newRow("one larger bar over smaller ones")
        << beam << std::vector<Kind>{{t25, 1}, {t22, 2}} << false << 3 << 0;
    QTest::newRow("one step down")
        << beam << std::vector<Kind>{{t25, 2}, {t22, 2}} << true << 4 << 0;
    // The largest diameter may be mixed with one up to two list steps below it: 10 - 8 = 2 passes,
    // while T18 at 10 - 7 = 3 does not.
    QTest::newRow("two steps down")
        << beam << std::vector<Kind>{{t25, 2}, {t20, 1}} << true << 3 << 0;
    QTest::newRow("three steps down")
        << beam << std::vector<Kind>{{t25, 2}, {t18, 1}} << false << 3 << 0;
    QTest::newRow("three diameters")
        << beam << std::vector<Kind>{{t25, 2}, {t22, 2}, {t20, 2}} << false << 4 << 2;
    QTest::newRow("below the smallest offered")
        << beam << std::vector<Kind>{{t10, 4}} << false << 4 << 0;
    const core::BeamFace noT30 = withoutDiameters(beam, {t30});
    QTest::newRow("without T30: 4 T30") << noT30 << std::vector<Kind>{{t30, 4}} << false << 2 << 2;
    QTest::newRow("without T30: T32 still goes with T28")
        << noT30 << std::vector<Kind>{{t32, 2}, {t28, 2}} << true << 2 << 2;
    // Steps are counted on the full list, not on the diameters in stock. T32 and T25 are
    // neighbours once T30 and T28 are gone, but 13 - 10 = 3 still refuses the pair.
    QTest::newRow("without T30 and T28: not T32 with T25")
        << withoutDiameters(noT30, {t28}) << std::vector<Kind>{{t32, 2}, {t25, 1}} << false << 3
        << 0;
    // Four bars fit by width, but an odd count of both diameters leaves no symmetric layer.
    // Splitting 2 + 2 only moves the odd pair into one layer, and 3 + 1 leaves a lone bar in the
    // second.
    QTest::newRow("odd and odd in one layer, and in two")
        << beam << std::vector<Kind>{{t20, 3}, {t18, 1}} << false << 0 << 0;
    // Five T20 need 233.3 mm, so a second layer is used. Four would fit below, but 4 + 1 would
    // leave a single bar above, hence 3 + 2. Six can fill the first layer and still leave a pair.
    QTest::newRow("5 T20: 3 + 2") << beam << std::vector<Kind>{{t20, 5}} << true << 3 << 2;
    QTest::newRow("6 T20: 4 + 2") << beam << std::vector<Kind>{{t20, 6}} << true << 4 << 2;
    QTest::newRow("7 T25: 4 + 3") << beam << std::vector<Kind>{{t25, 7}} << true << 4 << 3;
    // Two layers would have to hold 5 + 4, and five T25 need 125 + 133.3 = 258.3 mm of the 200.
    QTest::newRow("9 T25: the first layer would need 5")
        << beam << std::vector<Kind>{{t25, 9}} << false << 0 << 0;
    QTest::newRow("4 T30: 2 + 2") << beam << std::vector<Kind>{{t30, 4}} << true << 2 << 2;
    QTest::newRow("3 T28 + 2 T25: the smaller bars above")
        << beam << std::vector<Kind>{{t28, 3}, {t25, 2}} << true << 3 << 2;
    QTest::newRow("400: 10 T28, 5 + 5")
        << faceOf(400) << std::vector<Kind>{{t28, 10}} << true << 5 << 5;
    core::BeamFace oneLayer = beam;
    oneLayer.layers = 1;
    QTest::newRow("one layer allowed: 5 T20")
        << oneLayer << std::vector<Kind>{{t20, 5}} << false << 0 << 0;
    QTest::newRow("one layer allowed: 4 T20")
        << oneLayer << std::vector<Kind>{{t20, 4}} << true << 4 << 0;
    // The first layer's bars at most 274 mm apart for crack control (fy 400,
    // cover and stirrup 50): (b - 100 - 20) / (n - 1).
    for (const auto& [pieces, widest] : {std::pair{2, 394}, std::pair{3, 668}, std::pair{4, 942}}) {
        for (const int width : {widest, widest + 1}) {
            // With three bars, 668 mm gives 548 / 2 = 274 mm and passes, while 669 mm gives 274.5
            // mm and fails. The bars lie in one layer at both widths, so only the buildable answer
            // changes.
            QTest::addRow("%d T20 at %d", pieces, width)
                << faceOf(width) << std::vector<Kind>{{t20, pieces}} << (width == widest) << pieces
                << 0;
        }
    }
}

// Whether the bars can be built, and how they lie (0 + 0 when they fit in
// no allowed layers).
void BuildableArrangementsTest::rules()
{
    QFETCH(core::BeamFace, face);
    QFETCH(std::vector<Kind>, kinds);
    QFETCH(bool, buildable);
    QFETCH(int, first);
    QFETCH(int, second);

    QCOMPARE(core::isBuildable(kinds, face), buildable);
    // A missing split is turned into 0 + 0, so such a row does not tell "no split" from a split
    // without bars.
    QCOMPARE(core::layerSplit(kinds, face).value_or(core::LayerSplit{}),
             (core::LayerSplit{first, second}));
}

void BuildableArrangementsTest::faceProblems_data()
{
    QTest::addColumn<core::BeamFace>("face");
    QTest::addColumn<core::FaceProblem>("problem");
    QTest::addColumn<bool>("tooNarrow");

    QTest::newRow("the defaults") << faceOf(300) << core::FaceProblem::None << false;
    // Two T32 and a gap of 33.3 mm need 97.3 mm: 198 mm wide gives 98 mm.
    QTest::newRow("198: two T32 just fit") << faceOf(198) << core::FaceProblem::None << false;
    // The problem and tooNarrow are separate answers. The first concerns two bars of the largest
    // diameter in stock, the second whether anything fits at all, so from 158 to 197 mm the face
    // has a problem but still gives suggestions.
    QTest::newRow("197: two T32 do not")
        << faceOf(197) << core::FaceProblem::NoRoomForLargest << false;
    // Two T12 need 57.3 mm.
    QTest::newRow("158: two T12 just fit")
        << faceOf(158) << core::FaceProblem::NoRoomForLargest << false;
    QTest::newRow("157: nothing fits")
        << faceOf(157) << core::FaceProblem::NoRoomForLargest << true;
    QTest::newRow("0 wide") << faceOf(0) << core::FaceProblem::NoRoomForLargest << true;
    core::BeamFace noDiameters = faceOf(300);
    noDiameters.diameters.reset();
    QTest::newRow("no diameter on hand") << noDiameters << core::FaceProblem::NoDiameters << true;
    // Two T28 need 89.3 mm.
    QTest::newRow("190 without T32 and T30: two T28 fit")
        << withoutDiameters(faceOf(190), {t32, t30}) << core::FaceProblem::None << false;
    core::BeamFace threeLayers = faceOf(300);
    threeLayers.layers = 3;
    QTest::newRow("three layers") << threeLayers << core::FaceProblem::Layers << false;
}

void BuildableArrangementsTest::faceProblems()
{
    QFETCH(core::BeamFace, face);
    QFETCH(core::FaceProblem, problem);
    QFETCH(bool, tooNarrow);

    QCOMPARE(core::faceProblem(face), problem);
    QCOMPARE(core::BuildableArrangements(face).tooNarrow(), tooNarrow);
}

void BuildableArrangementsTest::suggests_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<double>("required");
    QTest::addColumn<int>("rank");
    QTest::addColumn<core::Arrangement>("arrangement");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");

    QTest::newRow("12.5 at 300: 4 T20") << 300 << 12.5 << 0 << groups({{t20, 4}}) << 4 << 0;
    // Rank is not plain order of area: this choice has about 12.96 cm² and comes before 2 T22 + 2
    // T18 with about 12.69 cm².
    QTest::newRow("12.5 at 300: then 2 T25 + 1 T20")
        << 300 << 12.5 << 1 << groups({{t25, 2}, {t20, 1}}) << 3 << 0;
    QTest::newRow("12.5 at 300: then 2 T22 + 2 T18")
        << 300 << 12.5 << 2 << groups({{t22, 2}, {t18, 2}}) << 4 << 0;
    QTest::newRow("28.24 at 300: 4 T30 in two layers")
        << 300 << 28.24 << 0 << groups({{t30, 4}}) << 2 << 2;
    QTest::newRow("57.96 at 400: 10 T28") << 400 << 57.96 << 0 << groups({{t28, 10}}) << 5 << 5;
    // When no buildable choice reaches the required area, the largest one is returned although it
    // falls short. Three T32 take 162.7 mm of a layer and four would need 228, so 3 + 3 is the
    // limit.
    QTest::newRow("57.96 at 300: 6 T32 is all the face holds, short")
        << 300 << 57.96 << 0 << groups({{t32, 6}}) << 3 << 3;
    QTest::newRow("1.13: 2 T12, the corner bars")
        << 300 << 1.13 << 0 << groups({{t12, 2}}) << 2 << 0;
    // Two T16 give about 4.02 cm² and fall short; two T18 give about 5.09 cm².
    QTest::newRow("4.8: 2 T18") << 300 << 4.8 << 0 << groups({{t18, 2}}) << 2 << 0;
    QTest::newRow("0: the corner bars, never nothing")
        << 300 << 0.0 << 0 << groups({{t12, 2}}) << 2 << 0;
    QTest::newRow("negative: the corner bars") << 300 << -1.0 << 0 << groups({{t12, 2}}) << 2 << 0;
    QTest::newRow("48.23, the most 300 holds: 6 T32")
        << 300 << 48.23 << 0 << groups({{t32, 6}}) << 3 << 3;
    // One diameter may fill several groups, here 10 + 10 + 3. Fourteen T32 need 881.3 mm of the
    // 900 available and fifteen would need 946.7, which gives 14 + 9.
    QTest::newRow("180.4 at 1000: 23 T32, not three diameters")
        << 1000 << 180.4 << 0 << groups({{t32, 10}, {t32, 10}, {t32, 3}}) << 14 << 9;
    // Two T32 have the area, but (450 - 100 - 32) / 1 = 318 mm exceeds the 274 mm allowed for
    // crack control. Five T20 lie 82.5 mm apart.
    QTest::newRow("15.51 at 450: 5 T20, not 2 T32 318 mm apart")
        << 450 << 15.51 << 0 << groups({{t20, 5}}) << 5 << 0;
    QTest::newRow("157 wide: nothing fits") << 157 << 12.5 << 0 << groups({}) << 0 << 0;
}

void BuildableArrangementsTest::suggests()
{
    QFETCH(int, width);
    QFETCH(double, required);
    QFETCH(int, rank);
    QFETCH(core::Arrangement, arrangement);
    QFETCH(int, first);
    QFETCH(int, second);

    const core::BeamFace face = faceOf(width);
    const core::Suggestion suggestion =
        core::BuildableArrangements(face).suggest(required, static_cast<std::size_t>(rank));
    QCOMPARE(suggestion.arrangement, arrangement);
    // The optional is compared as it is, without a fallback, so a missing split fails. For the 157
    // mm row an arrangement without bars must give a real split of 0 + 0.
    QCOMPARE(core::layerSplit(suggestion.arrangement, face), (core::LayerSplit{first, second}));
}

void BuildableArrangementsTest::agreesWithFilteredTable_data()
{
    QTest::addColumn<core::BeamFace>("face");

    QTest::newRow("300") << faceOf(300);
    QTest::newRow("400") << faceOf(400);
    core::BeamFace oneLayer = faceOf(250);
    oneLayer.layers = 1;
    QTest::newRow("250, one layer") << oneLayer;
    core::BeamFace wide = faceOf(900);
    // The face starts with every stocked diameter, so the set is emptied before the chosen ones
    // are added. At this width crack control also rules out two or three bars in the first layer.
    wide.diameters.reset();
    for (const int diameter : {t16, t18, t20, t22, t25}) {
        wide.diameters.set(diameter);
    }
    QTest::newRow("900, T16 to T25") << wide;
    QTest::newRow("350, without T12, T20 and T30")
        << withoutDiameters(faceOf(350), {t12, t20, t30});
}

// Every suggestion against the program's table filtered by the rules and
// sorted plainly, over areas from nothing to beyond what the face holds.
void BuildableArrangementsTest::agreesWithFilteredTable()
{
    QFETCH(core::BeamFace, face);

    // The table must come back in rank order, since the filter below keeps that order and its
    // positions are compared with ranks. It must also not be empty, because the largest total is
    // read from it directly; a face too narrow for anything cannot be a row here.
    const std::vector<Candidate> all = buildableFromTable(face);
    const core::BuildableArrangements buildable(face);
    const double most =
        totalOf(*std::max_element(all.begin(), all.end(), [](const auto& a, const auto& b) {
            return totalOf(a) < totalOf(b);
        }));
    // The sweep starts below zero and ends between 1 and 2 cm² above the largest total, so the
    // case that falls short is reached too. With a total of 48, 50.5 / 0.37 gives 136 steps and
    // the last area is 49.45.
    const auto steps = static_cast<int>((most + 2.5) / 0.37);
    for (int step = 0; step < steps; ++step) {
        const double required = -0.5 + step * 0.37;
        std::vector<Candidate> expected;
        std::copy_if(all.begin(), all.end(), std::back_inserter(expected),
                     [required](const Candidate& c) { return approved(c, required); });
        // With no approved choice, exactly one fallback is expected: the smallest total that meets
        // the area, the better ranked on a tie, or the largest total when none meets it. After
        // this block expected is never empty, which front() below relies on.
        if (expected.empty()) {
            std::vector<Candidate> meets;
            std::copy_if(all.begin(), all.end(), std::back_inserter(meets),
                         [required](const Candidate& c) { return totalOf(c) >= required; });
            const auto byTotal = [](const Candidate& a, const Candidate& b) {
                return a.thousandths < b.thousandths ||
                       (a.thousandths == b.thousandths && ranksBefore(a, b));
            };
            expected.push_back(meets.empty()
                                   ? *std::max_element(all.begin(), all.end(), byTotal)
                                   : *std::min_element(meets.begin(), meets.end(), byTotal));
        }
        // The count is that of the approved choices, or 1 for the fallback.
        QCOMPARE(buildable.suggest(required, 0).count, expected.size());
        // At most the first 12 ranks are compared at each area; the count check above still covers
        // the full number. The explicit type is needed because size() and the literal differ in
        // type.
        for (std::size_t rank = 0; rank < std::min<std::size_t>(expected.size(), 12); ++rank) {
            QCOMPARE(buildable.suggest(required, rank).arrangement, expected.at(rank).layout);
        }
        // The rank just past the last must lead back to the first choice, so stepping through the
        // suggestions goes round.
        QCOMPARE(buildable.suggest(required, expected.size()).arrangement, expected.front().layout);
    }
}

// A diameter not on hand is in no suggestion, at any area or rank.
void BuildableArrangementsTest::leavesOutDiameters()
{
    const core::BeamFace face = withoutDiameters(faceOf(300), {t30, t20});
    const core::BuildableArrangements buildable(face);
    // From 0.5 to 59.75 cm², which passes the 48 cm² or so of six T32, so the fallback for areas
    // the face cannot reach is searched as well.
    for (int quarters = 2; quarters < 240; ++quarters) {
        const double required = quarters / 4.0;
        const std::size_t count = buildable.suggest(required, 0).count;
        for (std::size_t rank = 0; rank < count; ++rank) {
            // The loop reads a data member of a temporary, which keeps the whole suggestion alive
            // while it runs. Unused groups are checked too, so their index must not equal an
            // excluded diameter.
            for (const core::GroupChoice group : buildable.suggest(required, rank).arrangement) {
                QVERIFY2(group.diameterIndex != t30 && group.diameterIndex != t20,
                         qPrintable(QStringLiteral("%1 cm², rank %2").arg(required).arg(rank)));
            }
        }
    }
}

// The tests need no application object, so this main creates none. The moc include after it is
// needed because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_APPLESS_MAIN(BuildableArrangementsTest)
#include "test_buildable_arrangements.moc"
