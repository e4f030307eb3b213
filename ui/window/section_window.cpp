// SPDX-License-Identifier: GPL-3.0-or-later
#include "section_window.h"

#include "control_names.h"
#include "design_texts.h"
#include "export_file.h"
#include "file_texts.h"
#include "look.h"
#include "paste_columns_dialog.h"
#include "report_texts.h"
#include "section_edits.h"
#include "section_file.h"
#include "section_order.h"
#include "section_placement.h"
#include "section_table.h"
#include "section_texts.h"
#include "section_view.h"
#include "suggestion_settings.h"
#include "window_texts.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDate>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMetaProperty>
#include <QMimeData>
#include <QProgressDialog>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QStyle>
#include <QTableView>

#include <algorithm>
#include <functional>
#include <map>
#include <tuple>
#include <vector>

namespace ui {

namespace {

// How long the user pauses before the unsaved rows are copied for recovery.
constexpr int recoveryPauseMs = 2000;
// How many changes the history keeps: enough for an hour's work, and a bound
// on what it holds in memory.
constexpr int historySteps = 200;
// The window shows this many rows at its first size.
constexpr int rowsShown = 20;
// Room around a cell's text, and how much of a name the name column shows
// at most, in characters, before it elides.
constexpr int cellPadding = 16;
// A header's text has the sort arrow beside it.
constexpr int headerPadding = 32;
constexpr int nameLimitChars = 30;
constexpr int narrowestTable = 400;
// Of the names and groups a paste adds, only the longest are measured.
constexpr std::size_t measuredTexts = 64;
constexpr QLatin1StringView settingsName("morvalen");
constexpr QLatin1StringView geometryKey("sections/geometry");
constexpr QLatin1StringView columnsKey("sections/columns");

// The width a text needs on at most two lines, broken at a blank.
int twoLineWidth(const QString& text, const QFontMetrics& metrics)
{
    int width = metrics.horizontalAdvance(text);
    for (qsizetype blank = text.indexOf(u' '); blank >= 0; blank = text.indexOf(u' ', blank + 1)) {
        width = std::min(width, std::max(metrics.horizontalAdvance(text.left(blank)),
                                         metrics.horizontalAdvance(text.mid(blank + 1))));
    }
    return width;
}

// The widest of the texts, measuring only the longest few.
int widest(std::vector<QString> texts, const QFontMetrics& metrics)
{
    const auto longer = [](const QString& a, const QString& b) { return a.size() > b.size(); };
    if (texts.size() > measuredTexts) {
        std::nth_element(texts.begin(), texts.begin() + measuredTexts, texts.end(), longer);
        texts.resize(measuredTexts);
    }
    int width = 0;
    for (const QString& text : texts) {
        width = std::max(width, metrics.horizontalAdvance(text));
    }
    return width;
}

} // namespace

QString droppedFile(const QMimeData* data)
{
    const QList<QUrl> urls = data->urls();
    return urls.size() == 1 && urls.front().isLocalFile() ? urls.front().toLocalFile() : QString();
}

SectionWindow::SectionWindow(const QLocale& locale, QWidget* parent)
    : QMainWindow(parent, Qt::Window), m_table(new SectionTable(locale, this)),
      m_order(new SectionOrder(this)), m_view(new SectionView(this)), m_counts(new QLabel(this)),
      m_attention(new QAction(texts::attentionOnly, this))
{
    setObjectName(QString::fromLatin1(sectionsWindowName));
    setLayoutDirection(Qt::RightToLeft);
    setFont(look::font(9.75));
    setAcceptDrops(true);
    m_table->setSuggestionRules(loadSuggestionRules());
    m_order->setSourceModel(m_table);
    buildView();

    m_history.setUndoLimit(historySteps);
    connect(&m_history, &QUndoStack::cleanChanged, this,
            [this](bool clean) { setWindowModified(!clean); });
    m_recoveryTimer.setSingleShot(true);
    m_recoveryTimer.setInterval(recoveryPauseMs);
    connect(&m_recoveryTimer, &QTimer::timeout, this, &SectionWindow::keepRecoveryCopy);
    connect(&m_history, &QUndoStack::indexChanged, this, [this] { m_recoveryTimer.start(); });

    addCommand(texts::pasteSections, {QKeySequence::Paste, {}}, &SectionWindow::pasteFromClipboard);
    addCommand(texts::copySections, {QKeySequence::Copy, {}}, &SectionWindow::copyToClipboard);
    addCommand(texts::cutSections, {QKeySequence::Cut, {}}, &SectionWindow::cutToClipboard);
    addCommand(texts::clearCells, {QKeySequence::Delete, {}}, &SectionWindow::clearSelectedCells);
    addCommand(texts::insertSection,
               {QKeySequence::UnknownKey,
                {QKeySequence(Qt::Key_Insert), QKeySequence(Qt::CTRL | Qt::Key_Plus)}},
               &SectionWindow::insertRow);
    addCommand(texts::removeSections,
               {QKeySequence::UnknownKey, {QKeySequence(Qt::CTRL | Qt::Key_Minus)}},
               &SectionWindow::removeSelectedRows);
    m_keyed.push_back({new QAction(texts::selectAll, this), {QKeySequence::SelectAll, {}}});
    connect(m_keyed.back().action, &QAction::triggered, m_view, &QAbstractItemView::selectAll);
    m_commands.append(m_keyed.back().action);
    addCommand(texts::nextSuggestion, {QKeySequence::UnknownKey, {QKeySequence(Qt::Key_F2)}},
               &SectionWindow::suggestNext);
    addCommand(
        texts::showInWindow,
        {QKeySequence::UnknownKey, {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}},
        &SectionWindow::chooseCurrent);
    m_attention->setCheckable(true);
    m_attention->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L));
    m_attention->setShortcutContext(Qt::WindowShortcut);
    m_attention->setShortcutVisibleInContextMenu(true);
    addAction(m_attention);
    connect(m_attention, &QAction::toggled, this, &SectionWindow::showAttentionOnly);
    buildMenus();
    setPath({});
    m_counts->setObjectName(QString::fromLatin1(sectionCountsName));
    m_counts->setContentsMargins(16, 0, 4, 0);
    statusBar()->addPermanentWidget(m_counts);
    m_countsTimer.setSingleShot(true);
    connect(&m_countsTimer, &QTimer::timeout, this, &SectionWindow::showCounts);
    // The counts once a change is whole: clearing many cells changes row by row.
    const auto changed = [this] {
        m_countsTimer.start();
        followLink();
    };
    connect(m_table, &QAbstractItemModel::rowsInserted, this, changed);
    connect(m_table, &QAbstractItemModel::rowsRemoved, this, changed);
    connect(m_table, &QAbstractItemModel::modelReset, this, changed);
    connect(m_table, &QAbstractItemModel::dataChanged, this, changed);
    showCounts();
    resize(defaultSize());
}

