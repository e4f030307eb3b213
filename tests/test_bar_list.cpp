// SPDX-License-Identifier: GPL-3.0-or-later
// The schedule's quantities: beams grouped into types, the bar list's cut
// lengths and weights worked by hand, the lap splices against a slow
// laying of stock bars, and the take-off adding up to the bar list.
#include "core/bar_list.h"
#include "core/bar_sizes.h"
#include "core/beam.h"
#include "core/beam_detail.h"
#include "core/beam_detailer.h"
#include "core/beam_face.h"
#include "core/beam_types.h"
#include "core/steel_takeoff.h"
#include "core/stirrup_design.h"
#include "core/stirrup_geometry.h"

#include <QList>
#include <QStringList>
#include <QTest>

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

using core::BarSet;
using core::ExtraBars;

// Diameter list indexes.
constexpr int t14 = 5;
constexpr int t16 = 6;
constexpr int t20 = 8;

using Extras = std::array<std::optional<ExtraBars>, core::stationCount>;

// A beam as the tests build it: its size, its bars and one stirrup laid in
// every zone of the zones the beam has.
struct Recipe {
    int width = 300;
    int height = 500;
    double length = 5000;
    BarSet top{t20, 3};
    Extras topExtras{};
    BarSet bottom{t16, 2};
    Extras bottomExtras{};
    std::optional<core::Stirrup> stirrup = core::Stirrup{10, 2, 100};
    BarSet side{};
    bool setByHand = false;
    std::size_t story = 0;
};

// End extras over 0.3·L from each end, as the detailer lays them.
Extras endExtras(BarSet bars, double length)
{
    const double run = 0.3 * length;
    return {ExtraBars{bars, 0, run}, std::nullopt, ExtraBars{bars, length - run, length}};
}

core::BeamDemand demandOf(const Recipe& recipe)
{
    core::BeamDemand beam;
    beam.width = recipe.width;
    beam.height = recipe.height;
    beam.length = recipe.length;
    beam.materials = {30, 420};
    return beam;
}

core::FaceDetail faceOf(core::FaceSide side, BarSet continuous, const Extras& extras)
{
    core::FaceDetail face;
    face.side = side;
    face.continuous = continuous;
    for (std::size_t station = 0; station < core::stationCount; ++station) {
        face.stations.at(station).extra = extras.at(station);
    }
    return face;
}

// Zones of 2h, L − 4h and 2h, or one of L when 4h ≥ L.
core::StirrupDesign stirrupsOf(const Recipe& recipe)
{
    using core::StirrupZoneKind;
    const double end = 2.0 * recipe.height;
    if (2 * end >= recipe.length) {
        return {{{StirrupZoneKind::Whole, recipe.length, recipe.stirrup}}};
    }
    return {{{StirrupZoneKind::Start, end, recipe.stirrup},
             {StirrupZoneKind::Middle, recipe.length - 2 * end, recipe.stirrup},
             {StirrupZoneKind::End, end, recipe.stirrup}}};
}

core::BeamDetail detailOf(const Recipe& recipe)
{
    core::BeamDetail detail;
    detail.top = faceOf(core::FaceSide::Top, recipe.top, recipe.topExtras);
    detail.bottom = faceOf(core::FaceSide::Bottom, recipe.bottom, recipe.bottomExtras);
    detail.side = core::SideBars{recipe.side.count, recipe.side.diameter, 0, false, false};
    if (recipe.stirrup) {
        detail.stirrups = stirrupsOf(recipe);
    }
    return detail;
}

// The beams of the recipes, and the schedule's view of them.
struct Beams {
    explicit Beams(const QList<Recipe>& recipes)
    {
        for (const Recipe& recipe : recipes) {
            demands.push_back(demandOf(recipe));
            details.push_back(detailOf(recipe));
        }
        for (qsizetype beam = 0; beam < recipes.size(); ++beam) {
            const auto index = static_cast<std::size_t>(beam);
            scheduled.push_back(
                {demands[index], details[index], recipes[beam].setByHand, recipes[beam].story});
        }
    }

