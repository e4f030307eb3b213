// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/arrangement_search.h"
#include "core/beam_detail.h"
#include "core/face_design.h"
#include "core/suggester.h"
#include "report/export_file.h"
#include "sections/pasted_sections.h"
#include "sections/section_recovery.h"
#include "window/key_binding.h"

#include <QAbstractItemDelegate>
#include <QItemSelection>
#include <QMainWindow>
#include <QPoint>

#include <functional>
#include <optional>
#include <vector>

class QAction;
class QActionGroup;
class QHeaderView;
class QMenu;
class QSortFilterProxyModel;
class QTabWidget;
class QTableView;
class QUndoStack;

namespace ui {

class BeamOrder;
class BeamTableModel;
class SectionDocument;
class SectionDelegate;
enum class ImportChoice;
struct ImportOutcome;
class SectionLink;
class SectionOrder;
class SectionStatus;
class SectionTable;
class SectionView;
struct Section;
struct SectionFile;

// The sections table's window, worked as a spreadsheet is. It shows a
// SectionDocument, which holds the rows, their history, file and recovery
// copy and makes every change, and hands it the user's commands:
// - A column of required areas pasted from a spreadsheet (Ctrl+V) gets a
//   suggested arrangement and a verdict per row; Ctrl+C copies rows back as
//   columns. Names, areas and widths are typed in; Delete clears them,
//   Insert or Ctrl++ adds a row and Ctrl+- removes rows; F2 shows a row's
//   next suggestion.
// - Enter or a double click shows the row in the main window, which writes
//   what is designed there back to it (SectionLink).
// - With imported rows, a tab beside them shows their beams, a line each
//   (BeamTableModel). There F2 steps the face of the current column (the
//   top's elsewhere) to its next detailing, a face's continuous bars are
//   typed ("3 T 20"; empty for the suggested), Enter shows the beam's row
//   of that column in the main window, and sorting, the filters and Ctrl+C
//   work on the beams as on the rows.
// - A click on a column's header sorts the view; commands show only the
//   rows that need attention, or an imported story's; the status bar says what a command did and
//   counts the rows by verdict (SectionStatus).
// - The rows are saved, opened and exported as a PDF report or a workbook;
//   an analysis program's beam design export adds a floor's rows.
// Every command that reads or replaces the rows first commits a cell being
// edited. Closing only hides the window: its rows stay until the program
// ends, which asks first (maySave).
//
// The window's code is in files by job: this one's for its commands,
// section_window_actions.cpp for their actions, keys and menus,
// section_window_files.cpp for the file dialogs, the save question and the
// export's progress, section_window_layout.cpp for its size and columns,
// and section_window_beams.cpp for the beams view.
class SectionWindow : public QMainWindow {
    Q_OBJECT

public:
    // Numbers are read and written by the given locale, as in the main
    // window; rows are suggested by the rules.
    SectionWindow(const QLocale& locale, const core::SuggestionRules& rules,
                  QWidget* parent = nullptr);
    SectionWindow(const SectionWindow&) = delete;
    SectionWindow& operator=(const SectionWindow&) = delete;
    SectionWindow(SectionWindow&&) = delete;
    SectionWindow& operator=(SectionWindow&&) = delete;
    ~SectionWindow() override;

    [[nodiscard]] SectionDocument& document() const { return *m_document; }
    [[nodiscard]] const SectionTable& table() const;
    [[nodiscard]] QTableView& view() const;
    // The beams view and its lines, and whether it is the one shown.
    [[nodiscard]] QTableView& beamView() const;
    [[nodiscard]] const BeamTableModel& beamTable() const { return *m_beamTable; }
    [[nodiscard]] bool beamsShown() const;
    void showBeams(bool shown);
    [[nodiscard]] QUndoStack& history() const;
    // The file the rows belong to, empty before the first save.
    [[nodiscard]] const QString& path() const;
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
    // Shows only the rows of an imported story, or all (empty).
    void showStory(const QString& story);

