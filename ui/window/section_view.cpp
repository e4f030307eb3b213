// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/section_view.h"

#include "sections/pasted_sections.h"
#include "sections/section_table.h"
#include "sections/section_texts.h"
#include "window/key_binding.h"
#include "window/section_view_accessible.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMetaProperty>
#include <QPainter>
#include <QToolTip>

namespace ui {

namespace {

// The cell's accessible child of the view, for events about that cell.
int accessibleChild(QAbstractItemView* view, const QModelIndex& index)
{
    // Gives -1 when the view has no accessible interface, no table interface or no such cell. For
    // an accessibility event that means no child, so the event then speaks of the view itself.
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(view);
    QAccessibleTableInterface* cells = table != nullptr ? table->tableInterface() : nullptr;
    QAccessibleInterface* cell =
        cells != nullptr ? cells->cellAt(index.row(), index.column()) : nullptr;
    return cell != nullptr ? table->indexOfChild(cell) : -1;
}

} // namespace

SectionView::SectionView(QWidget* parent)
    : QTableView(parent), m_typed{SectionTable::Label, SectionTable::RequiredArea,
                                  SectionTable::Width, SectionTable::Height}
{
    tellHeaderPlaces();
    m_focusCell.setSingleShot(true);
    // A zero interval lets the timer fire only after control is back in the event loop, behind the
    // focus handling that started it.
    m_focusCell.setInterval(0);
    connect(&m_focusCell, &QTimer::timeout, this, &SectionView::focusCurrentCell);
}

void SectionView::commitEditor()
{
    if (!editing()) {
        return;
    }
    if (QWidget* editor = indexWidget(currentIndex())) {
        // The commit must come first, since closing the editor lets go of its text. NoHint keeps
        // the view from moving on to another cell and opening an editor there.
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

// Finds the cell Tab or Shift+Tab goes to; m_typed must be in ascending order, as the search stops
// at the first entry beyond the current column. With typed columns 0, 2 and 5, a computed cell in
// column 3 has place 1: forward leads to column 5, backward to column 2. From column 5, forward
// passes the last place and goes to column 0 of the next row.
QModelIndex SectionView::nextEditable(const QModelIndex& from, bool forward) const
{
    const int rows = model()->rowCount();
    if (rows == 0 || m_typed.empty()) {
        return {};
    }
    // Along the row's typed columns, then the next row's first; the last
    // row wraps to the first.
    const auto last = static_cast<int>(m_typed.size()) - 1;
    // Without a current cell the search starts before the first column of row 0: forward gives
    // that row's first typed cell, backward wraps to the last typed cell of the last row.
    int row = from.isValid() ? from.row() : 0;
    const int column = from.isValid() ? from.column() : -1;
    // The place in the typed columns: the one the cell is in or, for a
    // computed cell, the last one before it (-1 before the first).
    int place = -1;
    for (int i = 0; i <= last && m_typed.at(static_cast<std::size_t>(i)) <= column; ++i) {
        place = i;
    }
    const bool onEditable = place >= 0 && m_typed.at(static_cast<std::size_t>(place)) == column;
    if (forward) {
        ++place;
        if (place > last) {
            row = (row + 1) % rows;
            place = 0;
        }
    } else {
        // From a computed cell, the place found is already the typed column before it, so only a
        // typed cell steps back by one.
        place -= onEditable ? 1 : 0;
        if (place < 0) {
            // Adding rows keeps the remainder from going negative: with 4 rows, row 0 becomes (0 +
            // 4 - 1) % 4 = 3.
            row = (row + rows - 1) % rows;
            place = last;
        }
    }
    return model()->index(row, m_typed.at(static_cast<std::size_t>(place)));
}

bool SectionView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    if (!QTableView::edit(index, trigger, event)) {
        return false;
    }
    // Qt selects the whole text when it opens a line editor, so the selection is undone here after
    // the base class has opened it. Other triggers keep the selection, and typing then replaces
    // the text.
    if (auto* editor = qobject_cast<QLineEdit*>(indexWidget(index));
        editor != nullptr && trigger == DoubleClicked) {
        editor->deselect();
        editor->end(false);
    }
    return true;
}

QModelIndex SectionView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    // Qt also asks for these two moves when Tab leaves an open editor, so editing and plain
    // navigation step through the same columns.
    if (cursorAction == MoveNext || cursorAction == MovePrevious) {
        return nextEditable(currentIndex(), cursorAction == MoveNext);
    }
    return QTableView::moveCursor(cursorAction, modifiers);
}

void SectionView::focusInEvent(QFocusEvent* event)
{
    QTableView::focusInEvent(event);
    // After the focus event Qt sends for the table as a whole, which a
    // screen reader would otherwise take as where the user is.
    m_focusCell.start();
}

void SectionView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    // The tint of the current row moves with it.
    viewport()->update();
}

