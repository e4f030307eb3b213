// SPDX-License-Identifier: GPL-3.0-or-later
// A real-sized beam design export imported: 1,053 beams on 46 stories (3,159
// locations, 6,318 rows), 60 sections, with its shear envelope, as a
// workbook with shared strings; read, its rows made and each one suggested
// in its own width, through the document; its locations grouped into beams;
// read and each beam detailed and checked. And the memory it takes at its
// peak, beyond the empty table.
#include "core/beam_detailer.h"
#include "import/beam_design_export.h"
#include "import/export_tables.h"
#include "import/exported_beams.h"
#include "sections/section_document.h"
#include "support/real_sized_export.h"

#include <QCoreApplication>
#include <QFile>

#include <array>
#include <cstring>

#include <benchmark/benchmark.h>

namespace {

QStringList allStories(const ui::BeamDesignExport& read)
{
    QStringList names;
    for (const ui::ExportedStory& story : read.stories()) {
        names.append(story.name);
    }
    return names;
}

void importExport(benchmark::State& state)
{
    const QByteArray bytes = exported::realSizedExport();
    state.counters["workbook_KB"] = static_cast<double>(bytes.size()) / 1024.0;
    for (auto _ : state) {
        ui::SectionDocument document(QLocale::c(), {});
        const ui::BeamDesignExport read = ui::readBeamDesignExport(bytes);
        benchmark::DoNotOptimize(document.importRows(read, allStories(read)));
    }
}
BENCHMARK(importExport)->Unit(benchmark::kMillisecond);

// The same, and the table's beams gathered, typed and their bars listed, as
// the beams view and the schedule first ask for them.
void importAsBeams(benchmark::State& state)
{
    const QByteArray bytes = exported::realSizedExport();
    for (auto _ : state) {
        ui::SectionDocument document(QLocale::c(), {});
        const ui::BeamDesignExport read = ui::readBeamDesignExport(bytes);
        document.importRows(read, allStories(read));
        state.counters["types"] = static_cast<double>(document.beams().types().types.size());
    }
}
BENCHMARK(importAsBeams)->Unit(benchmark::kMillisecond);

void readOnly(benchmark::State& state)
{
    const QByteArray bytes = exported::realSizedExport();
    for (auto _ : state) {
        const ui::BeamDesignExport read = ui::readBeamDesignExport(bytes);
        state.counters["beams"] = static_cast<double>(read.beams.size());
        benchmark::DoNotOptimize(read);
    }
}
BENCHMARK(readOnly)->Unit(benchmark::kMillisecond);

// The beams alone, from the locations and the shear envelope already read.
void groupBeams(benchmark::State& state)
{
    const QByteArray bytes = exported::realSizedExport();
    const ui::BeamDesignExport read = ui::readBeamDesignExport(bytes);
    const ui::ExportTables tables = ui::readExportTables(bytes, ui::isShearTable);
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            ui::exportedBeams(read.locations, read.table, &tables.tables.front()));
    }
}
BENCHMARK(groupBeams)->Unit(benchmark::kMillisecond);

// The export read, and each beam that can be detailed detailed whole and
// checked: its faces, stirrups and side bars, under the default rules.
void readAndDetail(benchmark::State& state)
{
    const QByteArray bytes = exported::realSizedExport();
    const core::SuggestionRules rules;
    for (auto _ : state) {
        const ui::BeamDesignExport read = ui::readBeamDesignExport(bytes);
        const core::BeamDetailer detailer(rules.face);
        int attention = 0;
        for (const ui::ExportedBeam& beam : read.beams) {
            const std::optional<core::BeamDemand> demand =
                ui::demandOf(beam, rules.face.materials, rules.framing);
            attention +=
                !demand || detailer.detail(*demand, beam.shearKnown).needsAttention() ? 1 : 0;
        }
        state.counters["attention"] = attention;
    }
}
BENCHMARK(readAndDetail)->Unit(benchmark::kMillisecond);

// The process's resident memory now, or at its peak since the peak was last
// reset, in MiB (Linux).
double residentMiB(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return 0.0;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field)) {
            return line.mid(static_cast<qsizetype>(std::strlen(field)))
                       .trimmed()
                       .split(' ')
                       .front()
                       .toDouble() /
                   1024.0;
        }
    }
    return 0.0;
}

// The peak beyond the empty table: the file's bytes, the workbook read, the
// rows made and in the document's history.
void peakMemory(benchmark::State& state)
{
    QFile reset(QStringLiteral("/proc/self/clear_refs"));
    for (auto _ : state) {
        ui::SectionDocument document(QLocale::c(), {});
        const QByteArray bytes = exported::realSizedExport();
        if (reset.open(QIODevice::WriteOnly)) {
            reset.write("5");
            reset.close();
        }
        const double before = residentMiB("VmRSS:");
        const ui::BeamDesignExport read = ui::readBeamDesignExport(bytes);
        document.importRows(read, allStories(read));
        state.counters["rows"] = document.table().rowCount();
        state.counters["peak_above_MiB"] = residentMiB("VmHWM:") - before;
    }
}
BENCHMARK(peakMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
