// SPDX-License-Identifier: GPL-3.0-or-later
// The sections table's undo history without a window: every change undone
// and redone in sequence gives back exactly the rows before and after it.
#include "sections/section_edits.h"
#include "sections/section_table.h"
#include "support/section_rows.h"

#include <QTest>
#include <QUndoStack>

using ui::RowEdit;
using ui::RowsEdit;
using ui::SectionTable;

// Builds edit commands, pushes them on a QUndoStack and compares the table's rows after each step.
// Pushing runs a command's redo at once, so each new edit is built against the table as the
// earlier ones left it, and the order of the steps matters. The recorded states then serve as the
// expected rows for walking the history back and forth.
class SectionEditsTest : public QObject {
    Q_OBJECT

private slots:
    void findsRuns();
    void undoesAndRedoesInSequence();
    void pasteIsOneStep();
};

void SectionEditsTest::findsRuns()
{
    // Input may be unsorted and repeat a row: 7, 9 and 8 join into the run {7, 3}, first row and
    // count, and the second 3 adds nothing to {2, 2}.
    QCOMPARE(ui::rowRuns({7, 2, 3, 9, 8, 0, 3}), (ui::RowRuns{{0, 1}, {2, 2}, {7, 3}}));
    QCOMPARE(ui::rowRuns({}), ui::RowRuns{});
}

void SectionEditsTest::undoesAndRedoesInSequence()
{
    SectionTable table(QLocale::c());
    QUndoStack history;
    QList<QStringList> states{describedRows(table.sections())};
    const auto step = [&](QUndoCommand* edit) {
        history.push(edit);
        states.append(describedRows(table.sections()));
    };

    step(new RowsEdit(
        {}, table, {{0, 5}},
        table.sectionsOf(ui::parsePastedSections(u"B1\t4.5\nB2\t10.2\nB3\t0\nB4\t7\nB5\tx"_qs))));
    step(new RowEdit({}, table, 1, table.edited(1, SectionTable::RequiredArea, u"12.5"_qs)));
    step(new RowEdit({}, table, 1, table.withNextSuggestion(1)));
    step(new RowEdit({}, table, 4, table.edited(4, SectionTable::Label, u"B5 top"_qs)));
    // Runs without new rows remove: five rows less 0, 2 and 3 leave two, the insertion at 1 makes
    // three, and {0, 3} then empties the table.
    step(new RowsEdit({}, table, ui::rowRuns({0, 2, 3})));
    step(new RowsEdit({}, table, {{1, 1}}, {table.judged(ui::Section{})}));
    step(new RowsEdit({}, table, {{0, 3}}));
    QCOMPARE(table.rowCount(), 0);

    // Seven edits leave eight states, the first being the empty table, so each undo must step back
    // exactly one state.
    for (qsizetype state = states.size() - 1; state > 0; --state) {
        history.undo();
        QCOMPARE(describedRows(table.sections()), states.at(state - 1));
    }
    for (qsizetype state = 1; state < states.size(); ++state) {
        history.redo();
        QCOMPARE(describedRows(table.sections()), states.at(state));
    }
}

void SectionEditsTest::pasteIsOneStep()
{
    SectionTable table(QLocale::c());
    QUndoStack history;
    QString text;
    for (int row = 0; row < 10'000; ++row) {
        text += QStringLiteral("B%1\t%2\n").arg(row).arg(row % 97);
    }
    history.push(
        new RowsEdit({}, table, {{0, 10'000}}, table.sectionsOf(ui::parsePastedSections(text))));
    QCOMPARE(history.count(), 1);
    history.undo();
    QCOMPARE(table.rowCount(), 0);
    history.redo();
    QCOMPARE(table.rowCount(), 10'000);
    QCOMPARE(table.section(9'999).name, QStringLiteral("B9999"));
}

QTEST_MAIN(SectionEditsTest)
#include "test_section_edits.moc"
