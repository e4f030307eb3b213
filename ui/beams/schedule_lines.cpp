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

constexpr double centimetresPerMetre = 100;
constexpr double tenthsPerKilogram = 10;

QString& cell(ScheduleLine& line, Column column)
{
    return line.at(static_cast<std::size_t>(column));
}

void writeFace(ScheduleLine& line, const core::FaceDetail& face, Column continuous)
{
    const auto first = static_cast<std::size_t>(continuous);
    line.at(first) = barSetText(face.continuous);
    // The top takes no extras over its middle: its column stays empty.
    for (std::size_t station = 0; station < core::stationCount; ++station) {
        line.at(first + 1 + station) = extraText(face.stations.at(station).extra);
    }
}

void writeStirrups(ScheduleLine& line, const core::BeamDetail& detail, double length)
{
    const std::array<Column, core::stationCount> columns{Column::StirrupStart,
                                                         Column::StirrupMiddle, Column::StirrupEnd};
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
        if (zones.at(zone).kind == core::StirrupZoneKind::Whole) {
            for (const Column column : columns) {
                cell(line, column) = text;
            }
        } else if (zone < columns.size()) {
            cell(line, columns.at(zone)) = text;
        }
    }
    if (!zones.empty()) {
        const double hinge =
            zones.front().kind == core::StirrupZoneKind::Whole ? length : zones.front().length;
        cell(line, Column::Hinge) = QString::number(std::lround(hinge));
    }
}

} // namespace

const ScheduleLine& scheduleHeaders()
{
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

ScheduleLine scheduleLine(const DetailedBeams& beams, std::size_t index, const QLocale& locale)
{
    const ExportedBeam& beam = beams.beam(index);
    ScheduleLine line;
    cell(line, Column::Story) = beam.story;
    cell(line, Column::Label) = beam.label;
    cell(line, Column::Type) = beams.typeName(index);
    cell(line, Column::Section) = beam.section;
    if (beam.size) {
        cell(line, Column::Width) = QString::number(beam.size->width);
        cell(line, Column::Height) = QString::number(beam.size->height);
    }
    if (beam.length) {
        cell(line, Column::Length) = formatArea(
            std::round(*beam.length * centimetresPerMetre) / centimetresPerMetre, locale);
    }
    const std::optional<core::BeamDemand>& demand = beams.demand(index);
    const std::optional<core::BeamDetail>& detail = beams.detail(index);
    if (demand && detail) {
        writeFace(line, detail->top, Column::TopContinuous);
        writeFace(line, detail->bottom, Column::BottomContinuous);
        cell(line, Column::SideBars) = sideBarsText(detail->side);
        writeStirrups(line, *detail, demand->length);
        if (const std::optional<double> weight = beams.weight(index)) {
            cell(line, Column::Weight) =
                formatArea(std::round(*weight * tenthsPerKilogram) / tenthsPerKilogram, locale);
        }
    }
    cell(line, Column::Check) = beamCheck(beam, detail).text;
    return line;
}

std::vector<ScheduleLine> scheduleLines(const DetailedBeams& beams, const QLocale& locale)
{
    std::vector<ScheduleLine> lines;
    lines.reserve(beams.count());
    for (std::size_t beam = 0; beam < beams.count(); ++beam) {
        lines.push_back(scheduleLine(beams, beam, locale));
    }
    return lines;
}

QString scheduleText(const std::vector<ScheduleLine>& lines)
{
    return tabSeparated(scheduleHeaders(), lines);
}

} // namespace ui
