// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/arrangement_search.h"

#include <QLocale>
#include <QString>

// The words of a row: the texts its columns show, made from its design.
namespace ui {

struct Section;
struct SectionInput;

// Whether the analysis program gave the row's area as overstressed ("o/s"
// in any case): the section is too small for its moment.
[[nodiscard]] bool overstressed(const SectionInput& row);

// The groups as the design command's summary line writes them, blanks
// folded, "+" between: "4 T 12 + 3 T 10".
[[nodiscard]] QString groupsText(const core::Arrangement& arrangement);

// Sets the row's texts and which cell keeps it from a verdict from its
// design and what was given.
void describe(Section& section, const QLocale& locale);

} // namespace ui
