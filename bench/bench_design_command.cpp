// SPDX-License-Identifier: GPL-3.0-or-later
// The design command: the calculation alone, on a stand-in form, and through
// the real window with its widget updates. Offscreen, no display needed.
#include "core/design_check.h"
#include "core/rebar_selection.h"
#include "design/design_command.h"
#include "support/fake_form.h"
#include "window/control_names.h"
#include "window/main_window.h"
#include "window_benchmarks.h"

#include <QListWidget>

#include <benchmark/benchmark.h>

namespace {

void calculation(benchmark::State& state)
{
    const std::array<core::RebarGroup, 3> groups{
        core::rebarGroup(core::decodeDiameter(4), core::decodeCount(4)),
        core::rebarGroup(core::decodeDiameter(6), core::decodeCount(3)),
        core::rebarGroup(core::decodeDiameter(13), core::decodeCount(10))};
    for (auto _ : state) {
        benchmark::DoNotOptimize(core::assessDesign(core::provideArea(groups), 10.2));
    }
}
BENCHMARK(calculation);

void commandOnStandIn(benchmark::State& state)
{
    FakeForm form;
    form.select({4, 4, 6, 3, 13, 10});
    form.setText(ui::Field::RequiredArea, QStringLiteral("10.2"));
    const QLocale locale = QLocale::c();
    for (auto _ : state) {
        benchmark::DoNotOptimize(ui::runDesignCommand(form, locale));
    }
}
BENCHMARK(commandOnStandIn);

void commandThroughWindow(benchmark::State& state)
{
    ui::MainWindow window;
    window.show();
    const std::array<std::pair<ui::RebarList, int>, 6> picks{{{{0, ui::ListKind::Diameter}, 4},
                                                              {{0, ui::ListKind::Count}, 4},
                                                              {{1, ui::ListKind::Diameter}, 6},
                                                              {{1, ui::ListKind::Count}, 3},
                                                              {{2, ui::ListKind::Diameter}, 13},
                                                              {{2, ui::ListKind::Count}, 10}}};
    for (const auto& [list, row] : picks) {
        window.findChild<QListWidget*>(ui::controlName(list))->setCurrentRow(row);
    }
    // Alternate between two required areas so every run changes what is shown.
    const std::array<QString, 2> areas{QStringLiteral("10.2"), QStringLiteral("200")};
    std::size_t turn = 0;
    for (auto _ : state) {
        window.setText(ui::Field::RequiredArea, areas.at(turn++ % areas.size()));
        window.runDesign();
    }
}
BENCHMARK(commandThroughWindow);

// A later suggestion through the window: the lists set and the design command
// run; the ranked table is built before the loop.
void suggestionThroughWindow(benchmark::State& state)
{
    ui::MainWindow window;
    window.show();
    window.setText(ui::Field::RequiredArea, QStringLiteral("10.2"));
    window.suggestArrangement();
    for (auto _ : state) {
        window.suggestArrangement();
    }
}
BENCHMARK(suggestionThroughWindow);

} // namespace

int main(int argc, char* argv[])
{
    return runWindowBenchmarks(argc, argv);
}
