// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/beam_face.h"
#include "core/suggester.h"

#include <array>
#include <cstddef>

// A beam as the analysis program designed it: its size, its materials,
// its frame, and the steel it asks for at its three stations. Lengths in
// mm, areas of longitudinal steel in cm², shear and torsion steel per
// length in mm²/mm, torsion's longitudinal steel in mm².
namespace core {

// Where along the beam: its first end (End-I), its middle, its last end (End-J).
enum class Station { Start, Middle, End };
inline constexpr std::size_t stationCount = 3;

// What one station asks for.
struct StationDemand {
    double top = 0;                 // As of the top face, cm²
    double bottom = 0;              // As of the bottom face, cm²
    double shear = 0;               // Av/s, mm²/mm
    double torsionShear = 0;        // At/s of one leg, mm²/mm
    double torsionLongitudinal = 0; // Al around the perimeter, mm²

    friend bool operator==(const StationDemand&, const StationDemand&) = default;
};

// One beam's demand, its stations in order from its first end.
struct BeamDemand {
    int width = 0;     // b
    int height = 0;    // h
    double length = 0; // L, centre to centre of its supports
    Materials materials;
    Framing framing = Framing::Special;
    std::array<StationDemand, stationCount> stations{};

    [[nodiscard]] const StationDemand& at(Station station) const
    {
        return stations.at(static_cast<std::size_t>(station));
    }
    friend bool operator==(const BeamDemand&, const BeamDemand&) = default;
};

} // namespace core
