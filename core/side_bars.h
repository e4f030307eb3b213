// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/beam.h"
#include "core/beam_face.h"

#include <optional>

// The bars along each side face of a beam: torsion's longitudinal steel
// there (ACI 318-19 9.7.5) and skin reinforcement of a deep beam (9.7.2.3),
// one set serving both, spread evenly between the corner bars over y₁, the
// stirrup's centreline height. Lengths in mm, areas in mm².
namespace core {

struct SideBars {
    int count = 0;    // on each side face; 0 when the beam needs none
    int diameter = 0; // a list index
    double spacing = 0;
    bool torsion = false; // torsion's share asks for them
    bool skin = false;    // the beam is deeper than 900 mm

    friend bool operator==(const SideBars&, const SideBars&) = default;
};

// The side bars of a beam whose stirrups are `stirrupSpacing` apart:
// - torsion's share of each side face (torsionShares, the largest of the
//   stations) in bars at most 300 mm apart, none under max(10, 0.042·s);
// - above 900 mm, bars T10 to T16 at most the crack-control spacing apart;
// each on hand, with room between them, the lightest set, then the fewest
// bars. Nothing when no diameter on hand gives such a set.
[[nodiscard]] std::optional<SideBars> sideBars(const BeamDemand& beam, const BeamFace& settings,
                                               double stirrupSpacing);

} // namespace core
