// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "announcer.h"
#include "arrangement_search.h"
#include "export_file.h"
#include "key_binding.h"
#include "pasted_sections.h"
#include "section_recovery.h"
#include "suggester.h"

#include <QAbstractItemDelegate>
#include <QItemSelection>
#include <QMainWindow>
#include <QPersistentModelIndex>
#include <QTimer>
#include <QUndoStack>

#include <functional>
#include <optional>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QMimeData;
class QTableView;

namespace ui {

class SectionOrder;
class SectionTable;
class SectionDelegate;
class SectionView;
struct Section;
struct SectionFile;

// The local file a drag carries, if it carries one file: a sections table
// dropped on either window.
QString droppedFile(const QMimeData* data);

// The sections table's window: a thin view over SectionTable, kept as a
// document, and worked as a spreadsheet is. A column of required areas
// pasted from a spreadsheet (Ctrl+V) gets a suggested arrangement and a
// verdict per row; Ctrl+C copies rows back as columns. Names and areas are
// typed in; Delete clears them, Insert or Ctrl++ adds a row and Ctrl+-
// removes rows. F2 shows a row's next suggestion; Enter or a double click
// shows the row in the main window (sectionChosen), which then writes what
// is designed there back to the row (takeDesign) until another row is shown
// or the row goes. A click on a column's header sorts the view by it; a
// command shows only the rows that need attention; the status bar counts
// the rows by verdict. The rows leave as a PDF report or an Excel workbook.
// Every change goes through the undo history; the rows are
// saved to and opened from a file, and while they are unsaved a recovery
// copy is written whenever the user pauses. Closing only hides the window:
// its rows stay until the program ends, which asks first (maySave). What a
// command does is said to screen readers as well as shown.
class SectionWindow : public QMainWindow {
    Q_OBJECT

public:
    // Numbers are read and written by the given locale, as in the main window.
    explicit SectionWindow(const QLocale& locale, QWidget* parent = nullptr);
    SectionWindow(const SectionWindow&) = delete;
    SectionWindow& operator=(const SectionWindow&) = delete;
    SectionWindow(SectionWindow&&) = delete;
    SectionWindow& operator=(SectionWindow&&) = delete;
    ~SectionWindow() override;

    [[nodiscard]] const SectionTable& table() const { return *m_table; }
    [[nodiscard]] QTableView& view() const;
    [[nodiscard]] QUndoStack& history() { return m_history; }
    // The file the rows belong to, empty before the first save.
    [[nodiscard]] const QString& path() const { return m_path; }
    // The view's index of a cell given by the table's own row.
    [[nodiscard]] QModelIndex viewIndex(int row, int column) const;

    void pasteFromClipboard();
    void copyToClipboard();
    void cutToClipboard();
    void clearSelectedCells();
    void insertRow();
    void removeSelectedRows();
    void suggestNext();
    void chooseCurrent();
    void showAttentionOnly(bool only);

    // Suggests by these rules from now on; the suggested rows start again
    // from their first suggestion under them, as one undoable change.
    void setSuggestionRules(const core::SuggestionRules& rules);

    // The width of the row the main window shows, when it has a readable
    // one of its own: the main window's suggestions are then for that face.
    [[nodiscard]] std::optional<int> linkedWidth() const;

    // Writes an area and an arrangement designed in the main window back to
    // the row it shows, as one undoable change; nothing when no row is
    // shown there or nothing changed.
    void takeDesign(const QString& area, const core::Arrangement& arrangement);

    // Where the window opens the first time: beside the main window, which
    // moves aside if that makes the room.
    void placeBeside(QWidget& main);
    // The size, place and column widths of the last run, put back on a
    // screen if theirs is gone; false when there are none.
    bool restoreLayout();
    void saveLayout() const;

    // The file commands. openFile and saveTo report a failure in a message
    // box and leave the table as it was; they return whether they succeeded.
    void newTable();
    void open();
    bool save();
    bool saveAs();
    bool openFile(const QString& path);
    bool saveTo(const QString& path);
    // The export commands: a save dialog starting from the file's name, then
    // exportTo, which shows progress when it takes a while, can be cancelled
    // (leaving no file), and reports a failure in a message box; it returns
    // whether the file was written.
    void exportAs(ExportFormat format);
    bool exportTo(const QString& path, ExportFormat format);
    // Takes the rows read from a recovery copy left behind, unsaved, and
    // removes the copy.
    void recover(const QString& copy, const SectionFile& left);
    // With unsaved rows, asks whether to save them, discard them or cancel;
    // returns whether the program may go on (saved or discarded).
    bool maySave();
    // Writes the recovery copy now, when there is anything unsaved.
    void keepRecoveryCopy();
    // The program ends without a chance to ask: unsaved rows stay in the
    // recovery copy, offered at the next start.
    void leaveRecoveryCopy();

signals:
    void sectionChosen(const ui::Section& section);
    // The row the main window shows has a new label (its name or number),
    // or none when the link has ended (empty).
    void linkChanged(const QString& label);
    void quitRequested();
    // The settings command: the main window holds the rules for both.
    void suggestionRulesRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    struct KeyedCommand {
        QAction* action = nullptr;
        KeyBinding keys;
    };

    QAction* addCommand(const QString& name, const KeyBinding& keys, void (SectionWindow::*run)());
    QAction* addFileCommand(const QString& name, const QList<QKeySequence>& keys,
                            const std::function<void()>& run);
    void buildMenus();
    void showRows(const std::vector<Section>& sections, const QString& path);
    void setPath(const QString& path);
    void tell(const QString& message);
    // The title without its modified mark, for the window's message boxes.
    [[nodiscard]] QString plainTitle() const;
    void editCell(const QModelIndex& index, const QString& value);
    [[nodiscard]] std::optional<PasteColumns> askColumns(const QString& text, int width);
    [[nodiscard]] int currentRow() const;
    // The table's rows with a selected cell, each once, in table order.
    [[nodiscard]] std::vector<int> selectedRows() const;
    // The table's rows from first to last as the view shows them, whole.
    [[nodiscard]] QItemSelection viewRows(int first, int last) const;
    void buildView();
    void fitColumns(int first, int last);
    [[nodiscard]] QSize defaultSize() const;
    void showCounts();
    void announceRow(int row);
    void followLink();
    void cellEditClosed(QAbstractItemDelegate::EndEditHint hint);
    void sortChanged(int column, Qt::SortOrder order);

    SectionTable* m_table = nullptr;
    SectionOrder* m_order = nullptr;
    SectionView* m_view = nullptr;
    SectionDelegate* m_delegate = nullptr;
    QLabel* m_counts = nullptr;
    QString m_path;
    QList<QAction*> m_commands;
    std::vector<KeyedCommand> m_keyed;
    QAction* m_attention = nullptr;
    QAction* m_settings = nullptr;
    // The row the main window shows, followed as rows come and go; invalid
    // when there is none.
    QPersistentModelIndex m_linked;
    QString m_linkLabel;
    QTimer m_countsTimer;
    QList<QAction*> m_fileCommands;
    QList<QAction*> m_historyCommands;
    std::optional<PasteColumns> m_lastColumns;
    SectionRecovery m_recovery;
    QTimer m_recoveryTimer;
    platform::Announcer m_announcer{this};
    // Last, so that it goes first: clearing itself as it goes, it still
    // signals the window, which must be whole then.
    QUndoStack m_history;
};

} // namespace ui
