// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCollator>
#include <QSortFilterProxyModel>

namespace ui {

// The sections table as the view shows it: sorted by a column, or in the
// table's own order (column -1), and all rows or only those that need
// attention. Numbers sort as numbers, names as Persian readers order them,
// verdicts from the most pressing; rows without a readable area go last in
// either direction. Equal keys keep the table's own order. The rows' numbers
// (the vertical header) stay those of the table's order.
class SectionOrder : public QSortFilterProxyModel {
    Q_OBJECT

public:
    explicit SectionOrder(QObject* parent = nullptr);

    // Shows only the rows with too little steel, too much, or no readable area.
    void setAttentionOnly(bool only);
    [[nodiscard]] bool attentionOnly() const { return m_attentionOnly; }

protected:
    [[nodiscard]] bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
    [[nodiscard]] bool filterAcceptsRow(int sourceRow,
                                        const QModelIndex& sourceParent) const override;

private:
    QCollator m_collator;
    bool m_attentionOnly = false;
};

} // namespace ui
