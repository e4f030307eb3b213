// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/beam_order.h"

#include "window/beam_table_model.h"

namespace ui {

namespace {

// The ordering keeps no beam data of its own: each question goes to the source model, which must
// be a BeamTableModel, and rows are rows of that model. lessThan settles number cells of which one
// is empty, then passes compare's result to before().
const BeamTableModel& beamsOf(const QAbstractItemModel* model)
{
    return *qobject_cast<const BeamTableModel*>(model);
}

} // namespace

const QString& BeamOrder::storyOf(int sourceRow) const
{
    return beamsOf(sourceModel()).text(sourceRow, ScheduleColumn::Story);
}

bool BeamOrder::needsAttention(int sourceRow) const
{
    return beamsOf(sourceModel()).needsAttention(sourceRow);
}

// -1, 0 or 1 as the left beam's cell is before, with or after the right's.
int BeamOrder::compare(int left, int right, int column) const
{
    const BeamTableModel& beams = beamsOf(sourceModel());
    if (BeamTableModel::numberColumn(column)) {
        const std::optional<double> a = beams.number(left, column);
        const std::optional<double> b = beams.number(right, column);
        if (a && b) {
            return *a < *b ? -1 : (*b < *a ? 1 : 0);
        }
        // Without two numbers the beams tie. From lessThan this means both cells are empty, as it
        // has already dealt with a single empty one.
        return 0;
    }
    // Only beams that differ in attention are settled here; two of the same kind go on to the
    // comparison of their check texts.
    if (column == static_cast<int>(ScheduleColumn::Check) &&
        beams.needsAttention(left) != beams.needsAttention(right)) {
        return beams.needsAttention(left) ? -1 : 1;
    }
    const auto at = static_cast<std::size_t>(column);
    return collator().compare(beams.line(left).at(at), beams.line(right).at(at));
}

bool BeamOrder::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const BeamTableModel& beams = beamsOf(sourceModel());
    const int column = left.column();
    if (BeamTableModel::numberColumn(column)) {
        const bool a = beams.number(left.row(), column).has_value();
        const bool b = beams.number(right.row(), column).has_value();
        if (a != b) {
            // Exactly one cell has a number, and a is true when it is the left one. Left to
            // compare, the pair would tie and the empty cell could stay among the numbers.
            return keyedFirst(a);
        }
    }
    return before(compare(left.row(), right.row(), column), left, right);
}

} // namespace ui