    std::vector<core::BeamDemand> demands;
    std::vector<core::BeamDetail> details;
    std::vector<core::ScheduledBeam> scheduled;
};

QList<int> typeNumbers(const core::BeamTypes& types, std::size_t beams)
{
    QList<int> numbers;
    for (std::size_t beam = 0; beam < beams; ++beam) {
        numbers.append(types.number(beam));
    }
    return numbers;
}

Recipe ofLength(double length)
{
    Recipe recipe;
    recipe.length = length;
    recipe.topExtras = endExtras({t20, 2}, length);
    return recipe;
}

Recipe withSpacing(double length, int spacing)
{
    Recipe recipe = ofLength(length);
    recipe.stirrup = core::Stirrup{10, 2, spacing};
    return recipe;
}

Recipe byHand(Recipe recipe)
{
    recipe.setByHand = true;
    return recipe;
}

Recipe ofWidth(int width)
{
    Recipe recipe = ofLength(5000);
    recipe.width = width;
    return recipe;
}

Recipe withExtras(int count)
{
    Recipe recipe = ofLength(5000);
    recipe.topExtras = endExtras({t20, count}, recipe.length);
    return recipe;
}

std::string name(core::Station station)
{
    switch (station) {
    case core::Station::Start:
        return "start";
    case core::Station::Middle:
        return "middle";
    case core::Station::End:
        return "end";
    }
    return {};
}

std::string name(core::StirrupZoneKind zone)
{
    switch (zone) {
    case core::StirrupZoneKind::Start:
        return "start";
    case core::StirrupZoneKind::Middle:
        return "middle";
    case core::StirrupZoneKind::End:
        return "end";
    case core::StirrupZoneKind::Whole:
        return "whole";
    }
    return {};
}

std::string name(core::BarFace face)
{
    switch (face) {
    case core::BarFace::Top:
        return "top";
    case core::BarFace::Bottom:
        return "bottom";
    case core::BarFace::Side:
        return "side";
    case core::BarFace::Stirrup:
        return "stirrup";
    }
    return {};
}

// "top extra start 2 T20 1500", "stirrup middle crosstie 40 T10 560": the
// face, the kind (with its station or zone), the count per beam, the bar
// and its cut length in mm.
QString describe(const core::BarLine& line)
{
    std::string kind;
    switch (line.kind) {
    case core::BarKind::Continuous:
        kind = "continuous";
        break;
    case core::BarKind::Extra:
        kind = "extra " + name(line.station);
        break;
    case core::BarKind::Side:
        kind = "bars";
        break;
    case core::BarKind::Hoop:
        kind = name(line.zone) + " hoop";
        break;
    case core::BarKind::Crosstie:
        kind = name(line.zone) + " crosstie";
        break;
    }
    return QString::fromStdString(name(line.face) + " " + kind + " " + std::to_string(line.count) +
                                  " T" + std::to_string(line.diameter) + " " +
                                  std::to_string(line.cutLength));
}

// Stock bars laid one after another, each lapping the one before, until
// they cover the length: how many laps that takes.
int laidLaps(double length, double lap, double stock)
{
    int laps = 0;
    while (stock + laps * (stock - lap) < length) {
        ++laps;
    }
    return laps;
}

// The lines' lengths by diameter, the longitudinal bars and the stirrups apart.
std::map<int, std::int64_t> lineLengths(const std::vector<core::BarLine>& lines, bool stirrups)
{
    std::map<int, std::int64_t> lengths;
    for (const core::BarLine& line : lines) {
        if ((line.face == core::BarFace::Stirrup) == stirrups) {
            lengths[line.diameter] += line.totalLength();
        }
    }
    return lengths;
}

std::map<int, std::int64_t> takeoffLengths(const std::vector<core::DiameterSteel>& steel)
{
    std::map<int, std::int64_t> lengths;
    for (const core::DiameterSteel& diameter : steel) {
        lengths[diameter.diameter] += diameter.length;
    }
    return lengths;
}

} // namespace

Q_DECLARE_METATYPE(Recipe)

