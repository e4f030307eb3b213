// SPDX-License-Identifier: GPL-3.0-or-later
// A beam's longitudinal bars, one face at a time: beams worked by hand, the
// development lengths, torsion's shares, the frame's bounds, the side bars,
// and the ranking against a slow search of every combination of bars.
#include "core/bar_sizes.h"
#include "core/development_length.h"
#include "core/longitudinal_detailer.h"
#include "core/side_bars.h"
#include "support/beam_demands.h"
#include "support/every_detailing.h"

#include <QTest>

#include <array>
#include <cmath>
#include <optional>

namespace {

using core::BarSet;
using core::Framing;
using core::Station;

using demands::beamOf;
using demands::T12;
using demands::T14;
using demands::T16;
using demands::T18;
using demands::T20;
using demands::T22;
using demands::T25;
using demands::T28;
using demands::T32;

// Sets one flag per diameter, using the value passed as the index. Pass the T constants that go
// into a BarSet, not plain millimetres: a BarSet's diameter is turned into millimetres by
// bars::millimetres, as the side bar test does. A diameter named twice sets the same flag again
// and changes nothing.
core::Diameters onHand(std::initializer_list<int> diameters)
{
    core::Diameters set;
    for (const int d : diameters) {
        set.set(static_cast<std::size_t>(d));
    }
    return set;
}

// Drops the run of the extra bars and keeps only their diameter and number, so a test can compare
// bars without knowing where they start and stop. A station without extras gives nullopt, which
// lets both cases be checked by the same QCOMPARE.
std::optional<BarSet> extraAt(const core::FaceDetail& detail, Station station)
{
    const auto& extra = detail.at(station).extra;
    return extra ? std::optional(extra->bars) : std::nullopt;
}

// The area in cm² that the continuous bars and the extras give together. The outcome is read
// without a check, so the detail must come from a search that judged its stations.
double providedAt(const core::FaceDetail& detail, Station station)
{
    return detail.at(station).outcome->provided.total;
}

// The tolerance is absolute and meant for lengths in millimetres, whose expected values are
// written to two or three decimals. It would be far too loose for areas in cm², which the tests
// compare directly.
bool near(double a, double b)
{
    return std::fabs(a - b) < 0.05;
}

} // namespace

// The test tables carry these types in addColumn and QFETCH, which store values in a QVariant. The
// declarations must stand at global scope, ahead of the first use in a table.
Q_DECLARE_METATYPE(core::Framing)
Q_DECLARE_METATYPE(core::Diameters)

