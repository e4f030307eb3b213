// SPDX-License-Identifier: GPL-3.0-or-later
// The sections table with 10,000 rows: pasting them (each row suggested,
// judged and checked), with widths and heights of their own too, copying
// them back, and the heap they take.
#include "sections/section_document.h"
#include "sections/section_table.h"

#include <QCoreApplication>
#include <QStringList>

#include <benchmark/benchmark.h>
#include <malloc.h>

namespace {

constexpr int rows = 10000;

// A column as a spreadsheet gives it: a header, then a name and an area a row.
QString spreadsheetColumn()
{
    QStringList lines{QStringLiteral("Beam\tAs")};
    for (int row = 0; row < rows; ++row) {
        const double area = 0.5 + (row * 37 % 2400) / 10.0;
        lines.append(QStringLiteral("B%1\t%2").arg(row).arg(area));
    }
    return lines.join(u'\n');
}

// The same with a width column of 50 different widths, from 200 to 690 mm
// (each width's arrangements are ranked once), and a height column from
// 300 to 1000 mm, so that every row is checked.
QString spreadsheetWithSizes()
{
    QStringList lines{QStringLiteral("Beam\tAs\tb\th")};
    for (int row = 0; row < rows; ++row) {
        const double area = 0.5 + (row * 37 % 2400) / 10.0;
        lines.append(QStringLiteral("B%1\t%2\t%3\t%4")
                         .arg(row)
                         .arg(area)
                         .arg(200 + row % 50 * 10)
                         .arg(300 + row * 13 % 71 * 10));
    }
    return lines.join(u'\n');
}

void pasteWithSizes(benchmark::State& state)
{
    const QString text = spreadsheetWithSizes();
    for (auto _ : state) {
        ui::SectionDocument document(QLocale::c(), {});
        benchmark::DoNotOptimize(document.paste(text, ui::PasteColumns{0, 1, 2, 3}));
    }
}
BENCHMARK(pasteWithSizes)->Unit(benchmark::kMillisecond);

void paste(benchmark::State& state)
{
    const QString text = spreadsheetColumn();
    for (auto _ : state) {
        ui::SectionDocument document(QLocale::c(), {});
        benchmark::DoNotOptimize(document.paste(text));
    }
}
BENCHMARK(paste)->Unit(benchmark::kMillisecond);

void copy(benchmark::State& state)
{
    ui::SectionDocument document(QLocale(QStringLiteral("de_DE")), {});
    document.paste(spreadsheetColumn());
    const ui::SectionTable& table = document.table();
    for (auto _ : state) {
        benchmark::DoNotOptimize(table.copy(table.allRows()));
    }
}
BENCHMARK(copy)->Unit(benchmark::kMillisecond);

// The heap the rows hold once pasted, beyond the ranked table and the text.
void heap(benchmark::State& state)
{
    const QString text = spreadsheetColumn();
    for (auto _ : state) {
        const std::size_t before = mallinfo2().uordblks;
        ui::SectionDocument document(QLocale::c(), {});
        document.paste(text);
        const std::size_t after = mallinfo2().uordblks;
        state.counters["heap_MiB"] = static_cast<double>(after - before) / (1024.0 * 1024.0);
    }
}
BENCHMARK(heap)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
