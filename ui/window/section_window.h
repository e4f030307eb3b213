// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "announcer.h"
#include "export_file.h"
#include "pasted_sections.h"
#include "section_recovery.h"

#include <QMainWindow>
#include <QTimer>
#include <QUndoStack>

#include <functional>
#include <optional>

class QAction;
class QMenu;
class QMimeData;
class QTableView;

namespace ui {

class SectionTable;
class SectionView;
struct Section;
struct SectionFile;

// The local file a drag carries, if it carries one file: a sections table
// dropped on either window.
QString droppedFile(const QMimeData* data);

// The sections table's window: a thin view over SectionTable, kept as a
// document. A column of required areas pasted from a spreadsheet (Ctrl+V)
// gets a suggested arrangement and a verdict per row; Ctrl+C copies rows back
// as columns. Insert and Delete add and remove rows, F2 shows a row's next
// suggestion, Enter or a double click shows the row in the main window
// (sectionChosen); the rows leave as a PDF report or an Excel workbook.
// Every change goes through the undo history; the rows are
// saved to and opened from a file, and while they are unsaved a recovery
// copy is written whenever the user pauses. Closing only hides the window:
// its rows stay until the program ends, which asks first (maySave).
class SectionWindow : public QMainWindow {
    Q_OBJECT

public:
    // Numbers are read and written by the given locale, as in the main window.
    explicit SectionWindow(const QLocale& locale, QWidget* parent = nullptr);

    [[nodiscard]] const SectionTable& table() const { return *m_table; }
    [[nodiscard]] QTableView& view() const;
    [[nodiscard]] QUndoStack& history() { return m_history; }
    // The file the rows belong to, empty before the first save.
    [[nodiscard]] const QString& path() const { return m_path; }

    void pasteFromClipboard();
    void copyToClipboard();
    void insertRow();
    void removeSelectedRows();
    void suggestNext();
    void chooseCurrent();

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
    void quitRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QAction* addCommand(const QString& name, const QKeySequence& key, void (SectionWindow::*run)());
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

    SectionTable* m_table = nullptr;
    SectionView* m_view = nullptr;
    QString m_path;
    QList<QAction*> m_commands;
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
