// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCollator>
#include <QSortFilterProxyModel>

namespace ui {

// The sections table as the view shows it: sorted by a column, or in the
// table's own order (column -1), and all rows or only those that need
// attention, of one story or all. Numbers sort as numbers, names as Persian readers order them,
// verdicts from the most pressing, positions along the beam; rows without a
// readable area go last in either direction, except by name or story. Equal keys keep the table's
// own order. The rows' numbers (the vertical header) stay those of the table's order.
class SectionOrder : public QSortFilterProxyModel {
    Q_OBJECT

public:
    explicit SectionOrder(QObject* parent = nullptr);

    // Shows only the rows with too little steel, too much, or no readable area.
    void setAttentionOnly(bool only);
    [[nodiscard]] bool attentionOnly() const { return m_attentionOnly; }
    // Shows only the rows of the story; every story when empty.
    void setStory(const QString& story);
    [[nodiscard]] const QString& story() const { return m_story; }

protected:
    [[nodiscard]] bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
    [[nodiscard]] bool filterAcceptsRow(int sourceRow,
                                        const QModelIndex& sourceParent) const override;

private:
    QCollator m_collator;
    bool m_attentionOnly = false;
    QString m_story;
};

} // namespace ui
