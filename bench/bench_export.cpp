// SPDX-License-Identifier: GPL-3.0-or-later
// A floor's schedule leaving the program, with 10,000 rows: the PDF report
// and the Excel workbook, each written to memory, with the growth of the
// process's peak memory while writing. And the beams' workbook and schedule
// report of a real-sized export (1,053 beams), from its beams detailed.
#include "beams/detailed_beams.h"
#include "import/beam_design_export.h"
#include "report/pdf_report.h"
#include "report/schedule_report.h"
#include "report/schedule_workbook.h"
#include "report/xlsx_workbook.h"
#include "sections/section_table.h"
#include "support/real_sized_export.h"
#include "support/section_rows.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QStringList>

#include <benchmark/benchmark.h>

namespace {

constexpr int rows = 10000;

// The process's peak resident memory so far (Linux's VmHWM, in kB).
double peakMebibytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return 0;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:")) {
            return line.mid(6).trimmed().split(' ').constFirst().toDouble() / 1024.0;
        }
    }
    return 0;
}

// Runs write on a fresh buffer each time; reports the peak memory gained.
template <typename Write> void measure(benchmark::State& state, Write write)
{
    const std::vector<ui::Section> sections = pastedRows(floorText(rows));
    const double before = peakMebibytes();
    for (auto _ : state) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        benchmark::DoNotOptimize(write(buffer, sections).written());
    }
    state.counters["extra_peak_MiB"] = peakMebibytes() - before;
}

void pdfReport(benchmark::State& state)
{
    measure(state, [](QBuffer& buffer, const std::vector<ui::Section>& sections) {
        return ui::writePdfReport(buffer, sections,
                                  {QStringLiteral("floor.morvalen"), {2026, 1, 1}}, {});
    });
}
BENCHMARK(pdfReport)->Unit(benchmark::kMillisecond);

void xlsxWorkbook(benchmark::State& state)
{
    measure(state, [](QBuffer& buffer, const std::vector<ui::Section>& sections) {
        return ui::writeXlsxWorkbook(buffer, sections, QLocale::c());
    });
}
BENCHMARK(xlsxWorkbook)->Unit(benchmark::kMillisecond);

void scheduleWorkbook(benchmark::State& state)
{
    const ui::BeamDesignExport read = ui::readBeamDesignExport(exported::realSizedExport());
    const ui::DetailedBeams beams(read, {}, {});
    state.counters["beams"] = static_cast<double>(beams.count());
    for (auto _ : state) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        benchmark::DoNotOptimize(ui::writeScheduleWorkbook(buffer, beams, QLocale::c()).written());
        state.counters["workbook_KB"] = static_cast<double>(buffer.size()) / 1024.0;
    }
}
BENCHMARK(scheduleWorkbook)->Unit(benchmark::kMillisecond);

void scheduleReport(benchmark::State& state)
{
    const ui::BeamDesignExport read = ui::readBeamDesignExport(exported::realSizedExport());
    const core::SuggestionRules rules;
    const ui::DetailedBeams beams(read, {}, rules);
    const double before = peakMebibytes();
    for (auto _ : state) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        benchmark::DoNotOptimize(
            ui::writeScheduleReport(buffer, beams, {QStringLiteral("floor.xlsx"), {2026, 1, 1}},
                                    rules)
                .written());
        state.counters["PDF_KB"] = static_cast<double>(buffer.size()) / 1024.0;
    }
    state.counters["extra_peak_MiB"] = peakMebibytes() - before;
}
BENCHMARK(scheduleReport)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
