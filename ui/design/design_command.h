// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/design_check.h"

#include <QLocale>

#include <optional>

namespace ui {

class DesignForm;

// The design command: reads the three rebar groups and the required area from
// the form, and writes, in this order, each group's two display strings (count,
// then diameter), the total area line and the summary line. Then:
// - enough steel: the verdict line, then the warning line (emptied);
// - too little: the verdict line, the warning line, then the verdict line
//   again, emptied, so that the warning stands alone;
// - an unreadable required area: the warning line (asking for a number),
//   then the verdict line (emptied).
// Numbers are read and written by the given locale.
//
// Returns the outcome it showed; empty when the required area was not a
// usable number.
std::optional<core::DesignOutcome> runDesignCommand(DesignForm& form, const QLocale& locale);

// The same for a required area its caller has already read from the form
// with parseArea (empty when unreadable).
std::optional<core::DesignOutcome> runDesignCommand(DesignForm& form, const QLocale& locale,
                                                    std::optional<double> required);

} // namespace ui
