// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/section_columns.h"

#include "sections/section_texts.h"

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
        {texts::sectionNameHeader, true, false, 0.19, false,
         [](const Section& section) { return section.name; }, noValue},
        {texts::requiredAreaHeader, true, true, 0.10, false,
         [](const Section& section) { return section.area; },
         [](const Section& section) { return section.required; }},
        {texts::widthHeader, true, true, 0.07, false,
         [](const Section& section) { return section.width; },
         [](const Section& section) {
             return section.faceWidth.millimetres
                        ? std::optional<double>(*section.faceWidth.millimetres)
                        : std::nullopt;
         }},
        {texts::arrangementHeader, false, true, 0.14, true,
         [](const Section& section) { return section.summary; }, noValue},
        {texts::layersHeader, false, true, 0.09, true,
         [](const Section& section) { return section.layers; }, noValue},
        {texts::providedAreaHeader, false, true, 0.09, false,
         [](const Section& section) { return section.provided; },
         [](const Section& section) {
             return section.outcome ? std::optional(section.outcome->provided.total) : std::nullopt;
         }},
        {texts::verdictHeader, false, false, 0.26, true,
         [](const Section& section) { return section.verdict; }, noValue},
    }};
    return columns;
}

} // namespace ui
