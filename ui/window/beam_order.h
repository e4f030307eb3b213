// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sections/filtered_order.h"

namespace ui {

// The beams view's lines as it shows them (BeamTableModel, FilteredOrder).
// Numbers sort as numbers, and so do the numbers in texts ("10 T 12" after
// "3 T 20"); a number column's empty cells go last in either direction;
// the check sorts the beams that need attention first.
class BeamOrder : public FilteredOrder {
    Q_OBJECT

public:
    explicit BeamOrder(QObject* parent = nullptr) : FilteredOrder(parent) {}

protected:
    [[nodiscard]] bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
    [[nodiscard]] const QString& storyOf(int sourceRow) const override;
    [[nodiscard]] bool needsAttention(int sourceRow) const override;

private:
    [[nodiscard]] int compare(int left, int right, int column) const;
};

} // namespace ui
