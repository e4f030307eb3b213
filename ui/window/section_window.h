// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "announcer.h"

#include <QWidget>

class QAction;
class QMenu;
class QTableView;

namespace ui {

class SectionTable;
class SectionView;
struct Section;

// The sections table's window: a thin view over SectionTable. A column of
// required areas pasted from a spreadsheet (Ctrl+V) gets a suggested
// arrangement and a verdict per row; Ctrl+C copies rows back as columns.
// Insert and Delete add and remove rows, F2 shows a row's next suggestion,
// Enter or a double click shows the row in the main window (sectionChosen).
// Closing only hides it: its rows stay until the program ends.
class SectionWindow : public QWidget {
    Q_OBJECT

public:
    // Numbers are read and written by the given locale, as in the main window.
    explicit SectionWindow(const QLocale& locale, QWidget* parent = nullptr);

    [[nodiscard]] SectionTable& table() const { return *m_table; }
    [[nodiscard]] QTableView& view() const;

    void pasteFromClipboard();
    void copyToClipboard();
    void insertRow();
    void removeSelectedRows();
    void suggestNext();
    void chooseCurrent();

signals:
    void sectionChosen(const ui::Section& section);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void addCommand(const QString& name, const QKeySequence& key, void (SectionWindow::*run)());
    [[nodiscard]] int currentRow() const;

    SectionTable* m_table = nullptr;
    SectionView* m_view = nullptr;
    QList<QAction*> m_commands;
    platform::Announcer m_announcer{this};
};

} // namespace ui
