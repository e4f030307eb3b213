// SPDX-License-Identifier: GPL-3.0-or-later
#include "design/suggest_command.h"

#include "design/area_number.h"
#include "design/design_command.h"
#include "design/design_form.h"

namespace ui {

// Turns the typed area into a suggested arrangement, shows it in the form's six lists and lets the
// design command judge what the lists then hold. The area is parsed once, and the same value goes
// to both the search and the design command.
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
        arrangement.at(static_cast<std::size_t>(group)) = {
            form.selectedIndex({group, ListKind::Diameter}),
            form.selectedIndex({group, ListKind::Count})};
    }
    return arrangement;
}

std::optional<core::DesignOutcome> runSuggestCommand(DesignForm& form, const QLocale& locale,
                                                     core::FaceInput face, std::size_t rank,
                                                     const core::Suggester& suggester)
{
    const std::optional<double> required = parseArea(form.text(Field::RequiredArea), locale);
    if (required) {
        face.required = required;
        face.rank = rank;
        // A face may bring an arrangement of its own; it is dropped so that the rank decides.
        face.given.reset();
        const core::FaceDesign design = core::designFace(face, suggester);
        // Without an outcome the lists keep their selection, and the design command judges that
        // one.
        if (design.outcome) {
            selectArrangement(form, design.arrangement);
        }
    }
    // Runs for an unreadable area too: the empty value makes it ask for a number.
    return runDesignCommand(form, locale, required);
}

} // namespace ui
