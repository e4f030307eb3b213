// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/section_window.h"

#include "beams/beam_words.h"

#include "sections/section_columns.h"
#include "sections/section_document.h"
#include "sections/section_edits.h"
#include "sections/section_file.h"
#include "sections/section_order.h"
#include "sections/section_table.h"
#include "sections/section_texts.h"
#include "window/beam_order.h"
#include "window/beam_table_model.h"
#include "window/beam_view_texts.h"
#include "window/control_names.h"
#include "window/dropped_file.h"
#include "window/look.h"
#include "window/paste_columns_dialog.h"
#include "window/section_link.h"
#include "window/section_status.h"
#include "window/section_view.h"
#include "window/window_texts.h"

#include <QAction>
#include <QActionGroup>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QTabWidget>

#include <algorithm>
#include <utility>

namespace ui {

namespace {

// How many pasted lines the column dialog shows.
constexpr int previewLines = 6;

} // namespace

// The members are built in the order the header declares them, so m_document exists before the
// link, the status and the beams model that take a reference to it. The two delegates stay null
// here and are made while the views are built.
SectionWindow::SectionWindow(const QLocale& locale, const core::SuggestionRules& rules,
                             QWidget* parent)
    : QMainWindow(parent, Qt::Window), m_document(new SectionDocument(locale, rules, this)),
      m_order(new SectionOrder(this)), m_view(new SectionView(this)),
      m_link(new SectionLink(*m_document, this)), m_status(new SectionStatus(*this, *m_document)),
      m_beamTable(new BeamTableModel(*m_document, this)), m_beamOrder(new BeamOrder(this)),
      m_beamView(new SectionView(this)), m_tabs(new QTabWidget(this)),
      m_beamsCommand(new QAction(texts::beamsView, this)),
      m_attention(new QAction(texts::attentionOnly, this)),
      m_storyMenu(new QMenu(texts::storyMenu, this)), m_storyChoices(new QActionGroup(this))
{
    setObjectName(QString::fromLatin1(sectionsWindowName));
    setLayoutDirection(Qt::RightToLeft);
    // The font has to be set before buildView, because shapeView works out the row height from the
    // window's own font.
    setFont(look::font(9.75));
    setAcceptDrops(true);
    // The order gets its source before buildView hands it to the view, so the columns already
    // exist when they are sized and hidden.
    m_order->setSourceModel(m_document->model());
    buildView();
    buildBeamView();
    buildActions();
    buildMenus();
    showImportedColumns();

    connect(m_document, &SectionDocument::modifiedChanged, this, &QWidget::setWindowModified);
    connect(m_document, &SectionDocument::pathChanged, this, &SectionWindow::showPath);
    connect(m_document, &SectionDocument::recoveryFailed, m_status, &SectionStatus::tell);
    // The document's and the link's signals are passed on as the window's own, so a listener needs
    // to know only this window and not the objects behind it.
    connect(m_document, &SectionDocument::suggestionRulesChanged, this,
            &SectionWindow::suggestionRulesChanged);
    connect(m_document, &SectionDocument::suggestionRulesTaken, this,
            &SectionWindow::suggestionRulesTaken);
    connect(m_link, &SectionLink::rowChosen, this, &SectionWindow::sectionChosen);
    connect(m_link, &SectionLink::rowChanged, this, &SectionWindow::linkedSectionChanged);
    connect(m_link, &SectionLink::labelChanged, this, &SectionWindow::linkChanged);
    // Later paths arrive through pathChanged. The starting state, with no file, is not a change,
    // so it is passed by hand.
    showPath({});
    resize(defaultSize());
}

// The base class's destructor closes the window, which takes the focus
// from an open editor: what that editor would commit no longer has a window.
SectionWindow::~SectionWindow()
{
    // Qt cuts connections to this window only in QObject's destructor, which runs after the
    // widget's own. Until then a closing editor would still reach the closeEditor lambda and call
    // cellEditClosed on a window whose members are already gone. Both delegates must therefore be
    // detached and disconnected here, while the members still live.
    m_delegate->detach();
    disconnect(m_delegate, nullptr, this, nullptr);
    m_beamDelegate->detach();
    disconnect(m_beamDelegate, nullptr, this, nullptr);
}

const SectionTable& SectionWindow::table() const
{
    return m_document->table();
}

QTableView& SectionWindow::view() const
{
    return *m_view;
}

QUndoStack& SectionWindow::history() const
{
    return m_document->history();
}

const QString& SectionWindow::path() const
{
    return m_document->path();
}

void SectionWindow::buildView()
{
    m_view->setObjectName(QString::fromLatin1(sectionViewName));
    m_view->setAccessibleName(texts::sectionsName);
    m_view->setModel(m_order);
    // The delegate hands back an index of the sorted and filtered view, not of the table. editCell
    // turns it into the table's own row and column before the document sees it.
    m_delegate = new SectionDelegate(
        [this](const QModelIndex& index, const QString& value) { editCell(index, value); }, m_view);
    m_view->setItemDelegate(m_delegate);
    // Connected after setItemDelegate, in which the view connects its own handler to the same
    // signal. Qt calls slots in the order they were connected, so the view has closed the editor
    // by the time cellEditClosed moves the focus and speaks.
    connect(m_delegate, &QAbstractItemDelegate::closeEditor, this,
            [this](QWidget* /*editor*/, QAbstractItemDelegate::EndEditHint hint) {
                cellEditClosed(hint);
            });
    // The view is shaped before the sort signal is connected. shapeView moves the sort indicator
    // to "none", and with the connection already made that would be told in the status bar as if
    // the user had sorted.
    shapeView(*m_view);
    connect(m_view->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
            [this](int column, Qt::SortOrder order) { sortChanged(table(), column, order); });
    fitColumns(0, -1);
    // The order of the two calls matters: a column shown for the first time gets its starting
    // width from showImportedColumns, and only then are the columns fitted to the new rows, first
    // to last.
    connect(m_document->model(), &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex& /*parent*/, int first, int last) {
                showImportedColumns();
                fitColumns(first, last);
            });
    // Removing rows or resetting the model can take away the last imported row, or bring the first
    // one, so the columns are decided again in both cases.
    connect(m_document->model(), &QAbstractItemModel::rowsRemoved, this,
            &SectionWindow::showImportedColumns);
    connect(m_document->model(), &QAbstractItemModel::modelReset, this,
            &SectionWindow::showImportedColumns);
    // Taken from the order and not from the document's model, so the indexes that reach the view
    // are the view's own.
    connect(m_order, &QAbstractItemModel::dataChanged, m_view, &SectionView::cellsChanged);
}

