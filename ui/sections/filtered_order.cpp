// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/filtered_order.h"

#include <QLocale>

namespace ui {

// Narrows a table's lines by story and by need of attention, and gives derived proxies the rules
// for equal and missing keys. The two setters store a choice and rerun the row filter only when it
// really changed; filterAcceptsRow then tests both.
FilteredOrder::FilteredOrder(QObject* parent)
    : QSortFilterProxyModel(parent), m_collator(QLocale(QLocale::Persian, QLocale::Iran))
{
    // "B10" after "B9", as an engineer numbers beams.
    m_collator.setNumericMode(true);
    m_collator.setCaseSensitivity(Qt::CaseInsensitive);
}

void FilteredOrder::setAttentionOnly(bool only)
{
    if (only != m_attentionOnly) {
        m_attentionOnly = only;
        invalidateRowsFilter();
    }
}

void FilteredOrder::setStory(const QString& story)
{
    if (story != m_story) {
        m_story = story;
        invalidateRowsFilter();
    }
}

bool FilteredOrder::filterAcceptsRow(int sourceRow, const QModelIndex& /*sourceParent*/) const
{
    if (!m_story.isEmpty() && storyOf(sourceRow) != m_story) {
        return false;
    }
    return !m_attentionOnly || needsAttention(sourceRow);
}

bool FilteredOrder::before(int order, const QModelIndex& left, const QModelIndex& right) const
{
    // A descending sort asks with the two lines swapped: equal keys at rows 3 and 7 arrive as left
    // 7 and right 3, and 3 < 7 keeps row 3 first.
    if (order == 0) {
        return sortOrder() == Qt::AscendingOrder ? left.row() < right.row()
                                                 : right.row() < left.row();
    }
    return order < 0;
}

// The proxy reverses the comparison for a descending sort.
bool FilteredOrder::keyedFirst(bool leftKeyed) const
{
    return (sortOrder() == Qt::AscendingOrder) == leftKeyed;
}

} // namespace ui
