// SPDX-License-Identifier: GPL-3.0-or-later
#include "design/design_command.h"

#include "core/design_check.h"
#include "core/rebar_selection.h"
#include "design/area_number.h"
#include "design/design_form.h"
#include "design/design_texts.h"

#include <array>

namespace ui {

namespace {

// Each display string comes from its own list but shows only when the other
// list of the pair has a choice: a count without a diameter says nothing.
core::RebarGroup readGroup(DesignForm& form, int group)
{
    const RebarList diameters{group, ListKind::Diameter};
    const RebarList counts{group, ListKind::Count};
    const float diameter = core::decodeDiameter(form.selectedIndex(diameters));
    const float count = core::decodeCount(form.selectedIndex(counts));
    // The texts are crossed on purpose: each is blanked by the other list's missing choice. With a
    // diameter but no count, the diameter text is blanked here and the count text is empty
    // already, so half a choice adds nothing to the summary.
    form.setDisplayString(counts,
                          diameter == core::noneSelected ? QString() : form.selectedText(counts));
    form.setDisplayString(diameters,
                          count == core::noneSelected ? QString() : form.selectedText(diameters));
    // A half that is not chosen is passed on as noneSelected; what area such a group has is left
    // to core.
    return core::rebarGroup(diameter, count);
}

// Reads the display strings back from the form, so readGroup must have run for the three groups
// first, or the line shows texts from an earlier run. Empty groups keep the gaps around them.
QString summaryLine(const DesignForm& form)
{
    const auto shown = [&form](int group) {
        return form.displayString({group, ListKind::Count}) +
               form.displayString({group, ListKind::Diameter});
    };
    return texts::summaryEdge + shown(0) + texts::summaryGap12 + shown(1) + texts::summaryGap23 +
           shown(2) + texts::summaryEdge;
}

} // namespace

std::optional<core::DesignOutcome> runDesignCommand(DesignForm& form, const QLocale& locale)
{
    // Parsing happens once here, and the overload below does the rest, so a caller that already
    // holds the number follows the same path.
    return runDesignCommand(form, locale, parseArea(form.text(Field::RequiredArea), locale));
}

std::optional<core::DesignOutcome> runDesignCommand(DesignForm& form, const QLocale& locale,
                                                    std::optional<double> required)
{
    std::array<core::RebarGroup, rebarGroupCount> groups{};
    for (int group = 0; group < rebarGroupCount; ++group) {
        groups.at(static_cast<std::size_t>(group)) = readGroup(form, group);
    }
    // The total does not depend on the required area, so these two lines are written before the
    // early return and show even when that area is unreadable.
    const core::ProvidedArea provided = core::provideArea(groups);
    form.setText(Field::TotalArea, texts::areaPrefix + formatArea(provided.total, locale) +
                                       texts::areaUnit + texts::areaCaption);
    form.setText(Field::Summary, summaryLine(form));

    std::optional<core::DesignOutcome> outcome;
    if (required) {
        outcome = core::assessDesign(provided, *required);
    }
    // Tests the outcome, not the required area, so one branch serves any run that ends without a
    // judgement. Both fields are written so that nothing from the previous run stays on view.
    if (!outcome) {
        form.setText(Field::Warning, texts::enterNumber);
        form.setText(Field::Verdict, QString());
        return outcome;
    }

    const bool uneconomical = outcome->verdict == core::Verdict::Uneconomical;
    // Insufficient also gets the approved text here, since only Uneconomical is told apart; the
    // branch below has to empty it again.
    form.setText(Field::Verdict, uneconomical ? texts::uneconomical : texts::approved);
    if (outcome->verdict == core::Verdict::Insufficient) {
        form.setText(Field::Warning, texts::chooseLarger);
        // The warning stands alone: the verdict written above is emptied.
        form.setText(Field::Verdict, QString());
    } else {
        // Clears a warning that an earlier run may have left.
        form.setText(Field::Warning, QString());
    }
    return outcome;
}

} // namespace ui
