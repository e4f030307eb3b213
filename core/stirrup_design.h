// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/beam.h"
#include "core/beam_face.h"
#include "core/stirrup_geometry.h"

#include <array>
#include <optional>
#include <vector>

// A beam's stirrups after ACI 318-19, from the shear and torsion steel the
// analysis program designed at its stations: zone by zone along the beam,
// the first stirrup in the order a site prefers (fewest legs, then the
// smallest bar) that carries the zone's demand within every spacing limit,
// at the largest spacing that does. Lengths in mm, strengths in MPa, steel
// per length in mm²/mm.
namespace core {

// The longitudinal bars the stirrups hold, by their diameters in mm.
struct HeldBars {
    // The bottom face's continuous bars: they set the depth d, and a leg
    // holds one of them.
    int bottom = 0;
    // d_b,min of the hinge zones: the smallest longitudinal bar at the
    // first end and at the last, side bars left out.
    std::array<int, 2> smallestAtEnds{};
};

// Where a zone lies: over 2h from the first end, the span between, over 2h
// from the last end; or the whole beam when 4h reaches its length.
enum class StirrupZoneKind { Start, Middle, End, Whole };

struct StirrupZone {
    StirrupZoneKind kind = StirrupZoneKind::Whole;
    double length = 0;
    std::optional<Stirrup> stirrup; // nothing when no stirrup fits

    friend bool operator==(const StirrupZone&, const StirrupZone&) = default;
};

struct StirrupDesign {
    std::vector<StirrupZone> zones; // from the first end

    // Some zone takes no stirrup at a spacing of 75 mm, whatever its bar up
    // to T14 and its legs up to all the width holds: the section must be
    // made larger.
    [[nodiscard]] bool needsAttention() const;

    friend bool operator==(const StirrupDesign&, const StirrupDesign&) = default;
};

// The first hoop of each end lies this far from the support's face.
inline constexpr int firstHoopDistance = 50;

// Stirrups are spaced in steps of 25 mm, and never closer than 75 mm.
inline constexpr int spacingStep = 25;
inline constexpr int leastSpacing = 75;

// The largest stirrup bar tried.
inline constexpr int largestStirrup = 14;

// The depth of the shear design: d = h - c - d_s - d_b/2, to the centre of
// the bottom face's continuous bars. They are its corner bars and lie in
// its first layer, the same at every station: the extras a station adds in
// a second layer are not what the stirrups are laid around. d_s is the
// stirrup being tried, and so are x₁, y₁ and p_h: a larger bar moves the
// bars in.
[[nodiscard]] double shearDepth(int height, int cover, int stirrup, int bottomBar);

// The stirrup bars to try, in order: the face's own stirrup diameter, then
// each larger one the face offers, up to T14.
[[nodiscard]] std::vector<int> stirrupDiameters(const BeamFace& face);

// The stirrups of the beam in the face's cover, stirrup diameter,
// aggregate and diameters on hand (the beam's own width, height and
// materials over the face's). The zones are 2h, L - 4h and 2h from the
// first end, or one zone of L when 4h ≥ L; each end zone carries its end
// station's demand within its hinge limits, the middle the Middle
// station's, and the whole beam all three within both ends' limits. Each
// zone takes the first stirrup, by legs from two upwards and then by bar,
// that carries legs·A_b/s ≥ Av/s + 2·At/s and A_b/s ≥ At/s at the largest
// multiple of 25 mm from 75 mm within all limits. Every zone is left
// without a stirrup when the beam has no size, strength or bottom bars,
// and a hinge zone when its end has no bars.
[[nodiscard]] StirrupDesign designStirrups(const BeamDemand& beam, const BeamFace& face,
                                           const HeldBars& bars);

} // namespace core
