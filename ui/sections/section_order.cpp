// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/section_order.h"

#include "sections/section_columns.h"
#include "sections/section_table.h"

#include <QLocale>

namespace ui {

SectionOrder::SectionOrder(QObject* parent)
    : QSortFilterProxyModel(parent), m_collator(QLocale(QLocale::Persian, QLocale::Iran))
{
    // "B10" after "B9", as an engineer numbers beams.
    m_collator.setNumericMode(true);
    m_collator.setCaseSensitivity(Qt::CaseInsensitive);
    setSortRole(Qt::EditRole);
}

void SectionOrder::setAttentionOnly(bool only)
{
    if (only != m_attentionOnly) {
        m_attentionOnly = only;
        invalidateRowsFilter();
    }
}

void SectionOrder::setStory(const QString& story)
{
    if (story != m_story) {
        m_story = story;
        invalidateRowsFilter();
    }
}

bool SectionOrder::filterAcceptsRow(int sourceRow, const QModelIndex& /*sourceParent*/) const
{
    const auto* table = qobject_cast<const SectionTable*>(sourceModel());
    const Section& section = table->section(sourceRow);
    if (!m_story.isEmpty() && section.place.story != m_story) {
        return false;
    }
    return !m_attentionOnly || needsAttention(section);
}

bool SectionOrder::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const auto* table = qobject_cast<const SectionTable*>(sourceModel());
    const Section& a = table->section(left.row());
    const Section& b = table->section(right.row());
    const int column = left.column();
    if (column != SectionTable::Label && column != SectionTable::Story &&
        a.readable() != b.readable()) {
        // Unreadable last whichever way the column sorts: the proxy reverses
        // this comparison for a descending sort.
        return sortOrder() == Qt::AscendingOrder ? a.readable() : b.readable();
    }
    const int order = sectionColumns().at(column).compare(a, b, m_collator);
    if (order == 0) {
        // Equal keys in the table's own order, whichever way the column
        // sorts: a row that changes goes back among its equals where a
        // fresh sort would put it.
        return sortOrder() == Qt::AscendingOrder ? left.row() < right.row()
                                                 : right.row() < left.row();
    }
    return order < 0;
}

} // namespace ui
