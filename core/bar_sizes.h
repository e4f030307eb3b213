// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/rebar_selection.h"

#include <numbers>
#include <optional>

// The bars' sizes in one place: a diameter list index and its millimetres,
// the area the design command works with, the true area the code's checks
// work with, and the mass a take-off weighs. Diameters in mm, areas in cm².
namespace core::bars {

// The diameter of a list index in millimetres; 0 for the full-stop item,
// for nothing selected and for an index outside the list.
[[nodiscard]] inline int millimetres(int diameterIndex)
{
    const float diameter = decodeDiameter(diameterIndex);
    return diameter < 0 ? 0 : static_cast<int>(diameter);
}

// Deliberately 3.14, not π: engineers check the design command's areas by
// hand with 3.14, and the per-piece areas, the totals and so the verdicts
// at the 7 % edge follow from it.
inline constexpr double handCalculationPi = 3.14;

// Area of count pieces as the design command works it: ((d² × 3.14) ÷ 400)
// × n, in that order.
[[nodiscard]] constexpr double handArea(double diameter, double count)
{
    constexpr double squareMillimetresPerCm2TimesFour = 400.0;
    return diameter * diameter * handCalculationPi / squareMillimetresPerCm2TimesFour * count;
}

// The true area of one bar, π/4·d², for the code's checks.
[[nodiscard]] constexpr double trueArea(double diameter)
{
    constexpr double squareMillimetresPerCm2 = 100.0;
    return std::numbers::pi / 4 * diameter * diameter / squareMillimetresPerCm2;
}

// Steel's density, kg/m³, and the mass of one metre of a bar in kg.
inline constexpr double steelDensity = 7850.0;
[[nodiscard]] constexpr double kilogramsPerMetre(double diameter)
{
    constexpr double squareMetresPerSquareMillimetre = 1e-6;
    return std::numbers::pi / 4 * diameter * diameter * squareMetresPerSquareMillimetre *
           steelDensity;
}

} // namespace core::bars
