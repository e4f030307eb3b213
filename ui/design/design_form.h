// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What the design and suggestion commands need of the window: the six rebar
// lists and the text fields they read and write. A test can stand in for the
// window.
namespace ui {

// Each rebar group is chosen with a diameter list and a count list.
inline constexpr int rebarGroupCount = 3;
enum class ListKind { Diameter, Count };

// One of the six rebar lists: group 0, 1 or 2, and which of its two lists.
struct RebarList {
    int group = 0;
    ListKind kind = ListKind::Diameter;

    friend bool operator==(RebarList, RebarList) = default;
};

// The text fields the command reads (the required area) and writes.
enum class Field { RequiredArea, TotalArea, Summary, Warning, Verdict };

class DesignForm {
public:
    DesignForm() = default;
    DesignForm(const DesignForm&) = delete;
    DesignForm& operator=(const DesignForm&) = delete;
    DesignForm(DesignForm&&) = delete;
    DesignForm& operator=(DesignForm&&) = delete;
    virtual ~DesignForm() = default;

    // -1 when nothing is selected.
    [[nodiscard]] virtual int selectedIndex(RebarList list) const = 0;
    // Empty when nothing is selected; blanks kept.
    [[nodiscard]] virtual QString selectedText(RebarList list) const = 0;
    // Selects the item at index and shows it; only the suggestion sets lists.
    virtual void setSelectedIndex(RebarList list, int index) = 0;
    [[nodiscard]] virtual QString text(Field field) const = 0;
    virtual void setText(Field field, const QString& text) = 0;

    // The text each list contributes to the summary line, set by the command;
    // the form keeps it because the summary line is read back from it.
    [[nodiscard]] virtual QString displayString(RebarList list) const = 0;
    virtual void setDisplayString(RebarList list, const QString& text) = 0;
};

} // namespace ui
