// The design command: the calculation alone, on a stand-in form, and through
// the real window with its widget updates. Offscreen, no display needed.
#include "core/design_check.h"
#include "core/rebar_selection.h"
#include "fake_form.h"
#include "ui/design_command.h"
#include "ui/main_window.h"

#include <QApplication>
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
    form.select({4, 6, 4, 3, 10, 13});
    form.setText(ui::FieldId::Text10, QStringLiteral("10.2"));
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
    const std::array<std::pair<const char*, int>, 6> picks{
        {{"List1", 4}, {"List2", 6}, {"List3", 4}, {"List4", 3}, {"List5", 10}, {"List6", 13}}};
    for (const auto& [name, row] : picks) {
        window.findChild<QListWidget*>(QString::fromLatin1(name))->setCurrentRow(row);
    }
    // Alternate between two required areas so every run changes what is shown.
    const std::array<QString, 2> areas{QStringLiteral("10.2"), QStringLiteral("200")};
    std::size_t turn = 0;
    for (auto _ : state) {
        window.setText(ui::FieldId::Text10, areas.at(turn++ % areas.size()));
        window.runDesign();
    }
}
BENCHMARK(commandThroughWindow);

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
