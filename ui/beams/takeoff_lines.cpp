// SPDX-License-Identifier: GPL-3.0-or-later
#include "beams/takeoff_lines.h"

#include "beams/tab_separated.h"
#include "beams/takeoff_texts.h"
#include "core/bar_list.h"
#include "core/steel_takeoff.h"
#include "import/import_texts.h"

#include <cstdint>

namespace ui {

namespace {

using Column = TakeoffColumn;

// Writes the steel of the detailed beams as one table: the bar list line by line, then each
// story's totals, then the building's. The bar list held by DetailedBeams gives the lines and is
// also handed to core::steelTakeoff, so lines and totals rest on the same bars. Rows are filled
// through setCount, setMetres and setNumber, which round a value once and store it with its text.
// Cells a line has no use for stay empty and hold no number.
constexpr int lengthDecimals = 2;
constexpr int weightDecimals = 2;
constexpr int perConcreteDecimals = 1;
// Lengths are shown to the centimetre: whole millimetres are rounded to it
// exactly, halfway up, before they become metres.
constexpr std::int64_t millimetresPerCentimetre = 10;
constexpr double centimetresPerMetre = 100;

QString& cell(TakeoffLine& line, Column column)
{
    return line.at(static_cast<std::size_t>(column));
}

// A number cell: its value to the decimals, and the text of it with them
// all, in Latin digits, the locale's decimal mark, no grouping.
void setNumber(TakeoffRow& row, Column column, double value, int decimals, const QLocale& locale)
{
    // Text and number both come from the rounded value; the text keeps its trailing zeros, so 2.5
    // to two decimals reads 2.50. QString::number writes a point whatever the locale, hence the
    // replacement.
    const double shown = roundedTo(value, decimals);
    row.numbers.at(static_cast<std::size_t>(column)) = shown;
    cell(row.texts, column) =
        QString::number(shown, 'f', decimals).replace(u'.', locale.decimalPoint());
}

void setCount(TakeoffRow& row, Column column, int count, const QLocale& locale)
{
    setNumber(row, column, count, 0, locale);
}

void setMetres(TakeoffRow& row, Column column, std::int64_t millimetres, const QLocale& locale)
{
    // Whole-number arithmetic keeps halves exact, which a binary fraction of a metre may not:
    // 12345 mm gives 12350 / 10 = 1235 cm, shown as 12.35, while 12344 gives 1234. Adding half
    // before dividing rounds this way for lengths of zero or more.
    const std::int64_t centimetres =
        (millimetres + millimetresPerCentimetre / 2) / millimetresPerCentimetre;
    setNumber(row, column, static_cast<double>(centimetres) / centimetresPerMetre, lengthDecimals,
              locale);
}

// The stirrup case leaves the switch for the final return, so a face added to the enum without a
// case here would read as a stirrup.
const QString& faceText(core::BarFace face)
{
    switch (face) {
    case core::BarFace::Top:
        return texts::topFace;
    case core::BarFace::Bottom:
        return texts::bottomFace;
    case core::BarFace::Side:
        return texts::sideFace;
    case core::BarFace::Stirrup:
        break;
    }
    return texts::stirrupFace;
}

// The whole-length zone takes the final return, as would a zone kind without its own case.
const QString& zoneText(core::StirrupZoneKind zone, bool hoop)
{
    switch (zone) {
    case core::StirrupZoneKind::Start:
        return hoop ? texts::hoopStartKind : texts::crosstieStartKind;
    case core::StirrupZoneKind::Middle:
        return hoop ? texts::hoopMiddleKind : texts::crosstieMiddleKind;
    case core::StirrupZoneKind::End:
        return hoop ? texts::hoopEndKind : texts::crosstieEndKind;
    case core::StirrupZoneKind::Whole:
        break;
    }
    return hoop ? texts::hoopWholeKind : texts::crosstieWholeKind;
}

// The station is read for extra bars alone, and the zone for hoops and crossties alone; crossties
// reach the last return.
const QString& kindText(const core::BarLine& line)
{
    switch (line.kind) {
    case core::BarKind::Continuous:
        return texts::continuousKind;
    case core::BarKind::Extra:
        return line.station == core::Station::Start    ? texts::extraStartKind
               : line.station == core::Station::Middle ? texts::extraMiddleKind
                                                       : texts::extraEndKind;
    case core::BarKind::Side:
        return texts::sideKind;
    case core::BarKind::Hoop:
        return zoneText(line.zone, true);
    case core::BarKind::Crosstie:
        break;
    }
    return zoneText(line.zone, false);
}

// Leaves the story and the steel per concrete empty, since a bar line belongs to a type and not to
// a story. The total length is rounded from its own millimetres, not multiplied from the rounded
// cut length shown.
TakeoffRow barLine(const core::BarLine& bar, const QString& type, const QLocale& locale)
{
    TakeoffRow row;
    TakeoffLine& line = row.texts;
    cell(line, Column::Part) = texts::barLinePart;
    cell(line, Column::Type) = type;
    cell(line, Column::Face) = faceText(bar.face);
    cell(line, Column::Kind) = kindText(bar);
    setCount(row, Column::PerBeam, bar.count, locale);
    setCount(row, Column::Diameter, bar.diameter, locale);
    setMetres(row, Column::CutLength, bar.cutLength, locale);
    setCount(row, Column::Beams, bar.beams, locale);
    setMetres(row, Column::TotalLength, bar.totalLength(), locale);
    setNumber(row, Column::Weight, bar.weight(), weightDecimals, locale);
    return row;
}

// The part, face and story are what totals share; type, kind, count and cut length stay empty in
// them.
TakeoffRow totalLine(const QString& story, const QString& face)
{
    TakeoffRow row;
    cell(row.texts, Column::Part) = texts::totalPart;
    cell(row.texts, Column::Face) = face;
    cell(row.texts, Column::Story) = story;
    return row;
}

void addTotals(std::vector<TakeoffRow>& rows, const core::StoryTakeoff& steel, const QString& story,
               const QLocale& locale)
{
    std::int64_t length = 0;
    // The braced list needs both pairs to be of one type, so the two steel lists must share
    // theirs; pointers avoid copying them.
    for (const auto& [diameters, face] : {std::pair{&steel.longitudinal, QString()},
                                          std::pair{&steel.stirrups, texts::stirrupFace}}) {
        for (const core::DiameterSteel& diameter : *diameters) {
            TakeoffRow row = totalLine(story, face);
            setCount(row, Column::Diameter, diameter.diameter, locale);
            setMetres(row, Column::TotalLength, diameter.length, locale);
            setNumber(row, Column::Weight, diameter.weight, weightDecimals, locale);
            rows.push_back(row);
            // Summed in whole millimetres, not from the rounded cells: two diameters of 1004 mm
            // each show 1.00, yet their total of 2008 mm shows 2.01.
            length += diameter.length;
        }
    }
    // This closing line leaves the diameter empty, which tells it from the lines per diameter
    // above it.
    TakeoffRow all = totalLine(story, QString());
    setMetres(all, Column::TotalLength, length, locale);
    setNumber(all, Column::Weight, steel.weight(), weightDecimals, locale);
    setNumber(all, Column::PerConcrete, steel.kilogramsPerCubicMetre(), perConcreteDecimals,
              locale);
    rows.push_back(all);
}

} // namespace

const TakeoffLine& takeoffHeaders()
{
    // Matched to TakeoffColumn by position, so a column added or moved there must be added or
    // moved here.
    static const TakeoffLine headers{
        texts::takeoffPart,      texts::takeoffType,  texts::takeoffFace,
        texts::takeoffKind,      texts::takeoffCount, texts::takeoffDiameter,
        texts::takeoffCutLength, texts::takeoffBeams, texts::takeoffTotalLength,
        texts::takeoffWeight,    texts::takeoffStory, texts::takeoffPerConcrete};
    return headers;
}

std::vector<TakeoffRow> takeoffRows(const DetailedBeams& beams, const QLocale& locale)
{
    const std::vector<core::BarLine>& bars = beams.barLines();
    const core::SteelTakeoff steel = core::steelTakeoff(beams.scheduled(), beams.types(), bars);
    std::vector<TakeoffRow> rows;
    // Room for the bar lines alone; the totals that follow may make the vector grow.
    rows.reserve(bars.size());
    for (const core::BarLine& bar : bars) {
        rows.push_back(barLine(bar, beams.typeNameOf(bar.type), locale));
    }
    for (const core::StoryTakeoff& story : steel.stories) {
        // A story's number in the take-off is its index in the stories taken, which gives the
        // name.
        addTotals(rows, story, beams.stories().at(static_cast<qsizetype>(story.story)), locale);
    }
    addTotals(rows, steel.building, texts::wholeBuilding, locale);
    return rows;
}

std::vector<TakeoffLine> takeoffLines(const DetailedBeams& beams, const QLocale& locale)
{
    return textsOf(takeoffRows(beams, locale));
}

QString takeoffText(const std::vector<TakeoffLine>& lines)
{
    return tabSeparated(takeoffHeaders(), lines);
}

} // namespace ui
