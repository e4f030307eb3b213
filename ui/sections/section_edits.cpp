// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/section_edits.h"

#include <algorithm>
#include <iterator>

namespace ui {

// Gives the undo history steps that move whole sections between themselves and the table instead
// of computing them again. RowsEdit puts runs of rows in or takes them out, and RowEdit swaps rows
// in place, which RulesEdit extends with the suggestion rules. Each step names rows by number, so
// it must be undone and redone in history order, with no other change to the rows in between.
RowRuns rowRuns(std::vector<int> rows)
{
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    RowRuns runs;
    for (const int row : rows) {
        // Rows 7, 3, 4, 3 are sorted to 3, 4, 7; row 4 extends the run at 3, since 3 + 1 = 4, and
        // 7 starts its own, giving (3, 2) and (7, 1).
        if (!runs.empty() && runs.back().first + runs.back().second == row) {
            ++runs.back().second;
        } else {
            runs.emplace_back(row, 1);
        }
    }
    return runs;
}

RowsEdit::RowsEdit(const QString& text, SectionTable& table, RowRuns runs,
                   std::vector<Section> sections)
    : QUndoCommand(text), m_table(table), m_runs(std::move(runs)), m_sections(std::move(sections)),
      m_adds(true)
{
}

RowsEdit::RowsEdit(const QString& text, SectionTable& table, RowRuns runs)
    : QUndoCommand(text), m_table(table), m_runs(std::move(runs)), m_adds(false)
{
}

void RowsEdit::redo()
{
    m_adds ? put() : take();
}

void RowsEdit::undo()
{
    m_adds ? take() : put();
}

// The runs from the first down, each at its place in the table as it grows.
void RowsEdit::put()
{
    auto next = m_sections.begin();
    for (const auto& [row, count] : m_runs) {
        // The sections lie end to end in run order, so the counts of the runs must add up to their
        // number.
        m_table.insertSections(row, std::vector<Section>(std::make_move_iterator(next),
                                                         std::make_move_iterator(next + count)));
        next += count;
    }
    m_sections.clear();
}

// The runs from the last up, so that those still to go keep their places.
void RowsEdit::take()
{
    std::vector<std::vector<Section>> taken;
    taken.reserve(m_runs.size());
    for (std::size_t run = m_runs.size(); run-- > 0;) {
        // With runs (3, 2) and (7, 1), row 7 goes first; taking 3 and 4 before it would have moved
        // it to 5.
        taken.push_back(m_table.takeSections(m_runs.at(run).first, m_runs.at(run).second));
    }
    // The runs were taken last first, while put() reads them from the first.
    std::reverse(taken.begin(), taken.end());
    m_sections.clear();
    for (std::vector<Section>& run : taken) {
        m_sections.insert(m_sections.end(), std::make_move_iterator(run.begin()),
                          std::make_move_iterator(run.end()));
    }
}

RowEdit::RowEdit(const QString& text, SectionTable& table, Changes changes)
    : QUndoCommand(text), m_table(table), m_other(std::move(changes))
{
}

RowEdit::RowEdit(const QString& text, SectionTable& table, int row, Section changed)
    : QUndoCommand(text), m_table(table)
{
    m_other.emplace_back(row, std::move(changed));
}

void RowEdit::swap()
{
    for (auto& [row, other] : m_other) {
        Section shown = m_table.section(row);
        // The row shown and the row kept change places, so the same call serves undo and redo. A
        // row may be listed only once: with two entries for it, a second pass in the same order
        // would not restore the first state.
        m_table.setSection(row, std::exchange(other, std::move(shown)));
    }
}

// The rules for redo are read from the table, so it must already hold the new ones when this is
// built.
RulesEdit::RulesEdit(const QString& text, SectionTable& table, const core::SuggestionRules& before,
                     Changes changes, Told told)
    : RowEdit(text, table, std::move(changes)), m_before(before), m_after(table.suggestionRules()),
      m_told(std::move(told))
{
}

void RulesEdit::redo()
{
    apply(m_after);
}

void RulesEdit::undo()
{
    apply(m_before);
}

void RulesEdit::apply(const core::SuggestionRules& rules)
{
    table().setSuggestionRules(rules);
    // A swap in either direction, so undo uses it too. The listener is told last, when rules and
    // rows agree again.
    RowEdit::redo();
    m_told(rules);
}

} // namespace ui
