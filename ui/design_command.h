#pragma once

#include "core/design_check.h"

#include <QLocale>

#include <optional>

namespace ui {

class DesignForm;

// The design command: reads the three rebar groups and the required area from
// the form, and writes, in this order, each group's two display strings, the
// area line Text1, the summary line Text2, then the verdict line Text12 and the
// warning line Text11. Numbers are read and written by the given locale.
//
// Returns the outcome it showed; empty when the required area was not a
// usable number, in which case Text11 asks for a number and Text12 is emptied.
std::optional<core::DesignOutcome> runDesignCommand(DesignForm& form, const QLocale& locale);

} // namespace ui
