// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/stirrup_geometry.h"

#include <algorithm>
#include <cmath>

namespace core {

HoopSides hoopSides(int width, int height, int cover, int diameter)
{
    // Half a diameter comes off at each end to reach the centreline: width 300, cover 40 and
    // diameter 10 give 300 - 80 - 10 = 210 across.
    return {static_cast<double>(width - 2 * cover - diameter),
            static_cast<double>(height - 2 * cover - diameter)};
}

double hookExtension(int diameter)
{
    constexpr double leastExtension = 75;
    // The minimum governs up to 12 mm bars (6 · 12 = 72, so 75); a 14 mm bar gets 84.
    return std::max(6.0 * diameter, leastExtension);
}

double hoopLength(HoopSides sides, int diameter)
{
    return sides.perimeter() + 2 * hookExtension(diameter);
}

double crosstieLength(HoopSides sides, int diameter)
{
    return sides.up + 2 * hookExtension(diameter);
}

int stirrupCount(double zoneLength, int spacing)
{
    if (zoneLength <= 0 || spacing <= 0) {
        return 0;
    }
    // A part spacing left over still takes a stirrup: 1000 / 150 = 6.67 gives 7.
    return static_cast<int>(std::ceil(zoneLength / spacing));
}

StirrupCut stirrupCut(Stirrup stirrup, double zoneLength, int width, int height, int cover)
{
    const HoopSides sides = hoopSides(width, height, cover, stirrup.diameter);
    const int hoops = stirrupCount(zoneLength, stirrup.spacing);
    // Seven hoops of 4 legs need 14 crossties; the clamp keeps fewer than two legs from giving a
    // negative count.
    return {hoops, hoopLength(sides, stirrup.diameter),
            hoops * std::max(stirrup.legs - hoopLegs, 0), crosstieLength(sides, stirrup.diameter)};
}

} // namespace core
