// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A stirrup's shape and what it takes to cut: a closed hoop with two 135°
// hooks, a crosstie for each leg beyond its two, and how many of them a
// zone of the beam holds. Lengths in mm.
namespace core {

// A stirrup as it is laid: its bar's diameter, its legs across the beam's
// width (the hoop's two and its crossties), and its spacing along the beam.
struct Stirrup {
    int diameter = 0;
    int legs = 0;
    int spacing = 0;

    friend bool operator==(Stirrup, Stirrup) = default;
};

// The legs of the closed hoop itself; each one more is a crosstie.
inline constexpr int hoopLegs = 2;

// The sides of the hoop's centreline in the section: x₁ = b - 2·c - d_s
// across and y₁ = h - 2·c - d_s up, with c the clear cover to the hoop.
struct HoopSides {
    double across = 0; // x₁
    double up = 0;     // y₁

    // p_h, the length of the centreline around the section.
    [[nodiscard]] double perimeter() const { return 2 * (across + up); }
};
[[nodiscard]] HoopSides hoopSides(int width, int height, int cover, int diameter);

// How far a 135° hook runs on past its bend: max(6·d_s, 75).
[[nodiscard]] double hookExtension(int diameter);

// The cut length of a closed hoop with a 135° hook at each end: 2·(x₁ + y₁)
// + 2·max(6·d_s, 75).
[[nodiscard]] double hoopLength(HoopSides sides, int diameter);

// The cut length of a crosstie, up the section with a 135° hook at each
// end: y₁ + 2·max(6·d_s, 75).
[[nodiscard]] double crosstieLength(HoopSides sides, int diameter);

// How many stirrups a zone of the length holds at the spacing, ⌈length/s⌉:
// 0 for a zone without length or a stirrup without spacing.
[[nodiscard]] int stirrupCount(double zoneLength, int spacing);

// What one zone's stirrups take to cut: hoops and crossties, how many of
// each in the zone and the cut length of one.
struct StirrupCut {
    int hoops = 0;
    double hoopLength = 0;
    int crossties = 0; // legs - 2 to each hoop
    double crosstieLength = 0;

    friend bool operator==(const StirrupCut&, const StirrupCut&) = default;
};
[[nodiscard]] StirrupCut stirrupCut(Stirrup stirrup, double zoneLength, int width, int height,
                                    int cover);

} // namespace core
