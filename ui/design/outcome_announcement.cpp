// SPDX-License-Identifier: GPL-3.0-or-later
#include "design/outcome_announcement.h"

#include "design/design_form.h"

#include <QStringList>

namespace ui {

QString outcomeAnnouncement(const DesignForm& form, Command command,
                            const std::optional<core::DesignOutcome>& outcome)
{
    // The texts are read from the form, not worked out from the outcome, so the command must have
    // finished writing before this is called.
    if (!outcome) {
        return form.text(Field::Warning).simplified();
    }
    QStringList lines;
    if (command == Command::Suggestion) {
        lines.append(form.text(Field::Summary));
    }
    const bool tooLittle = outcome->verdict == core::Verdict::Insufficient;
    // The command empties the verdict when the steel is too little, so the warning is the line
    // with something to say.
    lines.append(form.text(tooLittle ? Field::Warning : Field::Verdict));
    lines.append(form.text(Field::TotalArea));
    for (QString& line : lines) {
        // Folding comes before joining, so the padding disappears around each full stop too: "
        // As =4.522  cm2" becomes "As =4.522 cm2".
        line = line.simplified();
    }
    // A full stop between the lines gives the speech a pause.
    return lines.join(QStringLiteral(". "));
}

} // namespace ui
