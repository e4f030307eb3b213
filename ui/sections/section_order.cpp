// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/section_order.h"

#include "sections/section_table.h"

#include <QLocale>

namespace ui {

namespace {

// The verdicts from the most pressing: too little steel, then too much.
int urgency(core::Verdict verdict)
{
    switch (verdict) {
    case core::Verdict::Insufficient:
        return 0;
    case core::Verdict::Uneconomical:
        return 1;
    case core::Verdict::Approved:
        return 2;
    }
    return 3;
}

// -1, 0 or 1 as a is before, with or after b.
template <typename T> int compared(const T& a, const T& b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

} // namespace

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
    if (column != SectionTable::Name && column != SectionTable::Story &&
        a.readable() != b.readable()) {
        // Unreadable last whichever way the column sorts: the proxy reverses
        // this comparison for a descending sort.
        return sortOrder() == Qt::AscendingOrder ? a.readable() : b.readable();
    }
    int order = 0;
    switch (column) {
    case SectionTable::Story:
        order = m_collator.compare(a.place.story, b.place.story);
        break;
    case SectionTable::Name:
        order = m_collator.compare(a.name, b.name);
        break;
    case SectionTable::Position:
        order = compared(positionOrder(a.place), positionOrder(b.place));
        break;
    case SectionTable::RequiredArea:
        order = compared(a.required.value_or(0.0), b.required.value_or(0.0));
        break;
    case SectionTable::Width:
        order = m_collator.compare(a.width, b.width);
        break;
    case SectionTable::Arrangement:
        order = m_collator.compare(a.summary, b.summary);
        break;
    case SectionTable::Layers:
        order = m_collator.compare(a.layers, b.layers);
        break;
    case SectionTable::ProvidedArea:
        order = a.design.outcome && b.design.outcome
                    ? compared(a.design.outcome->provided.total, b.design.outcome->provided.total)
                    : 0;
        break;
    case SectionTable::Verdict:
        order = a.design.outcome && b.design.outcome ? compared(urgency(a.design.outcome->verdict),
                                                                urgency(b.design.outcome->verdict))
                                                     : 0;
        break;
    default:
        break;
    }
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