class LongitudinalDetailerTest : public QObject {
    Q_OBJECT

private slots:
    // 500 × 600, 3.4 m, top As with torsion 16.12 · 9.02 · 17.90 cm²: one
    // diameter and one layer of six at each support. Neither the lightest
    // alone (T12 by the dozen) nor the approved stations first (T20 with
    // extras of two diameters).
    void detailsTheExportsBeam()
    {
        // The arguments run width, height, length in mm, then concrete and steel strengths in MPa,
        // the framing, and the areas of the top and of the bottom in cm². Each set of areas is
        // ordered start, middle, end.
        const core::BeamDemand beam = beamOf(500, 600, 3400, {45, 500}, Framing::Special,
                                             {16.12, 9.02, 17.90}, {8.0, 8.0, 8.0});
        const core::LongitudinalDetailer detailer;
        const core::FaceDetail top = detailer.detailTop(beam, core::BeamFace{});
        // QCOMPARE leaves the test on a mismatch, so the outcomes and extras below are
        // dereferenced only after the search is known to have found a detailing.
        QCOMPARE(top.stop, core::DetailStop::None);
        // Three T20 give 9.42 cm², enough for the 9.02 of the middle, so the middle needs no
        // extras. Three more at each end make 18.84, which covers both 16.12 and 17.90.
        QCOMPARE(top.continuous, (BarSet{T20, 3}));
        QCOMPARE(extraAt(top, Station::Start), std::optional(BarSet{T20, 3}));
        QCOMPARE(extraAt(top, Station::Middle), std::nullopt);
        QCOMPARE(extraAt(top, Station::End), std::optional(BarSet{T20, 3}));
        for (const Station end : {Station::Start, Station::End}) {
            // Continuous bars and extras of one diameter are merged into a single group of six.
            // The two unused groups must be zero for the arrangements to compare equal.
            QCOMPARE(top.at(end).arrangement, (core::Arrangement{{{T20, 6}, {0, 0}, {0, 0}}}));
            QCOMPARE(top.at(end).layers, std::optional(core::LayerSplit{6, 0}));
            QVERIFY(!top.at(end).fails);
        }
        // The ends run over ℓd, longer than 0.3·L.
        const double developed = core::developmentLengthOf(core::topRequirement(beam, {}), T20);
        QVERIFY(near(developed, 1061.24));
        QCOMPARE(top.at(Station::Start).extra->from, 0.0);
        QCOMPARE(top.at(Station::Start).extra->to, developed);
        // The run at the far end mirrors the one at the start: it begins 1061.24 mm before the end
        // of the beam, at about 2338.76 mm.
        QCOMPARE(top.at(Station::End).extra->from, 3400 - developed);
        // 18.84 for 16.12 is over 7 %: the verdict stays, the ranking is why.
        QCOMPARE(top.at(Station::Start).outcome->verdict, core::Verdict::Uneconomical);
        // The note belongs to the start alone. There 18.84 exceeds 16.12 by about 17 %, while at
        // the end it exceeds 17.90 by only 5 % and is approved, although both ends hold the same
        // bars.
        QCOMPARE(top.at(Station::Start).note, core::StationNote::ContinuousBarsGovern);
        QCOMPARE(top.at(Station::End).outcome->verdict, core::Verdict::Approved);
        QCOMPARE(top.at(Station::Middle).note, core::StationNote::None);
        QVERIFY(top.continuous.diameter != T12 && top.continuous != (BarSet{T20, 2}));
    }

    // Expected lengths follow fy·ψt·ψg·d / (k·√f'c), with ψt 1.3 for a top bar and k 2.1 up to T20
    // but 1.7 from T22. The first row is 400·1.3·20 / (2.1·5) = 990.476 mm, and the second drops
    // the 1.3. Each later row moves one more factor or limit into play.
    void developmentLengths_data()
    {
        QTest::addColumn<int>("diameter");
        QTest::addColumn<int>("concrete");
        QTest::addColumn<int>("steel");
        QTest::addColumn<bool>("topBar");
        QTest::addColumn<double>("expected");
        QTest::newRow("T20 top, C25, fy 400") << 20 << 25 << 400 << true << 990.476;
        QTest::newRow("T20 bottom, C25, fy 400") << 20 << 25 << 400 << false << 761.905;
        QTest::newRow("T22 takes 1.7") << 22 << 25 << 400 << false << 1035.294;
        QTest::newRow("T20 top, C45, fy 500: ψg 1.15") << 20 << 45 << 500 << true << 1061.24;
        QTest::newRow("T32, C30, fy 600: ψg 1.3") << 32 << 30 << 600 << false << 2680.62;
        // With √80 cut to 8.3 the formula gives 400·12 / (2.1·8.3) = 275 mm, so the lower limit of
        // 300 decides. The next row is long enough to show the cut on √f'c by itself.
        QTest::newRow("√f'c at most 8.3, 300 at least") << 12 << 80 << 400 << false << 300.0;
        QTest::newRow("T16, C100: √f'c at most 8.3") << 16 << 100 << 420 << false << 385.542;
    }

    // This function takes the diameter in plain millimetres, whereas developmentLengthOf, used
    // with the first beam, takes a T constant and reads the materials and the bar's position from
    // a requirement.
    void developmentLengths()
    {
        QFETCH(int, diameter);
        QFETCH(int, concrete);
        QFETCH(int, steel);
        QFETCH(bool, topBar);
        QFETCH(double, expected);
        // A failed near() reports only false, so the computed length is added to the message to
        // show how far off it was.
        QVERIFY2(near(core::developmentLength(diameter, {concrete, steel}, topBar), expected),
                 qPrintable(QString::number(
                     core::developmentLength(diameter, {concrete, steel}, topBar))));
    }

