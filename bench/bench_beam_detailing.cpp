// SPDX-License-Identifier: GPL-3.0-or-later
// A floor of beams detailed: each beam's top face, its bottom under the
// frame's bounds, its stirrups and its side bars. About a thousand beams of
// a dozen sections, as a real floor repeats its sections, each with areas
// and shear of its own.
#include "core/beam.h"
#include "core/beam_detailer.h"

#include <benchmark/benchmark.h>

#include <array>
#include <random>
#include <vector>

namespace {

constexpr int beamCount = 1053;

std::vector<core::BeamDemand> floorOfBeams()
{
    constexpr std::array<std::array<int, 2>, 12> sections{{{300, 500},
                                                           {300, 600},
                                                           {350, 500},
                                                           {400, 500},
                                                           {400, 600},
                                                           {400, 700},
                                                           {450, 600},
                                                           {500, 600},
                                                           {500, 700},
                                                           {600, 600},
                                                           {400, 1000},
                                                           {800, 600}}};
    // NOLINTNEXTLINE(bugprone-random-generator-seed): the same floor every run, to compare runs.
    std::mt19937 random(44);
    std::uniform_int_distribution<std::size_t> section(0, sections.size() - 1);
    std::uniform_real_distribution<double> length(2500, 8000);
    std::uniform_real_distribution<double> share(0.2, 1.0);
    std::uniform_real_distribution<double> torsion(0, 1);
    // The shear drawn apart, so that the areas stay those of earlier runs.
    // NOLINTNEXTLINE(bugprone-random-generator-seed): the same floor every run.
    std::mt19937 shearRandom(45);
    std::uniform_real_distribution<double> shear(0.2, 1.5);
    std::uniform_real_distribution<double> torsionShear(0.05, 0.3);
    std::vector<core::BeamDemand> beams;
    beams.reserve(beamCount);
    for (int i = 0; i < beamCount; ++i) {
        core::BeamDemand beam;
        const auto& size = sections.at(section(random));
        beam.width = size[0];
        beam.height = size[1];
        beam.length = length(random);
        beam.materials = {45, 500};
        // The most a section's steel ratio of about 1.6 % asks.
        const double most = 0.016 * beam.width * (beam.height - 60) / 100;
        for (core::StationDemand& station : beam.stations) {
            station.top = most * share(random);
            station.bottom = most * share(random) / 2;
            station.torsionLongitudinal = torsion(random) < 0.5 ? 0 : 100 * most * share(random);
            station.shear = shear(shearRandom);
            station.torsionShear = station.torsionLongitudinal > 0 ? torsionShear(shearRandom) : 0;
        }
        beam.stations.at(1).top /= 2;
        beams.push_back(beam);
    }
    return beams;
}

void detailFloor(const core::BeamDetailer& detailer, const std::vector<core::BeamDemand>& beams)
{
    for (const core::BeamDemand& beam : beams) {
        benchmark::DoNotOptimize(detailer.detail(beam).needsAttention());
    }
}

// A floor imported: each section's arrangements worked out as its first beam comes.
void floorDetailed(benchmark::State& state)
{
    const std::vector<core::BeamDemand> beams = floorOfBeams();
    for (auto _ : state) {
        const core::BeamDetailer detailer({});
        detailFloor(detailer, beams);
    }
}
BENCHMARK(floorDetailed)->Unit(benchmark::kMillisecond);

// The floor detailed again, as after a change of rules that keeps the sections.
void floorDetailedAgain(benchmark::State& state)
{
    const std::vector<core::BeamDemand> beams = floorOfBeams();
    const core::BeamDetailer detailer({});
    detailFloor(detailer, beams);
    for (auto _ : state) {
        detailFloor(detailer, beams);
    }
}
BENCHMARK(floorDetailedAgain)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
