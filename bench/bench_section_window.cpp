// SPDX-License-Identifier: GPL-3.0-or-later
// The sections table's window with 10,000 rows, as the user works it: a
// paste (the view and its columns fitted to what it adds), removing every
// row in one command, and sorting the view by each column.
#include "sections/section_table.h"
#include "support/section_rows.h"
#include "window/section_window.h"
#include "window_benchmarks.h"

#include <QClipboard>
#include <QTableView>

#include <benchmark/benchmark.h>

namespace {

constexpr int rows = 10000;

struct Window {
    Window() : sections(QLocale::c(), {})
    {
        sections.show();
        QGuiApplication::clipboard()->setText(floorText(rows));
    }
    // Empties the table without asking to save.
    void clear()
    {
        sections.history().setClean();
        sections.newTable();
    }
    void paste()
    {
        sections.pasteFromClipboard();
        QApplication::processEvents();
    }
    ui::SectionWindow sections;
};

void paste(benchmark::State& state)
{
    Window window;
    for (auto _ : state) {
        window.paste();
        state.PauseTiming();
        window.clear();
        state.ResumeTiming();
    }
}
BENCHMARK(paste)->Unit(benchmark::kMillisecond);

void removeAll(benchmark::State& state)
{
    Window window;
    for (auto _ : state) {
        state.PauseTiming();
        window.paste();
        window.sections.view().selectAll();
        state.ResumeTiming();
        window.sections.removeSelectedRows();
        QApplication::processEvents();
    }
}
BENCHMARK(removeAll)->Unit(benchmark::kMillisecond);

// Range 0: the column; each sort is followed, untimed, by the table's order.
void sortBy(benchmark::State& state)
{
    Window window;
    window.paste();
    const auto column = static_cast<int>(state.range(0));
    for (auto _ : state) {
        window.sections.view().sortByColumn(column, Qt::AscendingOrder);
        QApplication::processEvents();
        state.PauseTiming();
        window.sections.view().sortByColumn(-1, Qt::AscendingOrder);
        state.ResumeTiming();
    }
}
BENCHMARK(sortBy)->DenseRange(0, ui::SectionTable::ColumnCount - 1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char* argv[])
{
    return runWindowBenchmarks(argc, argv);
}