// The base class's destructor closes the window, which takes the focus
// from an open editor: what that editor would commit no longer has a window.
SectionWindow::~SectionWindow()
{
    m_delegate->detach();
    disconnect(m_delegate, nullptr, this, nullptr);
}

void SectionWindow::buildView()
{
    m_view->setObjectName(QString::fromLatin1(sectionViewName));
    m_view->setAccessibleName(texts::sectionsName);
    m_view->setModel(m_order);
    m_delegate = new SectionDelegate(
        [this](const QModelIndex& index, const QString& value) { editCell(index, value); }, m_view);
    m_view->setItemDelegate(m_delegate);
    connect(m_delegate, &QAbstractItemDelegate::closeEditor, this,
            [this](QWidget* /*editor*/, QAbstractItemDelegate::EndEditHint hint) {
                cellEditClosed(hint);
            });
    m_view->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Typing edits a cell; F2, Enter and a double click are the table's own
    // commands, not the view's ways into editing.
    m_view->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    m_view->setWordWrap(false);
    m_view->setTextElideMode(Qt::ElideRight);
    QHeaderView* header = m_view->horizontalHeader();
    header->setFont(look::font(9.75, true));
    header->setStretchLastSection(true);
    header->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter) | Qt::Alignment(Qt::TextWordWrap));
    header->setMinimumHeight(2 * header->fontMetrics().height() + 8);
    // Ascending, descending, then the table's own order again.
    header->setSortIndicatorClearable(true);
    header->setSortIndicator(-1, Qt::AscendingOrder);
    m_view->setSortingEnabled(true);
    connect(header, &QHeaderView::sortIndicatorChanged, this, &SectionWindow::sortChanged);
    QHeaderView* rows = m_view->verticalHeader();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(QFontMetrics(font()).height() + 8);
    fitColumns(0, -1);
    connect(
        m_table, &QAbstractItemModel::rowsInserted, this,
        [this](const QModelIndex& /*parent*/, int first, int last) { fitColumns(first, last); });
    connect(m_order, &QAbstractItemModel::dataChanged, m_view, &SectionView::cellsChanged);
    m_view->installEventFilter(this);
    connect(m_view, &QAbstractItemView::doubleClicked, this, &SectionWindow::chooseCurrent);
    setCentralWidget(m_view);
}

