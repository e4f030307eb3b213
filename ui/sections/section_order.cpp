// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/section_order.h"

#include "sections/section_columns.h"
#include "sections/section_table.h"

namespace ui {

namespace {

// Orders a SectionTable's rows for a view and answers for single rows: lessThan compares two
// sections by the sorted column, and storyOf and needsAttention read one source row. All three go
// through tableOf, so the source model has to be a SectionTable before they are called.
const SectionTable& tableOf(const QAbstractItemModel* model)
{
    return *qobject_cast<const SectionTable*>(model);
}

} // namespace

SectionOrder::SectionOrder(QObject* parent) : FilteredOrder(parent)
{
    setSortRole(Qt::EditRole);
}

const QString& SectionOrder::storyOf(int sourceRow) const
{
    return tableOf(sourceModel()).section(sourceRow).place.story;
}

bool SectionOrder::needsAttention(int sourceRow) const
{
    return ui::needsAttention(tableOf(sourceModel()).section(sourceRow));
}

bool SectionOrder::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const SectionTable& table = tableOf(sourceModel());
    const Section& a = table.section(left.row());
    const Section& b = table.section(right.row());
    const int column = left.column();
    // Only a mixed pair is settled here; two unreadable rows still compare by the column.
    if (column != SectionTable::Label && column != SectionTable::Story &&
        a.readable() != b.readable()) {
        return keyedFirst(a.readable());
    }
    return before(sectionColumns().at(column).compare(a, b, collator()), left, right);
}

} // namespace ui
