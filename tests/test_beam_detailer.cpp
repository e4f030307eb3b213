// SPDX-License-Identifier: GPL-3.0-or-later
// A beam detailed whole: the top, the bottom under it, the stirrups around
// the bars as they lie, and the side bars at the stirrups' spacing; beams
// worked by hand, the hinge zones' smallest bar against the stations'
// arrangements read plainly, and when a beam needs attention.
#include "core/bar_list.h"
#include "core/bar_sizes.h"
#include "core/beam_detailer.h"
#include "core/beam_types.h"
#include "core/longitudinal_detailer.h"
#include "core/stirrup_design.h"
#include "support/beam_demands.h"

#include <QTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace {

using core::BarSet;
using core::Station;

using demands::T12;
using demands::T14;
using demands::T16;
using demands::T18;
using demands::T20;
using demands::T22;
using demands::T25;

// A beam of a special frame.
core::BeamDemand beamOf(int width, int height, double length, core::Materials materials,
                        std::array<double, 3> top, std::array<double, 3> bottom)
{
    return demands::beamOf(width, height, length, materials, core::Framing::Special, top, bottom);
}

// The export's beam: 500 × 600, 3.4 m, C45 and fy 500; Al of 1840 mm²
// around p_h = 2·(410 + 510) gives each face 4.10 cm² more, so that its
// top asks 16.12 · 9.02 · 17.90 cm² with torsion; Av/s 0.6, At/s 0.15.
core::BeamDemand exportsBeam()
{
    core::BeamDemand beam =
        beamOf(500, 600, 3400, {45, 500}, {12.02, 4.92, 13.80}, {6.0, 6.0, 6.0});
    for (core::StationDemand& station : beam.stations) {
        station.shear = 0.6;
        station.torsionShear = 0.15;
        station.torsionLongitudinal = 1840;
    }
    return beam;
}

// A torsion beam: 400 × 700, 6 m, C30 and fy 400; Al of 2000 mm² and At/s
// of 0.1 at End-J alone, Av/s 0.3 everywhere.
core::BeamDemand torsionBeam()
{
    core::BeamDemand beam = beamOf(400, 700, 6000, {30, 400}, {8, 8, 8}, {5, 5, 5});
    for (core::StationDemand& station : beam.stations) {
        station.shear = 0.3;
    }
    beam.stations.at(2).torsionLongitudinal = 2000;
    beam.stations.at(2).torsionShear = 0.1;
    return beam;
}

std::optional<core::Stirrup> stirrupOf(const core::BeamDetail& detail, std::size_t zone)
{
    return detail.stirrups->zones.at(zone).stirrup;
}

// The smallest bar of the arrangement laid at a station, in mm, read from
// its groups; 0 for none.
int smallestLaid(const core::StationBars& station)
{
    int smallest = 0;
    for (const core::GroupChoice group : station.arrangement) {
        const int diameter = core::bars::millimetres(group.diameterIndex);
        if (diameter > 0 && group.countIndex > 0) {
            smallest = smallest == 0 ? diameter : std::min(smallest, diameter);
        }
    }
    return smallest;
}

} // namespace

Q_DECLARE_METATYPE(core::BeamDemand)
Q_DECLARE_METATYPE(core::BeamFace)

class BeamDetailerTest : public QObject {
    Q_OBJECT

private slots:
    // Its top as the faces' own test has it, with torsion's share; the
    // bottom at least half the top's 18.84 cm² at the ends; the hinge
    // zones' hoops 5·18 = 90 mm apart at most, so 75; the middle's
    // 2·78.5/0.9 = 174 mm, so 150; Al·y₁/p_h = 510 mm² each side in five
    // T12 (lighter than four T14, three T16 or two T20).
    void detailsTheExportsBeamWhole()
    {
        const core::BeamDemand beam = exportsBeam();
        const core::BeamDetail detail = core::BeamDetailer({}).detail(beam);
        QCOMPARE(detail.top.continuous, (BarSet{T20, 3}));
        QCOMPARE(detail.top.at(Station::Start).extra->bars, (BarSet{T20, 3}));
        QCOMPARE(detail.top.at(Station::Middle).extra, std::nullopt);
        QCOMPARE(detail.top.at(Station::End).extra->bars, (BarSet{T20, 3}));
        QCOMPARE(detail.top.at(Station::Start).note, core::StationNote::ContinuousBarsGovern);
        QCOMPARE(detail.bottom.continuous, (BarSet{T18, 4}));
        for (const core::StationBars& station : detail.bottom.stations) {
            QCOMPARE(station.required, 10.10);
            QCOMPARE(station.extra, std::nullopt);
        }
        QCOMPARE(detail.bottom.at(Station::Start).seismicLeast, 18.84 / 2);
        QCOMPARE(detail.stirrups->zones.size(), std::size_t{3});
        QCOMPARE(detail.stirrups->zones.at(0).length, 1200.0);
        QCOMPARE(detail.stirrups->zones.at(1).length, 1000.0);
        QCOMPARE(stirrupOf(detail, 0), (core::Stirrup{10, 2, 75}));
        QCOMPARE(stirrupOf(detail, 1), (core::Stirrup{10, 2, 150}));
        QCOMPARE(stirrupOf(detail, 2), (core::Stirrup{10, 2, 75}));
        QVERIFY(detail.side);
        QCOMPARE(detail.side->count, 5);
        QCOMPARE(detail.side->diameter, T12);
        QVERIFY(detail.side->torsion);
        QVERIFY(!detail.needsAttention());
    }