void SectionView::reset()
{
    QToolTip::hideText();
    QTableView::reset();
}

void SectionView::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end)
{
    QToolTip::hideText();
    QTableView::rowsAboutToBeRemoved(parent, start, end);
}

void SectionView::focusCurrentCell()
{
    // Once is enough: a focus event after an announcement would cut it short.
    m_focusCell.stop();
    const QModelIndex current = currentIndex();
    // Without the focus check, a timer started just before the focus moved elsewhere would draw a
    // screen reader back to this table.
    if (!QAccessible::isActive() || !current.isValid() || !hasFocus()) {
        return;
    }
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(accessibleChild(this, current));
    QAccessible::updateAccessibility(&focus);
}

// Sends one event for the whole range and, if it lies in a single row, a name change for each cell
// too. Columns 1 to 4 of one row give one event and four name changes; the same columns over three
// rows give just the one event.
void SectionView::cellsChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight)
{
    if (!QAccessible::isActive()) {
        return;
    }
    QAccessibleTableModelChangeEvent change(this, QAccessibleTableModelChangeEvent::DataChanged);
    change.setFirstRow(topLeft.row());
    change.setLastRow(bottomRight.row());
    change.setFirstColumn(topLeft.column());
    change.setLastColumn(bottomRight.column());
    QAccessible::updateAccessibility(&change);
    // A row's cells are named anew one by one; a larger change only as a whole.
    if (topLeft.row() == bottomRight.row()) {
        for (int column = topLeft.column(); column <= bottomRight.column(); ++column) {
            QAccessibleEvent named(this, QAccessible::NameChanged);
            named.setChild(accessibleChild(this, topLeft.siblingAtColumn(column)));
            QAccessible::updateAccessibility(&named);
        }
    }
}

SectionDelegate::SectionDelegate(Commit commit, QTableView* view)
    : QStyledItemDelegate(view), m_commit(std::move(commit)), m_view(view)
{
}

QWidget* SectionDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const
{
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    const QAbstractItemModel* model = index.model();
    const QString column = model->headerData(index.column(), Qt::Horizontal).toString();
    // The name is read from the label column of the same row, whichever column is being edited,
    // and the row's number from the vertical header.
    const QString name = index.siblingAtColumn(SectionTable::Label).data(Qt::EditRole).toString();
    const int number = model->headerData(index.row(), Qt::Vertical).toInt();
    editor->setAccessibleName(texts::cellEditorName.arg(column, rowLabel(name, number)));
    return editor;
}

void SectionDelegate::setModelData(QWidget* editor, QAbstractItemModel* /*model*/,
                                   const QModelIndex& index) const
{
    // Nothing is written to the model here: the text goes to the callback, which is empty after
    // detach(). Reading the editor's user property, which is the text for a line edit, avoids
    // tying this to one editor class.
    if (m_commit) {
        const QByteArray property = editor->metaObject()->userProperty().name();
        m_commit(index, editor->property(property.constData()).toString());
    }
}

