// SPDX-License-Identifier: GPL-3.0-or-later
#include "design/suggest_command.h"

#include "design/area_number.h"
#include "design/design_command.h"
#include "design/design_form.h"

namespace ui {

// Copies list indexes as they are, without decoding them to sizes or counts; selectedArrangement
// is the reverse.
void selectArrangement(DesignForm& form, const core::Arrangement& arrangement)
{
    for (int group = 0; group < rebarGroupCount; ++group) {
        const core::GroupChoice choice = arrangement.at(static_cast<std::size_t>(group));
        form.setSelectedIndex({group, ListKind::Diameter}, choice.diameterIndex);
        form.setSelectedIndex({group, ListKind::Count}, choice.countIndex);
    }
}

core::Arrangement selectedArrangement(const DesignForm& form)
{
    core::Arrangement arrangement{};
    for (int group = 0; group < rebarGroupCount; ++group) {
        // The braces fill the choice by position, so these two lines must keep the order diameter,
        // then count. An unselected list comes through as -1.
        arrangement.at(static_cast<std::size_t>(group)) = {
            form.selectedIndex({group, ListKind::Diameter}),
            form.selectedIndex({group, ListKind::Count})};
    }
    return arrangement;
}

std::optional<core::DesignOutcome> runSuggestCommand(DesignForm& form, const QLocale& locale,
                                                     std::size_t rank,
                                                     const core::Suggester& suggester,
                                                     std::optional<int> width)
{
    // One parse serves both the search and the judgement, so the two cannot work from different
    // numbers.
    return runSuggestCommand(form, locale, parseArea(form.text(Field::RequiredArea), locale), rank,
                             suggester, width);
}

std::optional<core::DesignOutcome>
runSuggestCommand(DesignForm& form, const QLocale& locale, std::optional<double> required,
                  std::size_t rank, const core::Suggester& suggester, std::optional<int> width)
{
    if (required) {
        // Without a suggestion the lists keep the user's own choice, and that choice is what gets
        // judged below.
        if (const auto suggestion = suggester.suggest(*required, rank, width)) {
            // Has to come before the design command, which takes the bars from the form's lists
            // and knows nothing of the suggestion itself.
            selectArrangement(form, suggestion->arrangement);
        }
    }
    // Runs in each case, even with no required area, since it writes the total, the summary and
    // the request for a number.
    return runDesignCommand(form, locale, required);
}

} // namespace ui
