// SPDX-License-Identifier: GPL-3.0-or-later
// A floor's work kept, with 10,000 rows: saving and opening the file (each
// row judged again), undoing and redoing their paste, and the recovery copy
// written while the window waits.
#include "section_edits.h"
#include "section_file.h"
#include "section_recovery.h"
#include "section_table.h"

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
    ui::SectionTable table(QLocale::c());
    QStringList lines;
    for (int row = 0; row < rows; ++row) {
        lines.append(QStringLiteral("B%1\t%2").arg(row).arg(0.5 + (row * 37 % 2400) / 10.0));
    }
    table.paste(lines.join(u'\n'));
    for (int row = 0; row < rows; row += 10) {
        table.suggestNext(row);
    }
    return table.sections();
}

void save(benchmark::State& state)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("floor.morvalen"));
    const std::vector<ui::Section> sections = floorRows();
    for (auto _ : state) {
        benchmark::DoNotOptimize(ui::saveSectionFile(path, ui::sectionFileBytes(sections)));
    }
}
BENCHMARK(save)->Unit(benchmark::kMillisecond);

void open(benchmark::State& state)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("floor.morvalen"));
    ui::saveSectionFile(path, ui::sectionFileBytes(floorRows()));
    for (auto _ : state) {
        ui::SectionTable table(QLocale::c());
        table.setSections(table.judged(ui::loadSectionFile(path).sections));
        benchmark::DoNotOptimize(table.rowCount());
    }
}
BENCHMARK(open)->Unit(benchmark::kMillisecond);

// Undoing (range 0) or redoing (range 1) a paste of every row.
void undoPaste(benchmark::State& state)
{
    const bool redo = state.range(0) == 1;
    ui::SectionTable table(QLocale::c());
    QUndoStack history;
    history.push(new ui::RowsEdit({}, table, {{0, rows}}, floorRows()));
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
            recovery.write(ui::sectionFileBytes(sections, QStringLiteral("/floor"))));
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
