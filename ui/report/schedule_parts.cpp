// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/schedule_parts.h"

#include "beams/beam_texts.h"
#include "beams/beam_words.h"
#include "beams/schedule_lines.h"
#include "beams/takeoff_lines.h"
#include "beams/takeoff_texts.h"
#include "import/import_texts.h"
#include "report/beam_lists.h"
#include "report/beam_section_drawing.h"
#include "report/schedule_assumptions.h"
#include "report/schedule_texts.h"

#include <QLocale>

#include <algorithm>
#include <array>

namespace ui {

namespace {

// The usual scales of a section drawing, from the largest.
constexpr std::array<int, 8> usualScales{20, 25, 50, 75, 100, 125, 150, 200};
// Divides the report's resolution, in dots per inch, to give dots per millimetre.
constexpr double millimetresPerInch = 25.4;
// A type's stories and labels are cut to its lines (the index has them
// all), its check written whole under it when longer.
constexpr int typeLines = typeLineCount;

// The enumerator's value is the position in the line, so the enumerators must keep the order in
// which the line's texts are stored. The reference points into the line and must not outlive it.
const QString& cellOf(const ScheduleLine& line, ScheduleColumn column)
{
    return line.at(static_cast<std::size_t>(column));
}

const QString& cellOf(const TakeoffLine& line, TakeoffColumn column)
{
    return line.at(static_cast<std::size_t>(column));
}

// A station's bars of both faces, the top's over the bottom's.
QStringList faces(const ScheduleLine& line, ScheduleColumn top, ScheduleColumn bottom)
{
    return {cellOf(line, top), cellOf(line, bottom)};
}

// Each zone's stirrup over its length; the one zone of a beam whose hinge
// zones meet in every column, the schedule's own words with it.
std::array<QStringList, core::stationCount> stirrupCells(const ScheduleLine& line,
                                                         const core::BeamDetail& detail)
{
    const std::array<ScheduleColumn, core::stationCount> columns{
        ScheduleColumn::StirrupStart, ScheduleColumn::StirrupMiddle, ScheduleColumn::StirrupEnd};
    std::array<QStringList, core::stationCount> cells;
    // Each cell opens with the schedule's own text, so a beam without stirrup details still has
    // one line in every zone.
    for (std::size_t zone = 0; zone < cells.size(); ++zone) {
        cells.at(zone).append(cellOf(line, columns.at(zone)));
    }
    if (!detail.stirrups) {
        return cells;
    }
    const std::vector<core::StirrupZone>& zones = detail.stirrups->zones;
    // Bounded by both counts: fewer zones than stations leave the later cells with one line, and
    // zones beyond the stations are not written.
    for (std::size_t zone = 0; zone < zones.size() && zone < cells.size(); ++zone) {
        if (zones.at(zone).kind == core::StirrupZoneKind::Whole) {
            for (QStringList& cell : cells) {
                cell.append(texts::wholeZone);
            }
        } else {
            // Rounded to a whole number, halves away from zero: 1237.5 reads 1238.
            cells.at(zone).append(texts::zoneLength.arg(std::lround(zones.at(zone).length)));
        }
    }
    return cells;
}

// What the type's beams' checks find, each once; that the code is met only
// when nothing else is found.
BeamCheck typeCheck(const DetailedBeams& beams, const core::BeamType& type)
{
    QStringList found;
    bool attention = false;
    // A type lists its beams by their place among the scheduled ones; beamIndex turns that into
    // the index that beam() and detail() take.
    for (const std::size_t scheduled : type.beams) {
        const std::size_t index = beams.beamIndex(scheduled);
        const BeamCheck check = beamCheck(beams.beam(index), beams.detail(index));
        // Gathered before the duplicate test, so a beam that needs attention marks the type even
        // when its text is already listed.
        attention = attention || check.attention;
        if (!found.contains(check.text)) {
            found.append(check.text);
        }
    }
    // With "met" and one other finding, only the other stays. When "met" is all that was found,
    // the list has one entry and keeps it.
    if (found.size() > 1) {
        found.removeAll(texts::beamCheckMet);
    }
    return {found.join(texts::beamCheckSeparator), attention};
}

// These columns must match the cells of typeRow in number and order, the check next to last and
// the drawing last. The beams and the check are both cut to typeLines, but only the check sets
// overflows, so only it is written whole under its row.
std::vector<ReportColumn> typeColumns(DrawingScale scale)
{
    const auto stirrups = [](const QString& zone) {
        return ReportColumn{texts::stirrupColumn.arg(zone), true};
    };
    return {{texts::typeColumn, true},
            {texts::beamsColumn, true, true, typeLines},
            {texts::sectionColumn},
            {texts::faceColumn, true},
            {texts::continuousColumn},
            {texts::startLocation},
            {texts::middleLocation},
            {texts::endLocation},
            {texts::sideColumn, true},
            stirrups(texts::startLocation),
            stirrups(texts::middleLocation),
            stirrups(texts::endLocation),
            {texts::weightColumn},
            {texts::checkColumn, true, true, typeLines, true},
            {texts::drawingColumn.arg(scale.denominator)}};
}

// The type's first beam speaks for the size, bars, stirrups, weight and drawing, so the beams of a
// type are taken to be alike in these. The list of beams and the check are gathered from all of
// them.
ReportRow typeRow(const DetailedBeams& beams, std::size_t typeIndex, DrawingScale scale)
{
    using Column = ScheduleColumn;
    const core::BeamType& type = beams.types().types.at(typeIndex);
    const core::ScheduledBeam& first = beams.scheduled().at(type.first());
    // The C locale keeps digits and decimal points the same on every machine, whatever its
    // language settings.
    const ScheduleLine line = scheduleRow(beams, beams.beamIndex(type.first()), QLocale::c()).texts;
    std::vector<std::size_t> indexes;
    indexes.reserve(type.beams.size());
    for (const std::size_t scheduled : type.beams) {
        indexes.push_back(beams.beamIndex(scheduled));
    }
    const std::array<QStringList, core::stationCount> stirrups = stirrupCells(line, first.detail);
    const BeamCheck check = typeCheck(beams, type);
    ReportRow row;
    // One entry for each column of typeColumns, in its order. The last is empty because the
    // picture fills that cell. A column added or moved here has to change there too, and the
    // positions counted from the end below must still hold.
    row.cells = {{cellOf(line, Column::Type), texts::typeBeams.arg(type.beams.size())},
                 {beamsByStory(beams, indexes)},
                 {cellOf(line, Column::Section), texts::sectionSize.arg(first.demand.width)
                                                     .arg(first.demand.height)
                                                     .arg(cellOf(line, Column::Length))},
                 {texts::topFace, texts::bottomFace},
                 faces(line, Column::TopContinuous, Column::BottomContinuous),
                 faces(line, Column::TopStart, Column::BottomStart),
                 faces(line, Column::TopMiddle, Column::BottomMiddle),
                 faces(line, Column::TopEnd, Column::BottomEnd),
                 {cellOf(line, Column::SideBars)},
                 stirrups.at(0),
                 stirrups.at(1),
                 stirrups.at(2),
                 {cellOf(line, Column::Weight)},
                 {check.text},
                 {}};
    if (check.attention) {
        // Next to last is the check's cell; only its column takes the colour, not the whole row.
        row.tinted = row.cells.size() - 2;
    }
    const BeamSections sections = beamSections(first.demand, first.detail, beams.settings());
    row.pictureColumn = row.cells.size() - 1;
    // The drawing runs later, when the table is painted, so the lambda holds its own copies of the
    // sections and the scale; references to locals would dangle by then. Size and drawing use the
    // same dotsPerMm, so what is drawn agrees with the space kept for it.
    row.picture = {sectionsSize(sections, scale.dotsPerMm),
                   [sections, scale](QPainter& painter, const QRectF& box) {
                       drawSections(painter, sections, box, scale.dotsPerMm);
                   }};
    return row;
}

// One row for each type, in the order of the beams' types, so the drawings follow the numbering
// the schedule uses.
ReportPart typesPart(const DetailedBeams& beams, DrawingScale scale)
{
    ReportPart part{texts::typesHeading, typeColumns(scale), {}};
    for (std::size_t type = 0; type < beams.types().types.size(); ++type) {
        part.rows.push_back(typeRow(beams, type, scale));
    }
    return part;
}

ReportPart indexPart(const DetailedBeams& beams)
{
    // So many panels as the page holds.
    constexpr int panels = 16;
    ReportPart part{
        texts::indexHeading, {{texts::indexLabel, true}, {texts::typeColumn, true}}, {}, panels};
    // One bucket for each story, in the order of the beams' stories. Filling them first brings a
    // story's beams together under one heading even if they lie apart in the export, and keeps
    // their order within the story.
    std::vector<std::vector<std::size_t>> byStory(static_cast<std::size_t>(beams.stories().size()));
    for (std::size_t index = 0; index < beams.count(); ++index) {
        // Each beam's story must be in stories(): for one that is not, indexOf gives -1, which
        // becomes a huge index and makes at() throw.
        byStory.at(static_cast<std::size_t>(beams.stories().indexOf(beams.beam(index).story)))
            .push_back(index);
    }
    for (std::size_t story = 0; story < byStory.size(); ++story) {
        // A story without beams would otherwise leave a heading with nothing under it.
        if (byStory[story].empty()) {
            continue;
        }
        part.rows.push_back(
            {{{beams.stories().at(static_cast<qsizetype>(story))}}, RowLook::Group});
        for (const std::size_t index : byStory[story]) {
            // The name is empty for a beam that belongs to no type; the index still lists it, with
            // words in place of the name.
            const QString type = beams.typeName(index);
            ReportRow row{{{beams.beam(index).label}, {type.isEmpty() ? texts::noType : type}}};
            if (beamCheck(beams.beam(index), beams.detail(index)).attention) {
                // Column 1 is the type's, beside the label in column 0.
                row.tinted = 1;
            }
            part.rows.push_back(row);
        }
    }
    return part;
}

// The same array must go to takeoffHeads and takeoffRow, since the order here is what keeps
// headers and cells in step. The first column stands at the right of the table.
const std::array<TakeoffColumn, 9> barListColumns{
    TakeoffColumn::Type,    TakeoffColumn::Face,        TakeoffColumn::Kind,
    TakeoffColumn::PerBeam, TakeoffColumn::Diameter,    TakeoffColumn::CutLength,
    TakeoffColumn::Beams,   TakeoffColumn::TotalLength, TakeoffColumn::Weight};
// Face has to stay first, because takeoffParts writes the name of a total into the first cell.
constexpr std::array<TakeoffColumn, 5> takeoffColumns{
    TakeoffColumn::Face, TakeoffColumn::Diameter, TakeoffColumn::TotalLength, TakeoffColumn::Weight,
    TakeoffColumn::PerConcrete};

// A take-off column's header with its unit; Persian words from the right.
ReportColumn takeoffColumn(TakeoffColumn column)
{
    const QString& header = cellOf(takeoffHeaders(), column);
    switch (column) {
    case TakeoffColumn::Diameter:
        return {texts::inMillimetres.arg(header)};
    case TakeoffColumn::CutLength:
    case TakeoffColumn::TotalLength:
        return {texts::inMetres.arg(header)};
    case TakeoffColumn::Weight:
        return {texts::inKilograms.arg(header)};
    case TakeoffColumn::Face:
    case TakeoffColumn::Kind:
        return {header, true};
    // The remaining columns keep their header as it is, without a unit, and are centred.
    default:
        return {header};
    }
}

// Picks the line's texts in the order of the columns, one line of text to a cell. The array's size
// is a template argument, so the bar list and the take-off share this code.
template <std::size_t count>
ReportRow takeoffRow(const TakeoffLine& line, const std::array<TakeoffColumn, count>& columns)
{
    ReportRow row;
    for (const TakeoffColumn column : columns) {
        row.cells.push_back({cellOf(line, column)});
    }
    return row;
}

template <std::size_t count>
std::vector<ReportColumn> takeoffHeads(const std::array<TakeoffColumn, count>& columns)
{
    std::vector<ReportColumn> heads;
    heads.reserve(count);
    for (const TakeoffColumn column : columns) {
        heads.push_back(takeoffColumn(column));
    }
    return heads;
}

// What the take-off does not hold: the beams not detailed, the faces no
// arrangement is built for, the stirrups not known or that fit no zone.
QString leftOutOfTakeoff(const DetailedBeams& beams)
{
    // Counts beams, not single faces: a beam whose top and bottom both stopped adds 1, not 2.
    int faces = 0;
    int stirrups = 0;
    for (const core::ScheduledBeam& beam : beams.scheduled()) {
        const core::BeamDetail& detail = beam.detail;
        faces += detail.top.stop != core::DetailStop::None ||
                         detail.bottom.stop != core::DetailStop::None
                     ? 1
                     : 0;
        // A beam's stirrups are whole when they are known and every zone has one. A single zone
        // without a stirrup counts the beam, once however many zones lack it; an empty list of
        // zones passes.
        const bool stirrupsWhole =
            detail.stirrups &&
            std::all_of(detail.stirrups->zones.begin(), detail.stirrups->zones.end(),
                        [](const core::StirrupZone& zone) { return zone.stirrup.has_value(); });
        stirrups += stirrupsWhole ? 0 : 1;
    }
    // Both counts are unsigned, so the scheduled beams must be among those counted: 40 beams with
    // 37 scheduled give 3.
    const std::size_t notDetailed = beams.count() - beams.scheduled().size();
    QStringList parts;
    if (notDetailed > 0) {
        parts.append(texts::leftOutBeams.arg(notDetailed));
    }
    if (faces > 0) {
        parts.append(texts::leftOutFaces.arg(faces));
    }
    if (stirrups > 0) {
        parts.append(texts::leftOutStirrups.arg(stirrups));
    }
    // An empty string means nothing was left out, and takeoffParts then adds no row for it.
    return parts.isEmpty() ? QString()
                           : texts::takeoffLeftOut.arg(parts.join(texts::groupSeparator));
}

// The bar list, then the take-off by story under each story's name, its
// steel all told in bold; what it leaves out first.
std::array<ReportPart, 2> takeoffParts(const DetailedBeams& beams)
{
    constexpr int barListPanels = 2;
    constexpr int takeoffPanels = 3;
    ReportPart bars{texts::barListHeading, takeoffHeads(barListColumns), {}, barListPanels};
    ReportPart totals{texts::takeoffHeading, takeoffHeads(takeoffColumns), {}, takeoffPanels};
    // Placed before the loop so that it stands above the first story, as one cell across the
    // panel.
    if (const QString leftOut = leftOutOfTakeoff(beams); !leftOut.isEmpty()) {
        totals.rows.push_back({{{leftOut}}, RowLook::Group});
    }
    QString story;
    // One pass over the lines feeds both tables: bar lines go to the list, and the rest go to the
    // take-off under their story.
    for (const TakeoffLine& line : takeoffLines(beams, QLocale::c())) {
        if (cellOf(line, TakeoffColumn::Part) == texts::barLinePart) {
            bars.rows.push_back(takeoffRow(line, barListColumns));
            continue;
        }
        const QString& own = cellOf(line, TakeoffColumn::Story);
        // A heading opens when the story changes from the line before, so the lines of a story
        // must come together; a story that returned later would get a second heading.
        if (totals.rows.empty() || own != story) {
            story = own;
            totals.rows.push_back({{{own == texts::wholeBuilding ? texts::takeoffBuilding
                                                                 : texts::indexStory.arg(own)}},
                                   RowLook::Group});
        }
        ReportRow row = takeoffRow(line, takeoffColumns);
        // A line without a diameter is the sum over a story's diameters. The empty text is the
        // only mark of it, so an ordinary line must always carry its diameter.
        if (cellOf(line, TakeoffColumn::Diameter).isEmpty()) {
            // The story's steel all told, named where its face would be.
            static_assert(takeoffColumns.front() == TakeoffColumn::Face);
            row.cells.front() = {texts::totalPart};
            row.look = RowLook::Total;
        }
        totals.rows.push_back(row);
    }
    return {bars, totals};
}

} // namespace

// Picks the largest usual scale at which the deepest scheduled beam fits the room, given in dots.
// At 254 dots per inch, a millimetre is 10 dots: a beam 600 mm deep takes 300 dots at 1:20 and 240
// at 1:25, so a room of 280 gives 1:25.
DrawingScale drawingScale(const DetailedBeams& beams, double room)
{
    int deepest = 0;
    for (const core::ScheduledBeam& beam : beams.scheduled()) {
        deepest = std::max(deepest, beam.demand.height);
    }
    const auto dotsPerMm = [](int denominator) {
        return reportResolution / millimetresPerInch / denominator;
    };
    for (const int denominator : usualScales) {
        if (deepest * dotsPerMm(denominator) <= room) {
            return {denominator, dotsPerMm(denominator)};
        }
    }
    // Nothing fitted, so the smallest scale is used and the deepest section is taller than the
    // room. Without scheduled beams the depth is 0, and the first scale fits any room that is not
    // negative.
    return {usualScales.back(), dotsPerMm(usualScales.back())};
}

// The order of the parts here is their order in the report: assumptions, types, index, bar list,
// take-off. The scale given is both stated among the assumptions and used for the drawings, so the
// two cannot disagree.
std::vector<ReportPart> scheduleParts(const DetailedBeams& beams,
                                      const core::SuggestionRules& rules, DrawingScale scale)
{
    std::array<ReportPart, 2> takeoff = takeoffParts(beams);
    std::vector<ReportPart> parts{
        {texts::assumptionsHeading,
         {{texts::assumptionSubject, true}, {texts::assumptionText, true, true}},
         scheduleAssumptions(beams, rules, scale.denominator)},
        typesPart(beams, scale),
        indexPart(beams)};
    // Added after the list above because an initializer list can only be copied from, while these
    // tables can be moved in with all their rows.
    parts.push_back(std::move(takeoff[0]));
    parts.push_back(std::move(takeoff[1]));
    return parts;
}

} // namespace ui