class BarListTest : public QObject {
    Q_OBJECT

private slots:
    void types_data()
    {
        QTest::addColumn<QList<Recipe>>("beams");
        QTest::addColumn<QList<int>>("numbers");
        QTest::addColumn<QList<bool>>("byHand"); // of each type

        QTest::newRow("the same beam twice") << QList<Recipe>{ofLength(5000), ofLength(5000)}
                                             << QList<int>{1, 1} << QList<bool>{false};
        QTest::newRow("lengths 40 mm apart") << QList<Recipe>{ofLength(5000), ofLength(5040)}
                                             << QList<int>{1, 1} << QList<bool>{false};
        QTest::newRow("lengths 50 mm apart") << QList<Recipe>{ofLength(5000), ofLength(4950)}
                                             << QList<int>{1, 1} << QList<bool>{false};
        QTest::newRow("lengths 60 mm apart") << QList<Recipe>{ofLength(5000), ofLength(5060)}
                                             << QList<int>{1, 2} << QList<bool>{false, false};
        QTest::newRow("within 50 mm of the type's first beam, not of its last")
            << QList<Recipe>{ofLength(5000), ofLength(5040), ofLength(5080), ofLength(5120)}
            << QList<int>{1, 1, 2, 2} << QList<bool>{false, false};
        QTest::newRow("different stirrup spacing")
            << QList<Recipe>{withSpacing(5000, 100), withSpacing(5000, 125)} << QList<int>{1, 2}
            << QList<bool>{false, false};
        QTest::newRow("different width") << QList<Recipe>{ofWidth(300), ofWidth(350)}
                                         << QList<int>{1, 2} << QList<bool>{false, false};
        QTest::newRow("different extras") << QList<Recipe>{withExtras(2), withExtras(3)}
                                          << QList<int>{1, 2} << QList<bool>{false, false};
        QTest::newRow("numbered as they first appear")
            << QList<Recipe>{ofLength(5000), ofWidth(400), ofLength(5010), ofLength(7000),
                             ofWidth(400)}
            << QList<int>{1, 2, 1, 3, 2} << QList<bool>{false, false, false};
        QTest::newRow("set by hand and equal to another")
            << QList<Recipe>{ofLength(5000), byHand(ofLength(5000))} << QList<int>{1, 1}
            << QList<bool>{true};
        QTest::newRow("set by hand, 40 mm from another")
            << QList<Recipe>{ofLength(5000), byHand(ofLength(5040))} << QList<int>{1, 2}
            << QList<bool>{false, true};
        QTest::newRow("a type set by hand takes no near fit")
            << QList<Recipe>{byHand(ofLength(5000)), ofLength(5040), ofLength(5000)}
            << QList<int>{1, 2, 1} << QList<bool>{true, false};
    }

    void types()
    {
        QFETCH(QList<Recipe>, beams);
        QFETCH(QList<int>, numbers);
        QFETCH(QList<bool>, byHand);

        const Beams built(beams);
        const core::BeamTypes types = core::beamTypes(built.scheduled);
        QCOMPARE(typeNumbers(types, built.scheduled.size()), numbers);
        QList<bool> typesByHand;
        for (std::size_t type = 0; type < types.types.size(); ++type) {
            typesByHand.append(types.types[type].setByHand);
            for (const std::size_t beam : types.types[type].beams) {
                QCOMPARE(types.typeOfBeams.at(beam), type);
            }
        }
        QCOMPARE(typesByHand, byHand);
    }

