// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>

// Area and adequacy arithmetic: what the chosen rebar provides and how it
// compares with the area the section requires. Areas are in cm², diameters in mm.
namespace core {

// One rebar group as the arithmetic sees it: a missing diameter or count is 0.
struct RebarGroup {
    float diameter = 0.0F;
    float count = 0.0F;
};

// Turns decoded list values (-1 for none) into a group for the arithmetic.
RebarGroup rebarGroup(float decodedDiameter, float decodedCount);

enum class Verdict {
    Insufficient, // less steel than required
    Approved,     // enough, with at most 7 % excess
    Uneconomical, // more than 7 % excess, measured against the provided area
};

// What the three groups provide.
struct ProvidedArea {
    std::array<double, 3> groupArea{};
    double total = 0.0; // (A1 + A2) + A3, rounded to three decimals

    friend bool operator==(const ProvidedArea&, const ProvidedArea&) = default;
};

struct DesignOutcome {
    ProvidedArea provided;
    double surplus = 0.0; // total - required
    double percent = 0.0; // surplus / (total + 0.001) * 100
    Verdict verdict = Verdict::Insufficient;

    friend bool operator==(const DesignOutcome&, const DesignOutcome&) = default;
};

// Area of count pieces of one diameter: bars::handArea.
double groupArea(RebarGroup group);

// The double nearest to the exact value of x rounded to thousandths. Only an
// exact half goes to the even neighbour: 9.8125 gives 9.812, while a sum a
// hair above 0.0005 gives 0.001. x must lie within ±2^40.
double roundToThousandths(double x);

ProvidedArea provideArea(const std::array<RebarGroup, 3>& groups);

// Judges the provided total against the required area: Insufficient when the
// surplus is negative, Uneconomical when the excess is over 7 %, decided
// exactly on the three-decimal total so that exactly 7 % is Approved. Empty when the
// required area is not finite or so large that the percentage overflows.
std::optional<DesignOutcome> assessDesign(const ProvidedArea& provided, double required);

} // namespace core
