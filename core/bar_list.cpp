// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/bar_list.h"

#include "core/bar_sizes.h"
#include "core/development_length.h"
#include "core/stirrup_geometry.h"

#include <cmath>

namespace core {

namespace {

// Turns beam types into lines of bars to cut, taking every length and count from a type's first
// beam. barList() makes one TypeLines per type; its calls for the faces, the side bars and the
// stirrups append to one shared vector, so their order is the list's order. Lengths are rounded
// before a line is stored and masses are rounded per line, so later sums build on listed figures.
constexpr double millimetresPerMetre = 1000;

// A count that comes out whole but for the last binary digits is that whole.
constexpr double roundingSlack = 1e-9;

// Bars are cut to the centimetre above, never shorter than a lap, a run
// or a hook asks, and their totals are listed so: the list's metres to two
// decimals are then what it sums.
constexpr double listedLength = 10;
// What is a whole centimetre but for the last binary digits is that one.
constexpr double lengthSlack = 1e-6;
// And a line's mass for one beam to the hundredth of a kilogram, so that
// the take-off's sums are those of the masses the list gives.
constexpr double listedMassesPerKilogram = 100;

// Works in whole centimetres, then returns to mm: 4321 mm is 432.1, goes up to 433 and gives 4330.
// The slack keeps 4320.000001 at 4320 instead of 4330.
std::int64_t cutLengthOf(double length)
{
    return static_cast<std::int64_t>(std::ceil(length / listedLength - lengthSlack)) *
           static_cast<std::int64_t>(listedLength);
}

// The lines of one type, from its first beam.
class TypeLines {
public:
    // The beam, settings, cuts and lines are held by reference, so they must outlive this object.
    TypeLines(std::size_t type, int beams, const BeamDemand& beam, const BeamFace& settings,
              const CutLengthSettings& cuts, std::vector<BarLine>& lines)
        : m_type(type), m_beams(beams), m_beam(beam), m_settings(settings), m_cuts(cuts),
          m_lines(lines)
    {
    }

    void face(const FaceDetail& face)
    {
        const BarFace barFace = face.side == FaceSide::Top ? BarFace::Top : BarFace::Bottom;
        // Zero stands for no valid diameter, so a face without continuous bars skips this line.
        const int continuous = bars::millimetres(face.continuous.diameter);
        if (continuous > 0) {
            add({.face = barFace,
                 .kind = BarKind::Continuous,
                 .count = face.continuous.count,
                 .diameter = continuous,
                 .cutLength =
                     continuousCutLength(m_beam, face.side, continuous, m_settings, m_cuts)});
        }
        // The index is cast to Station, so the array must keep the enum's order: Start, Middle,
        // End.
        for (std::size_t station = 0; station < stationCount; ++station) {
            const auto& extra = face.stations.at(station).extra;
            if (extra) {
                add({.face = barFace,
                     .kind = BarKind::Extra,
                     .station = static_cast<Station>(station),
                     .count = extra->bars.count,
                     .diameter = bars::millimetres(extra->bars.diameter),
                     .cutLength = cutLengthOf(extra->length())});
            }
        }
    }

    void side(const std::optional<SideBars>& side)
    {
        if (side) {
            // The design's count is for one side face: 3 bars there make a line of 6.
            constexpr int sideFaces = 2;
            add({.face = BarFace::Side,
                 .kind = BarKind::Side,
                 .count = sideFaces * side->count,
                 .diameter = bars::millimetres(side->diameter),
                 .cutLength = cutLengthOf(m_beam.length)});
        }
    }

    void stirrups(const std::optional<StirrupDesign>& design)
    {
        if (!design) {
            return;
        }
        // A zone without a stirrup is passed over alone; the other zones still get their lines.
        for (const StirrupZone& zone : design->zones) {
            if (!zone.stirrup) {
                continue;
            }
            const StirrupCut cut = stirrupCut(*zone.stirrup, zone.length, m_beam.width,
                                              m_beam.height, m_settings.cover);
            pieces(zone.kind, *zone.stirrup, BarKind::Hoop, cut.hoops, cut.hoopLength);
            pieces(zone.kind, *zone.stirrup, BarKind::Crosstie, cut.crossties, cut.crosstieLength);
        }
    }

private:
    void pieces(StirrupZoneKind zone, Stirrup stirrup, BarKind kind, int count, double length)
    {
        add({.face = BarFace::Stirrup,
             .kind = kind,
             .zone = zone,
             .count = count,
             .diameter = stirrup.diameter,
             .cutLength = cutLengthOf(length)});
    }

