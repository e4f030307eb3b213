// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "design/design_form.h"

#include <QString>

#include <array>
#include <utility>

// The object names of both windows, their controls and their dialogs, in one
// place. Scripts, screen readers and tests find the controls by these names,
// so they stay as they are; the code names the controls by what they hold. The display
// strings were once the hidden fields Text3-Text5 (counts) and Text7-Text9
// (diameters); the window keeps them as plain strings.
namespace ui {

// The window's object name is its form name from the first design, which
// outside scripts address; the user sees the title "Morvalen".
inline constexpr const char* windowName = "Norrik";
inline constexpr const char* designButtonName = "Command1";

// The sections table's window, its table of rows and of beams, its counts by verdict and the
// paste's column question.
inline constexpr const char* sectionsWindowName = "Sections";
inline constexpr const char* sectionViewName = "SectionTable";
inline constexpr const char* beamViewName = "BeamTable";
inline constexpr const char* sectionTabsName = "Views";
inline constexpr const char* sectionCountsName = "Counts";
inline constexpr const char* pasteColumnsDialogName = "PasteColumns";
inline constexpr const char* pasteNameColumnName = "NameColumn";
inline constexpr const char* pasteAreaColumnName = "AreaColumn";
inline constexpr const char* pasteWidthColumnName = "WidthColumn";
inline constexpr const char* pasteHeightColumnName = "HeightColumn";
inline constexpr const char* importDialogName = "ImportExport";
inline constexpr const char* importStoriesName = "Stories";
inline constexpr const char* importAllName = "AllStories";
inline constexpr const char* importNoneName = "NoStories";
inline constexpr const char* importButtonName = "Import";
inline constexpr const char* settingsDialogName = "SuggestionSettings";
inline constexpr const char* settingsWidthName = "BeamWidth";
inline constexpr const char* settingsCoverName = "Cover";
inline constexpr const char* settingsStirrupName = "Stirrup";
inline constexpr const char* settingsAggregateName = "Aggregate";
inline constexpr const char* settingsLayersName = "Layers";
inline constexpr const char* settingsConcreteName = "Concrete";
inline constexpr const char* settingsSteelName = "Steel";
inline constexpr const char* settingsDiametersName = "Diameters"; // holds a check box each
inline constexpr const char* settingsBuildableName = "BuildableOnly";
inline constexpr const char* settingsProblemName = "SettingsProblem";
inline constexpr const char* settingsFramingName = "Framing";
// The import's materials: a value read is a label, one to choose a field.
inline constexpr const char* importConcreteName = "ImportConcrete";
inline constexpr const char* importSteelName = "ImportSteel";
inline constexpr const char* importFramingName = "ImportFraming";
inline constexpr const char* importConcreteSourceName = "ImportConcreteSource";
inline constexpr const char* importSteelSourceName = "ImportSteelSource";
inline constexpr const char* importFramingSourceName = "ImportFramingSource";

// The labels, a control array each: Label1(0) to Label1(2) and Label18(0).
inline constexpr const char* chooseRebarLabelName = "Label1(0)";
inline constexpr const char* requiredAreaLabelName = "Label1(1)";
inline constexpr const char* creditLabelName = "Label1(2)";
inline constexpr const char* plusLabelName = "Label18(0)";

inline constexpr std::array<std::pair<RebarList, const char*>, 6> listNames{{
    {{0, ListKind::Diameter}, "List1"},
    {{1, ListKind::Diameter}, "List2"},
    {{0, ListKind::Count}, "List3"},
    {{1, ListKind::Count}, "List4"},
    {{2, ListKind::Count}, "List5"},
    {{2, ListKind::Diameter}, "List6"},
}};

inline constexpr std::array<std::pair<Field, const char*>, 5> fieldNames{{
    {Field::TotalArea, "Text1"},
    {Field::Summary, "Text2"},
    {Field::RequiredArea, "Text10"},
    {Field::Warning, "Text11"},
    {Field::Verdict, "Text12"},
}};

template <typename Key, std::size_t N>
QString nameIn(const std::array<std::pair<Key, const char*>, N>& names, Key key)
{
    for (const auto& [named, name] : names) {
        if (named == key) {
            return QString::fromLatin1(name);
        }
    }
    return {};
}

inline QString controlName(RebarList list)
{
    return nameIn(listNames, list);
}

inline QString controlName(Field field)
{
    return nameIn(fieldNames, field);
}

} // namespace ui
