// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace ui {

struct Section;

// What a checking engineer finds in a row with a verdict, in words: the
// code's minimum steel and ductility for its bars as they lie, their
// spacing for crack control, whether they fit the width at all, skin bars
// on a deep face, and what the face allows beside the verdict
// (core::designFace decides each). The texts are joined by "؛ "; `fails`
// when a check is not met or the height cannot be read. A row without a
// height is not checked, and says so; one with too little steel never
// says that the code is met. An overstressed row ("o/s") has no verdict,
// and its check says why, as one not met.
struct SectionCheck {
    QString text;
    bool fails = false;
};

// The row's check; an empty text for any other row without a verdict.
[[nodiscard]] SectionCheck checkOf(const Section& section);

} // namespace ui
