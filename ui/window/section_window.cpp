// SPDX-License-Identifier: GPL-3.0-or-later
#include "section_window.h"

#include "look.h"
#include "section_table.h"
#include "section_texts.h"
#include "window_texts.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <vector>

namespace ui {

// The table view, telling whether a cell is being edited.
class SectionView : public QTableView {
public:
    using QTableView::QTableView;

    [[nodiscard]] bool editing() const { return state() == EditingState; }
};

SectionWindow::SectionWindow(const QLocale& locale, QWidget* parent)
    : QWidget(parent, Qt::Window), m_table(new SectionTable(locale, this)),
      m_view(new SectionView(this))
{
    setObjectName(QStringLiteral("Sections"));
    setWindowTitle(texts::sectionsTitle);
    setLayoutDirection(Qt::RightToLeft);
    setFont(look::font(9.75));
    resize(980, 420);

    m_view->setObjectName(QStringLiteral("SectionTable"));
    m_view->setAccessibleName(texts::sectionsName);
    m_view->setModel(m_table);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Typing edits a cell; F2, Enter and a double click are the table's own
    // commands, not the view's ways into editing.
    m_view->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    // Each column as wide as its header (measuring every row would slow a
    // large paste down), the groups' a little wider; the verdicts take the rest.
    QHeaderView* header = m_view->horizontalHeader();
    header->setFont(look::font(9.75, true));
    header->setStretchLastSection(true);
    for (int column = 0; column < SectionTable::Verdict; ++column) {
        const QString title =
            m_table->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        const int extra = column == SectionTable::Arrangement ? 80 : 0;
        m_view->setColumnWidth(column, header->fontMetrics().horizontalAdvance(title) + 32 + extra);
    }
    m_view->installEventFilter(this);
    connect(m_view, &QAbstractItemView::doubleClicked, this, &SectionWindow::chooseCurrent);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);

    addCommand(texts::pasteSections, QKeySequence::Paste, &SectionWindow::pasteFromClipboard);
    addCommand(texts::copySections, QKeySequence::Copy, &SectionWindow::copyToClipboard);
    addCommand(texts::insertSection, QKeySequence(Qt::Key_Insert), &SectionWindow::insertRow);
    addCommand(texts::removeSections, QKeySequence(Qt::Key_Delete),
               &SectionWindow::removeSelectedRows);
    addCommand(texts::nextSuggestion, QKeySequence(Qt::Key_F2), &SectionWindow::suggestNext);
    addCommand(texts::showInWindow, QKeySequence(Qt::Key_Return), &SectionWindow::chooseCurrent);
}

// The commands' keys are taken by eventFilter while no cell is being edited,
// so that an open editor keeps Enter, Delete and the clipboard keys; the
// actions only show them beside their menu items.
void SectionWindow::addCommand(const QString& name, const QKeySequence& key,
                               void (SectionWindow::*run)())
{
    auto* action = new QAction(name, this);
    action->setShortcut(key);
    action->setShortcutContext(Qt::WidgetShortcut);
    action->setShortcutVisibleInContextMenu(true);
    connect(action, &QAction::triggered, this, run);
    m_commands.append(action);
}

bool SectionWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_view && event->type() == QEvent::KeyPress && !m_view->editing()) {
        auto* key = dynamic_cast<QKeyEvent*>(event);
        const QKeySequence pressed(key->keyCombination());
        for (QAction* command : std::as_const(m_commands)) {
            const bool enter =
                key->key() == Qt::Key_Enter && command->shortcut() == QKeySequence(Qt::Key_Return);
            if (command->shortcut() == pressed || enter) {
                command->trigger();
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SectionWindow::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    menu.addActions(m_commands);
    menu.exec(event->globalPos());
}

QTableView& SectionWindow::view() const
{
    return *m_view;
}

int SectionWindow::currentRow() const
{
    const QModelIndex current = m_view->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void SectionWindow::pasteFromClipboard()
{
    const SectionTable::Pasted pasted = m_table->paste(QGuiApplication::clipboard()->text());
    if (pasted.rows > 0) {
        m_view->setCurrentIndex(
            m_table->index(m_table->rowCount() - pasted.rows, SectionTable::RequiredArea));
    }
    m_announcer.announce(texts::pastedRows.arg(pasted.rows).arg(pasted.unreadable));
}

void SectionWindow::copyToClipboard()
{
    QList<int> rows;
    for (const QModelIndex& index : m_view->selectionModel()->selectedRows()) {
        rows.append(index.row());
    }
    QGuiApplication::clipboard()->setText(m_table->copy(rows));
}

void SectionWindow::insertRow()
{
    const int row = currentRow() < 0 ? m_table->rowCount() : currentRow();
    m_table->insertRows(row, 1);
    m_view->setCurrentIndex(m_table->index(row, SectionTable::RequiredArea));
}

void SectionWindow::removeSelectedRows()
{
    std::vector<int> rows;
    for (const QModelIndex& index : m_view->selectionModel()->selectedRows()) {
        rows.push_back(index.row());
    }
    // From the last up, so that the rows still to go keep their numbers.
    std::sort(rows.begin(), rows.end(), std::greater<>());
    for (const int row : rows) {
        m_table->removeRows(row, 1);
    }
}

void SectionWindow::suggestNext()
{
    if (currentRow() >= 0) {
        m_table->suggestNext(currentRow());
    }
}

void SectionWindow::chooseCurrent()
{
    if (currentRow() >= 0) {
        emit sectionChosen(m_table->section(currentRow()));
    }
}

} // namespace ui
