// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/arrangement_search.h"
#include "core/design_check.h"
#include "core/suggester.h"

#include <QLocale>

#include <cstddef>
#include <optional>

namespace ui {

class DesignForm;

// The suggestion: sets the six lists to the rank-th suggested arrangement for
// the typed required area (wrapping after the last) in a face of the given
// width, or of the rules' width, then runs the design command, whose lines
// show what was suggested and how it is judged. An unreadable required area
// leaves the lists as they are, and the design command asks for a number;
// a width no two bars fit leaves them too. Returns what the design command
// returns.
std::optional<core::DesignOutcome> runSuggestCommand(DesignForm& form, const QLocale& locale,
                                                     std::size_t rank,
                                                     const core::Suggester& suggester,
                                                     std::optional<int> width = std::nullopt);
// The same for a required area already read (empty when unreadable).
std::optional<core::DesignOutcome>
runSuggestCommand(DesignForm& form, const QLocale& locale, std::optional<double> required,
                  std::size_t rank, const core::Suggester& suggester, std::optional<int> width);

// Sets the six lists to show the arrangement.
void selectArrangement(DesignForm& form, const core::Arrangement& arrangement);
// The arrangement the six lists show.
core::Arrangement selectedArrangement(const DesignForm& form);

} // namespace ui