// What the rows view and the beams view have alike.
void SectionWindow::shapeView(SectionView& view)
{
    view.setSelectionBehavior(QAbstractItemView::SelectItems);
    view.setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Typing or a double click edits a cell, as in a spreadsheet; F2 and
    // Enter are the table's own commands, not the view's ways into editing.
    view.setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked |
                         QAbstractItemView::DoubleClicked);
    view.setWordWrap(false);
    view.setTextElideMode(Qt::ElideRight);
    QHeaderView* header = view.horizontalHeader();
    header->setFont(look::font(9.75, true));
    header->setStretchLastSection(true);
    // Scrolled by column, a table whose columns fill it exactly still gets a
    // sideways scroll bar.
    view.setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Qt's least width is the font's widest glyph, which a Persian face
    // makes a hundred pixels: every short column would be that wide.
    header->setMinimumSectionSize(header->fontMetrics().averageCharWidth() * 2);
    // TextWordWrap is a text flag and not an alignment flag, hence the conversion of both before
    // they are joined. The header accepts it and breaks long titles over several lines; the least
    // height below leaves room for them. With a font 16 pixels high that is 3 * 16 + 8 = 56
    // pixels.
    header->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter) | Qt::Alignment(Qt::TextWordWrap));
    header->setMinimumHeight(headerLines * header->fontMetrics().height() + 8);
    // Ascending, descending, then the table's own order again.
    header->setSortIndicatorClearable(true);
    // Section -1 means that no column is sorted. It must be set before sorting is enabled, because
    // setSortingEnabled sorts at once by whatever the indicator shows, and a new table would open
    // sorted by a column instead of in its own order.
    header->setSortIndicator(-1, Qt::AscendingOrder);
    view.setSortingEnabled(true);
    // A click on a header sorts the lines: what is being typed goes in first.
    connect(header, &QHeaderView::sectionPressed, &view, &SectionView::commitEditor);
    QHeaderView* rows = view.verticalHeader();
    // Cells are elided and never wrapped, so one height fits every row and none has to be
    // measured.
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(QFontMetrics(font()).height() + 8);
    view.installEventFilter(this);
    // A double click on a cell that cannot be edited shows its row in the
    // main window, as Enter does.
    connect(&view, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        // On an editable cell the same double click opens the editor, so only the other cells lead
        // to the main window.
        if (!index.flags().testFlag(Qt::ItemIsEditable)) {
            chooseCurrent();
        }
    });
}