    // Suggests by these rules from now on (SectionDocument::setSuggestionRules).
    void setSuggestionRules(const core::SuggestionRules& rules);
    // The face of the row the main window shows (SectionLink::face): the
    // main window's suggestions are then that row's own.
    [[nodiscard]] core::FaceInput linkedFace() const;
    // What the code's checks found of the row the main window shows; empty
    // when it shows none.
    [[nodiscard]] QString linkedCheck() const;
    // Writes an area and an arrangement designed in the main window back to
    // the row it shows, as one undoable change; nothing when no row is
    // shown there, nothing changed, or the row's width keeps it from a verdict.
    void takeDesign(const QString& area, const core::Arrangement& arrangement);

    // Where the window opens the first time: beside the main window, which
    // moves aside if that makes the room.
    void placeBeside(QWidget& main);
    // Once both windows are on the screen: each frame where it was asked to
    // be, and this one wholly on the screen.
    void settlePlace(QWidget& main);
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
    // Imports an analysis program's beam design export: a file dialog, then
    // importFile, which shows what the export holds and adds the stories
    // chosen as one undoable change, or, when the table already holds rows
    // of the same beams and the user says so, puts them in their place; it
    // reports a file it cannot read in a message box and returns whether
    // rows were imported. Nothing is selected after it.
    void importExport();
    bool importFile(const QString& path);
    // The export commands: a save dialog starting from the file's name, then
    // exportTo, which shows progress when it takes a while, can be cancelled
    // (leaving no file), and reports a failure in a message box; it returns
    // whether the file was written. With only the rows that need attention
    // shown, the export holds those rows, and says so.
    void exportAs(ExportFormat format);
    bool exportTo(const QString& path, ExportFormat format);
    // Takes the rows read from a recovery copy left behind, unsaved; the copy
    // itself is the caller's to remove.
    void recover(const SectionFile& left);
    // Commits a cell being edited; with unsaved rows, then asks whether to
    // save them, discard them or cancel. Returns whether the program may go
    // on: saved, or to be discarded, which changes nothing until what
    // replaces the rows is in place.
    bool maySave();
    // Writes the recovery copy now, when there is anything unsaved.
    void keepRecoveryCopy();
    // The program ends without a chance to ask: unsaved rows stay in the
    // recovery copy, offered at the next start.
    void leaveRecoveryCopy();

signals:
    // A row to show in the main window (Enter), and the same row changed
    // since by another way than the main window's design.
    void sectionChosen(const ui::Section& section);
    void linkedSectionChanged(const ui::Section& section);
    // The row the main window shows has a new label (its name or number),
    // or none when the link has ended (empty).
    void linkChanged(const QString& label);
    void quitRequested();
    // A file dropped on the window, for the main window to open here
    // (MainWindow::openSections), as it opens one dropped on itself.
    void fileDropped(const QString& path);
    // The settings command: the main window holds the rules for both.
    void suggestionRulesRequested();
    // The rules now in force: set, or brought back by an undo or redo in the table.
    void suggestionRulesChanged(const core::SuggestionRules& rules);
    // The rules now in force with a file opened, a recovery copy or a new
    // table (SectionDocument::suggestionRulesTaken).
    void suggestionRulesTaken(const core::SuggestionRules& rules);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // section_window_actions.cpp
    QAction* addCommand(const QString& name, const KeyBinding& keys, void (SectionWindow::*run)());
    QAction* addFileCommand(const QString& name, const QList<QKeySequence>& keys,
                            const std::function<void()>& run);
    void buildActions();
    void buildMenus();

    // section_window_layout.cpp
    // A header's title wraps onto this many lines at most.
    static constexpr int headerLines = 3;
    void fitColumns(int first, int last);
    // Fits the beams view's columns to their lines, or only widens them.
    void fitBeamColumns(bool widenOnly);
    [[nodiscard]] static int headerWidth(const QHeaderView& header, int column);
    [[nodiscard]] int firstWidth(int column) const;
    [[nodiscard]] QSize defaultSize() const;