// The commands' keys are taken by eventFilter while no cell is being edited,
// so that an open editor keeps Enter, Delete and the clipboard keys; the
// actions only show them beside their menu items.
QAction* SectionWindow::addCommand(const QString& name, const KeyBinding& keys,
                                   void (SectionWindow::*run)())
{
    auto* action = new QAction(name, this);
    action->setShortcuts(keys.sequences());
    action->setShortcutContext(Qt::WidgetShortcut);
    action->setShortcutVisibleInContextMenu(true);
    connect(action, &QAction::triggered, this, run);
    m_commands.append(action);
    m_keyed.push_back({action, keys});
    return action;
}

// The file commands' keys work anywhere in the window, an open editor included.
QAction* SectionWindow::addFileCommand(const QString& name, const QList<QKeySequence>& keys,
                                       const std::function<void()>& run)
{
    auto* action = new QAction(name, this);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    action->setShortcutVisibleInContextMenu(true);
    connect(action, &QAction::triggered, this, run);
    addAction(action);
    m_fileCommands.append(action);
    return action;
}

void SectionWindow::buildMenus()
{
    addFileCommand(texts::newFile, QKeySequence::keyBindings(QKeySequence::New),
                   [this] { newTable(); });
    addFileCommand(texts::openFile, QKeySequence::keyBindings(QKeySequence::Open),
                   [this] { open(); });
    addFileCommand(texts::saveFile, QKeySequence::keyBindings(QKeySequence::Save),
                   [this] { save(); });
    // Some platforms name no key for Save As; spreadsheets use this one.
    QList<QKeySequence> saveAsKeys = QKeySequence::keyBindings(QKeySequence::SaveAs);
    if (saveAsKeys.isEmpty()) {
        saveAsKeys.append(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    }
    addFileCommand(texts::saveFileAs, saveAsKeys, [this] { saveAs(); });
    addFileCommand(texts::exportPdf, {QKeySequence(Qt::CTRL | Qt::Key_E)},
                   [this] { exportAs(ExportFormat::Pdf); });
    addFileCommand(texts::exportExcel, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E)},
                   [this] { exportAs(ExportFormat::Xlsx); });
    QMenu* file = menuBar()->addMenu(texts::fileMenu);
    file->addActions(m_fileCommands);
    file->addSeparator();
    auto* quit = new QAction(texts::quitProgram, this);
    quit->setShortcuts(QKeySequence::Quit);
    quit->setShortcutContext(Qt::WindowShortcut);
    connect(quit, &QAction::triggered, this, &SectionWindow::quitRequested);
    addAction(quit);
    file->addAction(quit);

    QAction* undo = m_history.createUndoAction(this, texts::undoPrefix);
    undo->setShortcuts(QKeySequence::Undo);
    QAction* redo = m_history.createRedoAction(this, texts::redoPrefix);
    redo->setShortcuts(QKeySequence::Redo);
    m_historyCommands = {undo, redo};
    addActions(m_historyCommands);
    QMenu* edit = menuBar()->addMenu(texts::editMenu);
    edit->addActions(m_historyCommands);
    edit->addSeparator();
    edit->addActions(m_commands);
    edit->addSeparator();
    edit->addAction(m_attention);
    m_settings = new QAction(texts::settingsName, this);
    connect(m_settings, &QAction::triggered, this, &SectionWindow::suggestionRulesRequested);
    edit->addAction(m_settings);
}