// There are four cases. A plain selected cell gets the style's own highlight and no tint; a plain
// cell in the current row is tinted beneath its text. A coloured cell is tinted on top, since its
// background would hide a tint painted first: lightly in the current row, more strongly when
// selected.
void SectionDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const
{
    const QModelIndex current = m_view->currentIndex();
    const bool currentRow = current.isValid() && current.row() == index.row();
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    // A coloured cell keeps its colour when selected or current, under a
    // stronger tint, so that a selected floor still reads at a glance.
    const bool coloured = index.data(Qt::BackgroundRole).isValid();
    QColor tint = option.palette.color(QPalette::Highlight);
    // Alpha runs to 255, so 96 covers a little over a third and 48 about a fifth, leaving a cell's
    // own colour visible through either.
    tint.setAlpha(coloured && selected ? 96 : 48);
    const bool tinted = currentRow || (coloured && selected);
    if (tinted && !coloured && !selected) {
        painter->fillRect(option.rect, tint);
    }
    QStyleOptionViewItem cell = option;
    // A coloured cell is passed on as unselected, or the style would paint its opaque highlight
    // over the colour.
    cell.state.setFlag(QStyle::State_Selected, selected && !coloured);
    QStyledItemDelegate::paint(painter, cell, index);
    if (tinted && coloured) {
        painter->fillRect(option.rect, tint);
    }
    if (index == current) {
        painter->save();
        painter->setPen(QPen(option.palette.color(QPalette::Text), 2));
        painter->setBrush(Qt::NoBrush);
        // A pen 2 wide straddles the line it draws, so the rectangle is drawn 1 inside the cell to
        // keep the frame from spilling into its neighbours, which would not repaint it. The
        // painter is shared with the cells that follow, hence the save and restore.
        painter->drawRect(option.rect.adjusted(1, 1, -1, -1));
        painter->restore();
    }
}

bool SectionDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (event->type() == QEvent::ToolTip && index.isValid()) {
        QStyleOptionViewItem cell = option;
        // Fills in the text and font the cell is really drawn with, which the measurement below
        // needs; the option passed in does not carry the text.
        initStyleOption(&cell, index);
        const QString text = index.data(Qt::EditRole).toString();
        const QString tip = index.data(Qt::ToolTipRole).toString();
        const int room = option.rect.width() - 12;
        // In a column 100 wide the room is 88, so a text 95 wide counts as cut. A text equal to
        // the tip does not, as the tip shows it in full and it would otherwise appear twice.
        const bool cut = cell.fontMetrics.horizontalAdvance(cell.text) > room && text != tip;
        if (cut || !tip.isEmpty()) {
            const QString shown = cut && !tip.isEmpty() ? text + u'\n' + tip : (cut ? text : tip);
            // Passing the cell's rectangle makes Qt hide the tip once the pointer leaves that
            // cell. A cut text comes first with any tip on the line below; otherwise whichever of
            // the two applies is shown alone.
            QToolTip::showText(event->globalPos(), shown, view, option.rect);
            return true;
        }
        // A cell with nothing to tell must also take down the tip of the cell the pointer came
        // from.
        QToolTip::hideText();
        return true;
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

// The view installs its delegate as an event filter on the editors it opens, so the paste key
// arrives here before the line edit sees it. Returning true keeps the line edit from pasting the
// whole clipboard as well.
bool SectionDelegate::eventFilter(QObject* watched, QEvent* event)
{
    auto* editor = qobject_cast<QLineEdit*>(watched);
    if (editor != nullptr && event->type() == QEvent::KeyPress &&
        KeyBinding{QKeySequence::Paste, {}}.matches(*dynamic_cast<QKeyEvent*>(event))) {
        const std::vector<QStringList> first = pastedLines(QGuiApplication::clipboard()->text(), 1);
        // The line's fields are joined by spaces, so "B1" and "300" go in as "B1 300". The
        // insertion replaces selected text, as an ordinary paste does.
        editor->insert(first.empty() ? QString() : first.front().join(u' '));
        return true;
    }
    return QStyledItemDelegate::eventFilter(watched, event);
}

} // namespace ui
