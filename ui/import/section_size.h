// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

namespace ui {

// A beam section's size in millimetres, as its name gives it.
struct SectionSize {
    int width = 0;
    int height = 0;

    friend bool operator==(SectionSize, SectionSize) = default;
};

// The size in a section's name: the first "<b>X<h>" (X or x) in it, as in
// "B400X600-C45/55" (b 400, h 600). Both numbers are millimetres when either
// is 100 or more, else centimetres ("B40X60" is 400 by 600 mm). Nothing when
// the name holds no size.
std::optional<SectionSize> sectionSize(const QString& name);

// The concrete's cylinder strength f'c in MPa, from a grade in a section's
// name: "C45/55" in "B400X600-C45/55" gives 45. Nothing when the name
// holds no grade, or one no concrete has.
std::optional<int> concreteGrade(const QString& name);

} // namespace ui
