// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "design_check.h"

#include <QLocale>

#include <optional>

namespace ui {

class DesignForm;

// The design command: reads the three rebar groups and the required area from
// the form, and writes, in this order, each group's two display strings (count,
// then diameter), the total area line, the summary line, then the verdict line
// and the warning line. Numbers are read and written by the given locale.
//
// Returns the outcome it showed; empty when the required area was not a
// usable number, in which case the warning line asks for a number and the
// verdict line is emptied.
std::optional<core::DesignOutcome> runDesignCommand(DesignForm& form, const QLocale& locale);

} // namespace ui