    // 3 T20 over 3.4 m and 3 more over ℓd at each end; 4 T18 over 3.4 m;
    // five T12 on each side over 3.4 m; 16 + 7 + 16 hoops of T10, each
    // 2·(410 + 510) + 2·75 = 1990 mm long. As the bar list weighs it, its
    // cut lengths to the millimetre.
    void weighsTheExportsBeam()
    {
        const core::BeamDemand beam = exportsBeam();
        // The bar list's lines, each weighed to the hundredth of a kg: the
        // sum is within half of that of each line.
        std::size_t lines = 0;
        const auto weighed = [&beam, &lines](const core::BeamDetail& detail) {
            const std::array scheduled{core::ScheduledBeam{beam, detail}};
            const core::BeamTypes types = core::beamTypes(scheduled);
            const std::vector<core::BarLine> listed = core::barList(scheduled, types, {});
            lines = listed.size();
            return core::weightPerBeam(listed, 0);
        };
        // Cut to the centimetre above.
        const double developed =
            std::ceil(core::developmentLengthOf(core::topRequirement(beam, {}), T20) / 10) * 10;
        const auto kilograms = [](double diameter, double metres) {
            return core::bars::kilogramsPerMetre(diameter) * metres;
        };
        const double stirrups = kilograms(10, 39 * 1.990);
        const double expected = kilograms(20, 3 * 3.4 + 2 * 3 * developed / 1000) +
                                kilograms(18, 4 * 3.4) + kilograms(12, 2 * 5 * 3.4) + stirrups;
        const double withStirrups = weighed(core::BeamDetailer({}).detail(beam));
        QVERIFY(std::fabs(withStirrups - expected) <= 0.005 * static_cast<double>(lines));
        QVERIFY(std::fabs(expected - 146.19) < 0.01);
        // Without the shear, the stirrups weigh nothing.
        const double without = weighed(core::BeamDetailer({}).detail(beam, false));
        QVERIFY(std::fabs(without - expected + stirrups) <= 0.005 * static_cast<double>(lines));
    }

    void sideBarsAtTheStirrupsSpacing_data()
    {
        QTest::addColumn<bool>("shearKnown");
        QTest::addColumn<double>("spacing");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("diameter");
        // The middle zone, without torsion, at d/2 = 321: 300 mm, so no
        // bar under 12.6 mm; two T22 carry 610 mm² (six T12 would at 150).
        QTest::newRow("the middle's stirrups, 300 apart") << true << 300.0 << 2 << T22;
        // Without stirrups, the most a torsion beam's may be apart,
        // p_h/8 = 1840/8 = 230 mm: 9.7 mm at least, so six T12.
        QTest::newRow("shear unknown: p_h/8") << false << 230.0 << 6 << T12;
    }

    // The side bars' least diameter follows the largest spacing of the
    // stirrups, else the most that torsion lets them have.
    void sideBarsAtTheStirrupsSpacing()
    {
        QFETCH(bool, shearKnown);
        QFETCH(double, spacing);
        QFETCH(int, count);
        QFETCH(int, diameter);
        const core::BeamDemand beam = torsionBeam();
        const core::BeamDetail detail = core::BeamDetailer({}).detail(beam, shearKnown);
        QCOMPARE(detail.stirrups.has_value(), shearKnown);
        if (shearKnown) {
            QCOMPARE(stirrupOf(detail, 1)->spacing, 300);
            QCOMPARE(stirrupOf(detail, 0)->spacing, 75);
        }
        QVERIFY(detail.side);
        QCOMPARE(detail.side, core::sideBars(beam, {}, spacing));
        QCOMPARE(detail.side->count, count);
        QCOMPARE(detail.side->diameter, diameter);
        QVERIFY(!detail.needsAttention());
    }