bool SectionWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_view && event->type() == QEvent::KeyPress && !m_view->editing()) {
        const auto* key = dynamic_cast<QKeyEvent*>(event);
        for (const KeyedCommand& command : m_keyed) {
            if (command.keys.matches(*key)) {
                command.action->trigger();
                return true;
            }
        }
        // Typing on a computed cell would otherwise do nothing at all.
        const QModelIndex current = m_view->currentIndex();
        const bool typing = !key->text().isEmpty() && key->text().front().isPrint() &&
                            (key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == 0;
        if (typing && current.isValid() && !current.flags().testFlag(Qt::ItemIsEditable)) {
            tell(texts::cellNotEditable);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void SectionWindow::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    menu.addActions(m_commands);
    menu.addAction(m_attention);
    menu.addAction(m_settings);
    menu.addSeparator();
    menu.addActions(m_historyCommands);
    menu.addSeparator();
    menu.addActions(m_fileCommands);
    menu.exec(event->globalPos());
}

void SectionWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (!droppedFile(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
    }
}

void SectionWindow::dropEvent(QDropEvent* event)
{
    const QString path = droppedFile(event->mimeData());
    if (!path.isEmpty() && maySave()) {
        event->acceptProposedAction();
        openFile(path);
    }
}

QTableView& SectionWindow::view() const
{
    return *m_view;
}

// The columns' first widths fit their headers and the texts they usually
// hold; a paste widens the name and arrangement columns to what it adds,
// up to a limit, past which a cell elides and shows its whole text as a tip.
// The verdicts take the rest of the width.
void SectionWindow::fitColumns(int first, int last)
{
    const QFontMetrics metrics(m_view->font());
    const QFontMetrics headerMetrics(m_view->horizontalHeader()->font());
    const int nameLimit = metrics.averageCharWidth() * nameLimitChars + cellPadding;
    const int groupsLimit =
        metrics.horizontalAdvance(QStringLiteral("10 T 32 + 10 T 32 + 10 T 32")) + cellPadding;
    if (last < first) {
        // Headers wrap onto two lines, so that a long title does not widen
        // a column of short numbers.
        for (int column = 0; column < SectionTable::Verdict; ++column) {
            const QString title =
                m_table->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
            m_view->setColumnWidth(column, twoLineWidth(title, headerMetrics) + headerPadding);
        }
        m_view->setColumnWidth(
            SectionTable::Arrangement,
            std::max(m_view->columnWidth(SectionTable::Arrangement),
                     metrics.horizontalAdvance(QStringLiteral("10 T 32 + 10 T 25")) + cellPadding));
        return;
    }
    std::vector<QString> names;
    std::vector<QString> groups;
    for (int row = first; row <= last; ++row) {
        names.push_back(m_table->section(row).name);
        groups.push_back(m_table->section(row).summary);
    }
    for (const auto& [column, texts, limit] :
         {std::tuple{SectionTable::Name, &names, nameLimit},
          std::tuple{SectionTable::Arrangement, &groups, groupsLimit}}) {
        const int wanted = std::min(widest(std::move(*texts), metrics) + cellPadding, limit);
        if (wanted > m_view->columnWidth(column)) {
            m_view->setColumnWidth(column, wanted);
        }
    }
}

QSize SectionWindow::defaultSize() const
{
    const QFontMetrics metrics(m_view->font());
    int verdicts = 0;
    for (const QString* verdict :
         {&texts::approved, &texts::uneconomical, &texts::chooseLarger, &texts::enterNumber}) {
        verdicts = std::max(verdicts, metrics.horizontalAdvance(verdict->trimmed()));
    }
    const int frame = 2 * m_view->frameWidth();
    const int scrollBar = m_view->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    int width = metrics.horizontalAdvance(QStringLiteral("00000")) + verdicts + cellPadding +
                frame + scrollBar;
    for (int column = 0; column < SectionTable::Verdict; ++column) {
        width += m_view->columnWidth(column);
    }
    const int height = menuBar()->sizeHint().height() +
                       std::max(m_view->horizontalHeader()->sizeHint().height(),
                                m_view->horizontalHeader()->minimumHeight()) +
                       rowsShown * m_view->verticalHeader()->defaultSectionSize() +
                       statusBar()->sizeHint().height() + frame + scrollBar;
    return {width, height};
}

void SectionWindow::placeBeside(QWidget& main)
{
    // The table's frame is not known before it is first shown: the main
    // window's decorations stand in for it.
    const QRect mainFrame = main.frameGeometry();
    const QSize decorations = mainFrame.size() - main.size();
    const QRect available = main.screen()->availableGeometry();
    const WindowPlaces places =
        ui::placeBeside(mainFrame, size() + decorations, available, narrowestTable);
    main.move(places.main);
    resize(places.table.size() - decorations);
    move(places.table.topLeft());
}

bool SectionWindow::restoreLayout()
{
    const QSettings settings(settingsName, settingsName);
    if (!restoreGeometry(settings.value(geometryKey).toByteArray())) {
        return false;
    }
    const QVariantList widths = settings.value(columnsKey).toList();
    const auto columns =
        static_cast<int>(std::min<qsizetype>(widths.size(), SectionTable::Verdict));
    for (int column = 0; column < columns; ++column) {
        m_view->setColumnWidth(column, std::max(widths.at(column).toInt(), cellPadding));
    }
    // Qt keeps a restored window on its screen; a window whose screen is gone
    // is placed anew.
    return QGuiApplication::screenAt(frameGeometry().center()) != nullptr;
}

void SectionWindow::saveLayout() const
{
    QSettings settings(settingsName, settingsName);
    settings.setValue(geometryKey, saveGeometry());
    QVariantList widths;
    for (int column = 0; column < SectionTable::Verdict; ++column) {
        widths.append(m_view->columnWidth(column));
    }
    settings.setValue(columnsKey, widths);
}

void SectionWindow::hideEvent(QHideEvent* event)
{
    saveLayout();
    QMainWindow::hideEvent(event);
}

QModelIndex SectionWindow::viewIndex(int row, int column) const
{
    return m_order->mapFromSource(m_table->index(row, column));
}

int SectionWindow::currentRow() const
{
    const QModelIndex current = m_order->mapToSource(m_view->currentIndex());
    return current.isValid() ? current.row() : -1;
}

// Row by row: mapping a whole selection through the order would split it
// into a range per cell.
std::vector<int> SectionWindow::selectedRows() const
{
    std::vector<int> rows;
    for (const QItemSelectionRange& range : m_view->selectionModel()->selection()) {
        for (int row = range.top(); row <= range.bottom(); ++row) {
            rows.push_back(m_order->mapToSource(m_order->index(row, 0)).row());
        }
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

QItemSelection SectionWindow::viewRows(int first, int last) const
{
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

void SectionWindow::tell(const QString& message)
{
    statusBar()->showMessage(message);
    m_announcer.announce(message);
}

std::optional<PasteColumns> SectionWindow::askColumns(const QString& text, int width)
{
    const PasteColumns proposed = m_lastColumns.value_or(proposeColumns(text, m_table->locale()));
    PasteColumnsDialog dialog(pastedLines(text, 6), width, proposed, this);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    m_lastColumns = dialog.columns();
    return m_lastColumns;
}

void SectionWindow::pasteFromClipboard()
{
    const QString text = QGuiApplication::clipboard()->text();
    // Lines of one or two cells say what they hold; wider ones are asked about.
    const int width = static_cast<int>(pastedWidth(text));
    std::optional<PasteColumns> columns;
    if (width >= 3) {
        columns = askColumns(text, width);
        if (!columns) {
            return;
        }
    }
    const PastedText parsed = parsePastedSections(text, columns);
    std::vector<Section> sections = m_table->sectionsOf(parsed);
    const SectionTable::Pasted pasted = SectionTable::pastedCount(sections, parsed.header);
    const int first = m_table->rowCount();
    if (pasted.rows > 0) {
        m_history.push(
            new RowsEdit(texts::pasteEdit, *m_table, {{first, pasted.rows}}, std::move(sections)));
        // As a spreadsheet does, what was pasted is selected. The current
        // cell stays where it was: a screen reader would read a new one's
        // whole row before the count.
        m_view->selectionModel()->select(viewRows(first, first + pasted.rows - 1),
                                         QItemSelectionModel::ClearAndSelect);
    }
    QString message = texts::pastedRows.arg(pasted.rows).arg(pasted.unreadable);
    if (pasted.header) {
        message += texts::headerLine;
    }
    tell(message);
}

// The selected rows, or all when none is selected, in the table's own order.
void SectionWindow::copyToClipboard()
{
    QList<int> rows;
    for (const int row : selectedRows()) {
        rows.append(row);
    }
    QGuiApplication::clipboard()->setText(m_table->copy(rows));
    tell(texts::copiedRows.arg(rows.isEmpty() ? m_table->rowCount() : rows.size()));
}

void SectionWindow::cutToClipboard()
{
    if (!selectedRows().empty()) {
        copyToClipboard();
        clearSelectedCells();
    }
}

void SectionWindow::clearSelectedCells()
{
    // Each row once, with the columns whose cells are cleared in it.
    std::map<int, std::vector<int>> cleared;
    int cells = 0;
    for (const QModelIndex& index : m_view->selectionModel()->selectedIndexes()) {
        const QModelIndex cell = m_order->mapToSource(index);
        if (cell.flags().testFlag(Qt::ItemIsEditable) &&
            !cell.data(Qt::EditRole).toString().isEmpty()) {
            cleared[cell.row()].push_back(cell.column());
            ++cells;
        }
    }
    if (cleared.empty()) {
        return;
    }
    RowEdit::Changes changes;
    changes.reserve(cleared.size());
    for (const auto& [row, columns] : cleared) {
        Section changed = m_table->section(row);
        for (const int column : columns) {
            changed = m_table->edited(std::move(changed), column, {});
        }
        changes.emplace_back(row, std::move(changed));
    }
    m_history.push(new RowEdit(texts::clearCells, *m_table, std::move(changes)));
    tell(texts::clearedCells.arg(cells));
}

void SectionWindow::insertRow()
{
    const int row = currentRow() < 0 ? m_table->rowCount() : currentRow();
    Section empty = m_table->judged(Section{});
    m_history.push(new RowsEdit(texts::insertSection, *m_table, {{row, 1}}, {std::move(empty)}));
    // The name is what is typed next.
    const QModelIndex name = viewIndex(row, SectionTable::Name);
    m_view->selectionModel()->setCurrentIndex(name, QItemSelectionModel::ClearAndSelect);
    m_view->edit(name);
    tell(texts::rowAdded.arg(row + 1));
}

void SectionWindow::removeSelectedRows()
{
    std::vector<int> rows = selectedRows();
    if (rows.empty() && currentRow() >= 0) {
        rows.push_back(currentRow());
    }
    if (rows.empty()) {
        return;
    }
    const auto count = static_cast<int>(rows.size());
    m_history.push(new RowsEdit(texts::removeSections, *m_table, rowRuns(std::move(rows))));
    tell(texts::rowsRemoved.arg(count));
}

void SectionWindow::suggestNext()
{
    if (const int row = currentRow(); row >= 0) {
        m_history.push(
            new RowEdit(texts::nextSuggestion, *m_table, row, m_table->withNextSuggestion(row)));
        announceRow(row);
    }
}

void SectionWindow::editCell(const QModelIndex& index, const QString& value)
{
    const QModelIndex cell = m_order->mapToSource(index);
    if (value != cell.data(Qt::EditRole).toString()) {
        m_history.push(new RowEdit(texts::cellEdit, *m_table, cell.row(),
                                   m_table->edited(cell.row(), cell.column(), value)));
    }
}

// Once the view has the focus back: the focus on the cell, then what became of the row.
void SectionWindow::cellEditClosed(QAbstractItemDelegate::EndEditHint hint)
{
    m_view->focusCurrentCell();
    if (hint == QAbstractItemDelegate::RevertModelCache) {
        tell(texts::editCancelled);
    } else if (currentRow() >= 0) {
        announceRow(currentRow());
    }
}

void SectionWindow::announceRow(int row)
{
    m_announcer.announce(rowAnnouncement(m_table->section(row), row + 1));
}

void SectionWindow::chooseCurrent()
{
    const int row = currentRow();
    if (row < 0) {
        return;
    }
    m_linked = m_table->index(row, 0);
    m_linkLabel.clear();
    emit sectionChosen(m_table->section(row));
    followLink();
}

void SectionWindow::setSuggestionRules(const core::SuggestionRules& rules)
{
    m_table->setSuggestionRules(rules);
    RowEdit::Changes changes = m_table->underCurrentRules();
    if (!changes.empty()) {
        m_history.push(new RowEdit(texts::settingsChanged, *m_table, std::move(changes)));
    }
}

std::optional<int> SectionWindow::linkedWidth() const
{
    if (!m_linked.isValid()) {
        return std::nullopt;
    }
    return readWidth(m_table->section(m_linked.row()).width, m_table->locale()).millimetres;
}

void SectionWindow::takeDesign(const QString& area, const core::Arrangement& arrangement)
{
    if (!m_linked.isValid()) {
        return;
    }
    const int row = m_linked.row();
    const Section& shown = m_table->section(row);
    Section designed = m_table->setByHand(row, area, arrangement);
    if (designed.area == shown.area && designed.arrangement == shown.arrangement) {
        return;
    }
    m_history.push(new RowEdit(texts::mainWindowEdit, *m_table, row, std::move(designed)));
}

// The link to the main window follows its row as rows come and go, and ends
// with it.
void SectionWindow::followLink()
{
    QString label;
    if (m_linked.isValid()) {
        label = rowLabel(m_table->section(m_linked.row()).name, m_linked.row() + 1);
    }
    if (label != m_linkLabel) {
        m_linkLabel = label;
        emit linkChanged(label);
    }
}

void SectionWindow::showAttentionOnly(bool only)
{
    m_attention->setChecked(only);
    m_order->setAttentionOnly(only);
    tell((only ? texts::attentionShown : texts::allShown).arg(m_order->rowCount()));
}

void SectionWindow::sortChanged(int column, Qt::SortOrder order)
{
    if (column < 0) {
        tell(texts::tableOrder);
        return;
    }
    const QString name = m_table->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    tell((order == Qt::AscendingOrder ? texts::sortedUp : texts::sortedDown).arg(name));
}

void SectionWindow::showCounts()
{
    const VerdictCounts counts = verdictCounts(m_table->sections());
    const QString shown = QStringList{texts::countApproved.arg(counts.approved),
                                      texts::countUneconomical.arg(counts.uneconomical),
                                      texts::countInsufficient.arg(counts.insufficient),
                                      texts::countUnreadable.arg(counts.unreadable),
                                      texts::countAll.arg(counts.total())}
                              .join(texts::countsSeparator);
    m_counts->setText(shown);
    m_counts->setAccessibleName(shown);
}

void SectionWindow::setPath(const QString& path)
{
    m_path = path;
    const QString name = path.isEmpty() ? texts::untitled : QFileInfo(path).fileName();
    setWindowTitle(name + QStringLiteral("[*] - ") + texts::sectionsTitle);
}

void SectionWindow::showRows(const std::vector<Section>& sections, const QString& path)
{
    m_table->setSections(m_table->judged(sections));
    m_history.clear();
    setPath(path);
}

void SectionWindow::newTable()
{
    if (maySave()) {
        showRows({}, {});
        m_recovery.discard();
    }
}

void SectionWindow::open()
{
    if (!maySave()) {
        return;
    }
    const QString path = QFileDialog::getOpenFileName(this, texts::openFile.chopped(1),
                                                      QFileInfo(m_path).path(), texts::fileFilter);
    if (!path.isEmpty()) {
        openFile(path);
    }
}

QString SectionWindow::plainTitle() const
{
    return windowTitle().remove(QStringLiteral("[*]"));
}

bool SectionWindow::openFile(const QString& path)
{
    const SectionFile read = loadSectionFile(path);
    if (!read.error.isEmpty()) {
        QMessageBox::warning(this, plainTitle(), read.error);
        return false;
    }
    showRows(read.sections, QFileInfo(path).absoluteFilePath());
    m_recovery.discard();
    tell(texts::openedFile.arg(QFileInfo(path).fileName()).arg(read.sections.size()));
    return true;
}

void SectionWindow::recover(const QString& copy, const SectionFile& left)
{
    showRows(left.sections, left.origin);
    // The rows are still unsaved: a history with no clean state marks them so.
    m_history.resetClean();
    SectionRecovery::remove(copy);
    keepRecoveryCopy();
}

bool SectionWindow::save()
{
    return m_path.isEmpty() ? saveAs() : saveTo(m_path);
}

bool SectionWindow::saveAs()
{
    const QString start = m_path.isEmpty() ? texts::untitled + u'.' + texts::fileSuffix : m_path;
    QFileDialog dialog(this, texts::saveFileAs.chopped(1), start, texts::fileFilter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(texts::fileSuffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return false;
    }
    return saveTo(dialog.selectedFiles().constFirst());
}

bool SectionWindow::saveTo(const QString& path)
{
    const QString error = saveSectionFile(path, sectionFileBytes(m_table->sections()));
    if (!error.isEmpty()) {
        QMessageBox::warning(this, plainTitle(), error);
        return false;
    }
    m_history.setClean();
    setPath(QFileInfo(path).absoluteFilePath());
    m_recovery.discard();
    tell(texts::savedFile.arg(QFileInfo(path).fileName()));
    return true;
}

void SectionWindow::exportAs(ExportFormat format)
{
    const bool pdf = format == ExportFormat::Pdf;
    const QString suffix = pdf ? QStringLiteral("pdf") : QStringLiteral("xlsx");
    const QFileInfo file(m_path);
    const QString name =
        (m_path.isEmpty() ? texts::untitled : file.completeBaseName()) + u'.' + suffix;
    QFileDialog dialog(this, (pdf ? texts::exportPdf : texts::exportExcel).chopped(1),
                       m_path.isEmpty() ? name : file.dir().filePath(name),
                       pdf ? texts::pdfFilter : texts::excelFilter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(suffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return;
    }
    exportTo(dialog.selectedFiles().constFirst(), format);
}

bool SectionWindow::exportTo(const QString& path, ExportFormat format)
{
    const QString name = QFileInfo(path).fileName();
    // Shown only when the export takes longer than half a second.
    QProgressDialog progress(texts::exportProgress.arg(name), texts::cancelExport, 0, 0, this);
    progress.setWindowTitle(plainTitle());
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setMinimumDuration(500);
    const ExportResult result = exportTable(
        path, format, *m_table,
        {m_path.isEmpty() ? QString() : QFileInfo(m_path).fileName(), QDate::currentDate()},
        [&progress](int done, int total) {
            progress.setMaximum(total);
            progress.setValue(done);
            return !progress.wasCanceled();
        });
    progress.reset();
    if (result.cancelled) {
        return false;
    }
    if (!result.error.isEmpty()) {
        QMessageBox::warning(this, plainTitle(), texts::fileNotExported.arg(name, result.error));
        return false;
    }
    tell(texts::exportedFile.arg(name));
    return true;
}

bool SectionWindow::maySave()
{
    if (!isWindowModified()) {
        return true;
    }
    show();
    raise();
    const QMessageBox::StandardButton answer = QMessageBox::question(
        this, plainTitle(), texts::unsavedQuestion,
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    switch (answer) {
    case QMessageBox::Save:
        return save();
    case QMessageBox::Discard:
        m_recovery.discard();
        m_history.setClean();
        return true;
    default:
        return false;
    }
}

void SectionWindow::keepRecoveryCopy()
{
    m_recoveryTimer.stop();
    if (isWindowModified()) {
        m_recovery.write(sectionFileBytes(m_table->sections(), m_path));
    } else {
        m_recovery.discard();
    }
}

void SectionWindow::leaveRecoveryCopy()
{
    keepRecoveryCopy();
    if (isWindowModified()) {
        m_recovery.keep();
    }
}

} // namespace ui
