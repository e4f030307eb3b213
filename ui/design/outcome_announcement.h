// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/design_check.h"

#include <QString>

#include <optional>

namespace ui {

class DesignForm;

enum class Command { Design, Suggestion };

// What a screen reader says once a command has written its lines to the
// form, most telling first, blanks folded:
// - a suggestion: the summary line of the suggested groups, then as below;
// - a usable design: the verdict line, or the warning when the steel is
//   too little, then the area line;
// - an unreadable required area (no outcome): the warning alone.
QString outcomeAnnouncement(const DesignForm& form, Command command,
                            const std::optional<core::DesignOutcome>& outcome);

} // namespace ui
