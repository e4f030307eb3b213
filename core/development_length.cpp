// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/development_length.h"

#include <algorithm>
#include <cmath>

namespace core {

namespace {

// Computes a bar's development length from its diameter, the materials and its casting position,
// and the lap splice from that length, both with the same lower bound.
constexpr double least = 300;
constexpr double largestRootStrength = 8.3; // √f'c, MPa
constexpr double smallBars = 20;            // the divisor's larger value up to this diameter
constexpr double deepConcrete = 300;

double castingFactor(bool topBar)
{
    return topBar ? 1.3 : 1.0;
}

double gradeFactor(int steel)
{
    if (steel <= 420) {
        return 1.0;
    }
    return steel <= 550 ? 1.15 : 1.3;
}

} // namespace

double developmentLength(double diameter, const Materials& materials, bool topBar)
{
    if (diameter <= 0 || materials.concrete <= 0) {
        return 0;
    }
    // The cap stops concrete above about 68.9 MPa from shortening the length further.
    const double root =
        std::min(std::sqrt(static_cast<double>(materials.concrete)), largestRootStrength);
    const double divisor = diameter <= smallBars ? 2.1 : 1.7;
    // A 16 mm bar at fy 420 in 25 MPa concrete needs 420 / (2.1 · 5) · 16 = 640 mm, or 832 mm as a
    // top bar.
    const double length = materials.steel * castingFactor(topBar) * gradeFactor(materials.steel) /
                          (divisor * root) * diameter;
    return std::max(length, least);
}

bool castOverDeepConcrete(double height, const BeamFace& face, double diameter)
{
    return height - face.cover - face.stirrup - diameter > deepConcrete;
}

double lapSplice(double developmentLength)
{
    // A length of 0 still gives 300.
    return std::max(1.3 * developmentLength, least);
}

} // namespace core
