// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/arrangement_search.h"
#include "core/design_check.h"
#include "core/face_design.h"
#include "core/suggester.h"

#include <QLocale>

#include <cstddef>
#include <optional>

namespace ui {

class DesignForm;

// The suggestion: sets the six lists to the face's rank-th suggested
// arrangement (core::designFace, wrapping after the last) for the typed
// required area, then runs the design command, whose lines show what was
// suggested and how it is judged. The face is the rules' own (an empty
// FaceInput) or a row's of the sections table, whose suggestions then go
// in the table's order; its area, rank and arrangement are not used. An
// unreadable required area leaves the lists as they are, and the design
// command asks for a number; a width that keeps the face from a design
// leaves them too. Returns what the design command returns.
std::optional<core::DesignOutcome> runSuggestCommand(DesignForm& form, const QLocale& locale,
                                                     core::FaceInput face, std::size_t rank,
                                                     const core::Suggester& suggester);

// Sets the six lists to show the arrangement.
void selectArrangement(DesignForm& form, const core::Arrangement& arrangement);
// The arrangement the six lists show.
core::Arrangement selectedArrangement(const DesignForm& form);

} // namespace ui
