// SPDX-License-Identifier: GPL-3.0-or-later
// Long random sessions on the sections table beside the real main window:
// pastes, imports of beams beside or in place of theirs, typing, Delete,
// Ctrl+-, Insert, F2, continuous bars typed, designs from the main window,
// sorting, the attention filter, new rules, undo and redo, save and open.
// After every step the view must show the table as filtered and sorted,
// every row what the design command makes of its stored arrangement, and
// every row of a beam detailed its station of the beam its rows make; undoing
// every step must give back the table as it was opened, redoing them the
// table as it was, and a file saved and opened again the same rows.
// MORVALEN_SEED=N replays one session; a failure names its seed and step.
#include "core/rebar_selection.h"
#include "sections/section_document.h"
#include "sections/section_order.h"
#include "support/beam_rows_agree.h"
#include "support/export_workbook.h"
#include "support/section_rows.h"
#include "support/sections_test.h"

#include <QApplication>
#include <QDateTime>
#include <QHeaderView>
#include <QListWidget>
#include <QTemporaryDir>
#include <QUndoStack>

#include <random>

namespace {

constexpr int stepsPerSession = 1500;
// Steps between two saves and opens: fewer than the history keeps, so that
// undoing every step reaches the table as it was opened.
constexpr int stepsPerFile = 60;

// What a keyboard types into a name, area or width cell.
const QString typedCharacters = QStringLiteral("0123456789.,-+ eBxT");

// Rules a user sets in the dialog: the default face, a narrow and a wide
// one, and every arrangement by the program's ranking.
std::vector<core::SuggestionRules> rulesOffered()
{
    core::SuggestionRules narrow;
    narrow.face.width = 200;
    core::SuggestionRules wide;
    wide.face.width = 500;
    wide.face.layers = 1;
    return {core::SuggestionRules{}, narrow, wide, everyArrangement};
}

} // namespace

class TableSessionsTest : public SectionsTest {
    Q_OBJECT

private slots:
    void keepsTableWhole_data();
    void keepsTableWhole();

private:
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(m_random); }
    QString typed(int longest);
    QString pastedText();
    QByteArray exportText();
    void act(ui::SectionWindow* sections);
    void importBeams(ui::SectionWindow* sections);
    void typeContinuous(ui::SectionWindow* sections);
    void typeInCell(ui::SectionWindow* sections);
    void selectRandomCells(ui::SectionWindow* sections);
    void designInMainWindow(ui::SectionWindow* sections);
    // The checks after a step; a failure names the seed and the step.
    void checkView(ui::SectionWindow* sections);
    void checkRows(ui::SectionWindow* sections);
    void checkHistory(ui::SectionWindow* sections);
    void checkFile(ui::SectionWindow* sections);

    std::mt19937 m_random;
    QByteArray m_where;
    QStringList m_opened; // the rows as the last file opened them
    QTemporaryDir m_folder;
};

