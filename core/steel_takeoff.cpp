// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/steel_takeoff.h"

#include <map>
#include <numeric>

namespace core {

namespace {

// Adds up steel and concrete per story and for the whole building in two passes. The beams come
// first and give the concrete, which also creates an entry for each story that has a beam; the bar
// lines follow, each added once for every beam of its type. Every amount goes to its story and to
// the building alike, so the totals agree, and the maps' key order sorts the result.
constexpr double cubicMillimetresPerCubicMetre = 1e9;

// Steel by diameter, the longitudinal bars and the stirrups apart.
struct Steel {
    std::map<int, DiameterSteel> longitudinal;
    std::map<int, DiameterSteel> stirrups;
    double concrete = 0;

    // One beam's bars of a line.
    void add(const BarLine& line)
    {
        // The map creates a zeroed entry the first time a diameter appears, so its diameter still
        // has to be set.
        DiameterSteel& steel =
            (line.face == BarFace::Stirrup ? stirrups : longitudinal)[line.diameter];
        steel.diameter = line.diameter;
        // Widening the count first makes the multiplication run in 64 bits.
        steel.length += static_cast<std::int64_t>(line.count) * line.cutLength;
        steel.weight += line.weightPerBeam();
    }
};

std::vector<DiameterSteel> byDiameter(const std::map<int, DiameterSteel>& steel)
{
    std::vector<DiameterSteel> listed;
    listed.reserve(steel.size());
    for (const auto& [diameter, one] : steel) {
        listed.push_back(one);
    }
    return listed;
}

StoryTakeoff takeoffOf(std::size_t story, const Steel& steel)
{
    return {story, byDiameter(steel.longitudinal), byDiameter(steel.stirrups), steel.concrete};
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
    std::map<std::size_t, Steel> stories;
    Steel building;
    for (const ScheduledBeam& beam : beams) {
        // The cast makes the whole product floating point: 400 × 900 × 8000 is 2.88e9 mm³, too
        // large for a 32-bit int, and gives 2.88 m³.
        const double concrete = static_cast<double>(beam.demand.width) * beam.demand.height *
                                beam.demand.length / cubicMillimetresPerCubicMetre;
        stories[beam.story].concrete += concrete;
        building.concrete += concrete;
    }
    for (const BarLine& line : lines) {
        // These indexes point into `beams`, so `types` must have been built from the same list in
        // the same order. A line of 4 bars of 6000 mm whose type has two beams on one story adds
        // 48000 mm there.
        for (const std::size_t beam : types.types.at(line.type).beams) {
            stories[beams[beam].story].add(line);
            building.add(line);
        }
    }
    SteelTakeoff takeoff;
    takeoff.stories.reserve(stories.size());
    for (const auto& [story, steel] : stories) {
        takeoff.stories.push_back(takeoffOf(story, steel));
    }
    takeoff.building = takeoffOf(0, building);
    return takeoff;
}

} // namespace core
