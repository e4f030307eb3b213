// SPDX-License-Identifier: GPL-3.0-or-later
#include "section_window.h"

#include "control_names.h"
#include "export_file.h"
#include "file_texts.h"
#include "look.h"
#include "paste_columns_dialog.h"
#include "report_texts.h"
#include "section_edits.h"
#include "section_file.h"
#include "section_table.h"
#include "section_texts.h"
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
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMetaProperty>
#include <QMimeData>
#include <QProgressDialog>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QTableView>

#include <functional>
#include <vector>

namespace ui {

namespace {

// How long the user pauses before the unsaved rows are copied for recovery.
constexpr int recoveryPauseMs = 2000;
// How many changes the history keeps: enough for an hour's work, and a bound
// on what it holds in memory.
constexpr int historySteps = 200;

} // namespace

QString droppedFile(const QMimeData* data)
{
    const QList<QUrl> urls = data->urls();
    return urls.size() == 1 && urls.front().isLocalFile() ? urls.front().toLocalFile() : QString();
}

// The table view, telling whether a cell is being edited.
class SectionView : public QTableView {
    Q_OBJECT

public:
    using QTableView::QTableView;

    [[nodiscard]] bool editing() const { return state() == EditingState; }
};

// Hands a finished cell edit to the window, which makes it an undoable change.
class SectionDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using Commit = std::function<void(const QModelIndex&, const QString&)>;

    SectionDelegate(Commit commit, QObject* parent)
        : QStyledItemDelegate(parent), m_commit(std::move(commit))
    {
    }

    void setModelData(QWidget* editor, QAbstractItemModel* /*model*/,
                      const QModelIndex& index) const override
    {
        const QByteArray property = editor->metaObject()->userProperty().name();
        m_commit(index, editor->property(property.constData()).toString());
    }

private:
    Commit m_commit;
};

SectionWindow::SectionWindow(const QLocale& locale, QWidget* parent)
    : QMainWindow(parent, Qt::Window), m_table(new SectionTable(locale, this)),
      m_view(new SectionView(this))
{
    setObjectName(QString::fromLatin1(sectionsWindowName));
    setLayoutDirection(Qt::RightToLeft);
    setFont(look::font(9.75));
    setAcceptDrops(true);
    resize(980, 420);

    m_view->setObjectName(QString::fromLatin1(sectionViewName));
    m_view->setAccessibleName(texts::sectionsName);
    m_view->setModel(m_table);
    m_view->setItemDelegate(new SectionDelegate(
        [this](const QModelIndex& index, const QString& value) { editCell(index, value); },
        m_view));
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
    setCentralWidget(m_view);

    m_history.setUndoLimit(historySteps);
    connect(&m_history, &QUndoStack::cleanChanged, this,
            [this](bool clean) { setWindowModified(!clean); });
    m_recoveryTimer.setSingleShot(true);
    m_recoveryTimer.setInterval(recoveryPauseMs);
    connect(&m_recoveryTimer, &QTimer::timeout, this, &SectionWindow::keepRecoveryCopy);
    connect(&m_history, &QUndoStack::indexChanged, this, [this] { m_recoveryTimer.start(); });

    addCommand(texts::pasteSections, QKeySequence::Paste, &SectionWindow::pasteFromClipboard);
    addCommand(texts::copySections, QKeySequence::Copy, &SectionWindow::copyToClipboard);
    addCommand(texts::insertSection, QKeySequence(Qt::Key_Insert), &SectionWindow::insertRow);
    addCommand(texts::removeSections, QKeySequence(Qt::Key_Delete),
               &SectionWindow::removeSelectedRows);
    addCommand(texts::nextSuggestion, QKeySequence(Qt::Key_F2), &SectionWindow::suggestNext);
    addCommand(texts::showInWindow, QKeySequence(Qt::Key_Return), &SectionWindow::chooseCurrent);
    buildMenus();
    setPath({});
    statusBar();
}

// The commands' keys are taken by eventFilter while no cell is being edited,
// so that an open editor keeps Enter, Delete and the clipboard keys; the
// actions only show them beside their menu items.
QAction* SectionWindow::addCommand(const QString& name, const QKeySequence& key,
                                   void (SectionWindow::*run)())
{
    auto* action = new QAction(name, this);
    action->setShortcut(key);
    action->setShortcutContext(Qt::WidgetShortcut);
    action->setShortcutVisibleInContextMenu(true);
    connect(action, &QAction::triggered, this, run);
    m_commands.append(action);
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
    return QMainWindow::eventFilter(watched, event);
}

void SectionWindow::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    menu.addActions(m_commands);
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

int SectionWindow::currentRow() const
{
    const QModelIndex current = m_view->currentIndex();
    return current.isValid() ? current.row() : -1;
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
        // As a spreadsheet does, what was pasted is selected.
        const QItemSelection rows(
            m_table->index(first, 0),
            m_table->index(first + pasted.rows - 1, SectionTable::ColumnCount - 1));
        m_view->setCurrentIndex(m_table->index(first, SectionTable::RequiredArea));
        m_view->selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect);
    }
    QString message = texts::pastedRows.arg(pasted.rows).arg(pasted.unreadable);
    if (pasted.header) {
        message += texts::headerLine;
    }
    tell(message);
}

void SectionWindow::copyToClipboard()
{
    QList<int> rows;
    for (const QModelIndex& index : m_view->selectionModel()->selectedRows()) {
        rows.append(index.row());
    }
    QGuiApplication::clipboard()->setText(m_table->copy(rows));
    tell(texts::copiedRows.arg(rows.isEmpty() ? m_table->rowCount() : rows.size()));
}

void SectionWindow::insertRow()
{
    const int row = currentRow() < 0 ? m_table->rowCount() : currentRow();
    Section empty = m_table->judged(Section{});
    m_history.push(new RowsEdit(texts::insertSection, *m_table, {{row, 1}}, {std::move(empty)}));
    m_view->setCurrentIndex(m_table->index(row, SectionTable::RequiredArea));
}

void SectionWindow::removeSelectedRows()
{
    std::vector<int> rows;
    for (const QModelIndex& index : m_view->selectionModel()->selectedRows()) {
        rows.push_back(index.row());
    }
    if (!rows.empty()) {
        m_history.push(new RowsEdit(texts::removeSections, *m_table, rowRuns(std::move(rows))));
    }
}

void SectionWindow::suggestNext()
{
    if (const int row = currentRow(); row >= 0) {
        m_history.push(
            new RowEdit(texts::nextSuggestion, *m_table, row, m_table->withNextSuggestion(row)));
    }
}

void SectionWindow::editCell(const QModelIndex& index, const QString& value)
{
    if (value != index.data(Qt::EditRole).toString()) {
        m_history.push(new RowEdit(texts::cellEdit, *m_table, index.row(),
                                   m_table->edited(index.row(), index.column(), value)));
    }
}

void SectionWindow::chooseCurrent()
{
    if (currentRow() >= 0) {
        emit sectionChosen(m_table->section(currentRow()));
    }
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

#include "section_window.moc"