    void lapsAndTopBars()
    {
        // A lap is 1.3 times the development length: 1.3·990.476 = 1287.62 mm.
        QVERIFY(near(core::lapSplice(990.476), 1287.62));
        // 1.3·200 is only 260 mm, so the lower limit of 300 applies.
        QCOMPARE(core::lapSplice(200), 300.0);
        const core::BeamFace face;
        // 360 − 40 − 10 − 20 = 290 mm below: not a top bar; 400 gives 330.
        QVERIFY(!core::castOverDeepConcrete(360, face, 20));
        QVERIFY(core::castOverDeepConcrete(400, face, 20));
    }

    // The ends carry 2 T20 more over 0.3·L, longer than ℓd.
    void endsNeedTwiceTheMiddle()
    {
        // Two T20 give 6.28 cm² for the 6 asked in the middle, and four give 12.56 for the 12 at
        // the ends. The extras run 0.3·6000 = 1800 mm, past the 990 mm that a T20 top bar needs
        // here to develop.
        const core::BeamDemand beam =
            beamOf(300, 500, 6000, {25, 400}, Framing::Special, {12, 6, 12}, {2, 5, 2});
        const core::FaceDetail top = core::LongitudinalDetailer().detailTop(beam, {});
        QCOMPARE(top.continuous, (BarSet{T20, 2}));
        QCOMPARE(top.at(Station::Start).extra, (core::ExtraBars{{T20, 2}, 0, 1800}));
        QCOMPARE(top.at(Station::End).extra, (core::ExtraBars{{T20, 2}, 4200, 6000}));
        QCOMPARE(top.at(Station::Middle).extra, std::nullopt);
        // Two bars over 6 m, plus two extras at each of two ends over 1.8 m, make 19.2 m of T20.
        // The weight is therefore taken from the plain runs, with no allowance for laps or hooks.
        const double kilograms = core::bars::kilogramsPerMetre(20) * (2 * 6.0 + 2 * 2 * 1.8);
        QVERIFY(std::fabs(top.weight - kilograms) < 1e-9);
    }

    // At 3 m, T25's ℓd of 1529 mm would make the ends' extras meet: the
    // continuous bars carry the ends. At 4 m the ends take extras again.
    void shortBeamsEndsMeet()
    {
        // With T25 as the smallest bar on hand, the search can't turn to thinner bars, whose
        // shorter development length would let extras fit in the short beam.
        core::BeamFace settings;
        settings.diameters = onHand({T25, T28, T32});
        core::BeamDemand beam =
            beamOf(300, 500, 3000, {25, 400}, Framing::Special, {18, 9, 18}, {5, 5, 5});
        const core::LongitudinalDetailer detailer;
        // Two runs of 1529 mm need 3058 mm and the beam has 3000. A run that can't be placed is
        // reported as nullopt, not as a shortened one.
        QCOMPARE(core::extraRun(core::topRequirement(beam, settings), Station::Start, {T25, 2}),
                 std::nullopt);
        core::FaceDetail top = detailer.detailTop(beam, settings);
        // Three T28 give 18.46 cm² over the whole length, which covers the 18 asked at the ends
        // without any extras.
        QCOMPARE(top.continuous, (BarSet{T28, 3}));
        for (const core::StationBars& station : top.stations) {
            QCOMPARE(station.extra, std::nullopt);
            QVERIFY(!station.fails);
        }
        // Only the length changes, so the different result comes from the room for extras alone.
        // Two T25 carry the middle with 9.81 cm² for 9, and four carry the ends with 19.63 for 18.
        beam.length = 4000;
        top = detailer.detailTop(beam, settings);
        QCOMPARE(top.continuous, (BarSet{T25, 2}));
        QCOMPARE(extraAt(top, Station::Start), std::optional(BarSet{T25, 2}));
        QVERIFY(near(top.at(Station::Start).extra->to, 1529.41));
    }