    // Random floors of a few lengths, spacings and widths: every beam is
    // built alike to its type's first beam, could join no earlier type, and
    // each type begins where its first beam appears.
    void typesOfRandomFloors()
    {
        std::mt19937 random(45);
        std::uniform_int_distribution<int> lengthStep(0, 6);
        std::uniform_int_distribution<int> choice(0, 3);
        for (int floor = 0; floor < 200; ++floor) {
            QList<Recipe> recipes;
            for (int beam = 0; beam < 12; ++beam) {
                Recipe recipe =
                    withSpacing(5000 + 20.0 * lengthStep(random), choice(random) == 0 ? 125 : 100);
                recipe.width = choice(random) == 0 ? 350 : 300;
                recipe.setByHand = choice(random) == 0;
                recipes.append(recipe);
            }
            const Beams built(recipes);
            const core::BeamTypes types = core::beamTypes(built.scheduled);
            std::size_t firstSeen = 0;
            for (std::size_t beam = 0; beam < built.scheduled.size(); ++beam) {
                const std::size_t type = types.typeOfBeams.at(beam);
                const auto tolerance = [&](std::size_t other) {
                    return built.scheduled[beam].setByHand ||
                                   built.scheduled[types.types[other].first()].setByHand
                               ? 0.0
                               : core::typeLengthTolerance;
                };
                QVERIFY(core::builtAlike(built.scheduled[types.types[type].first()],
                                         built.scheduled[beam], tolerance(type)));
                for (std::size_t earlier = 0; earlier < type; ++earlier) {
                    QVERIFY(!core::builtAlike(built.scheduled[types.types[earlier].first()],
                                              built.scheduled[beam], tolerance(earlier)));
                }
                if (types.types[type].first() == beam) {
                    QCOMPARE(type, firstSeen);
                    ++firstSeen;
                }
            }
            QCOMPARE(firstSeen, types.types.size());
        }
    }

    void cutLengths_data()
    {
        QTest::addColumn<Recipe>("beam");
        QTest::addColumn<QStringList>("lines");

        // 400 × 700, f'c 30, fy 420, T20: ℓd = 420/(2.1·√30)·20 = 730.3;
        // a top bar over 630 mm of concrete takes ψt = 1.3, ℓd 949.4.
        // Laps 1.3·ℓd: 1234.2 on top, 949.4 at the bottom. 14 m from 12 m
        // stock: one lap. Cut to the centimetre above. Hoops T10: x₁ = 310, y₁ = 610,
        // 2·(310 + 610) + 2·75 = 1990; ⌈1400/150⌉ = 10, ⌈11200/150⌉ = 75.
        Recipe long14;
        long14.width = 400;
        long14.height = 700;
        long14.length = 14000;
        long14.bottom = {t20, 3};
        long14.stirrup = core::Stirrup{10, 2, 150};
        QTest::newRow("14 m: one lap, the top bar's with ψt")
            << long14
            << QStringList{"top continuous 3 T20 15240", "bottom continuous 3 T20 14950",
                           "stirrup start hoop 10 T10 1990", "stirrup middle hoop 75 T10 1990",
                           "stirrup end hoop 10 T10 1990"};

        // 300 mm deep: 300 − 40 − 10 − 20 = 230 mm of concrete under the top
        // bar, no ψt. Stirrups not known take no line.
        Recipe shallow = long14;
        shallow.height = 300;
        shallow.stirrup.reset();
        QTest::newRow("14 m shallow: no ψt")
            << shallow
            << QStringList{"top continuous 3 T20 14950", "bottom continuous 3 T20 14950"};

        // 23.5 m: two stock bars with one lap cover 24 − 1.23 = 22.77 m.
        Recipe long23 = shallow;
        long23.height = 700;
        long23.length = 23500;
        QTest::newRow("23.5 m: the laps take a third stock bar")
            << long23 << QStringList{"top continuous 3 T20 25970", "bottom continuous 3 T20 25400"};

        Recipe stock = shallow;
        stock.length = 12000;
        QTest::newRow("one stock length: no lap")
            << stock << QStringList{"top continuous 3 T20 12000", "bottom continuous 3 T20 12000"};

        // 300 × 500: hoop T10 2·(210 + 410) + 150 = 1390, ⌈1000/100⌉ = 10.
        Recipe extras;
        extras.topExtras = {ExtraBars{{t20, 2}, 0, 1500}, std::nullopt,
                            ExtraBars{{t20, 2}, 3500, 5000}};
        extras.bottomExtras = {std::nullopt, ExtraBars{{t16, 2}, 750, 4250}, std::nullopt};
        QTest::newRow("extras over their runs")
            << extras
            << QStringList{"top continuous 3 T20 5000",       "top extra start 2 T20 1500",
                           "top extra end 2 T20 1500",        "bottom continuous 2 T16 5000",
                           "bottom extra middle 2 T16 3500",  "stirrup start hoop 10 T10 1390",
                           "stirrup middle hoop 30 T10 1390", "stirrup end hoop 10 T10 1390"};

        // 600 × 500, four legs T10 @ 150: hoop 2·(510 + 410) + 150 = 1990,
        // two crossties of 410 + 150 = 560 to each; ⌈1000/150⌉ = 7.
        Recipe fourLegs;
        fourLegs.width = 600;
        fourLegs.stirrup = core::Stirrup{10, 4, 150};
        QTest::newRow("a hoop with four legs")
            << fourLegs
            << QStringList{"top continuous 3 T20 5000",       "bottom continuous 2 T16 5000",
                           "stirrup start hoop 7 T10 1990",   "stirrup start crosstie 14 T10 560",
                           "stirrup middle hoop 20 T10 1990", "stirrup middle crosstie 40 T10 560",
                           "stirrup end hoop 7 T10 1990",     "stirrup end crosstie 14 T10 560"};

        // T14: hooks of 6·14 = 84; x₁ = 206, y₁ = 406: 2·612 + 168 = 1392,
        // cut 1400.
        // 4h = 2000 ≥ 1800: one zone, ⌈1800/125⌉ = 15.
        Recipe shortBeam;
        shortBeam.length = 1800;
        shortBeam.stirrup = core::Stirrup{14, 2, 125};
        QTest::newRow("a short beam: one zone, hooks of 6·d")
            << shortBeam
            << QStringList{"top continuous 3 T20 1800", "bottom continuous 2 T16 1800",
                           "stirrup whole hoop 15 T14 1400"};

        Recipe side;
        side.height = 1000;
        side.length = 6000;
        side.side = {t14, 2};
        side.stirrup.reset();
        QTest::newRow("side bars on both faces")
            << side
            << QStringList{"top continuous 3 T20 6000", "bottom continuous 2 T16 6000",
                           "side bars 4 T14 6000"};
    }

