// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "design/design_form.h"

#include <QString>

#include <array>
#include <cstddef>

namespace ui {

// The text of a list's item as the window's list shows it, blanks kept;
// empty for an index outside the list.
[[nodiscard]] QString listItemText(ListKind kind, int index);

// A form without a window: lists hold an index, fields and display strings
// hold text, so that the commands can run where no window is.
class MemoryForm : public DesignForm {
public:
    [[nodiscard]] int selectedIndex(RebarList list) const override;
    // The item text the window's list shows at the selected index.
    [[nodiscard]] QString selectedText(RebarList list) const override;
    void setSelectedIndex(RebarList list, int index) override;
    [[nodiscard]] QString text(Field field) const override;
    void setText(Field field, const QString& text) override;
    [[nodiscard]] QString displayString(RebarList list) const override;
    void setDisplayString(RebarList list, const QString& text) override;

    // Where a list's index stands: group by group, diameter then count.
    static std::size_t slot(RebarList list)
    {
        return static_cast<std::size_t>(list.group) * 2 + (list.kind == ListKind::Count ? 1 : 0);
    }

private:
    static constexpr std::size_t listCount = std::size_t{2} * rebarGroupCount;
    static constexpr std::size_t fieldCount = 5;

    std::array<int, listCount> m_indexes{-1, -1, -1, -1, -1, -1};
    std::array<QString, listCount> m_displayStrings;
    std::array<QString, fieldCount> m_texts;
};

} // namespace ui