    void torsionShares()
    {
        // x₁ = 400 − 90 = 310, y₁ = 700 − 90 = 610, p_h = 1840.
        const core::TorsionShares shares = core::torsionShares(1840, 400, 700, core::BeamFace{});
        // The steel is shared by the sides of the stirrup's centre line: 1840·310/1840 = 310 mm²
        // for the face and 1840·610/1840 = 610 mm² for each side. The face's share is in cm²,
        // ready to be added to the bending steel, while the side's stays in mm².
        QCOMPARE(shares.face, 3.10);
        QCOMPARE(shares.side, 610.0);
        core::BeamDemand beam =
            beamOf(400, 700, 6000, {25, 400}, Framing::Special, {10, 5, 10}, {4, 8, 4});
        // Torsion acts at the middle station only, so the ends must keep their 10 cm² and the
        // middle alone rises to 8.10.
        beam.stations.at(1).torsionLongitudinal = 1840;
        const core::FaceRequirement top = core::topRequirement(beam, {});
        // Arrays compare with ==, without the tolerance QCOMPARE gives to single doubles. Writing
        // the sum 5 + 3.10 repeats the addition, and so its rounding.
        QCOMPARE(top.required, (std::array<double, 3>{10, 5 + 3.10, 10}));
        const core::FaceDetail detail = core::LongitudinalDetailer().detailTop(beam, {});
        QVERIFY(providedAt(detail, Station::Middle) >= 8.10);
    }

    // endShare is taken of the top's area at the same end, everyShare of the larger of the top's
    // two ends. Zero in both columns stands for a frame that sets no bound.
    void bottomBounds_data()
    {
        QTest::addColumn<Framing>("framing");
        QTest::addColumn<double>("endShare");
        QTest::addColumn<double>("everyShare");
        QTest::newRow("special: ½ and ¼") << Framing::Special << 0.5 << 0.25;
        QTest::newRow("intermediate: ⅓ and ⅕") << Framing::Intermediate << 1.0 / 3 << 0.2;
        QTest::newRow("ordinary: none") << Framing::Ordinary << 0.0 << 0.0;
    }

    // The top detailed first; the bottom's ends at least the frame's share
    // of the top's provided area there, every station its share of the
    // larger end; 2 cm² asked at the ends leaves the bound to govern.
    void bottomBounds()
    {
        QFETCH(Framing, framing);
        QFETCH(double, endShare);
        QFETCH(double, everyShare);
        // The top asks 12 cm² at the start and 10 at the end. The expected values below take the
        // start as the larger end throughout, so a change to these areas has to keep that order.
        const core::BeamDemand beam =
            beamOf(300, 500, 6000, {25, 400}, framing, {12, 6, 10}, {2, 5, 2});
        const core::LongitudinalDetailer detailer;
        const core::FaceDetail top = detailer.detailTop(beam, {});
        const double start = providedAt(top, Station::Start);
        const double end = providedAt(top, Station::End);
        // The bounds rest on the area the top really provides, not on what it was asked for, which
        // is why the finished top detail is passed in.
        const core::FaceRequirement bottom = core::bottomRequirement(beam, {}, top);
        QCOMPARE(bottom.least.at(0), std::max(endShare * start, everyShare * start));
        QCOMPARE(bottom.least.at(1), everyShare * start);
        QCOMPARE(bottom.least.at(2), std::max(endShare * end, everyShare * start));
        const core::FaceDetail detail = detailer.detail(bottom);
        for (std::size_t s = 0; s < 3; ++s) {
            QVERIFY(detail.stations.at(s).outcome->provided.total >= bottom.asked(s));
            QVERIFY(!detail.stations.at(s).fails);
        }
        if (framing == Framing::Ordinary) {
            // Without a bound, two T12 with 2.26 cm² are enough for the 2 asked at the ends, and
            // the middle makes up its 5 with extras.
            QCOMPARE(detail.continuous, (BarSet{T12, 2}));
        } else {
            // The top provides at least 12 cm² at the start, so even a third of it is 4 or more,
            // above the 2 cm² the beam itself asks there.
            QVERIFY(detail.at(Station::Start).seismicLeast > detail.at(Station::Start).required);
        }
    }