// Not a plain question: it also writes the message. A command calls it first and returns at once
// when it is true, so that nothing is changed in rows the user cannot see.
bool SectionWindow::rowsViewOnly()
{
    if (beamsShown()) {
        m_status->tell(texts::rowsViewOnly);
    }
    return beamsShown();
}

void SectionWindow::commitEditors()
{
    m_view->commitEditor();
    m_beamView->commitEditor();
}

SectionView& SectionWindow::shownView() const
{
    return beamsShown() ? *m_beamView : *m_view;
}

bool SectionWindow::eventFilter(QObject* watched, QEvent* event)
{
    auto* view =
        watched == m_view || watched == m_beamView ? dynamic_cast<SectionView*>(watched) : nullptr;
    // While a cell is being edited its keys are left alone, so that Delete or Ctrl+C works on the
    // text being typed and not on the rows.
    if (view != nullptr && event->type() == QEvent::KeyPress && !view->editing()) {
        const auto* key = dynamic_cast<QKeyEvent*>(event);
        if (m_keys.run(*key)) {
            return true;
        }
        // Typing on a computed cell would otherwise do nothing at all.
        const QModelIndex current = view->currentIndex();
        // Only a printable character with no modifier but Shift or the keypad's counts as typing.
        // Shift+A and a keypad 5 do; Ctrl+A does not, nor does Escape, whose text is a control
        // character.
        const bool typing = !key->text().isEmpty() && key->text().front().isPrint() &&
                            (key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == 0;
        if (typing && current.isValid() && !current.flags().testFlag(Qt::ItemIsEditable)) {
            m_status->tell(view == m_view ? texts::cellNotEditable : texts::beamCellNotEditable);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void SectionWindow::dragEnterEvent(QDragEnterEvent* event)
{
    acceptDroppedFile(*event);
}

void SectionWindow::dropEvent(QDropEvent* event)
{
    if (const QString path = droppedFile(event->mimeData()); !path.isEmpty()) {
        event->acceptProposedAction();
        emit fileDropped(path);
    }
}

void SectionWindow::hideEvent(QHideEvent* event)
{
    // Closing only hides the window, so this is the moment to take in a half-typed cell and to
    // keep the layout. Qt also sends a hide event when a window is minimised, so this can run many
    // times in one session.
    commitEditors();
    saveLayout();
    QMainWindow::hideEvent(event);
}

// The result is invalid when a filter hides the row, since the order then has no place for it.
// viewRows relies on this to leave such rows out.
QModelIndex SectionWindow::viewIndex(int row, int column) const
{
    return m_order->mapFromSource(m_document->model()->index(row, column));
}

// Gives the table's row, not the view's, so it stays right under sorting and filters. Without a
// current cell it is -1, which callers test before using it.
int SectionWindow::currentRow() const
{
    const QModelIndex current = m_order->mapToSource(m_view->currentIndex());
    return current.isValid() ? current.row() : -1;
}

// Row by row: mapping a whole selection through the order would split it
// into a range per cell.
std::vector<int> SectionWindow::selectedIn(const QTableView& view,
                                           const QSortFilterProxyModel& order)
{
    std::vector<int> rows;
    for (const QItemSelectionRange& range : view.selectionModel()->selection()) {
        for (int row = range.top(); row <= range.bottom(); ++row) {
            rows.push_back(order.mapToSource(order.index(row, 0)).row());
        }
    }
    // Several ranges can touch the same row, and a sorted view gives the rows out of order. Rows
    // found as 7, 2, 5, 2 become 2, 2, 5, 7 and then 2, 5, 7; std::unique drops only neighbours,
    // so the sort has to come first.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

QList<int> SectionWindow::shownIn(const QSortFilterProxyModel& order)
{
    QList<int> rows;
    rows.reserve(order.rowCount());
    for (int row = 0; row < order.rowCount(); ++row) {
        rows.append(order.mapToSource(order.index(row, 0)).row());
    }
    // Each shown line stands for one table row, so nothing repeats. The sort undoes the view's
    // order: lines showing rows 4, 0, 3 come back as 0, 3, 4, and a copy does not depend on how
    // the view is sorted.
    std::sort(rows.begin(), rows.end());
    return rows;
}

std::vector<int> SectionWindow::selectedRows() const
{
    return selectedIn(*m_view, *m_order);
}

QList<int> SectionWindow::shownRows() const
{
    return shownIn(*m_order);
}

QItemSelection SectionWindow::viewRows(int first, int last) const
{
    // Rows that are neighbours in the table may be scattered in a sorted view, so their places in
    // the view are gathered first and then selected run by run. A run starting at 0 with a count
    // of 2 selects view rows 0 to 1, over the full width.
    std::vector<int> shown;
    for (int row = first; row <= last; ++row) {
        if (const QModelIndex index = viewIndex(row, 0); index.isValid()) {
            shown.push_back(index.row());
        }
    }
    QItemSelection selection;
    const RowRuns runs = rowRuns(std::move(shown));
    for (const auto& [start, count] : runs) {
        selection.select(m_order->index(start, 0),
                         m_order->index(start + count - 1, SectionTable::ColumnCount - 1));
    }
    return selection;
}

std::optional<PasteColumns> SectionWindow::askColumns(const QString& text, int width)
{
    // The columns accepted last time win over a guess from the text, so a series of like pastes is
    // set up once. Cancelling the dialog leaves the remembered choice as it was.
    const PasteColumns proposed = m_lastColumns.value_or(proposeColumns(text, table().locale()));
    PasteColumnsDialog dialog(pastedLines(text, previewLines), width, proposed, this);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    m_lastColumns = dialog.columns();
    return m_lastColumns;
}

void SectionWindow::pasteFromClipboard()
{
    if (rowsViewOnly()) {
        return;
    }
    const QString text = QGuiApplication::clipboard()->text();
    if (SectionDocument::pasteTooLarge(text)) {
        m_status->tell(texts::pasteTooLarge.arg(largestSectionFile / (qint64{1024} * 1024)));
        return;
    }
    // Too many rows even with a header line is refused before the columns
    // are asked about; the paste itself tells when there is no header.
    const QString tooManyRows = texts::pasteTooManyRows.arg(largestTableRows);
    if (pastedLinesPast(text, largestTableRows + 1)) {
        m_status->tell(tooManyRows);
        return;
    }
    // Lines of one or two cells say what they hold; wider ones are asked about.
    const int width = static_cast<int>(pastedWidth(text));
    std::optional<PasteColumns> columns;
    if (width >= 3) {
        columns = askColumns(text, width);
        // Empty columns passed on to paste mean that nothing was asked, as for one or two cells a
        // line. A cancelled dialog gives the same empty value, so it must stop here or the paste
        // would go ahead.
        if (!columns) {
            return;
        }
    }
    // Read before the paste, whose rows go in at the end: with 40 rows and 5 pasted, the new ones
    // are 40 to 44, which is the range selected below.
    const int first = table().rowCount();
    const std::optional<SectionTable::Pasted> added = m_document->paste(text, columns);
    if (!added) {
        m_status->tell(tooManyRows);
        return;
    }
    const SectionTable::Pasted& pasted = *added;
    if (pasted.rows > 0) {
        // As a spreadsheet does, what was pasted is selected. The current
        // cell stays where it was: a screen reader would read a new one's
        // whole row before the count.
        m_view->selectionModel()->select(viewRows(first, first + pasted.rows - 1),
                                         QItemSelectionModel::ClearAndSelect);
    }
    QString message = texts::pastedRows.arg(QString::number(pasted.rows),
                                            QString::number(pasted.unreadableAreas));
    if (pasted.unreadableWidths > 0) {
        message += texts::pastedWidthsUnread.arg(pasted.unreadableWidths);
    }
    if (pasted.header) {
        message += texts::headerLine;
    }
    m_status->tell(message);
}

// The selected rows, or else the rows shown, in the table's own order.
void SectionWindow::copyToClipboard()
{
    if (beamsShown()) {
        copyBeams();
        return;
    }
    QList<int> rows;
    for (const int row : selectedRows()) {
        rows.append(row);
    }
    // Remembered before rows is filled with the shown ones, because the note about filters belongs
    // only to a copy of everything shown.
    const bool selected = !rows.isEmpty();
    if (!selected) {
        rows = shownRows();
    }
    QGuiApplication::clipboard()->setText(table().copy(rows));
    m_status->tell(texts::copiedRows.arg(rows.size()) + (selected ? QString() : filterNote()));
}

void SectionWindow::cutToClipboard()
{
    if (rowsViewOnly()) {
        return;
    }
    // Without this test an empty selection would make copyToClipboard take all the shown rows, and
    // the clipboard would be replaced by a cut that clears nothing.
    if (!selectedRows().empty()) {
        copyToClipboard();
        clearSelectedCells();
    }
}

void SectionWindow::clearSelectedCells()
{
    if (rowsViewOnly()) {
        return;
    }
    // The cells are gathered as table rows and columns and handed over in a single call, before
    // anything changes, so no index of the view has to outlive a change that might sort or filter
    // the rows anew.
    std::vector<std::pair<int, int>> cells;
    for (const QModelIndex& index : m_view->selectionModel()->selectedIndexes()) {
        const QModelIndex cell = m_order->mapToSource(index);
        cells.emplace_back(cell.row(), cell.column());
    }
    if (const int cleared = m_document->clearCells(cells); cleared > 0) {
        m_status->tell(texts::clearedCells.arg(cleared));
    }
}

void SectionWindow::insertRow()
{
    if (rowsViewOnly()) {
        return;
    }
    // The new row takes the current row's place, or goes to the end when there is none. With row 4
    // current it becomes row 4 and is told as row 5, since messages count from one. The number is
    // kept because the current cell may move once the row is in.
    const int row = currentRow() < 0 ? table().rowCount() : currentRow();
    m_document->insertRow(row);
    // The name is what is typed next.
    const QModelIndex name = viewIndex(row, SectionTable::Label);
    m_view->selectionModel()->setCurrentIndex(name, QItemSelectionModel::ClearAndSelect);
    m_view->edit(name);
    m_status->tell(texts::rowAdded.arg(row + 1));
}

void SectionWindow::removeSelectedRows()
{
    if (rowsViewOnly()) {
        return;
    }
    std::vector<int> rows = selectedRows();
    if (rows.empty() && currentRow() >= 0) {
        rows.push_back(currentRow());
    }
    if (rows.empty()) {
        return;
    }
    // Counted first, because the next line moves the list away.
    const auto count = static_cast<int>(rows.size());
    m_document->removeRows(std::move(rows));
    m_status->tell(texts::rowsRemoved.arg(count));
}

void SectionWindow::suggestNext()
{
    if (beamsShown()) {
        nextBeamDetailing();
        return;
    }
    if (const int row = currentRow(); row >= 0) {
        m_document->suggestNext(row);
        // The row is the table's number, so the right one is announced even if its new suggestion
        // sorts it elsewhere in the view.
        announceRow(row);
    }
}

void SectionWindow::editCell(const QModelIndex& index, const QString& value)
{
    const QModelIndex cell = m_order->mapToSource(index);
    m_document->editCell(cell.row(), cell.column(), value);
}

// Once the view has the focus back: the focus on the cell, then what became of the row.
void SectionWindow::cellEditClosed(QAbstractItemDelegate::EndEditHint hint)
{
    m_view->focusCurrentCell();
    // Qt gives this hint when an edit is abandoned, as with Escape. The row is then unchanged, so
    // the cancelling is told instead of the row.
    if (hint == QAbstractItemDelegate::RevertModelCache) {
        m_status->tell(texts::editCancelled);
    } else if (currentRow() >= 0) {
        announceRow(currentRow());
    }
}

void SectionWindow::announceRow(int row)
{
    m_status->announce(rowAnnouncement(table().section(row), row + 1));
}

void SectionWindow::chooseCurrent()
{
    if (beamsShown()) {
        chooseBeamRow();
        return;
    }
    if (const int row = currentRow(); row >= 0) {
        m_link->link(row);
    }
}

void SectionWindow::setSuggestionRules(const core::SuggestionRules& rules)
{
    // The window keeps no rules of its own. The document holds them, and its signal, passed on by
    // this window, tells listeners of a change.
    m_document->setSuggestionRules(rules);
}

core::FaceInput SectionWindow::linkedFace() const
{
    return m_link->face();
}

QString SectionWindow::linkedCheck() const
{
    return m_link->check();
}

void SectionWindow::takeDesign(const QString& area, const core::Arrangement& arrangement)
{
    // A returned bar set means the design was refused, and the message names those bars. An empty
    // result leaves nothing to tell.
    if (const std::optional<core::BarSet> continuous = m_link->takeDesign(area, arrangement)) {
        m_status->tell(texts::stationBarsRefused.arg(barSetText(*continuous)));
    }
}

// The rows' order is asked even for the beams: each place here that sets a filter sets it on both
// orders. With both filters on, the two notes follow one another; with none, the note is empty.
QString SectionWindow::filterNote(bool beams) const
{
    QString note;
    if (!m_order->story().isEmpty()) {
        note += texts::onlyStoryShown.arg(m_order->story());
    }
    if (m_order->attentionOnly()) {
        note += beams ? texts::onlyBeamsShown : texts::onlyRowsShown;
    }
    return note;
}

void SectionWindow::showStory(const QString& story)
{
    // The filter may hide the very row being edited, so what is typed goes in first.
    commitEditors();
    m_order->setStory(story);
    m_beamOrder->setStory(story);
    if (beamsShown()) {
        const int beams = m_beamOrder->rowCount();
        m_status->tell(story.isEmpty() ? texts::allBeamsShown.arg(beams)
                                       : texts::storyBeamsShown.arg(story, QString::number(beams)));
        return;
    }
    // Story and count are filled in by one call on purpose. A story's name comes from a file and
    // may hold a place marker: with two calls in a row, the %2 in "Roof %2" would be replaced by
    // the count.
    m_status->tell(story.isEmpty()
                       ? texts::allShown.arg(m_order->rowCount())
                       : texts::storyShown.arg(story, QString::number(m_order->rowCount())));
}

void SectionWindow::fillStoryMenu()
{
    // Clearing deletes the actions the menu owns, and a deleted action leaves its group, so
    // m_storyChoices does not pile up old choices.
    m_storyMenu->clear();
    QStringList stories;
    for (const Section& section : table().sections()) {
        if (section.place.imported() && !stories.contains(section.place.story)) {
            stories.append(section.place.story);
        }
    }
    // The empty story stands for all of them, both here and in showStory, and comes first. The
    // others follow in the order the rows first name them: rows of stories B, A, B give B, A.
    stories.prepend(QString());
    for (const QString& story : std::as_const(stories)) {
        QAction* choice = m_storyMenu->addAction(story.isEmpty() ? texts::allStories : story);
        choice->setCheckable(true);
        choice->setChecked(story == m_order->story());
        m_storyChoices->addAction(choice);
        connect(choice, &QAction::triggered, this, [this, story] { showStory(story); });
    }
}

void SectionWindow::showImportedColumns()
{
    // One imported row is enough to show these columns. This runs again whenever rows come or go,
    // so it must give the same result when repeated: a column already visible keeps the width the
    // user gave it.
    const bool imported = anyImported(table().sections());
    for (int column = 0; column < SectionTable::ColumnCount; ++column) {
        const SectionColumn& shown = sectionColumns().at(column);
        const bool hidden = !shown.inTable || (shown.imported && !imported);
        // A column's width is not kept while it is hidden.
        if (!hidden && m_view->isColumnHidden(column)) {
            m_view->setColumnHidden(column, false);
            m_view->setColumnWidth(column, firstWidth(column));
        }
        m_view->setColumnHidden(column, hidden);
    }
    m_storyMenu->menuAction()->setVisible(imported);
    // With the last imported row gone, the story menu is hidden too. A story filter left on would
    // hide the remaining rows with no menu to lift it, so it is dropped from both orders.
    if (!imported && !m_order->story().isEmpty()) {
        m_order->setStory({});
        m_beamOrder->setStory({});
    }
}

void SectionWindow::showAttentionOnly(bool only)
{
    commitEditors();
    // Keeps the command's check mark right when the call comes from elsewhere. Qt signals a toggle
    // only when the state really changes, so setting the same state again starts nothing.
    m_attention->setChecked(only);
    m_order->setAttentionOnly(only);
    m_beamOrder->setAttentionOnly(only);
    if (beamsShown()) {
        m_status->tell((only ? texts::attentionBeamsShown : texts::allBeamsShown)
                           .arg(m_beamOrder->rowCount()));
        return;
    }
    m_status->tell((only ? texts::attentionShown : texts::allShown).arg(m_order->rowCount()));
}

void SectionWindow::sortChanged(const QAbstractItemModel& shown, int column, Qt::SortOrder order)
{
    // The header reports column -1 when the third click clears the sorting, and there is no title
    // to name then.
    if (column < 0) {
        m_status->tell(texts::tableOrder);
        return;
    }
    const QString name = shown.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    m_status->tell((order == Qt::AscendingOrder ? texts::sortedUp : texts::sortedDown).arg(name));
}

} // namespace ui
