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

} // namespace

const std::array<SectionColumn, SectionTable::ColumnCount>& sectionColumns()
{
    static const std::array<SectionColumn, SectionTable::ColumnCount> columns{{
        {texts::storyHeader, false, false, 0.0, 0.055, true, true, true,
         [](const Section& section) { return section.place.story; }, noValue},
        {texts::sectionNameHeader, true, false, 0.19, 0.06, false, false, true,
         [](const Section& section) { return section.name; }, noValue},
        {texts::positionHeader, false, false, 0.0, 0.08, true, true, true,
         [](const Section& section) { return positionText(section.place); }, noValue},
        {texts::requiredAreaHeader, true, true, 0.10, 0.065, false, false, true,
         [](const Section& section) { return section.area; },
         [](const Section& section) { return section.required; }},
        {texts::widthHeader, true, true, 0.07, 0.05, false, false, true,
         [](const Section& section) { return section.width; },
         [](const Section& section) {
             return section.faceWidth.millimetres
                        ? std::optional<double>(*section.faceWidth.millimetres)
                        : std::nullopt;
         }},
        {texts::arrangementHeader, false, true, 0.14, 0.11, true, false, true,
         [](const Section& section) { return section.summary; }, noValue},
        {texts::layersHeader, false, true, 0.09, 0.075, true, false, true,
         [](const Section& section) { return section.layers; }, noValue},
        {texts::providedAreaHeader, false, true, 0.09, 0.065, false, false, true,
         [](const Section& section) { return section.provided; },
         [](const Section& section) {
             return section.outcome ? std::optional(section.outcome->provided.total) : std::nullopt;
         }},
        {texts::verdictHeader, false, false, 0.26, 0.18, true, false, true,
         [](const Section& section) { return section.verdict; }, noValue},
        {texts::sectionHeader, false, true, 0.0, 0.125, true, true, false,
         [](const Section& section) { return section.place.section; }, noValue},
        {texts::heightHeader, false, true, 0.0, 0.045, true, true, false,
         [](const Section& section) {
             return section.place.height ? QString::number(*section.place.height) : QString();
         },
         [](const Section& section) {
             return section.place.height ? std::optional<double>(*section.place.height)
                                         : std::nullopt;
         }},
        {texts::lengthHeader, false, true, 0.0, 0.045, false, true, false,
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
