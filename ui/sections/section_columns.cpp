// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/section_columns.h"

#include "sections/section_texts.h"

#include <algorithm>

namespace ui {

namespace {

std::optional<double> noValue(const Section& /*section*/)
{
    return std::nullopt;
}

std::optional<double> millimetresIn(const MillimetreCell& cell)
{
    return cell.millimetres ? std::optional<double>(*cell.millimetres) : std::nullopt;
}

} // namespace

const std::array<SectionColumn, SectionTable::ColumnCount>& sectionColumns()
{
    static const std::array<SectionColumn, SectionTable::ColumnCount> columns{{
        {texts::storyHeader, false, false, 0.0, 0.055, true, true, true,
         [](const Section& section) { return section.place.story; }, noValue},
        {texts::sectionNameHeader, true, false, 0.10, 0.06, false, false, true,
         [](const Section& section) { return section.name; }, noValue},
        {texts::positionHeader, false, false, 0.0, 0.08, true, true, true,
         [](const Section& section) { return positionText(section.place); }, noValue},
        {texts::requiredAreaHeader, true, true, 0.08, 0.065, false, false, true,
         [](const Section& section) { return section.area; },
         [](const Section& section) { return section.required; }},
        {texts::widthHeader, true, true, 0.07, 0.05, false, false, true,
         [](const Section& section) { return section.width; },
         [](const Section& section) { return millimetresIn(section.faceWidth); }},
        {texts::heightHeader, true, true, 0.07, 0.045, false, false, true,
         [](const Section& section) { return section.height; },
         [](const Section& section) { return millimetresIn(section.faceHeight); }},
        {texts::arrangementHeader, false, true, 0.13, 0.10, true, false, true,
         [](const Section& section) { return section.summary; }, noValue},
        {texts::layersHeader, false, true, 0.07, 0.06, true, false, true,
         [](const Section& section) { return section.layers; }, noValue},
        {texts::providedAreaHeader, false, true, 0.08, 0.065, false, false, true,
         [](const Section& section) { return section.provided; },
         [](const Section& section) {
             return section.design.outcome ? std::optional(section.design.outcome->provided.total)
                                           : std::nullopt;
         }},
        {texts::verdictHeader, false, false, 0.18, 0.12, true, false, true,
         [](const Section& section) { return section.verdict; }, noValue},
        {texts::checkHeader, false, false, 0.16, 0.13, true, false, true,
         [](const Section& section) { return section.check; }, noValue},
        {texts::sectionHeader, false, true, 0.0, 0.09, true, true, false,
         [](const Section& section) { return section.place.section; }, noValue},
        {texts::lengthHeader, false, true, 0.0, 0.04, false, true, false,
         [](const Section& section) {
             return section.place.length ? QString::number(*section.place.length) : QString();
         },
         [](const Section& section) { return section.place.length; }},
    }};
    return columns;
}

bool anyImported(const std::vector<Section>& sections)
{
    return std::any_of(sections.begin(), sections.end(),
                       [](const Section& section) { return section.place.imported(); });
}

std::vector<int> columnsFor(bool imported)
{
    std::vector<int> shown;
    for (int column = 0; column < SectionTable::ColumnCount; ++column) {
        if (imported || !sectionColumns().at(column).imported) {
            shown.push_back(column);
        }
    }
    return shown;
}

} // namespace ui
