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

constexpr double millimetresPerMetre = 1000;
constexpr int lengthDecimals = 2;
constexpr int weightDecimals = 2;
constexpr int perConcreteDecimals = 1;

QString& cell(TakeoffLine& line, Column column)
{
    return line.at(static_cast<std::size_t>(column));
}

// Latin digits, the locale's decimal mark, no grouping.
QString fixed(double value, int decimals, const QLocale& locale)
{
    return QString::number(value, 'f', decimals).replace(u'.', locale.decimalPoint());
}

QString metres(std::int64_t millimetres, const QLocale& locale)
{
    return fixed(static_cast<double>(millimetres) / millimetresPerMetre, lengthDecimals, locale);
}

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

TakeoffLine barLine(const core::BarLine& bar, const QLocale& locale)
{
    TakeoffLine line;
    cell(line, Column::Part) = texts::barLinePart;
    cell(line, Column::Type) = typeName(bar.type);
    cell(line, Column::Face) = faceText(bar.face);
    cell(line, Column::Kind) = kindText(bar);
    cell(line, Column::PerBeam) = QString::number(bar.count);
    cell(line, Column::Diameter) = QString::number(bar.diameter);
    cell(line, Column::CutLength) = metres(bar.cutLength, locale);
    cell(line, Column::Beams) = QString::number(bar.beams);
    cell(line, Column::TotalLength) = metres(bar.totalLength(), locale);
    cell(line, Column::Weight) = fixed(bar.weight(), weightDecimals, locale);
    return line;
}

TakeoffLine totalLine(const QString& story, const QString& face)
{
    TakeoffLine line;
    cell(line, Column::Part) = texts::totalPart;
    cell(line, Column::Face) = face;
    cell(line, Column::Story) = story;
    return line;
}

void addTotals(std::vector<TakeoffLine>& lines, const core::StoryTakeoff& steel,
               const QString& story, const QLocale& locale)
{
    std::int64_t length = 0;
    for (const auto& [diameters, face] : {std::pair{&steel.longitudinal, QString()},
                                          std::pair{&steel.stirrups, texts::stirrupFace}}) {
        for (const core::DiameterSteel& diameter : *diameters) {
            TakeoffLine line = totalLine(story, face);
            cell(line, Column::Diameter) = QString::number(diameter.diameter);
            cell(line, Column::TotalLength) = metres(diameter.length, locale);
            cell(line, Column::Weight) = fixed(diameter.weight, weightDecimals, locale);
            lines.push_back(line);
            length += diameter.length;
        }
    }
    TakeoffLine all = totalLine(story, QString());
    cell(all, Column::TotalLength) = metres(length, locale);
    cell(all, Column::Weight) = fixed(steel.weight(), weightDecimals, locale);
    cell(all, Column::PerConcrete) =
        fixed(steel.kilogramsPerCubicMetre(), perConcreteDecimals, locale);
    lines.push_back(all);
}

} // namespace

const TakeoffLine& takeoffHeaders()
{
    static const TakeoffLine headers{
        texts::takeoffPart,      texts::takeoffType,  texts::takeoffFace,
        texts::takeoffKind,      texts::takeoffCount, texts::takeoffDiameter,
        texts::takeoffCutLength, texts::takeoffBeams, texts::takeoffTotalLength,
        texts::takeoffWeight,    texts::takeoffStory, texts::takeoffPerConcrete};
    return headers;
}

std::vector<TakeoffLine> takeoffLines(const DetailedBeams& beams, const QLocale& locale)
{
    const std::vector<core::BarLine>& bars = beams.barLines();
    const core::SteelTakeoff steel = core::steelTakeoff(beams.scheduled(), beams.types(), bars);
    std::vector<TakeoffLine> lines;
    lines.reserve(bars.size());
    for (const core::BarLine& bar : bars) {
        lines.push_back(barLine(bar, locale));
    }
    for (const core::StoryTakeoff& story : steel.stories) {
        addTotals(lines, story, beams.stories().at(static_cast<qsizetype>(story.story)), locale);
    }
    addTotals(lines, steel.building, texts::wholeBuilding, locale);
    return lines;
}

QString takeoffText(const std::vector<TakeoffLine>& lines)
{
    return tabSeparated(takeoffHeaders(), lines);
}

} // namespace ui