    void cutLengths()
    {
        QFETCH(Recipe, beam);
        QFETCH(QStringList, lines);

        const Beams built(QList<Recipe>{beam, beam, beam});
        const core::BeamTypes types = core::beamTypes(built.scheduled);
        const std::vector<core::BarLine> list =
            core::barList(built.scheduled, types, core::BeamFace{});
        QStringList described;
        for (const core::BarLine& line : list) {
            described.append(describe(line));
            QCOMPARE(line.type, std::size_t{0});
            QCOMPARE(line.beams, 3);
            QCOMPARE(line.totalLength(), std::int64_t{3} * line.count * line.cutLength);
        }
        QCOMPARE(described, lines);
    }

    // The stirrups the design gives a beam whose 4h reaches its length lie
    // in one zone of L, and the bar list counts ⌈L/s⌉ of them.
    void designedShortBeamTakesOneZone()
    {
        Recipe recipe;
        recipe.length = 1800;
        core::BeamDemand demand = demandOf(recipe);
        for (core::StationDemand& station : demand.stations) {
            station.shear = 0.5;
        }
        core::BeamDetail detail = detailOf(recipe);
        detail.stirrups = core::designStirrups(demand, core::BeamFace{}, {16, {16, 16}});
        QCOMPARE(detail.stirrups->zones.size(), std::size_t{1});
        const core::StirrupZone zone = detail.stirrups->zones.front();
        QCOMPARE(zone.kind, core::StirrupZoneKind::Whole);
        QVERIFY(zone.stirrup.has_value());

        const std::vector<core::ScheduledBeam> beams{{demand, detail}};
        const std::vector<core::BarLine> list =
            core::barList(beams, core::beamTypes(beams), core::BeamFace{});
        QCOMPARE(list.back().kind, core::BarKind::Hoop);
        QCOMPARE(list.back().zone, core::StirrupZoneKind::Whole);
        QCOMPARE(list.back().count, static_cast<int>(std::ceil(1800.0 / zone.stirrup->spacing)));
    }

