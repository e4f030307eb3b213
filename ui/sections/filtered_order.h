// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCollator>
#include <QSortFilterProxyModel>

namespace ui {

// A table as its view shows it: sorted by a column, or in the table's own
// order (column -1), and all its lines or only those that need attention,
// of one story or all. Names sort as Persian readers order them, the
// numbers in them as numbers ("B10" after "B9"); equal keys keep the
// table's own order. What a line's story is and whether it needs attention
// is the table's, and so is how a column sorts.
class FilteredOrder : public QSortFilterProxyModel {
    Q_OBJECT

public:
    void setAttentionOnly(bool only);
    [[nodiscard]] bool attentionOnly() const { return m_attentionOnly; }
    // Shows only the lines of the story; every story when empty.
    void setStory(const QString& story);
    [[nodiscard]] const QString& story() const { return m_story; }

protected:
    explicit FilteredOrder(QObject* parent = nullptr);

    [[nodiscard]] const QCollator& collator() const { return m_collator; }
    // Whether the left line goes first by `order`, -1, 0 or 1 as its key is
    // before, with or after the right's: equal keys in the table's own
    // order whichever way the column sorts, so that a line that changes
    // goes back among its equals where a fresh sort would put it.
    [[nodiscard]] bool before(int order, const QModelIndex& left, const QModelIndex& right) const;
    // Whether the left line goes first of two of which one has no key (an
    // area that cannot be read, an empty number): that one goes last
    // whichever way the column sorts.
    [[nodiscard]] bool keyedFirst(bool leftKeyed) const;

    [[nodiscard]] bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const final;
    [[nodiscard]] virtual const QString& storyOf(int sourceRow) const = 0;
    [[nodiscard]] virtual bool needsAttention(int sourceRow) const = 0;

private:
    QCollator m_collator;
    bool m_attentionOnly = false;
    QString m_story;
};

} // namespace ui
