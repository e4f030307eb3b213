// SPDX-License-Identifier: GPL-3.0-or-later
// Suggested arrangements: ranking every arrangement, as the build does for
// the table the program carries, and a suggestion looked up in that table;
// the arrangements a beam face can hold, ranked for a width, and a
// suggestion among them.
#include "core/arrangement_keys.h"
#include "core/arrangement_search.h"
#include "core/buildable_arrangements.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

void rankingEveryArrangement(benchmark::State& state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(core::rankedArrangementKeys());
    }
}
BENCHMARK(rankingEveryArrangement)->Unit(benchmark::kMillisecond);

void suggestion(benchmark::State& state)
{
    const core::ArrangementTable& table = core::arrangementTable();
    const std::array<double, 4> areas{4.5, 10.2, 87.6, 300.0};
    std::size_t turn = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(table.suggest(areas.at(turn % areas.size()), turn));
        ++turn;
    }
}
BENCHMARK(suggestion)->Unit(benchmark::kMicrosecond);

// What F2 costs after the width changes: the face's ranking, then a lookup.
// Wider faces hold more arrangements.
void buildableForAWidth(benchmark::State& state)
{
    core::BeamFace face;
    face.width = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const core::BuildableArrangements buildable(face);
        benchmark::DoNotOptimize(buildable.suggest(12.5, 0));
    }
}
BENCHMARK(buildableForAWidth)
    ->Arg(160)
    ->Arg(300)
    ->Arg(600)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond);

void buildableSuggestion(benchmark::State& state)
{
    const core::BuildableArrangements buildable{core::BeamFace{}};
    const std::array<double, 4> areas{4.5, 12.5, 28.24, 60.0};
    std::size_t turn = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(buildable.suggest(areas.at(turn % areas.size()), turn));
        ++turn;
    }
}
BENCHMARK(buildableSuggestion)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