    void lapSplicesAgainstStockBarsLaid_data()
    {
        QTest::addColumn<double>("stock");
        QTest::newRow("12 m stock") << 12'000.0;
        QTest::newRow("6 m stock") << 6'000.0;
    }

    void lapSplicesAgainstStockBarsLaid()
    {
        QFETCH(double, stock);
        for (int length = 1000; length <= 60'000; length += 250) {
            for (int lap = 300; lap <= 3000; lap += 100) {
                QCOMPARE(core::lapSplices(length, lap, stock), laidLaps(length, lap, stock));
            }
        }
        // A lap no shorter than a stock bar: a lap per stock length started.
        QCOMPARE(core::lapSplices(2.5 * stock, stock, stock), 2);
    }

    void stockLengthIsASetting()
    {
        Recipe recipe;
        recipe.length = 8000;
        recipe.height = 300;
        const Beams built(QList<Recipe>{recipe});
        // Bottom T16: ℓd = 420/(2.1·√30)·16 = 584.2, lap 759.51.
        QCOMPARE(core::continuousCutLength(built.demands[0], core::FaceSide::Bottom, 16,
                                           core::BeamFace{}, {6000}),
                 std::int64_t{8760});
        QCOMPARE(core::continuousCutLength(built.demands[0], core::FaceSide::Bottom, 16,
                                           core::BeamFace{}, {}),
                 std::int64_t{8000});
    }

    void weights_data()
    {
        QTest::addColumn<int>("diameter");
        for (const int diameter : {6, 8, 10, 12, 14, 16, 18, 20, 22, 25, 28, 30, 32}) {
            QTest::addRow("T%d", diameter) << diameter;
        }
    }

    // π·d²/4 × 7,850 kg/m³ is 0.006165·d² kg per metre to its four digits.
    // A line weighs one beam's bars to the hundredth of a kg, and the
    // type's beams as many times that.
    void weights()
    {
        QFETCH(int, diameter);
        core::BarLine line;
        line.count = 3;
        line.beams = 4;
        line.diameter = diameter;
        line.cutLength = 2500;
        const double perMetre = 0.006165 * diameter * diameter;
        QVERIFY(std::abs(core::bars::kilogramsPerMetre(diameter) - perMetre) <= perMetre * 1e-4);
        const double perBeam = 7.5 * core::bars::kilogramsPerMetre(diameter);
        QVERIFY(std::abs(line.weightPerBeam() - perBeam) <= 0.005);
        QCOMPARE(std::round(line.weightPerBeam() * 100), line.weightPerBeam() * 100);
        QCOMPARE(line.weight(), 4 * line.weightPerBeam());
    }

    void weightPerBeam()
    {
        Recipe recipe;
        const Beams built(QList<Recipe>{recipe, recipe});
        const core::BeamTypes types = core::beamTypes(built.scheduled);
        const std::vector<core::BarLine> list =
            core::barList(built.scheduled, types, core::BeamFace{});
        // 3 T20 and 2 T16 of 5 m, and 10, 30 and 10 hoops T10 of 1.39 m,
        // each line to the hundredth of a kg: 36.99, 15.78, 8.57, 25.71, 8.57.
        QVERIFY(std::abs(core::weightPerBeam(list, 0) - 95.62) < 1e-9);
    }

