// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/schedule_workbook.h"

#include "beams/schedule_lines.h"
#include "beams/takeoff_lines.h"
#include "beams/takeoff_texts.h"
#include "report/report_texts.h"
#include "report/xlsx_file.h"
#include "report/xlsx_sheet.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace ui {

namespace {

// The decimals of each kind of number.
constexpr int whole = 0;     // counts and millimetres
constexpr int metres = 2;    // lengths
constexpr int kilograms = 1; // weights, and kg per m³

// A column of a sheet: the table's column it shows, and how: as a number
// with that many decimals, or a text, centred or not, or on the check's
// colour where its line needs attention.
struct SheetColumn {
    std::size_t column;
    std::optional<int> decimals; // none for a text
    bool centred = true;
    bool tinted = false;
};

template <typename Column>
constexpr SheetColumn shown(Column column, std::optional<int> decimals = std::nullopt,
                            bool centred = true, bool tinted = false)
{
    return {static_cast<std::size_t>(column), decimals, centred, tinted};
}

using Schedule = ScheduleColumn;
using Takeoff = TakeoffColumn;

// Every column of the schedule, the check's words aligned as text is.
constexpr std::array scheduleColumns{
    shown(Schedule::Story),
    shown(Schedule::Label),
    shown(Schedule::Type),
    shown(Schedule::Section),
    shown(Schedule::Width, whole),
    shown(Schedule::Height, whole),
    shown(Schedule::Length, metres),
    shown(Schedule::TopContinuous),
    shown(Schedule::TopStart),
    shown(Schedule::TopMiddle),
    shown(Schedule::TopEnd),
    shown(Schedule::BottomContinuous),
    shown(Schedule::BottomStart),
    shown(Schedule::BottomMiddle),
    shown(Schedule::BottomEnd),
    shown(Schedule::SideBars),
    shown(Schedule::StirrupStart),
    shown(Schedule::StirrupMiddle),
    shown(Schedule::StirrupEnd),
    shown(Schedule::Hinge, whole),
    shown(Schedule::Weight, kilograms),
    shown(Schedule::Check, std::nullopt, false, true),
};

// The take-off's columns that a bar line fills, but its part.
constexpr std::array barListColumns{
    shown(Takeoff::Type),
    shown(Takeoff::Face),
    shown(Takeoff::Kind),
    shown(Takeoff::PerBeam, whole),
    shown(Takeoff::Diameter, whole),
    shown(Takeoff::CutLength, metres),
    shown(Takeoff::Beams, whole),
    shown(Takeoff::TotalLength, metres),
    shown(Takeoff::Weight, kilograms),
};

// Those a total fills, but its part; its story first, as it is read by.
constexpr std::array totalColumns{
    shown(Takeoff::Story),
    shown(Takeoff::Face),
    shown(Takeoff::Diameter, whole),
    shown(Takeoff::TotalLength, metres),
    shown(Takeoff::Weight, kilograms),
    shown(Takeoff::PerConcrete, kilograms),
};

template <std::size_t columns> struct Table {
    const QString& name;
    const std::array<QString, columns>& headers;
    std::span<const SheetColumn> shown;
    const std::vector<TableRow<columns>>& rows;
};

// Adds the table's sheet, asking the progress as rows are written, `done`
// counting them on from the sheets before; nothing when it is cancelled.
template <std::size_t columns>
std::optional<lxw_error> writeSheet(XlsxBook& book, const Table<columns>& table,
                                    const ExportProgress& progress, int& done, int total)
{
    std::vector<QString> headers;
    for (const SheetColumn& column : table.shown) {
        headers.push_back(table.headers.at(column.column));
    }
    XlsxSheet sheet(book, table.name, std::move(headers));
    const int rows = static_cast<int>(table.rows.size());
    for (int row = 0; row < rows; ++row, ++done) {
        if (!goesOn(progress, done, total)) {
            return std::nullopt;
        }
        const TableRow<columns>& line = table.rows[static_cast<std::size_t>(row)];
        for (std::size_t place = 0; place < table.shown.size(); ++place) {
            const SheetColumn& column = table.shown[place];
            const std::optional<double>& number = line.numbers.at(column.column);
            if (number && column.decimals) {
                sheet.number(row, static_cast<int>(place), *number, *column.decimals);
            } else if (column.tinted && line.attention) {
                sheet.text(row, static_cast<int>(place), line.texts.at(column.column),
                           book.attention());
            } else {
                sheet.text(row, static_cast<int>(place), line.texts.at(column.column),
                           column.centred ? book.centred() : nullptr);
            }
        }
    }
    return sheet.finish(rows);
}

} // namespace

ExportResult writeScheduleWorkbook(QIODevice& device, const DetailedBeams& beams,
                                   const QLocale& locale, const ExportProgress& progress)
{
    const std::vector<ScheduleRow> schedule = scheduleRows(beams, locale);
    std::vector<TakeoffRow> bars;
    std::vector<TakeoffRow> totals;
    for (TakeoffRow& row : takeoffRows(beams, locale)) {
        const bool bar =
            row.texts.at(static_cast<std::size_t>(Takeoff::Part)) == texts::barLinePart;
        (bar ? bars : totals).push_back(std::move(row));
    }
    const auto total = static_cast<int>(schedule.size() + bars.size() + totals.size());
    return writeXlsxFile(device, [&](XlsxBook& book) -> std::optional<lxw_error> {
        int done = 0;
        std::optional<lxw_error> written =
            writeSheet(book,
                       Table<scheduleColumnCount>{texts::scheduleSheetName, scheduleHeaders(),
                                                  scheduleColumns, schedule},
                       progress, done, total);
        if (written == LXW_NO_ERROR) {
            written = writeSheet(book,
                                 Table<takeoffColumnCount>{texts::barListSheetName,
                                                           takeoffHeaders(), barListColumns, bars},
                                 progress, done, total);
        }
        if (written == LXW_NO_ERROR) {
            written = writeSheet(book,
                                 Table<takeoffColumnCount>{texts::takeoffSheetName,
                                                           takeoffHeaders(), totalColumns, totals},
                                 progress, done, total);
        }
        return written;
    });
}

} // namespace ui
