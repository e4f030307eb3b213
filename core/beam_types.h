// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/beam.h"
#include "core/beam_detailer.h"

#include <cstddef>
#include <span>
#include <vector>

// Beams that a site builds alike, one type each, as a schedule lists them:
// the same section and materials, the same bars where they lie, the same
// stirrups over the same zones, and lengths within a tolerance. Lengths in
// mm.
namespace core {

// A beam as the schedule takes it: its demand and its detailing, held by
// reference from the caller, whether its bars were set by hand, and its
// story (an index the caller gives its stories, in their order).
struct ScheduledBeam {
    const BeamDemand& demand;
    const BeamDetail& detail;
    bool setByHand = false;
    std::size_t story = 0;
};

// How far apart the lengths of beams of one type may be.
inline constexpr double typeLengthTolerance = 50;

// Whether `beam` is built as `first`, the first beam of a type: the same
// width, height and materials; on each face the same continuous bars and,
// at each station, the same extra bars over runs whose lengths are within
// `tolerance`; the same side bars; zone by zone the same stirrups over
// lengths within `tolerance`; and the beams' lengths within `tolerance`.
// The extras' and the zones' lengths follow the beam's length, so they
// are compared as loosely as it is.
[[nodiscard]] bool builtAlike(const ScheduledBeam& first, const ScheduledBeam& beam,
                              double tolerance);

struct BeamType {
    std::vector<std::size_t> beams; // indexes into the schedule's beams, the first one first
    bool setByHand = false;         // some beam of it was set by hand

    // The beam the type is drawn from, and its quantities taken off.
    [[nodiscard]] std::size_t first() const { return beams.front(); }
};

struct BeamTypes {
    std::vector<BeamType> types;          // type k is numbered k + 1
    std::vector<std::size_t> typeOfBeams; // each beam's type, an index into types

    [[nodiscard]] int number(std::size_t beam) const
    {
        return static_cast<int>(typeOfBeams.at(beam)) + 1;
    }
};

// The beams grouped into types in the order they first appear. Being
// within the tolerance is not transitive (beams 30 mm apart in a row
// would chain without end), so each beam is compared with the first beam
// of each type only, and joins the first type it is built alike to, else
// starts a new one. A beam set by hand is its own type unless it equals a
// type's first beam outright (a tolerance of 0), and a type started by a
// beam set by hand takes only such beams: its bars are what the engineer
// chose for that beam, not a near fit.
[[nodiscard]] BeamTypes beamTypes(std::span<const ScheduledBeam> beams,
                                  double tolerance = typeLengthTolerance);

} // namespace core