    // The hinge zones' d_b,min is the smallest bar of either face's
    // arrangement at that end; the stirrups are those of the bars as laid.
    void holdsTheBarsAsTheyLie_data()
    {
        QTest::addColumn<core::BeamDemand>("beam");
        QTest::newRow("the export's beam") << exportsBeam();
        QTest::newRow("torsion at one end") << torsionBeam();
        QTest::newRow("ends twice the middle")
            << beamOf(300, 500, 6000, {25, 400}, {12, 6, 12}, {3, 6, 3});
        QTest::newRow("a heavy bottom")
            << beamOf(350, 600, 7000, {30, 420}, {9, 5, 15}, {8, 18, 9});
    }

    void holdsTheBarsAsTheyLie()
    {
        QFETCH(core::BeamDemand, beam);
        for (core::StationDemand& station : beam.stations) {
            station.shear = std::max(station.shear, 0.4);
        }
        const core::BeamDetail detail = core::BeamDetailer({}).detail(beam);
        core::HeldBars held;
        held.bottom = core::bars::millimetres(detail.bottom.continuous.diameter);
        const std::array<Station, 2> ends{Station::Start, Station::End};
        for (std::size_t end = 0; end < 2; ++end) {
            held.smallestAtEnds.at(end) = std::min(smallestLaid(detail.top.at(ends.at(end))),
                                                   smallestLaid(detail.bottom.at(ends.at(end))));
        }
        QCOMPARE(detail.stirrups, core::designStirrups(beam, {}, held));
    }

    void attention_data()
    {
        QTest::addColumn<core::BeamDemand>("beam");
        QTest::addColumn<core::BeamFace>("settings");
        QTest::addColumn<std::optional<BarSet>>("topBars");
        QTest::addColumn<bool>("stirrupsFit");
        QTest::addColumn<bool>("attention");
        QTest::addColumn<bool>("withoutShear"); // attention when the shear is not known

        const core::BeamDemand plain = beamOf(300, 500, 5000, {25, 400}, {8, 4, 8}, {4, 6, 4});
        QTest::newRow("a plain beam")
            << plain << core::BeamFace{} << std::optional<BarSet>{} << true << false << false;
        core::BeamDemand crowded = plain;
        for (core::StationDemand& station : crowded.stations) {
            station.shear = 20;
        }
        // Four legs of T14 take 20 mm²/mm 30 mm apart.
        QTest::newRow("no stirrup fits")
            << crowded << core::BeamFace{} << std::optional<BarSet>{} << false << true << false;
        // Two T16 at the top, 4.02 cm², leave its middle of 6 cm² short.
        QTest::newRow("a station fails")
            << beamOf(300, 500, 5000, {25, 400}, {8, 6, 8}, {4, 6, 4}) << core::BeamFace{}
            << std::optional(BarSet{T16, 2}) << true << true << true;
        // A deep beam's skin is T10 to T16: none on hand.
        core::BeamFace large;
        large.diameters.reset();
        large.diameters.set(T20).set(T25);
        const core::BeamDemand deep = beamOf(400, 1000, 8000, {25, 400}, {8, 4, 8}, {4, 6, 4});
        QTest::newRow("no side bars on hand for a deep beam")
            << deep << large << std::optional<BarSet>{} << true << true << true;
        core::BeamFace few;
        few.diameters.reset();
        few.diameters.set(T14);
        QTest::newRow("T14 alone: no bar for a special frame above 420 MPa")
            << beamOf(300, 500, 5000, {25, 500}, {4, 4, 4}, {4, 4, 4}) << few
            << std::optional<BarSet>{} << false << true << true;
    }

    void attention()
    {
        QFETCH(core::BeamDemand, beam);
        QFETCH(core::BeamFace, settings);
        QFETCH(std::optional<BarSet>, topBars);
        QFETCH(bool, stirrupsFit);
        QFETCH(bool, attention);
        QFETCH(bool, withoutShear);
        for (core::StationDemand& station : beam.stations) {
            station.shear = std::max(station.shear, 0.3);
        }
        const core::BeamDetailer detailer(settings);
        const core::BeamDetail detail = detailer.detail(beam, true, {{0, topBars}, {}});
        QCOMPARE(detail.stirrups->needsAttention(), !stirrupsFit);
        QCOMPARE(detail.needsAttention(), attention);
        // Without the shear nothing is said of the stirrups.
        const core::BeamDetail unknown = detailer.detail(beam, false, {{0, topBars}, {}});
        QCOMPARE(unknown.stirrups, std::nullopt);
        QCOMPARE(unknown.needsAttention(), withoutShear);
    }
};

QTEST_APPLESS_MAIN(BeamDetailerTest)
#include "test_beam_detailer.moc"