    // section_window_files.cpp
    void showPath(const QString& path);
    // Whether an export's rows replace the table's rows of the same beams
    // (held of them), are added beside them, or nothing is imported.
    [[nodiscard]] std::optional<ImportChoice> askImportChoice(int held);
    [[nodiscard]] static QString importMessage(const ImportOutcome& imported, const QString& name);
    // The title without its modified mark, for the window's message boxes.
    [[nodiscard]] QString plainTitle() const;

    // section_window_beams.cpp
    void buildBeamView();
    // The tab and its command are there while the table has beams.
    void offerBeams();
    void copyBeams();
    void nextBeamDetailing();
    void chooseBeamRow();
    // Takes a face's continuous bars as typed, or refuses them and says why
    // (then true).
    bool editBeamCell(const QModelIndex& index, const QString& value);
    void beamEditClosed(QAbstractItemDelegate::EndEditHint hint);
    void announceBeam(int row, core::FaceSide face);
    [[nodiscard]] int currentBeam() const;

    void buildView();
    void shapeView(SectionView& view);
    // Commits the cell being edited in either view.
    void commitEditors();
    // The view shown, of the rows or of the beams.
    [[nodiscard]] SectionView& shownView() const;
    // A command on rows, which the beams view shows none of: whether it is
    // shown, and then says the command works in the rows view.
    bool rowsViewOnly();
    void editCell(const QModelIndex& index, const QString& value);
    [[nodiscard]] std::optional<PasteColumns> askColumns(const QString& text, int width);
    [[nodiscard]] int currentRow() const;
    // The table's rows with a selected cell, each once, in table order.
    [[nodiscard]] std::vector<int> selectedRows() const;
    // The same of a view of either model, in the model's own order.
    [[nodiscard]] static std::vector<int> selectedIn(const QTableView& view,
                                                     const QSortFilterProxyModel& order);
    [[nodiscard]] static QList<int> shownIn(const QSortFilterProxyModel& order);
    // The rows the view shows, in table order: all, or those of a story or
    // that need attention; and what a copy or an export of them adds to its
    // message to say so.
    [[nodiscard]] QList<int> shownRows() const;
    [[nodiscard]] QString filterNote(bool beams = false) const;
    // The columns of imported rows are shown while the table has some, and
    // the story menu lists their stories.
    void showImportedColumns();
    void fillStoryMenu();
    // The table's rows from first to last as the view shows them, whole.
    [[nodiscard]] QItemSelection viewRows(int first, int last) const;
    void announceRow(int row);
    void cellEditClosed(QAbstractItemDelegate::EndEditHint hint);
    // Says how the view of the model shown sorts now.
    void sortChanged(const QAbstractItemModel& shown, int column, Qt::SortOrder order);

    SectionDocument* m_document;
    SectionOrder* m_order;
    SectionView* m_view;
    SectionDelegate* m_delegate = nullptr;
    SectionLink* m_link;
    SectionStatus* m_status;
    BeamTableModel* m_beamTable;
    BeamOrder* m_beamOrder;
    SectionView* m_beamView;
    SectionDelegate* m_beamDelegate = nullptr;
    QTabWidget* m_tabs;
    QAction* m_beamsCommand;
    // The beams' cell just typed was refused: what it says is not talked over.
    bool m_beamEditRefused = false;
    QList<QAction*> m_commands;
    QList<QAction*> m_fileCommands;
    QList<QAction*> m_historyCommands;
    // The commands' keys, taken by eventFilter while no cell is being edited.
    KeyCommands m_keys;
    QAction* m_attention;
    QMenu* m_storyMenu;
    // The story menu's items, one checked.
    QActionGroup* m_storyChoices;
    QAction* m_settings = nullptr;
    std::optional<PasteColumns> m_lastColumns;
    // Where the frames were asked to be, before the window manager had them.
    std::optional<QPoint> m_askedFrame;
    std::optional<QPoint> m_askedMainFrame;
};

} // namespace ui
