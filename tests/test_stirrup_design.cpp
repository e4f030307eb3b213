// SPDX-License-Identifier: GPL-3.0-or-later
// A beam's stirrups: beams worked by hand (four legs in a wide beam, the
// hinge zones of special and intermediate frames, torsion, short beams,
// a section too small), the stirrup chosen against a slow search of every
// legs, bar and spacing, and what each zone's stirrups take to cut.
#include "core/bar_sizes.h"
#include "core/beam.h"
#include "core/beam_face.h"
#include "core/stirrup_design.h"
#include "core/stirrup_geometry.h"

#include <QTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

// Data rows and nested loops build a beam from three station demands, hand it to the design code,
// and compare the zones that come back, flattened to one line of text. The expected text is either
// written in the row or found by an exhaustive search that shares only the bar list and the
// layer-fit check with the design code. That search stops at its first success, so its loop order
// is part of the expected answer. The metatype declarations let framing and station demand travel
// through the data columns.
Q_DECLARE_METATYPE(core::Framing)
Q_DECLARE_METATYPE(core::StationDemand)

namespace {

using core::StationDemand;
using core::StirrupZoneKind;

// This has to stay in step with the bar list: withoutT12 clears this bit, and the expected texts
// rely on it being the 12 mm bar.
constexpr int t12 = 4; // diameter list index

// The switch has no default, so a compiler that checks enum switches can point out a new zone kind
// here. A value outside the enum gives an empty name.
std::string kindName(StirrupZoneKind kind)
{
    switch (kind) {
    case StirrupZoneKind::Start:
        return "start";
    case StirrupZoneKind::Middle:
        return "middle";
    case StirrupZoneKind::End:
        return "end";
    case StirrupZoneKind::Whole:
        return "whole";
    }
    return {};
}

// "T10 @ 100 × 2" (legs last), or "none" where no stirrup fits.
std::string stirrupText(const std::optional<core::Stirrup>& stirrup)
{
    // No stirrup gets a word of its own, because workedBeams looks for "none" in the expected text
    // to decide whether the design needs attention.
    if (!stirrup) {
        return "none";
    }
    // Appended piece by piece: GCC 12 at -O3 misreads a chain of + on
    // std::string as overlapping copies (-Wrestrict).
    std::string text = "T";
    text.append(std::to_string(stirrup->diameter));
    text.append(" @ ");
    text.append(std::to_string(stirrup->spacing));
    text.append(" × ");
    text.append(std::to_string(stirrup->legs));
    return text;
}

// The zones as "start 1000: T10 @ 100 × 2 | …".
QString describe(const core::StirrupDesign& design)
{
    std::string text;
    for (const core::StirrupZone& zone : design.zones) {
        if (!text.empty()) {
            text += " | ";
        }
        // The length is rounded to a whole millimetre, so these texts can't show a zone boundary
        // that is off by less than half a millimetre.
        text += kindName(zone.kind) + " " + std::to_string(std::lround(zone.length)) + ": " +
                stirrupText(zone.stirrup);
    }
    return QString::fromStdString(text);
}

// The stations go in the order start, middle, end. Concrete strength and other fields not set here
// keep the defaults of BeamDemand, which the hand-worked rows rely on; unusableBeams overwrites
// the strength afterwards.
core::BeamDemand beamOf(int width, int height, double length, core::Framing framing, int steel,
                        const std::array<StationDemand, core::stationCount>& stations)
{
    core::BeamDemand beam;
    beam.width = width;
    beam.height = height;
    beam.length = length;
    beam.framing = framing;
    beam.materials.steel = steel;
    beam.stations = stations;
    return beam;
}

// Both values are steel area per length of beam, in mm²/mm: perLength is Av/s for all legs
// together, torsion is At/s for one leg. Left out, torsion is zero and the torsion limits on
// spacing don't apply.
StationDemand shear(double perLength, double torsion = 0)
{
    StationDemand station;
    station.shear = perLength;
    station.torsionShear = torsion;
    return station;
}

core::BeamFace withoutT12()
{
    core::BeamFace face;
    face.diameters.reset(t12);
    return face;
}

// The slow search: every legs from two, every bar of the list in order,
// every spacing from 600 mm down, each tried against the code's clauses as
// they are written.
struct Zone {
    // The stirrup must satisfy every station listed here: one for a start, middle or end zone, all
    // three when the whole beam is a single zone.
    std::vector<StationDemand> stations;
    // The longitudinal bar diameter, in mm, that limits hoop spacing in a hinge zone. It is empty
    // for a middle zone, and an ordinary frame ignores it.
    std::optional<int> hingeBar;
};

// Tests one candidate and returns false at the first clause it breaks. Depth and hoop size depend
// on the stirrup's own diameter, so they are worked out again for each candidate.
bool meets(const core::BeamDemand& beam, const core::BeamFace& face, int bottom, const Zone& zone,
           core::Stirrup stirrup)
{
    // Depth to the centre of the bottom bars. For a 500 mm beam with 40 mm cover and T16 bars, T10
    // gives 442 mm and T12 gives 440 mm.
    const double d = beam.height - face.cover - stirrup.diameter - bottom / 2.0;
    // Hoop width and height are measured between leg centres, hence one stirrup diameter off
    // rather than two. A 300 × 500 beam with T10 gives 210 and 410 mm.
    const double x1 = beam.width - 2 * face.cover - stirrup.diameter;
    const double y1 = beam.height - 2 * face.cover - stirrup.diameter;
    // Stirrup steel counts for at most 420 MPa, so a 500 MPa beam is checked here with 420. The
    // hinge rule further down looks at the uncapped grade.
    const double fyt = std::min(beam.materials.steel, 420);
    const double root = std::sqrt(beam.materials.concrete);
    const double ab = std::numbers::pi / 4 * stirrup.diameter * stirrup.diameter;
    const double s = stirrup.spacing;
    const double b = beam.width;
    const int legs = stirrup.legs;
    // One station with high shear tightens the limits for the whole zone, so the checks that use
    // this flag must come after the loop has seen all stations.
    bool high = false;
    for (const StationDemand& station : zone.stations) {
        // Turns the demanded Av/s back into a force, Av/s · f_yt · d. The demand is used rather
        // than the steel provided, so choosing a heavier stirrup doesn't itself bring in the
        // tighter limits.
        const double vs = station.shear * fyt * d;
        high = high || vs > 0.33 * root * b * d;
        // Torsion runs round the hoop and loads both outer legs, so the legs together must supply
        // Av/s plus twice At/s.
        if (legs * ab / s < station.shear + 2 * station.torsionShear) {
            return false;
        }
        // Inner legs don't help against torsion, so one leg alone must also supply At/s. A T10 leg
        // of 78.5 mm² for 0.6 mm²/mm allows 130 mm, whatever the number of legs. The other two
        // limits are an eighth of the hoop's perimeter and 300 mm.
        if (station.torsionShear > 0 &&
            (ab / s < station.torsionShear || s > 2 * (x1 + y1) / 8 || s > 300)) {
            return false;
        }
    }
    // Spacing of legs across the width: n legs leave n − 1 gaps. With T10 and d = 440, a hoop 910
    // mm wide has gaps of 455 mm with three legs, which fails, and 303 mm with four. Callers must
    // pass at least two legs, or the division breaks down.
    if (x1 / (legs - 1) > (high ? std::min(d / 2, 300.0) : std::min(d, 600.0))) {
        return false;
    }
    // Each leg needs a bottom bar to hold it, so as many bars as legs must fit in one layer.
    const std::array<core::Bars, 1> layer{{{bottom, legs}}};
    core::BeamFace held = face;
    held.width = beam.width;
    // The candidate's diameter replaces the face's own, since a thicker stirrup leaves less room
    // for bars. A 315 mm beam with 40 mm cover has 215 mm inside T10 but 207 mm inside T14.
    held.stirrup = stirrup.diameter;
    if (!core::layerFits(layer, held)) {
        return false;
    }
    // Least shear steel, needed even where the demand is zero. For a 400 mm width at 400 MPa, with
    // 0.35 governing, two T10 legs may be at most 448 mm apart.
    if (legs * ab / s < std::max(0.062 * root, 0.35) * b / fyt) {
        return false;
    }
    // High shear halves both limits. These apply to every zone, and the hinge rules below can only
    // tighten them.
    if (s > d / 2 || s > 600 || (high && (s > d / 4 || s > 300))) {
        return false;
    }
    if (zone.hingeBar && beam.framing == core::Framing::Special) {
        // Grades above 420 MPa get five bar diameters instead of six. A 16 mm bar then allows 80
        // mm instead of 96, though both come down to 75 on the 25 mm grid.
        const int bars = beam.materials.steel > 420 ? 5 : 6;
        if (s > d / 4 || s > bars * *zone.hingeBar || s > 150) {
            return false;
        }
    }
    if (zone.hingeBar && beam.framing == core::Framing::Intermediate) {
        // The limit of 24 stirrup diameters grows with the candidate, so a thicker stirrup may be
        // allowed a wider spacing here: 240 mm for T10, 288 mm for T12.
        if (s > d / 4 || s > 8 * *zone.hingeBar || s > 24 * stirrup.diameter || s > 300) {
            return false;
        }
    }
    return true;
}

// The first candidate that passes is the answer, so the nesting sets the preference: fewest legs,
// then the thinnest bar, then the widest spacing. Reordering the loops would change the expected
// results.
std::optional<core::Stirrup> slowSearch(const core::BeamDemand& beam, const core::BeamFace& face,
                                        int bottom, const Zone& zone)
{
    std::vector<int> diameters;
    // The loop ends at the first size above 14 mm, so it relies on the bar list rising with its
    // index and going past 14.
    for (int index = 1; core::bars::millimetres(index) <= 14; ++index) {
        const int diameter = core::bars::millimetres(index);
        // The face's own stirrup size is accepted without asking whether it is offered; thicker
        // ones must be on hand, and thinner ones are left out.
        if (diameter == face.stirrup || (diameter > face.stirrup && core::offers(face, index))) {
            diameters.push_back(diameter);
        }
    }
    for (int legs = 2; legs <= 40; ++legs) {
        for (const int diameter : diameters) {
            // Spacings are multiples of 25 mm and stop at 75. A limit of 96 mm therefore gives 75,
            // and a limit of 60 mm gives no stirrup at all.
            for (int spacing = 600; spacing >= 75; spacing -= 25) {
                if (meets(beam, face, bottom, zone, {diameter, legs, spacing})) {
                    return core::Stirrup{diameter, legs, spacing};
                }
            }
        }
    }
    return std::nullopt;
}

} // namespace