void TableSessionsTest::keepsTableWhole_data()
{
    QTest::addColumn<unsigned>("seed");

    const QByteArray replay = qgetenv("MORVALEN_SEED");
    if (!replay.isEmpty()) {
        QTest::addRow("seed %u", replay.toUInt()) << replay.toUInt();
        return;
    }
    for (const unsigned seed : {11U, 12U, 13U}) {
        QTest::addRow("seed %u", seed) << seed;
    }
    // And one new session each run, its seed in the row's name.
    const auto now = static_cast<unsigned>(QDateTime::currentMSecsSinceEpoch() % 1'000'000'007);
    QTest::addRow("seed %u", now) << now;
}

void TableSessionsTest::keepsTableWhole()
{
    QFETCH(unsigned, seed);
    m_random.seed(seed);
    ui::SectionWindow* sections = openSections();
    for (int step = 0; step < stepsPerSession; ++step) {
        m_where = QStringLiteral("seed %1, step %2").arg(seed).arg(step).toUtf8();
        if (step % stepsPerFile == 0) {
            checkFile(sections);
        } else {
            act(sections);
        }
        checkView(sections);
        checkRows(sections);
        if (step % 10 == 9) {
            checkHistory(sections);
        }
        if (QTest::currentTestFailed()) {
            return;
        }
    }
}

QString TableSessionsTest::typed(int longest)
{
    QString text;
    for (int length = pick(longest + 1); length > 0; --length) {
        text += typedCharacters.at(pick(static_cast<int>(typedCharacters.size())));
    }
    return text;
}

// Lines of a name and an area, mostly numbers, some with a width.
QString TableSessionsTest::pastedText()
{
    QStringList lines;
    const bool widths = pick(3) == 0;
    for (int line = pick(8); line >= 0; --line) {
        QString area = pick(4) == 0 ? typed(5) : QString::number(pick(4000) / 40.0);
        QStringList cells{u"B"_qs + QString::number(pick(100)), area};
        if (widths) {
            cells.append(pick(5) == 0 ? typed(3) : QString::number(150 + pick(40) * 10));
        }
        lines.append(cells.join(u'\t'));
    }
    return lines.join(u'\n');
}

// An export of a few beams of two stories, each of its own name on its
// story: areas in mm², now and then one overstressed, with or without the
// shear envelope.
QByteArray TableSessionsTest::exportText()
{
    std::vector<exported::BeamRows> beams;
    for (int beam = pick(3); beam >= 0; --beam) {
        const QString story = u"L"_qs + QString::number(1 + pick(2));
        const QString label = u"B"_qs + QString::number(1 + pick(6));
        exported::BeamRows made{story,
                                label,
                                story + label,
                                2.0 + pick(13) / 2.0,
                                {},
                                static_cast<double>(pick(1500)),
                                static_cast<double>(pick(900)),
                                static_cast<double>(pick(3) * 100),
                                static_cast<double>(pick(3) * 900)};
        for (QVariant& top : made.top) {
            top = pick(20) == 0 ? QVariant(u"o/s"_qs) : QVariant(static_cast<double>(pick(3000)));
        }
        beams.push_back(std::move(made));
    }
    return exported::text(exported::beamSheets(beams, pick(4) != 0));
}

// Beams imported beside those the table holds, or in their place.
void TableSessionsTest::importBeams(ui::SectionWindow* sections)
{
    const ui::BeamDesignExport read = ui::readBeamDesignExport(exportText());
    QStringList stories;
    for (const ui::ExportedStory& story : read.stories()) {
        stories.append(story.name);
    }
    const ui::ImportChoice choice =
        pick(3) == 0 ? ui::ImportChoice::Add : ui::ImportChoice::Replace;
    sections->document().importRows(read, stories, u"export.txt"_qs,
                                    {std::nullopt, 400 + pick(2) * 100, std::nullopt},
                                    [choice](int) { return std::optional(choice); });
}

// Continuous bars typed for a face of the current row's beam, or taken back.
void TableSessionsTest::typeContinuous(ui::SectionWindow* sections)
{
    const QModelIndex current = sections->view().currentIndex();
    if (!current.isValid()) {
        return;
    }
    const auto* shown = qobject_cast<const QSortFilterProxyModel*>(sections->view().model());
    const ui::Section& row = sections->table().section(shown->mapToSource(current).row());
    if (!row.place.imported()) {
        return;
    }
    const std::array<int, 5> diameters{12, 16, 20, 25, 32};
    const std::optional<core::BarSet> bars =
        pick(4) == 0 ? std::nullopt
                     : std::optional(core::BarSet{
                           *core::diameterIndexOf(diameters.at(static_cast<std::size_t>(pick(5)))),
                           2 + pick(6)});
    sections->document().setContinuous(ui::beamKey(row), ui::faceOf(row.place), bars);
}

void TableSessionsTest::act(ui::SectionWindow* sections)
{
    ui::SectionDocument& document = sections->document();
    const int shownRows = sections->view().model()->rowCount();
    if (shownRows > 0) {
        sections->view().setCurrentIndex(
            sections->view().model()->index(pick(shownRows), pick(ui::SectionTable::ColumnCount)));
    }
    switch (pick(16)) {
    case 14:
        importBeams(sections);
        break;
    case 15:
        typeContinuous(sections);
        break;
    case 0: {
        const QString text = pastedText();
        if (text.contains(u'\t') && text.section(u'\n', 0, 0).count(u'\t') == 2) {
            document.paste(text, ui::PasteColumns{0, 1, 2});
        } else {
            paste(sections, text);
        }
        break;
    }
    case 1:
    case 2:
        typeInCell(sections);
        break;
    case 3:
        selectRandomCells(sections);
        QTest::keyClick(&sections->view(), Qt::Key_Delete);
        break;
    case 4:
        selectRandomCells(sections);
        QTest::keyClick(&sections->view(), Qt::Key_Minus, Qt::ControlModifier);
        break;
    case 5:
        QTest::keyClick(&sections->view(), Qt::Key_Insert);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        break;
    case 6:
        QTest::keyClick(&sections->view(), Qt::Key_F2);
        break;
    case 7:
        designInMainWindow(sections);
        break;
    case 8:
        sections->view().sortByColumn(pick(ui::SectionTable::ColumnCount + 1) - 1,
                                      pick(2) == 0 ? Qt::AscendingOrder : Qt::DescendingOrder);
        break;
    case 9:
        QTest::keyClick(sections, Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
        break;
    case 10: {
        const std::vector<core::SuggestionRules> rules = rulesOffered();
        sections->setSuggestionRules(rules.at(static_cast<std::size_t>(pick(4))));
        break;
    }
    case 11:
    case 12:
        document.history().undo();
        break;
    default:
        document.history().redo();
        break;
    }
}

void TableSessionsTest::typeInCell(ui::SectionWindow* sections)
{
    const int shownRows = sections->view().model()->rowCount();
    if (shownRows == 0) {
        return;
    }
    const std::array<int, 3> editable{ui::SectionTable::Label, ui::SectionTable::RequiredArea,
                                      ui::SectionTable::Width};
    sections->view().setCurrentIndex(sections->view().model()->index(
        pick(shownRows), editable.at(static_cast<std::size_t>(pick(3)))));
    const QString text = u"1"_qs + typed(6);
    QTest::keyClick(&sections->view(), text.front().toLatin1());
    QTest::keyClicks(QApplication::focusWidget(), text.mid(1));
    QTest::keyClick(QApplication::focusWidget(), pick(4) == 0 ? Qt::Key_Escape : Qt::Key_Return);
}

void TableSessionsTest::selectRandomCells(ui::SectionWindow* sections)
{
    const QAbstractItemModel* shown = sections->view().model();
    if (shown->rowCount() == 0) {
        return;
    }
    const int top = pick(shown->rowCount());
    const int bottom = top + pick(shown->rowCount() - top);
    const int left = pick(ui::SectionTable::ColumnCount);
    sections->view().selectionModel()->select(
        QItemSelection(shown->index(top, left), shown->index(bottom, ui::SectionTable::Width)),
        QItemSelectionModel::ClearAndSelect);
}

// Enter on the current row, then another count or diameter in the main
// window and its design command, which writes the row as set by hand.
void TableSessionsTest::designInMainWindow(ui::SectionWindow* sections)
{
    if (sections->view().model()->rowCount() == 0) {
        return;
    }
    QTest::keyClick(&sections->view(), Qt::Key_Return);
    const int group = pick(ui::rebarGroupCount);
    const bool diameter = pick(2) == 0;
    const ui::RebarList list{group, diameter ? ui::ListKind::Diameter : ui::ListKind::Count};
    const int items =
        static_cast<int>(diameter ? core::diameterItems.size() : core::countItems.size());
    window().setSelectedIndex(list, pick(items));
    window().runDesign();
}

// The view shows the rows the attention filter keeps, in the order the sort
// gives: what a proxy made afresh shows, whatever changes came before.
void TableSessionsTest::checkView(ui::SectionWindow* sections)
{
    const auto* live = qobject_cast<const ui::SectionOrder*>(sections->view().model());
    ui::SectionOrder fresh;
    fresh.setSourceModel(sections->document().model());
    fresh.setAttentionOnly(live->attentionOnly());
    fresh.sort(live->sortColumn(), live->sortOrder());
    QVERIFY2(fresh.rowCount() == live->rowCount(), m_where);
    for (int row = 0; row < live->rowCount(); ++row) {
        QVERIFY2(live->mapToSource(live->index(row, 0)).row() ==
                     fresh.mapToSource(fresh.index(row, 0)).row(),
                 m_where);
    }
}

// Every row shows what the design command makes of its stored arrangement
// under the rules in force, but for a row of a beam detailed, which shows
// its station's verdict; and every imported row its beam.
void TableSessionsTest::checkRows(ui::SectionWindow* sections)
{
    const ui::SectionTable& table = sections->table();
    for (int row = 0; row < table.rowCount(); ++row) {
        const ui::Section& at = table.section(row);
        if (agree::stationShown(at) != nullptr) {
            continue;
        }
        QVERIFY2(describedRow(table.judged(at)) == describedRow(at),
                 m_where + " row " + QByteArray::number(row));
    }
    const QString disagree = agree::beamRowsDisagree(table);
    QVERIFY2(disagree.isEmpty(), m_where + ' ' + disagree.toUtf8());
}

void TableSessionsTest::checkHistory(ui::SectionWindow* sections)
{
    QUndoStack& history = sections->document().history();
    const int index = history.index();
    const QStringList now = describedRows(sections->table().sections());
    history.setIndex(0);
    QVERIFY2(describedRows(sections->table().sections()) == m_opened, m_where + " undone");
    history.setIndex(index);
    QVERIFY2(describedRows(sections->table().sections()) == now, m_where + " redone");
}

// Saved and opened again, the rows are the same; the history starts anew.
void TableSessionsTest::checkFile(ui::SectionWindow* sections)
{
    const QStringList before = describedRows(sections->table().sections());
    const QString path = m_folder.filePath(u"session.morvalen"_qs);
    QVERIFY2(sections->saveTo(path), m_where);
    QVERIFY2(sections->openFile(path), m_where);
    m_opened = describedRows(sections->table().sections());
    QVERIFY2(m_opened == before, m_where + " reopened");
}

QTEST_MAIN(TableSessionsTest)
#include "test_table_sessions.moc"
