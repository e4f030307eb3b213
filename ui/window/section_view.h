// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>

#include <functional>
#include <vector>

namespace ui {

// The sections table's view, of its rows or of its beams. Tab and Shift+Tab
// move between the columns that can be typed in only (the rows' names,
// areas, widths and heights unless told others); the current cell is framed, and the
// rest of its row tinted, so that both can be seen at once. When the view
// gets the focus, a screen reader is told which cell is current, not just
// that the table has the focus.
class SectionView : public QTableView {
    Q_OBJECT

public:
    explicit SectionView(QWidget* parent = nullptr);
    using QTableView::edit;

    [[nodiscard]] bool editing() const { return state() == EditingState; }
    // The columns Tab moves between, in order.
    void setTypedColumns(std::vector<int> columns) { m_typed = std::move(columns); }
    // Commits and closes the current cell's editor, if one is open.
    void commitEditor();
    // Tells a screen reader that the current cell has the focus, now
    // rather than once the focus event for the whole table has gone.
    void focusCurrentCell();
    // Tells a screen reader that the cells of a range changed.
    void cellsChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);

protected:
    // A double click opens the cell's editor with its text in place and the
    // caret at its end, to mend a character rather than type it all again.
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void focusInEvent(QFocusEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    // A row's tip goes with its row.
    void reset() override;
    void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;

private:
    [[nodiscard]] QModelIndex nextEditable(const QModelIndex& from, bool forward) const;

    // Fires once the focus event Qt sends for the whole table has gone.
    QTimer m_focusCell;
    std::vector<int> m_typed;
};

// Hands a finished cell edit to the window, which makes it an undoable
// change; names the editor by its column and row; and pastes only the first
// line of the clipboard into it, so that a cell stays one cell.
class SectionDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using Commit = std::function<void(const QModelIndex&, const QString&)>;

    SectionDelegate(Commit commit, QTableView* view);
    // Commits nothing from now on: the window is going, and an open editor
    // losing its focus as the window closes would commit into it.
    void detach() { m_commit = nullptr; }

    [[nodiscard]] QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    // A text cut short by its column shows whole in a tooltip.
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Commit m_commit;
    QTableView* m_view;
};

} // namespace ui
