// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/side_bars.h"

#include "core/bar_sizes.h"
#include "core/code_checks.h"
#include "core/longitudinal_detailer.h"
#include "core/rank_key.h"

#include <algorithm>
#include <cmath>

namespace core {

namespace {

// Chooses one set of side bars that serves torsion and skin reinforcement together. The largest
// torsion share of the stations and the beam's depth decide which of the two applies; each
// diameter on hand then gets the fewest bars that meet the rules in force, and the lightest set
// with enough room between its bars is kept.
constexpr double torsionSpacing = 300;
constexpr double leastTorsionBar = 10;
constexpr double perStirrupSpacing = 0.042;
constexpr double skinDepth = 900;
constexpr double smallestSkinBar = 10;
constexpr double largestSkinBar = 16;
constexpr double squareMillimetresPerCm2 = 100;
constexpr double leastGap = 25;

// The fewest bars between the corner bars that keep them at most `spacing`
// apart over `height`.
int barsFor(double height, double spacing)
{
    // One bar fewer than the gaps needed: 610 mm at 300 takes three gaps, so two bars. The floor
    // of 0 covers a height of zero.
    return std::max(0, static_cast<int>(std::ceil(height / spacing)) - 1);
}

} // namespace

std::optional<SideBars> sideBars(const BeamDemand& beam, const BeamFace& settings,
                                 double stirrupSpacing)
{
    const double height = beam.height - (2.0 * settings.cover + settings.stirrup);
    double share = 0;
    for (const StationDemand& station : beam.stations) {
        share = std::max(
            share,
            torsionShares(station.torsionLongitudinal, beam.width, beam.height, settings).side);
    }
    SideBars bars;
    bars.torsion = share > 0;
    bars.skin = beam.height > skinDepth;
    // A set with a count of 0 means that no bars are called for, unlike the empty result at the
    // end, which means that no diameter worked.
    if ((!bars.torsion && !bars.skin) || height <= 0) {
        return bars;
    }
    const BeamFace face = faceOf(beam, settings);
    // Stirrups 250 mm apart ask for 10.5 mm, which rules out T10 and leaves T12 as the smallest.
    const double leastDiameter =
        bars.torsion ? std::max(leastTorsionBar, perStirrupSpacing * stirrupSpacing) : 0;
    std::optional<SideBars> best;
    for (int index = 1; index <= ranking::largestDiameterIndex; ++index) {
        const double diameter = bars::millimetres(index);
        if (!offers(face, index) || diameter < leastDiameter ||
            (bars.skin && (diameter < smallestSkinBar || diameter > largestSkinBar))) {
            continue;
        }
        int count = 0;
        if (bars.torsion) {
            const double area = bars::trueArea(diameter) * squareMillimetresPerCm2;
            count = std::max(barsFor(height, torsionSpacing),
                             static_cast<int>(std::ceil(share / area)));
        }
        if (bars.skin) {
            // Skin spacing can only raise torsion's count, so the one set satisfies both.
            count = std::max(count, barsFor(height, largestSpacing(face)));
        }
        const double spacing = height / (count + 1);
        const double gap = std::max({leastGap, diameter, 4.0 / 3.0 * settings.aggregate});
        if (count == 0 || spacing - diameter < gap) {
            continue;
        }
        const double weight = count * diameter * diameter;
        // Weight is compared as count × d², the common factors left out. Diameters grow through
        // the loop, so letting a tie replace the best favours fewer bars: one T32 beats four T16,
        // both 1024.
        if (!best || weight <= best->count * std::pow(bars::millimetres(best->diameter), 2)) {
            best = SideBars{count, index, spacing, bars.torsion, bars.skin};
        }
    }
    return best;
}

} // namespace core