    // T20 alone: ends of 30 cm² take ten T20 in two layers; a special
    // frame's middle keeps a quarter of them, so three run through, not two.
    void topMiddleKeepsAShareOfItsEnds()
    {
        core::BeamFace settings;
        settings.diameters = onHand({T20});
        // Ten T20 give 31.4 cm² at the ends, and a quarter of that is 7.85. Two bars give 6.28 and
        // three give 9.42. The ordinary frame comes first to show that two are enough for the
        // middle's own 2 cm².
        core::BeamDemand beam =
            beamOf(390, 700, 6000, {25, 400}, Framing::Ordinary, {30, 2, 30}, {5, 5, 5});
        const core::LongitudinalDetailer detailer;
        QCOMPARE(detailer.detailTop(beam, settings).continuous, (BarSet{T20, 2}));
        beam.framing = Framing::Special;
        const core::FaceDetail top = detailer.detailTop(beam, settings);
        QCOMPARE(top.continuous, (BarSet{T20, 3}));
        QVERIFY(providedAt(top, Station::Middle) >= 0.25 * providedAt(top, Station::Start));
    }

    // T12 never, and T14 too when fy > 420, is a bar of a special frame.
    void hoopsKeepSmallBarsOut()
    {
        QVERIFY(core::tooSmallForHoops(12, {25, 400}, Framing::Special));
        QVERIFY(!core::tooSmallForHoops(14, {25, 400}, Framing::Special));
        QVERIFY(core::tooSmallForHoops(14, {25, 500}, Framing::Special));
        QVERIFY(!core::tooSmallForHoops(12, {25, 500}, Framing::Intermediate));
        core::BeamFace settings;
        // At fy 500 both of these diameters are barred from a special frame, so no bar is left to
        // search with. The demand is small, and the stop must name the missing diameters rather
        // than the area.
        settings.diameters = onHand({T12, T14});
        const core::BeamDemand beam =
            beamOf(300, 500, 6000, {25, 500}, Framing::Special, {4, 4, 4}, {4, 4, 4});
        QCOMPARE(core::LongitudinalDetailer().detailTop(beam, settings).stop,
                 core::DetailStop::NoDiameters);
    }

    // F2 steps to the next detailing, wrapping; continuous bars typed keep
    // their bars and take extras chosen for them.
    void stepsAndTypedBars()
    {
        const core::BeamDemand beam = beamOf(500, 600, 3400, {45, 500}, Framing::Special,
                                             {16.12, 9.02, 17.90}, {8.0, 8.0, 8.0});
        const core::LongitudinalDetailer detailer;
        const core::FaceDetail first = detailer.detailTop(beam, {});
        // The choice holds a step into the ranking and, optionally, typed continuous bars. Step 0
        // without typed bars is the best detailing, the same one that a call with no choice
        // returns.
        const core::FaceDetail second = detailer.detailTop(beam, {}, {1, std::nullopt});
        QVERIFY(second.continuous != first.continuous);
        // count is the number of ranked detailings, so a step equal to it comes round to the
        // first. The whole detail is compared, not only its bars.
        QCOMPARE(detailer.detailTop(beam, {}, {first.count, std::nullopt}), first);
        // Five T16 give 10.05 cm², enough for the middle's 9.02, so only the ends need extras.
        // These must take the typed diameter, which the loop checks.
        const core::FaceDetail typed = detailer.detailTop(beam, {}, {0, BarSet{T16, 5}});
        QCOMPARE(typed.continuous, (BarSet{T16, 5}));
        for (const core::StationBars& station : typed.stations) {
            QVERIFY(station.outcome->provided.total >= station.asked());
            QVERIFY(!station.extra || station.extra->bars.diameter == T16);
        }
        // Too little to carry the middle and too few to be any detailing's.
        const core::FaceDetail short_ = detailer.detailTop(beam, {}, {0, BarSet{T16, 2}});
        QVERIFY(short_.at(Station::Middle).fails);
        // Three carry a quarter of what the ends take: the middle fails, and
        // the ends still take the extras they need.
        const core::FaceDetail three = detailer.detailTop(beam, {}, {0, BarSet{T16, 3}});
        QVERIFY(three.at(Station::Middle).fails);
        QVERIFY(!three.at(Station::Middle).extra);
        for (const Station end : {Station::Start, Station::End}) {
            const core::StationBars& station = three.at(end);
            QVERIFY(station.extra.has_value());
            QVERIFY(station.outcome->provided.total >= station.asked());
            QVERIFY(!station.fails);
        }
    }

