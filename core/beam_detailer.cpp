// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/beam_detailer.h"

#include "core/bar_sizes.h"
#include "core/stirrup_geometry.h"

#include <algorithm>
#include <array>

namespace core {

namespace {

constexpr double largestTorsionSpacing = 300; // 9.7.6.3.3, with p_h/8

// The smallest bar of a face at one of its stations, in mm: its continuous
// bars and its extras there; 0 for a face without a detailing.
int smallestAt(const FaceDetail& face, Station station)
{
    if (face.stop != DetailStop::None) {
        return 0;
    }
    int smallest = bars::millimetres(face.continuous.diameter);
    if (const std::optional<ExtraBars>& extra = face.at(station).extra) {
        smallest = std::min(smallest, bars::millimetres(extra->bars.diameter));
    }
    return smallest;
}

// The smaller of two bars, either of which may be none (0).
int smallerBar(int a, int b)
{
    if (a == 0 || b == 0) {
        return std::max(a, b);
    }
    return std::min(a, b);
}

HeldBars heldBars(const FaceDetail& top, const FaceDetail& bottom)
{
    HeldBars held;
    held.bottom =
        bottom.stop == DetailStop::None ? bars::millimetres(bottom.continuous.diameter) : 0;
    const std::array<Station, 2> ends{Station::Start, Station::End};
    for (std::size_t end = 0; end < ends.size(); ++end) {
        held.smallestAtEnds.at(end) =
            smallerBar(smallestAt(top, ends.at(end)), smallestAt(bottom, ends.at(end)));
    }
    return held;
}

// How far apart the side bars' stirrups lie: the largest spacing of the
// zones that have one; else the most a torsion beam's stirrups may be apart
// in the settings' hoop, min(p_h/8, 300), as side bars are for torsion.
double sideBarStirrupSpacing(const BeamDemand& beam, const BeamFace& settings,
                             const std::optional<StirrupDesign>& stirrups)
{
    int largest = 0;
    if (stirrups) {
        for (const StirrupZone& zone : stirrups->zones) {
            if (zone.stirrup) {
                largest = std::max(largest, zone.stirrup->spacing);
            }
        }
    }
    if (largest > 0) {
        return largest;
    }
    const HoopSides sides = hoopSides(beam.width, beam.height, settings.cover, settings.stirrup);
    return std::min(sides.perimeter() / 8, largestTorsionSpacing);
}

bool anyFails(const FaceDetail& face)
{
    return std::any_of(face.stations.begin(), face.stations.end(),
                       [](const StationBars& station) { return station.fails; });
}

} // namespace

bool BeamDetail::needsAttention() const
{
    return top.stop != DetailStop::None || bottom.stop != DetailStop::None || anyFails(top) ||
           anyFails(bottom) || !side || (stirrups && stirrups->needsAttention());
}

BeamDetail BeamDetailer::detail(const BeamDemand& beam, bool shearKnown,
                                const BeamChoice& choice) const
{
    BeamDetail detail;
    detail.top = m_longitudinal.detailTop(beam, m_settings, choice.top);
    detail.bottom = m_longitudinal.detailBottom(beam, m_settings, detail.top, choice.bottom);
    if (shearKnown) {
        detail.stirrups = designStirrups(beam, m_settings, heldBars(detail.top, detail.bottom));
    }
    detail.side =
        sideBars(beam, m_settings, sideBarStirrupSpacing(beam, m_settings, detail.stirrups));
    return detail;
}

} // namespace core
