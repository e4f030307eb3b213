// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/bar_list.h"
#include "core/beam_types.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// The steel an estimator prices: per story and per diameter, the length
// and the mass of the longitudinal bars and of the stirrups apart, then the
// building's; and the steel per cubic metre of the beams' concrete. Lengths
// in mm, masses in kg, volumes in m³.
namespace core {

struct DiameterSteel {
    int diameter = 0;        // mm
    std::int64_t length = 0; // mm
    double weight = 0;       // of the length, kg

    friend bool operator==(const DiameterSteel&, const DiameterSteel&) = default;
};

struct StoryTakeoff {
    std::size_t story = 0;                   // the beams' story index; unused for the building
    std::vector<DiameterSteel> longitudinal; // top, bottom and side bars, by diameter up
    std::vector<DiameterSteel> stirrups;     // hoops and crossties, by diameter up
    double concrete = 0;                     // Σ b·h·L of its beams, m³

    // Of the longitudinal bars and the stirrups, kg.
    [[nodiscard]] double weight() const;
    // weight() / concrete; 0 without concrete.
    [[nodiscard]] double kilogramsPerCubicMetre() const;

    friend bool operator==(const StoryTakeoff&, const StoryTakeoff&) = default;
};

struct SteelTakeoff {
    std::vector<StoryTakeoff> stories; // those with beams, by story index up
    StoryTakeoff building;
};

// The take-off of the bar list: each line's count × cut length and its
// mass for one beam once for each beam of its type, in that beam's story,
// so that a story's lengths and masses and the building's add up to the
// lines' own. `lines` are those barList()
// gave for `types` of `beams`.
[[nodiscard]] SteelTakeoff steelTakeoff(std::span<const ScheduledBeam> beams,
                                        const BeamTypes& types, std::span<const BarLine> lines);

} // namespace core
