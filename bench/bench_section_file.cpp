// SPDX-License-Identifier: GPL-3.0-or-later
// A floor's work kept, with 10,000 rows: saving and opening the file (each
// row judged again), undoing and redoing their paste, and the recovery copy
// written while the window waits.
#include "sections/section_document.h"
#include "sections/section_file.h"
#include "sections/section_recovery.h"
#include "sections/section_table.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTemporaryDir>
#include <QUndoStack>

#include <benchmark/benchmark.h>

namespace {

constexpr int rows = 10000;

// A pasted floor: names and areas, every tenth row on a later suggestion.
std::vector<ui::Section> floorRows()
{
    ui::SectionDocument document(QLocale::c(), {});
    QStringList lines;
    for (int row = 0; row < rows; ++row) {
        lines.append(QStringLiteral("B%1\t%2").arg(row).arg(0.5 + (row * 37 % 2400) / 10.0));
    }
    document.paste(lines.join(u'\n'));
    for (int row = 0; row < rows; row += 10) {
        document.suggestNext(row);
    }
    return document.table().sections();
}

void save(benchmark::State& state)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("floor.morvalen"));
    const std::vector<ui::Section> sections = floorRows();
    for (auto _ : state) {
        benchmark::DoNotOptimize(ui::saveSectionFile(path, ui::sectionFileBytes(sections, {})));
    }
}
BENCHMARK(save)->Unit(benchmark::kMillisecond);

void open(benchmark::State& state)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("floor.morvalen"));
    ui::saveSectionFile(path, ui::sectionFileBytes(floorRows(), {}));
    for (auto _ : state) {
        ui::SectionDocument document(QLocale::c(), {});
        benchmark::DoNotOptimize(document.open(path));
    }
}
BENCHMARK(open)->Unit(benchmark::kMillisecond);

// Undoing (range 0) or redoing (range 1) a paste of every row.
void undoPaste(benchmark::State& state)
{
    const bool redo = state.range(0) == 1;
    QTemporaryDir folder;
    ui::SectionDocument document(QLocale::c(), {}, nullptr, folder.path());
    QStringList lines;
    for (const ui::Section& row : floorRows()) {
        lines.append(row.name + u'\t' + row.area);
    }
    document.paste(lines.join(u'\n'));
    QUndoStack& history = document.history();
    for (auto _ : state) {
        if (redo) {
            state.PauseTiming();
            history.undo();
            state.ResumeTiming();
            history.redo();
        } else {
            history.undo();
            state.PauseTiming();
            history.redo();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(undoPaste)->Arg(0)->Arg(1)->ArgNames({"redo"})->Unit(benchmark::kMillisecond);

// What the window does when the user pauses with unsaved rows.
void recoveryCopy(benchmark::State& state)
{
    const QTemporaryDir folder;
    ui::SectionRecovery recovery(folder.path());
    const std::vector<ui::Section> sections = floorRows();
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            recovery.write(ui::sectionFileBytes(sections, {}, QStringLiteral("/floor"))));
    }
}
BENCHMARK(recoveryCopy)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
