// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/beam.h"

#include <array>
#include <cstddef>

// Beams as the detailing's tests write them: their size, length,
// materials and frame, and the top's and the bottom's As at End-I, Middle
// and End-J in cm²; and the diameters by list index.
namespace demands {

constexpr int T12 = 4;
constexpr int T14 = 5;
constexpr int T16 = 6;
constexpr int T18 = 7;
constexpr int T20 = 8;
constexpr int T22 = 9;
constexpr int T25 = 10;
constexpr int T28 = 11;
constexpr int T32 = 13;

inline core::BeamDemand beamOf(int width, int height, double length, core::Materials materials,
                               core::Framing framing, std::array<double, 3> top,
                               std::array<double, 3> bottom)
{
    core::BeamDemand beam;
    beam.width = width;
    beam.height = height;
    beam.length = length;
    beam.materials = materials;
    beam.framing = framing;
    for (std::size_t s = 0; s < 3; ++s) {
        beam.stations.at(s).top = top.at(s);
        beam.stations.at(s).bottom = bottom.at(s);
    }
    return beam;
}

} // namespace demands
