// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/steel_takeoff.h"

#include "core/bar_sizes.h"

#include <map>
#include <numeric>

namespace core {

namespace {

constexpr double millimetresPerMetre = 1000;
constexpr double cubicMillimetresPerCubicMetre = 1e9;

// Lengths by diameter, the longitudinal bars and the stirrups apart.
struct Lengths {
    std::map<int, std::int64_t> longitudinal;
    std::map<int, std::int64_t> stirrups;
    double concrete = 0;
};

std::vector<DiameterSteel> weighed(const std::map<int, std::int64_t>& lengths)
{
    std::vector<DiameterSteel> steel;
    steel.reserve(lengths.size());
    for (const auto& [diameter, length] : lengths) {
        steel.push_back({diameter, length,
                         static_cast<double>(length) / millimetresPerMetre *
                             bars::kilogramsPerMetre(diameter)});
    }
    return steel;
}

StoryTakeoff takeoffOf(std::size_t story, const Lengths& lengths)
{
    return {story, weighed(lengths.longitudinal), weighed(lengths.stirrups), lengths.concrete};
}

double sum(const std::vector<DiameterSteel>& steel)
{
    return std::accumulate(
        steel.begin(), steel.end(), 0.0,
        [](double weight, const DiameterSteel& diameter) { return weight + diameter.weight; });
}

} // namespace

double StoryTakeoff::weight() const
{
    return sum(longitudinal) + sum(stirrups);
}

double StoryTakeoff::kilogramsPerCubicMetre() const
{
    return concrete > 0 ? weight() / concrete : 0;
}

SteelTakeoff steelTakeoff(std::span<const ScheduledBeam> beams, const BeamTypes& types,
                          std::span<const BarLine> lines)
{
    std::map<std::size_t, Lengths> stories;
    Lengths building;
    for (const ScheduledBeam& beam : beams) {
        const double concrete = static_cast<double>(beam.demand.width) * beam.demand.height *
                                beam.demand.length / cubicMillimetresPerCubicMetre;
        stories[beam.story].concrete += concrete;
        building.concrete += concrete;
    }
    for (const BarLine& line : lines) {
        const std::int64_t perBeam = static_cast<std::int64_t>(line.count) * line.cutLength;
        const bool stirrup = line.face == BarFace::Stirrup;
        for (const std::size_t beam : types.types.at(line.type).beams) {
            Lengths& story = stories[beams[beam].story];
            (stirrup ? story.stirrups : story.longitudinal)[line.diameter] += perBeam;
            (stirrup ? building.stirrups : building.longitudinal)[line.diameter] += perBeam;
        }
    }
    SteelTakeoff takeoff;
    takeoff.stories.reserve(stories.size());
    for (const auto& [story, lengths] : stories) {
        takeoff.stories.push_back(takeoffOf(story, lengths));
    }
    takeoff.building = takeoffOf(0, building);
    return takeoff;
}

} // namespace core
