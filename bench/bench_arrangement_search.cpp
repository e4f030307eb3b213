// SPDX-License-Identifier: GPL-3.0-or-later
// Suggested arrangements: ranking every arrangement, as the build does for
// the table the program carries, and a suggestion looked up in that table.
#include "arrangement_keys.h"
#include "arrangement_search.h"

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

} // namespace

BENCHMARK_MAIN();