    // Types across stories: every story's and the building's lengths by
    // diameter are those of the bar list, exactly, and so their weights.
    void takeoffAddsUpToTheBarList()
    {
        Recipe a = ofLength(5000);
        Recipe b = ofWidth(400);
        b.stirrup = core::Stirrup{12, 4, 125};
        b.side = {t14, 1};
        Recipe c = ofLength(7000);
        c.bottomExtras = endExtras({t16, 2}, 7000);
        QList<Recipe> recipes;
        for (std::size_t story = 0; story < 3; ++story) {
            for (Recipe recipe : {a, b, c, a}) {
                recipe.story = story;
                recipes.append(recipe);
            }
        }
        recipes.removeAt(6); // the middle story without c
        const Beams built(recipes);
        const core::BeamTypes types = core::beamTypes(built.scheduled);
        QCOMPARE(types.types.size(), std::size_t{3});
        const std::vector<core::BarLine> list =
            core::barList(built.scheduled, types, core::BeamFace{});
        const core::SteelTakeoff takeoff = core::steelTakeoff(built.scheduled, types, list);

        QCOMPARE(takeoff.stories.size(), std::size_t{3});
        for (const bool stirrups : {false, true}) {
            const auto& building =
                stirrups ? takeoff.building.stirrups : takeoff.building.longitudinal;
            QCOMPARE(takeoffLengths(building), lineLengths(list, stirrups));
            std::map<int, std::int64_t> stories;
            for (const core::StoryTakeoff& story : takeoff.stories) {
                for (const auto& [diameter, length] :
                     takeoffLengths(stirrups ? story.stirrups : story.longitudinal)) {
                    stories[diameter] += length;
                }
            }
            QCOMPARE(stories, lineLengths(list, stirrups));
        }
        // Masses to the hundredth of a kg, as printed: each diameter's in
        // the building and summed over the stories is the lines' sum.
        const auto cents = [](double kilograms) { return std::llround(kilograms * 100); };
        std::map<int, long long> lineCents;
        std::map<int, long long> buildingCents;
        std::map<int, long long> storyCents;
        for (const core::BarLine& line : list) {
            lineCents[line.diameter] += cents(line.weight());
        }
        for (const auto* steel : {&takeoff.building.longitudinal, &takeoff.building.stirrups}) {
            for (const core::DiameterSteel& diameter : *steel) {
                buildingCents[diameter.diameter] += cents(diameter.weight);
            }
        }
        for (const core::StoryTakeoff& story : takeoff.stories) {
            for (const auto* steel : {&story.longitudinal, &story.stirrups}) {
                for (const core::DiameterSteel& diameter : *steel) {
                    storyCents[diameter.diameter] += cents(diameter.weight);
                }
            }
        }
        QCOMPARE(buildingCents, lineCents);
        QCOMPARE(storyCents, lineCents);

        // The middle story: two of a (3 T20 and 2 T16 of 5 m, two T20 extras
        // of 1.5 m at each end) and one b (the same bars, side bars of 5 m).
        const core::StoryTakeoff& middle = takeoff.stories.at(1);
        QCOMPARE(middle.story, std::size_t{1});
        QCOMPARE(takeoffLengths(middle.longitudinal),
                 (std::map<int, std::int64_t>{{14, 10'000}, {16, 30'000}, {20, 63'000}}));
    }

    // 300 × 500 × 5 m is 0.75 m³; 2 T16 top and bottom of 5 m and 50 hoops
    // T10 of 1.39 m weigh 74.41 kg, their lines to the hundredth: 99.21 kg/m³.
    void steelPerCubicMetre()
    {
        Recipe recipe;
        recipe.top = {t16, 2};
        recipe.stirrup = core::Stirrup{10, 2, 100};
        QList<Recipe> recipes{recipe};
        recipe.story = 1;
        recipes.append(recipe);
        recipes.append(recipe);
        const Beams built(recipes);
        const core::BeamTypes types = core::beamTypes(built.scheduled);
        const core::SteelTakeoff takeoff = core::steelTakeoff(
            built.scheduled, types, core::barList(built.scheduled, types, core::BeamFace{}));
        QCOMPARE(takeoff.stories.at(0).concrete, 0.75);
        QCOMPARE(takeoff.stories.at(1).concrete, 1.5);
        // 2 × 15.78 of T16, and 8.57 + 25.71 + 8.57 of hoops.
        QCOMPARE(std::round(takeoff.stories.at(0).weight() * 100) / 100, 74.41);
        for (const core::StoryTakeoff* story :
             {&takeoff.stories.at(0), &takeoff.stories.at(1), &takeoff.building}) {
            QCOMPARE(std::round(story->kilogramsPerCubicMetre() * 100) / 100, 99.21);
        }
        QCOMPARE(core::StoryTakeoff{}.kilogramsPerCubicMetre(), 0.0);
    }
};

QTEST_APPLESS_MAIN(BarListTest)
#include "test_bar_list.moc"