    // The count is for one side of the beam and the diameter is in plain millimetres. A row with
    // zero for both expects a result that says no bars are needed, which differs from an empty
    // optional.
    void sideBars_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<double>("torsion");
        QTest::addColumn<double>("stirrupSpacing");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("diameter");
        QTest::newRow("no torsion, 700 deep: none") << 700 << 0.0 << 150.0 << 0 << 0;
        // 552·610/1840 = 183 mm² in bars 300 apart over 610 mm: the spacing governs.
        QTest::newRow("spacing governs") << 700 << 552.0 << 150.0 << 2 << 12;
        // 2000·610/1840 = 663 mm²: six T12, lighter than five T14 or four T16.
        QTest::newRow("torsion's share governs") << 700 << 2000.0 << 150.0 << 6 << 12;
        // Stirrups 400 apart ask for 16.8 mm at least: two T22 weigh less than three T18.
        QTest::newRow("stirrups set the least bar") << 700 << 2000.0 << 400.0 << 2 << 22;
        // 1110 mm at most 274 apart.
        QTest::newRow("skin of a deep beam") << 1200 << 0.0 << 150.0 << 4 << 12;
        // 2000·1110/2840 = 782 mm², T16 at most for the skin.
        QTest::newRow("one set for both") << 1200 << 2000.0 << 150.0 << 7 << 12;
    }

    void sideBars()
    {
        QFETCH(int, height);
        QFETCH(double, torsion);
        QFETCH(double, stirrupSpacing);
        QFETCH(int, count);
        QFETCH(int, diameter);
        core::BeamDemand beam =
            beamOf(400, height, 6000, {30, 400}, Framing::Special, {5, 5, 5}, {5, 5, 5});
        // The torsion stands at the last station alone, so a search that looked only at the first
        // or the middle one would miss it.
        beam.stations.at(2).torsionLongitudinal = torsion;
        const std::optional<core::SideBars> bars = core::sideBars(beam, {}, stirrupSpacing);
        // An empty result would make the dereferences below invalid, so it ends the test here,
        // even for the row that expects no bars.
        QVERIFY(bars);
        QCOMPARE(bars->count, count);
        QCOMPARE(core::bars::millimetres(bars->diameter), diameter);
        // The two flags are independent: both are set for the 1200 mm beam with torsion, and
        // neither for the 700 mm beam without it.
        QCOMPARE(bars->torsion, torsion > 0);
        QCOMPARE(bars->skin, height > 900);
    }

    void rankingAgainstEveryCombination_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<double>("length");
        QTest::addColumn<Framing>("framing");
        QTest::addColumn<core::Diameters>("diameters");
        QTest::addColumn<int>("layers");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("middle");
        QTest::addColumn<double>("end");
        QTest::addColumn<double>("torsion");
        // The slow search combines the diameters of these lists, so its running time grows with
        // each one added.
        const core::Diameters mid = onHand({T16, T18, T20, T22});
        const core::Diameters small = onHand({T12, T14, T16, T20});
        const core::Diameters large = onHand({T20, T22, T25, T28});
        // This row shares only its size and its top areas with the beam of the first test. The
        // materials are 30 and 420 for every row here, so the bars found there can't be expected
        // from it.
        QTest::newRow("the export's beam") << 500 << 600 << 3400.0 << Framing::Special << mid << 2
                                           << 16.12 << 9.02 << 17.90 << 0.0;
        QTest::newRow("narrow, ends twice")
            << 250 << 450 << 5000.0 << Framing::Special << mid << 2 << 10.0 << 5.0 << 10.0 << 0.0;
        QTest::newRow("short, large bars") << 350 << 500 << 2800.0 << Framing::Intermediate << large
                                           << 2 << 22.0 << 8.0 << 15.0 << 0.0;
        QTest::newRow("torsion, one layer") << 400 << 700 << 6000.0 << Framing::Special << mid << 1
                                            << 14.0 << 6.0 << 11.0 << 1500.0;
        QTest::newRow("ordinary, small bars")
            << 300 << 500 << 4500.0 << Framing::Ordinary << small << 2 << 7.5 << 3.2 << 9.1 << 0.0;
        QTest::newRow("crowded, not ductile") << 300 << 400 << 5000.0 << Framing::Special << large
                                              << 2 << 30.0 << 12.0 << 26.0 << 0.0;
        // Three T32 fit no layer of 250 mm, four do in two layers.
        QTest::newRow("narrow, heavy: two layers of two")
            << 250 << 550 << 6000.0 << Framing::Special << onHand({T25, T28, T32}) << 2 << 28.1
            << 29.3 << 29.7 << 0.0;
        QTest::newRow("wide, spacing for cracks")
            << 900 << 600 << 7000.0 << Framing::Special << mid << 2 << 12.0 << 4.0 << 20.0 << 0.0;
    }

    // The fast search's ranking of each continuous bars' best detailing,
    // top then bottom, against every combination of extras judged plainly.
    void rankingAgainstEveryCombination()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(double, length);
        QFETCH(Framing, framing);
        QFETCH(core::Diameters, diameters);
        QFETCH(int, layers);
        QFETCH(double, start);
        QFETCH(double, middle);
        QFETCH(double, end);
        QFETCH(double, torsion);
        core::BeamFace settings;
        settings.diameters = diameters;
        settings.layers = layers;
        // The bottom's areas derive from the top's with the ends swapped, so a mix-up of start and
        // end would show. For the first row they are 5.97, 13.53 and 4.03 cm².
        core::BeamDemand beam = beamOf(width, height, length, {30, 420}, framing,
                                       {start, middle, end}, {end / 3, middle * 1.5, start / 4});
        // In the one row with torsion, 1500 mm² adds 1500·310/1840 = 253 mm², or 2.53 cm², to the
        // start of each face.
        beam.stations.at(0).torsionLongitudinal = torsion;
        const core::LongitudinalDetailer detailer;
        const core::FaceDetail top = detailer.detailTop(beam, settings);
        for (const core::FaceRequirement& requirement :
             {core::topRequirement(beam, settings), core::bottomRequirement(beam, settings, top)}) {
            const std::vector<detailings::Criteria> slow =
                detailings::everyContinuousBest(requirement);
            const core::FaceDetail first = detailer.detail(requirement);
            // The fast search must find exactly as many detailings as the slow one. If there are
            // none, the loop below doesn't run and this comparison is the whole check.
            QCOMPARE(first.count, slow.size());
            for (std::size_t rank = 0; rank < slow.size(); ++rank) {
                const core::FaceDetail detail = detailer.detail(requirement, {rank, std::nullopt});
                // Detailings are compared by what they are ranked on, not by their bars, so two
                // that tie may come in either order. The optional is tested first because a detail
                // may yield no criteria.
                const std::optional<detailings::Criteria> criteria =
                    detailings::criteriaOf(requirement, detail);
                QVERIFY2(criteria && detailings::same(*criteria, slow.at(rank)),
                         qPrintable(QStringLiteral("rank %1").arg(rank)));
                for (const core::StationBars& station : detail.stations) {
                    QVERIFY(station.outcome->provided.total >= station.asked());
                    QVERIFY(station.layers);
                }
            }
        }
    }
};

// These tests need no application object or event loop, so they run without a display. The moc
// file is included afterwards because the Q_OBJECT class is defined in this source file.
QTEST_APPLESS_MAIN(LongitudinalDetailerTest)
#include "test_longitudinal_detailer.moc"