    void add(BarLine line)
    {
        // The one gate for empty lines: callers may pass a zero count, as for the crossties of a
        // two-legged stirrup, and nothing is listed.
        if (line.count <= 0 || line.diameter <= 0 || line.cutLength <= 0) {
            return;
        }
        line.type = m_type;
        line.beams = m_beams;
        m_lines.push_back(line);
    }

    std::size_t m_type;
    int m_beams;
    const BeamDemand& m_beam;
    const BeamFace& m_settings;
    const CutLengthSettings& m_cuts;
    std::vector<BarLine>& m_lines;
};

} // namespace

std::int64_t BarLine::totalLength() const
{
    // Widening the first factor makes the whole product 64-bit.
    return static_cast<std::int64_t>(count) * beams * cutLength;
}

double BarLine::weightPerBeam() const
{
    // Four 20 mm bars of 6000 mm weigh 24 m × 2.466 kg/m = 59.188, listed as 59.19. Ten beams then
    // weigh 591.90, not 591.88.
    const double weight = static_cast<double>(count) * static_cast<double>(cutLength) /
                          millimetresPerMetre * bars::kilogramsPerMetre(diameter);
    return std::round(weight * listedMassesPerKilogram) / listedMassesPerKilogram;
}

double BarLine::weight() const
{
    return weightPerBeam() * beams;
}

int lapSplices(double length, double lap, double stockLength)
{
    if (length <= stockLength) {
        return 0;
    }
    // n laps cover (n + 1) × stock − n × lap, which solved for n gives this quotient. For 23,500
    // mm, 12,000 mm stock and an 800 mm lap it is 11,500 / 11,200 = 1.03, so two laps. The other
    // branch avoids a zero or negative divisor.
    const double further =
        lap < stockLength ? (length - stockLength) / (stockLength - lap) : length / stockLength - 1;
    return static_cast<int>(std::ceil(further - roundingSlack));
}

std::int64_t continuousCutLength(const BeamDemand& beam, FaceSide side, int diameter,
                                 const BeamFace& settings, const CutLengthSettings& cuts)
{
    // A bottom bar never counts as a top bar, whatever the depth.
    const bool topBar =
        side == FaceSide::Top && castOverDeepConcrete(beam.height, settings, diameter);
    const double lap = lapSplice(developmentLength(diameter, beam.materials, topBar));
    // Laps are added unrounded and the sum is rounded once, so rounding adds less than a
    // centimetre in all.
    return cutLengthOf(beam.length + lapSplices(beam.length, lap, cuts.stockLength) * lap);
}

std::vector<BarLine> barList(std::span<const ScheduledBeam> beams, const BeamTypes& types,
                             const BeamFace& settings, const CutLengthSettings& cuts)
{
    std::vector<BarLine> lines;
    for (std::size_t type = 0; type < types.types.size(); ++type) {
        const BeamType& beamType = types.types[type];
        // The types hold indexes into beams, so both must come from the same list.
        const ScheduledBeam& first = beams[beamType.first()];
        TypeLines typeLines(type, static_cast<int>(beamType.beams.size()), first.demand, settings,
                            cuts, lines);
        typeLines.face(first.detail.top);
        typeLines.face(first.detail.bottom);
        typeLines.side(first.detail.side);
        typeLines.stirrups(first.detail.stirrups);
    }
    return lines;
}

double weightPerBeam(std::span<const BarLine> lines, std::size_t type)
{
    // Adds masses already rounded per line; a type without lines gives 0.
    double weight = 0;
    for (const BarLine& line : lines) {
        if (line.type == type) {
            weight += line.weightPerBeam();
        }
    }
    return weight;
}

} // namespace core
