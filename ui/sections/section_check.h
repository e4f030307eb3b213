// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/suggester.h"

#include <QString>

namespace ui {

struct Section;

// What the row's suggestion says of the face beside its verdict: nothing,
// or that nothing smaller can be built (so an uneconomical verdict cannot
// be bettered), or that nothing buildable in the width gives the area.
enum class FaceLimit { None, LeastBuildable, TooSmall };

// What a checking engineer finds in a row with a verdict: the code's
// minimum steel and ductility for its bars as they lie, their spacing for
// crack control, whether they fit the width at all, and skin bars on a deep
// face. The texts are joined by "؛ "; `fails` when a check is not met or the
// height cannot be read. A row without a height is not checked, and says so.
struct SectionCheck {
    QString text;
    bool fails = false;
};

// The row's check, its f'c and fy its own where its export or its
// section's grade gives them, else the rules'; an empty text for a row
// without a verdict.
[[nodiscard]] SectionCheck checkOf(const Section& section, const core::SuggestionRules& rules,
                                   FaceLimit limit);

} // namespace ui
