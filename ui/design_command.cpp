/*
 * Adds up the steel area of three rebar groups and judges it against a required area, working
 * entirely through a DesignForm. A table of controls tells readGroup which lists to decode and
 * which fields to fill; the decoded groups go to core for the total, while summaryLine picks the
 * texts up again from those fields. The form is therefore shared state, and the groups must be
 * read before the summary is built. The required area is parsed after both lines are written, so
 * they appear even when it is unreadable.
 */
#include "ui/design_command.h"

#include "core/design_check.h"
#include "core/rebar_selection.h"
#include "ui/area_number.h"
#include "ui/design_form.h"
#include "ui/design_texts.h"

#include <array>

namespace ui {

namespace {

// Ties the two lists of a group to the two fields that hold their display strings, so one routine
// can serve each group.
struct GroupControls {
    ListId diameterList;
    ListId countList;
    FieldId countDisplay;
    FieldId diameterDisplay;
};

// The list numbers do not follow the groups: the third takes its diameter from List6 and its count
// from List5, while the first uses List1 and List3. The row order fixes the order of groups in the
// summary.
constexpr std::array<GroupControls, 3> groupControls{{
    {ListId::List1, ListId::List3, FieldId::Text3, FieldId::Text7},
    {ListId::List2, ListId::List4, FieldId::Text4, FieldId::Text8},
    {ListId::List6, ListId::List5, FieldId::Text5, FieldId::Text9},
}};

// Each display string comes from its own list but shows only when the other
// list of the pair has a choice: a count without a diameter says nothing.
core::RebarGroup readGroup(DesignForm& form, const GroupControls& controls)
{
    const float diameter = core::decodeDiameter(form.selectedIndex(controls.diameterList));
    const float count = core::decodeCount(form.selectedIndex(controls.countList));
    // Written even when blank, because the summary is read back from these fields and would
    // otherwise repeat an old choice. With a count but no diameter, both fields end up empty.
    form.setText(controls.countDisplay, diameter == core::noneSelected
                                            ? QString()
                                            : form.selectedText(controls.countList));
    form.setText(controls.diameterDisplay, count == core::noneSelected
                                               ? QString()
                                               : form.selectedText(controls.diameterList));
    return core::rebarGroup(diameter, count);
}

QString summaryLine(const DesignForm& form)
{
    return texts::summaryEdge + form.text(FieldId::Text3) + form.text(FieldId::Text7) +
           texts::summaryGap12 + form.text(FieldId::Text4) + form.text(FieldId::Text8) +
           texts::summaryGap23 + form.text(FieldId::Text5) + form.text(FieldId::Text9) +
           texts::summaryEdge;
}

} // namespace

std::optional<core::DesignOutcome> runDesignCommand(DesignForm& form, const QLocale& locale)
{
    std::array<core::RebarGroup, 3> groups{};
    for (std::size_t i = 0; i < groups.size(); ++i) {
        groups.at(i) = readGroup(form, groupControls.at(i));
    }
    const core::ProvidedArea provided = core::provideArea(groups);
    form.setText(FieldId::Text1, texts::areaPrefix + formatArea(provided.total, locale) +
                                     texts::areaUnit + texts::areaCaption);
    form.setText(FieldId::Text2, summaryLine(form));

    const std::optional<double> required = parseArea(form.text(FieldId::Text10), locale);
    std::optional<core::DesignOutcome> outcome;
    if (required) {
        outcome = core::assessDesign(provided, *required);
    }
    // Reached with no number as well as with no judgement; both message fields are set so that an
    // old verdict does not linger.
    if (!outcome) {
        form.setText(FieldId::Text11, texts::enterNumber);
        form.setText(FieldId::Text12, QString());
        return outcome;
    }

    const bool uneconomical = outcome->verdict == core::Verdict::Uneconomical;
    // Insufficient also passes through here as approved, and the branch below empties the field
    // again.
    form.setText(FieldId::Text12, uneconomical ? texts::uneconomical : texts::approved);
    if (outcome->verdict == core::Verdict::Insufficient) {
        form.setText(FieldId::Text11, texts::chooseLarger);
        form.setText(FieldId::Text12, QString());
    } else {
        // Removes the warning of an earlier run once the steel is enough.
        form.setText(FieldId::Text11, QString());
    }
    return outcome;
}

} // namespace ui
