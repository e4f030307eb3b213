// SPDX-License-Identifier: GPL-3.0-or-later
#include "beams/schedule_lines.h"

#include "beams/beam_texts.h"
#include "beams/beam_words.h"
#include "beams/tab_separated.h"
#include "design/area_number.h"

#include <cmath>

namespace ui {

namespace {

using Column = ScheduleColumn;

// Lays the beams out as a table with one row per beam, going from beam to row, from row to texts
// and from texts to tab-separated text. Cells are reached by the value of their ScheduleColumn,
// and a number cell gets a value beside its text in the same row. The order of that enum, the
// order of the headers and the neighbouring columns that writeFace counts on must therefore change
// together.
constexpr int lengthDecimals = 2;
constexpr int weightDecimals = 1;

QString& cell(ScheduleLine& line, Column column)
{
    return line.at(static_cast<std::size_t>(column));
}

// A number cell: its value, and the text of it, in only the digits it needs.
void setNumber(ScheduleRow& row, Column column, double value, const QLocale& locale)
{
    // The value is kept as given, so callers round first where the column shows less: the length
    // to two decimals, the hinge zone to whole millimetres.
    row.numbers.at(static_cast<std::size_t>(column)) = value;
    cell(row.texts, column) = formatArea(value, locale);
}

// A weight keeps its decimal, so that the column's figures line up: 90.0.
void setWeight(ScheduleRow& row, double weight, const QLocale& locale)
{
    // Rounding comes before formatting so that number and text agree: 89.96 is held as 90 and
    // shown as 90.0.
    const double value = roundedTo(weight, weightDecimals);
    row.numbers.at(static_cast<std::size_t>(Column::Weight)) = value;
    cell(row.texts, Column::Weight) =
        QString::number(value, 'f', weightDecimals).replace(u'.', locale.decimalPoint());
}

// Relies on the start, middle and end columns following the continuous one in the enum:
// TopContinuous is 7, so the stations land in 8, 9 and 10.
void writeFace(ScheduleLine& line, const core::FaceDetail& face, Column continuous)
{
    const auto first = static_cast<std::size_t>(continuous);
    line.at(first) = barSetText(face.continuous);
    // The top takes no extras over its middle: its column stays empty.
    for (std::size_t station = 0; station < core::stationCount; ++station) {
        line.at(first + 1 + station) = extraText(face.stations.at(station).extra);
    }
}

void writeStirrups(ScheduleRow& row, const core::BeamDetail& detail, double length,
                   const QLocale& locale)
{
    ScheduleLine& line = row.texts;
    const std::array<Column, core::stationCount> columns{Column::StirrupStart,
                                                         Column::StirrupMiddle, Column::StirrupEnd};
    // Without stirrups all three cells say so, and the early return leaves the hinge cell empty,
    // with no number.
    if (!detail.stirrups) {
        for (const Column column : columns) {
            cell(line, column) = texts::stirrupUnknown;
        }
        return;
    }
    const std::vector<core::StirrupZone>& zones = detail.stirrups->zones;
    for (std::size_t zone = 0; zone < zones.size(); ++zone) {
        const std::optional<core::Stirrup>& stirrup = zones.at(zone).stirrup;
        const QString text = stirrup ? stirrupText(*stirrup) : QString();
        // A whole-length zone is the first in the list, so placing it by its index would fill the
        // start column alone; its kind is tested first and its text repeated in all three.
        if (zones.at(zone).kind == core::StirrupZoneKind::Whole) {
            for (const Column column : columns) {
                cell(line, column) = text;
            }
        } else if (zone < columns.size()) {
            cell(line, columns.at(zone)) = text;
        }
    }
    if (!zones.empty()) {
        // The first zone is the hinge zone; when it covers the whole beam, the length passed in
        // stands for it. A zone of 812.5 mm shows as 813.
        const double hinge =
            zones.front().kind == core::StirrupZoneKind::Whole ? length : zones.front().length;
        setNumber(row, Column::Hinge, std::round(hinge), locale);
    }
}

} // namespace

const ScheduleLine& scheduleHeaders()
{
    // Matched to ScheduleColumn by position alone; a text left out would still compile, shifting
    // the later headers and leaving the last one empty.
    static const ScheduleLine headers{
        texts::scheduleStory,       texts::scheduleLabel,         texts::scheduleType,
        texts::scheduleSection,     texts::scheduleWidth,         texts::scheduleHeight,
        texts::scheduleLength,      texts::scheduleTopContinuous, texts::scheduleTopStart,
        texts::scheduleTopMiddle,   texts::scheduleTopEnd,        texts::scheduleBottomContinuous,
        texts::scheduleBottomStart, texts::scheduleBottomMiddle,  texts::scheduleBottomEnd,
        texts::scheduleSideBars,    texts::scheduleStirrupStart,  texts::scheduleStirrupMiddle,
        texts::scheduleStirrupEnd,  texts::scheduleHinge,         texts::scheduleWeight,
        texts::scheduleCheck};
    return headers;
}

ScheduleRow scheduleRow(const DetailedBeams& beams, std::size_t index, const QLocale& locale)
{
    const ExportedBeam& beam = beams.beam(index);
    ScheduleRow row;
    ScheduleLine& line = row.texts;
    cell(line, Column::Story) = beam.story;
    cell(line, Column::Label) = beam.label;
    cell(line, Column::Type) = beams.typeName(index);
    cell(line, Column::Section) = beam.section;
    if (beam.size) {
        setNumber(row, Column::Width, beam.size->width, locale);
        setNumber(row, Column::Height, beam.size->height, locale);
    }
    if (beam.length) {
        setNumber(row, Column::Length, roundedTo(*beam.length, lengthDecimals), locale);
    }
    const std::optional<core::BeamDemand>& demand = beams.demand(index);
    const std::optional<core::BeamDetail>& detail = beams.detail(index);
    // The bars come from the detail and the length from the demand, so both are needed; otherwise
    // these cells stay empty.
    if (demand && detail) {
        writeFace(line, detail->top, Column::TopContinuous);
        writeFace(line, detail->bottom, Column::BottomContinuous);
        cell(line, Column::SideBars) = sideBarsText(detail->side);
        writeStirrups(row, *detail, demand->length, locale);
        if (const std::optional<double> weight = beams.weight(index)) {
            setWeight(row, *weight, locale);
        }
    }
    // Runs for beams that are not detailed too, so their rows still carry a check.
    const BeamCheck check = beamCheck(beam, detail);
    cell(line, Column::Check) = check.text;
    row.attention = check.attention;
    return row;
}

// Row i is beam i, as beams that are not detailed keep their row.
std::vector<ScheduleRow> scheduleRows(const DetailedBeams& beams, const QLocale& locale)
{
    std::vector<ScheduleRow> rows;
    rows.reserve(beams.count());
    for (std::size_t beam = 0; beam < beams.count(); ++beam) {
        rows.push_back(scheduleRow(beams, beam, locale));
    }
    return rows;
}

std::vector<ScheduleLine> scheduleLines(const DetailedBeams& beams, const QLocale& locale)
{
    return textsOf(scheduleRows(beams, locale));
}

QString scheduleText(const std::vector<ScheduleLine>& lines)
{
    return tabSeparated(scheduleHeaders(), lines);
}

} // namespace ui
