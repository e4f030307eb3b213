// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/beam_weight.h"

#include "core/bar_sizes.h"
#include "core/stirrup_geometry.h"

namespace core {

namespace {

constexpr double millimetresPerMetre = 1000;
constexpr int sideFaces = 2;

// Bars of that diameter in mm, in all that long in mm.
double kilograms(int diameter, double length)
{
    return bars::kilogramsPerMetre(diameter) * length / millimetresPerMetre;
}

} // namespace

double steelWeight(const BeamDetail& detail, const BeamDemand& beam, const BeamFace& settings)
{
    double weight = detail.top.weight + detail.bottom.weight;
    if (detail.side) {
        weight += kilograms(bars::millimetres(detail.side->diameter),
                            sideFaces * detail.side->count * beam.length);
    }
    if (detail.stirrups) {
        for (const StirrupZone& zone : detail.stirrups->zones) {
            if (!zone.stirrup) {
                continue;
            }
            const StirrupCut cut =
                stirrupCut(*zone.stirrup, zone.length, beam.width, beam.height, settings.cover);
            weight += kilograms(zone.stirrup->diameter,
                                cut.hoops * cut.hoopLength + cut.crossties * cut.crosstieLength);
        }
    }
    return weight;
}

} // namespace core