class StirrupDesignTest : public QObject {
    Q_OBJECT

private slots:
    // Each row must supply its values in the order the columns are added. The last column is the
    // full expected text, with every spacing rounded down to the 25 mm grid.
    void workedBeams_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<double>("length");
        QTest::addColumn<core::Framing>("framing");
        QTest::addColumn<int>("steel");
        QTest::addColumn<StationDemand>("start");
        QTest::addColumn<StationDemand>("middle");
        QTest::addColumn<StationDemand>("end");
        QTest::addColumn<int>("bottom");
        QTest::addColumn<int>("startBar");
        QTest::addColumn<int>("endBar");
        QTest::addColumn<bool>("withT12");
        QTest::addColumn<QString>("zones");

        using core::Framing;
        // x₁ = 910 and d = 440: three gaps of 303 mm are the fewest within d.
        // The middle keeps to d/2 = 220, the ends to d/4 = 110.
        QTest::newRow("a wide beam needs four legs")
            << 1000 << 500 << 6000.0 << Framing::Special << 400 << shear(0.5) << shear(0.5)
            << shear(0.5) << 20 << 20 << 20 << true
            << "start 1000: T10 @ 100 × 4 | middle 4000: T10 @ 200 × 4 | end 1000: T10 @ 100 × 4";
        // d = 442: 6·16 = 96 at the first end, 6·18 = 108 at the last.
        QTest::newRow("a special hinge zone: 6·d_b")
            << 300 << 500 << 5000.0 << Framing::Special << 400 << shear(0.3) << shear(0.3)
            << shear(0.3) << 16 << 16 << 18 << true
            << "start 1000: T10 @ 75 × 2 | middle 3000: T10 @ 200 × 2 | end 1000: T10 @ 100 × 2";
        // fy 500: 5·20 = 100 and 5·16 = 80; f_yt is 420.
        QTest::newRow("a special hinge zone above 420 MPa: 5·d_b")
            << 300 << 500 << 5000.0 << Framing::Special << 500 << shear(0.3) << shear(0.3)
            << shear(0.3) << 16 << 20 << 16 << true
            << "start 1000: T10 @ 100 × 2 | middle 3000: T10 @ 200 × 2 | end 1000: T10 @ 75 × 2";
        // With d = 442, d/4 = 110.5 is stricter than 8·16 = 128 and 24·10 = 240, which gives 100.
        // The middle is held by d/2 = 221, which gives 200.
        QTest::newRow("an intermediate hinge zone: d/4")
            << 300 << 500 << 5000.0 << Framing::Intermediate << 400 << shear(0.3) << shear(0.3)
            << shear(0.3) << 16 << 16 << 16 << true
            << "start 1000: T10 @ 100 × 2 | middle 3000: T10 @ 200 × 2 | end 1000: T10 @ 100 × 2";
        // d = 1034: 24·10 = 240 under 8·32 = 256; 8·20 = 160 at the last
        // end; the middle's least shear steel, 448 mm, under d/2 and 600.
        QTest::newRow("an intermediate hinge zone: 24·d_s and 8·d_b")
            << 400 << 1100 << 8000.0 << Framing::Intermediate << 400 << shear(0.3) << shear(0.3)
            << shear(0.3) << 32 << 32 << 20 << true
            << "start 2200: T10 @ 225 × 2 | middle 3600: T10 @ 425 × 2 | end 2200: T10 @ 150 × 2";
        // Two T10 legs carry 0.9 mm²/mm at 174 mm, so the start takes 150. The other zones are
        // held by d/2 = 221. If the hinge rules applied, d/4 would bring both ends down to 100.
        QTest::newRow("an ordinary frame: the ends by their demand alone")
            << 300 << 500 << 5000.0 << Framing::Ordinary << 400 << shear(0.9) << shear(0.3)
            << shear(0.3) << 16 << 12 << 12 << true
            << "start 1000: T10 @ 150 × 2 | middle 3000: T10 @ 200 × 2 | end 1000: T10 @ 200 × 2";
        // p_h = 2·(310 + 510) = 1640: p_h/8 = 205 under the demand's 314.
        QTest::newRow("torsion: p_h/8")
            << 400 << 600 << 6000.0 << Framing::Ordinary << 400 << shear(0.1, 0.2)
            << shear(0.1, 0.2) << shear(0.1, 0.2) << 20 << 20 << 20 << true
            << "start 1200: T10 @ 200 × 2 | middle 3600: T10 @ 200 × 2 | end 1200: T10 @ 200 × 2";
        // Four legs carry Av/s + 2·At/s = 1.6 at 196 mm; the outer leg's
        // At/s = 0.6 at 130 mm.
        QTest::newRow("torsion: At/s of the outer leg")
            << 1000 << 500 << 6000.0 << Framing::Ordinary << 400 << shear(0.4, 0.6)
            << shear(0.4, 0.6) << shear(0.4, 0.6) << 20 << 20 << 20 << true
            << "start 1000: T10 @ 125 × 4 | middle 4000: T10 @ 125 × 4 | end 1000: T10 @ 125 × 4";
        // 4h = L: one zone, the first end's 6·16 = 96 the stricter.
        QTest::newRow("4h reaches L: the whole beam keeps to the stricter end")
            << 300 << 500 << 2000.0 << Framing::Special << 400 << shear(0.3) << shear(0.2)
            << shear(0.3) << 16 << 16 << 20 << true << "whole 2000: T10 @ 75 × 2";
        // One millimetre beyond 4h brings back separate zones, and the 1 mm left in the middle
        // still gets its own stirrup. The last end is now free of the first end's 96 mm limit:
        // 6·20 = 120 and d/4 = 110.5 give 100.
        QTest::newRow("4h just under L: three zones")
            << 300 << 500 << 2001.0 << Framing::Special << 400 << shear(0.3) << shear(0.2)
            << shear(0.3) << 16 << 16 << 20 << true
            << "start 1000: T10 @ 75 × 2 | middle 1: T10 @ 200 × 2 | end 1000: T10 @ 100 × 2";
        // The middle's 0.9 mm²/mm allows 174 mm, so the beam takes 150; the ends' 0.3 alone would
        // have left it at 200.
        QTest::newRow("4h over L: the middle's demand too")
            << 300 << 500 << 1800.0 << Framing::Ordinary << 400 << shear(0.3) << shear(0.9)
            << shear(0.3) << 16 << 16 << 20 << true << "whole 1800: T10 @ 150 × 2";
        // V_s above 0.33·√f'c·b·d: s ≤ d/4. T10 takes 71 mm; T12 103.
        QTest::newRow("high shear: the next bar before a third leg")
            << 300 << 500 << 5000.0 << Framing::Ordinary << 400 << shear(2.2) << shear(2.2)
            << shear(2.2) << 16 << 16 << 16 << true
            << "start 1000: T12 @ 100 × 2 | middle 3000: T12 @ 100 × 2 | end 1000: T12 @ 100 × 2";
        // T10 takes 71 mm, T14 140 mm.
        QTest::newRow("high shear, T12 not on hand: T14")
            << 300 << 500 << 5000.0 << Framing::Ordinary << 400 << shear(2.2) << shear(2.2)
            << shear(2.2) << 16 << 16 << 16 << false
            << "start 1000: T14 @ 100 × 2 | middle 3000: T14 @ 100 × 2 | end 1000: T14 @ 100 × 2";
        // Two legs of T14 take 68 mm; three of T10 52 mm, of T12 75 mm.
        QTest::newRow("two legs too few: a third leg, and the bar from the smallest again")
            << 300 << 500 << 5000.0 << Framing::Ordinary << 400 << shear(4.5) << shear(4.5)
            << shear(4.5) << 16 << 16 << 16 << true
            << "start 1000: T12 @ 75 × 3 | middle 3000: T12 @ 75 × 3 | end 1000: T12 @ 75 × 3";
        // Four legs of T14 at most, 30 mm apart for 20 mm²/mm.
        QTest::newRow("no stirrup fits")
            << 300 << 500 << 5000.0 << Framing::Special << 400 << shear(20) << shear(20)
            << shear(20) << 16 << 16 << 16 << true
            << "start 1000: none | middle 3000: none | end 1000: none";
        // 315 mm holds five T16 inside T10 legs but four inside T14: five
        // legs of T14 would carry 9 mm²/mm at 85 mm.
        QTest::newRow("no stirrup fits: five legs of T14 do not")
            << 315 << 500 << 5000.0 << Framing::Ordinary << 400 << shear(9) << shear(9) << shear(9)
            << 16 << 16 << 16 << true << "start 1000: none | middle 3000: none | end 1000: none";
        // 5·12 = 60 mm at the last end.
        QTest::newRow("a T12 end of a special frame above 420 MPa")
            << 300 << 500 << 5000.0 << Framing::Special << 500 << shear(0.3) << shear(0.3)
            << shear(0.3) << 16 << 16 << 12 << true
            << "start 1000: T10 @ 75 × 2 | middle 3000: T10 @ 200 × 2 | end 1000: none";
    }
    void workedBeams()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(double, length);
        QFETCH(core::Framing, framing);
        QFETCH(int, steel);
        QFETCH(StationDemand, start);
        QFETCH(StationDemand, middle);
        QFETCH(StationDemand, end);
        QFETCH(int, bottom);
        QFETCH(int, startBar);
        QFETCH(int, endBar);
        QFETCH(bool, withT12);
        QFETCH(QString, zones);

        const auto beam = beamOf(width, height, length, framing, steel, {start, middle, end});
        const core::BeamFace face = withT12 ? core::BeamFace{} : withoutT12();
        const auto design = core::designStirrups(beam, face, {bottom, {startBar, endBar}});
        QCOMPARE(describe(design), zones);
        // One zone without a stirrup is enough to call for attention, as in the last row, where
        // two of the three zones do get one.
        QCOMPARE(design.needsAttention(), zones.contains("none"));
    }

    // Input that can't be designed must still give the usual three zones, each without a stirrup.
    // The 90 mm width is a boundary: 80 mm of cover and a T10 leave a hoop width of exactly zero.
    void unusableBeams_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("concrete");
        QTest::addColumn<int>("bottom");
        QTest::newRow("no width") << 0 << 25 << 20;
        QTest::newRow("a width within the covers") << 90 << 25 << 20;
        QTest::newRow("no concrete") << 300 << 0 << 20;
        QTest::newRow("no bottom bars") << 300 << 25 << 0;
    }
    void unusableBeams()
    {
        QFETCH(int, width);
        QFETCH(int, concrete);
        QFETCH(int, bottom);
        auto beam = beamOf(width, 500, 5000, core::Framing::Special, 400,
                           {shear(0.3), shear(0.3), shear(0.3)});
        beam.materials.concrete = concrete;
        // The bottom diameter also serves as both end bars, so the last row sets all three to
        // zero.
        const auto design = core::designStirrups(beam, {}, {bottom, {bottom, bottom}});
        QCOMPARE(describe(design), "start 1000: none | middle 3000: none | end 1000: none");
        QVERIFY(design.needsAttention());
    }

    // The list begins with the face's own stirrup and continues with thicker bars on hand up to 14
    // mm. A 16 mm stirrup is already past that limit and stands alone.
    void stirrupDiameters_data()
    {
        QTest::addColumn<int>("stirrup");
        QTest::addColumn<bool>("withT12");
        QTest::addColumn<std::vector<int>>("diameters");
        QTest::newRow("T10, then T12 and T14 on hand")
            << 10 << true << std::vector<int>{10, 12, 14};
        QTest::newRow("T10 kept though not on hand, T12 left out")
            << 10 << false << std::vector<int>{10, 14};
        QTest::newRow("T12") << 12 << true << std::vector<int>{12, 14};
        QTest::newRow("T16 alone") << 16 << true << std::vector<int>{16};
    }
    void stirrupDiameters()
    {
        QFETCH(int, stirrup);
        QFETCH(bool, withT12);
        core::BeamFace face = withT12 ? core::BeamFace{} : withoutT12();
        face.stirrup = stirrup;
        QTEST(core::stirrupDiameters(face), "diameters");
    }

    void shearDepthIsToTheBottomBarsCentre()
    {
        QCOMPARE(core::shearDepth(500, 40, 10, 20), 440.0);
        // A 25 mm bar makes the half diameter fractional: 600 − 40 − 12 − 12.5 = 535.5. Halving in
        // whole numbers would give 536.
        QCOMPARE(core::shearDepth(600, 40, 12, 25), 535.5);
    }

    // Each zone's stirrup against the slow search, over sizes, demands,
    // bars and lengths, in every frame and both steels.
    void choiceMatchesSlowSearch_data()
    {
        QTest::addColumn<core::Framing>("framing");
        QTest::addColumn<int>("steel");
        QTest::addColumn<bool>("withT12");
        for (const auto& [framing, name] : {std::pair{core::Framing::Special, "special"},
                                            std::pair{core::Framing::Intermediate, "intermediate"},
                                            std::pair{core::Framing::Ordinary, "ordinary"}}) {
            for (const int steel : {400, 500}) {
                QTest::addRow("%s, fy %d", name, steel) << framing << steel << true;
            }
            QTest::addRow("%s, no T12", name) << framing << 400 << false;
        }
    }
    // Each row runs 600 beams. The 1500 mm length is under 4h for both heights and gives one zone,
    // while 6000 mm gives three, so 1200 stirrups are compared.
    void choiceMatchesSlowSearch()
    {
        QFETCH(core::Framing, framing);
        QFETCH(int, steel);
        QFETCH(bool, withT12);
        const core::BeamFace face = withT12 ? core::BeamFace{} : withoutT12();
        int compared = 0;
        int attention = 0;
        for (const int width : {250, 315, 400, 700, 1000}) {
            for (const int height : {400, 700}) {
                for (const double av : {0.0, 0.4, 1.3, 3.0, 12.0}) {
                    for (const double at : {0.0, 0.25, 0.7}) {
                        for (const double length : {1500.0, 6000.0}) {
                            for (const auto& [bottom, startBar, endBar] :
                                 {std::tuple{16, 12, 16}, std::tuple{25, 20, 25}}) {
                                // The three stations differ whenever there is a demand, so a
                                // design that mixed up its zones would be likely to show. The last
                                // end has less shear than the first but the same torsion.
                                const auto beam = beamOf(
                                    width, height, length, framing, steel,
                                    {shear(av, at), shear(av / 2, at / 2), shear(0.8 * av, at)});
                                const auto design =
                                    core::designStirrups(beam, face, {bottom, {startBar, endBar}});
                                const std::span<const StationDemand> all(beam.stations);
                                for (const core::StirrupZone& zone : design.zones) {
                                    Zone rules;
                                    switch (zone.kind) {
                                    case StirrupZoneKind::Start:
                                        rules = {{all[0]}, startBar};
                                        break;
                                    case StirrupZoneKind::Middle:
                                        rules = {{all[1]}, std::nullopt};
                                        break;
                                    case StirrupZoneKind::End:
                                        rules = {{all[2]}, endBar};
                                        break;
                                    case StirrupZoneKind::Whole:
                                        // A single zone must satisfy all three stations and both
                                        // ends. The smaller end bar is the stricter one, because
                                        // the hinge limits grow with bar diameter.
                                        rules = {{all.begin(), all.end()},
                                                 std::min(startBar, endBar)};
                                        break;
                                    }
                                    // Comparing as text checks diameter, spacing and legs at once,
                                    // and lets two empty answers agree. A mismatch leaves the
                                    // function, so the beams after it in the row are not tried.
                                    QCOMPARE(stirrupText(zone.stirrup),
                                             stirrupText(slowSearch(beam, face, bottom, rules)));
                                    ++compared;
                                    attention += zone.stirrup ? 0 : 1;
                                }
                                // At equality the beam is one zone, the same boundary as the 2000
                                // and 2001 mm rows in workedBeams.
                                QCOMPARE(design.zones.size(), 4 * height >= length ? 1U : 3U);
                            }
                        }
                    }
                }
            }
        }
        // The cases reach both answers.
        QVERIFY(attention > 0);
        // Without these two checks, a change to the loop values could leave a row where every
        // stirrup fits or none does, and half of the comparison would go untested.
        QVERIFY(attention < compared);
    }

    // Hoops are the zone length over the spacing, rounded up. A hoop is cut to 2·(x₁ + y₁) plus
    // two hooks, and a crosstie to y₁ plus two hooks, each hook being the larger of six diameters
    // and 75 mm. For the first row that is 2·620 + 150 = 1390 and 410 + 150 = 560.
    void stirrupCuts_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("diameter");
        QTest::addColumn<int>("legs");
        QTest::addColumn<int>("spacing");
        QTest::addColumn<double>("zone");
        QTest::addColumn<int>("hoops");
        QTest::addColumn<double>("hoopLength");
        QTest::addColumn<int>("crossties");
        QTest::addColumn<double>("crosstieLength");
        // x₁ = 210, y₁ = 410; hooks of 75 mm.
        QTest::newRow("T10, two legs")
            << 300 << 500 << 10 << 2 << 100 << 1000.0 << 10 << 1390.0 << 0 << 560.0;
        // 6·12 = 72 is under 75.
        QTest::newRow("T12, a zone not a whole number of spacings")
            << 300 << 500 << 12 << 2 << 150 << 1000.0 << 7 << 1382.0 << 0 << 558.0;
        // Hooks of 6·14 = 84.
        QTest::newRow("T14, three legs")
            << 300 << 500 << 14 << 3 << 75 << 1000.0 << 14 << 1392.0 << 14 << 574.0;
        // The hoop supplies two of the four legs, so each of the 20 sets needs two crossties, 40
        // in all.
        QTest::newRow("T10, four legs")
            << 1000 << 500 << 10 << 4 << 200 << 4000.0 << 20 << 2790.0 << 40 << 560.0;
        // Even a sliver of a zone takes a full hoop, since 1/200 rounds up to 1.
        QTest::newRow("a zone of 1 mm")
            << 300 << 500 << 10 << 2 << 200 << 1.0 << 1 << 1390.0 << 0 << 560.0;
        // The counts drop to zero, but both cut lengths are still reported because they don't
        // depend on the zone length.
        QTest::newRow("no zone") << 300 << 500 << 10 << 4 << 200 << 0.0 << 0 << 1390.0 << 0
                                 << 560.0;
    }
    void stirrupCuts()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, diameter);
        QFETCH(int, legs);
        QFETCH(int, spacing);
        QFETCH(double, zone);
        // The final argument is the 40 mm cover, fixed for all rows; the expected lengths are
        // worked from it.
        const auto cut = core::stirrupCut({diameter, legs, spacing}, zone, width, height, 40);
        QTEST(cut.hoops, "hoops");
        QTEST(cut.hoopLength, "hoopLength");
        QTEST(cut.crossties, "crossties");
        QTEST(cut.crosstieLength, "crosstieLength");
    }
};

// The tests need no application object or event loop, so this main creates none. The moc file is
// included below because the Q_OBJECT class is defined in this source file rather than in a
// header.
QTEST_APPLESS_MAIN(StirrupDesignTest)
#include "test_stirrup_design.moc"
