// SPDX-License-Identifier: GPL-3.0-or-later
#include "design/memory_form.h"

#include "core/rebar_selection.h"

namespace ui {

// Keeps a form's state in arrays: list indexes and display strings share the place slot() gives
// them, and texts stand at their Field's own number. The selected text is not stored but looked up
// from the index in the core item tables, so the two cannot disagree.
int MemoryForm::selectedIndex(RebarList list) const
{
    return m_indexes.at(slot(list));
}

QString listItemText(ListKind kind, int index)
{
    const auto at = static_cast<std::size_t>(index);
    const bool counts = kind == ListKind::Count;
    const std::size_t items = counts ? core::countItems.size() : core::diameterItems.size();
    // The -1 of a list with nothing selected ends here, as an empty text.
    if (index < 0 || at >= items) {
        return {};
    }
    const std::string_view item = counts ? core::countItems.at(at) : core::diameterItems.at(at);
    return QString::fromUtf8(item.data(), static_cast<qsizetype>(item.size()));
}

QString MemoryForm::selectedText(RebarList list) const
{
    return listItemText(list.kind, selectedIndex(list));
}

void MemoryForm::setSelectedIndex(RebarList list, int index)
{
    // Stored unchecked: an index outside the list reads back as given, with an empty text.
    m_indexes.at(slot(list)) = index;
}

QString MemoryForm::text(Field field) const
{
    return m_texts.at(static_cast<std::size_t>(field));
}

void MemoryForm::setText(Field field, const QString& text)
{
    m_texts.at(static_cast<std::size_t>(field)) = text;
}

QString MemoryForm::displayString(RebarList list) const
{
    return m_displayStrings.at(slot(list));
}

void MemoryForm::setDisplayString(RebarList list, const QString& text)
{
    m_displayStrings.at(slot(list)) = text;
}

} // namespace ui
