// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sections/filtered_order.h"

namespace ui {

// The sections table as the view shows it (FilteredOrder). Numbers sort as
// numbers, names as Persian readers order them, verdicts from the most
// pressing, positions along the beam; rows without a readable area go last
// in either direction, except by name or story. A row needs attention with
// too little steel, too much, or no readable area. The rows' numbers (the
// vertical header) stay those of the table's order.
class SectionOrder : public FilteredOrder {
    Q_OBJECT

public:
    explicit SectionOrder(QObject* parent = nullptr);

protected:
    [[nodiscard]] bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
    [[nodiscard]] const QString& storyOf(int sourceRow) const override;
    [[nodiscard]] bool needsAttention(int sourceRow) const override;
};

} // namespace ui
