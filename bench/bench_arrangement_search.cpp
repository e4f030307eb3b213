// SPDX-License-Identifier: GPL-3.0-or-later
// Suggested arrangements: the first suggestion, which builds the ranked
// table, and the later ones, which look it up.
#include "arrangement_search.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

void firstSuggestion(benchmark::State& state)
{
    for (auto _ : state) {
        const core::ArrangementTable table;
        benchmark::DoNotOptimize(table.suggest(10.2, 0));
    }
}
BENCHMARK(firstSuggestion)->Unit(benchmark::kMillisecond);

void laterSuggestion(benchmark::State& state)
{
    const core::ArrangementTable& table = core::arrangementTable();
    const std::array<double, 4> areas{4.5, 10.2, 87.6, 300.0};
    std::size_t turn = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(table.suggest(areas.at(turn % areas.size()), turn));
        ++turn;
    }
}
BENCHMARK(laterSuggestion)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
