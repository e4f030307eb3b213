// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sections/section_table.h"

#include <QUndoCommand>

#include <functional>
#include <utility>
#include <vector>

namespace ui {

// Changes to the sections table that the undo history replays. Each holds
// only the sections it moves in or out of the table, so that a paste of
// thousands of rows is undone and redone without computing a row again.

// Rows in runs of adjacent rows: where each run starts and how many it holds,
// in table order.
using RowRuns = std::vector<std::pair<int, int>>;

// The given rows, each once, as runs of adjacent rows.
RowRuns rowRuns(std::vector<int> rows);

// Sections added (a paste, an added row) or removed, run by run.
class RowsEdit : public QUndoCommand {
public:
    // Adds the sections at the runs' places.
    RowsEdit(const QString& text, SectionTable& table, RowRuns runs, std::vector<Section> sections);
    // Removes the rows of the runs.
    RowsEdit(const QString& text, SectionTable& table, RowRuns runs);

    void redo() override;
    void undo() override;

private:
    void put();
    void take();

    SectionTable& m_table;
    RowRuns m_runs;
    std::vector<Section> m_sections; // those out of the table
    bool m_adds;
};

// Rows changed in place: an edited cell, cleared cells, the next
// suggestion, a row set in the main window.
class RowEdit : public QUndoCommand {
public:
    // Each row with what it becomes.
    using Changes = std::vector<std::pair<int, Section>>;

    RowEdit(const QString& text, SectionTable& table, Changes changes);
    RowEdit(const QString& text, SectionTable& table, int row, Section changed);

    void redo() override { swap(); }
    void undo() override { swap(); }

protected:
    [[nodiscard]] SectionTable& table() const { return m_table; }

private:
    void swap();

    SectionTable& m_table;
    Changes m_other; // the rows as they are not shown now
};

// New suggestion rules with the rows they change. Undone, the former rules
// come back with the rows as they were under them, so that no row describes
// a face that is no longer set; each way, `told` hears the rules now in force.
class RulesEdit : public RowEdit {
public:
    using Told = std::function<void(const core::SuggestionRules&)>;

    RulesEdit(const QString& text, SectionTable& table, const core::SuggestionRules& before,
              Changes changes, Told told);

    void redo() override;
    void undo() override;

private:
    void apply(const core::SuggestionRules& rules);

    core::SuggestionRules m_before;
    core::SuggestionRules m_after;
    Told m_told;
};

} // namespace ui
