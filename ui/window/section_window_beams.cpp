// SPDX-License-Identifier: GPL-3.0-or-later
// The sections window's beams view: a line per beam of the imported rows,
// its faces stepped and its continuous bars typed through the document.
#include "window/section_window.h"

#include "beams/beam_words.h"
#include "core/beam_face.h"
#include "sections/beam_rows.h"
#include "sections/section_document.h"
#include "window/beam_order.h"
#include "window/beam_table_model.h"
#include "window/beam_view_texts.h"
#include "window/control_names.h"
#include "window/section_link.h"
#include "window/section_status.h"
#include "window/section_view.h"
#include "window/window_texts.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QTabBar>
#include <QTabWidget>

#include <array>

namespace ui {

namespace {

using Column = ScheduleColumn;

// Qt's models and views number their columns as int, so a ScheduleColumn is cast here; constexpr
// lets the static_assert below use it.
constexpr int columnOf(Column column)
{
    return static_cast<int>(column);
}

// The delegate names a cell's editor by the column and the label, which
// both tables keep in the same column.
static_assert(columnOf(Column::Label) == SectionTable::Label);

// The station a column shows; the first end for a column of no one station.
std::size_t stationOf(int column)
{
    // Stations count 0, 1 and 2 for start, middle and end, and chooseBeamRow indexes a face's rows
    // by them. TopMiddle gives 1 and StirrupEnd gives 2; TopStart is in neither list and falls
    // through to 0, as TopContinuous and Check do.
    for (const auto& [station, columns] :
         {std::pair{1, std::array{Column::TopMiddle, Column::BottomMiddle, Column::StirrupMiddle}},
          std::pair{2, std::array{Column::TopEnd, Column::BottomEnd, Column::StirrupEnd}}}) {
        for (const Column one : columns) {
            if (columnOf(one) == column) {
                return station;
            }
        }
    }
    return 0;
}

// What a screen reader hears of a beam after a change to a face: its label
// and story, the face's bars with their columns' names, and the check.
QString beamAnnouncement(const BeamTableModel& beams, int row, core::FaceSide face)
{
    const std::array<Column, 4> columns =
        face == core::FaceSide::Top
            ? std::array{Column::TopContinuous, Column::TopStart, Column::TopMiddle, Column::TopEnd}
            : std::array{Column::BottomContinuous, Column::BottomStart, Column::BottomMiddle,
                         Column::BottomEnd};
    QStringList parts{beams.text(row, Column::Label), beams.text(row, Column::Story)};
    for (const Column column : columns) {
        // Empty cells are left out, so that no column's name is read without bars after it.
        if (const QString& bars = beams.text(row, column); !bars.isEmpty()) {
            parts.append(texts::namedValue.arg(
                scheduleHeaders().at(static_cast<std::size_t>(column)), bars));
        }
    }
    if (beams.byHand(row, face)) {
        parts.append(texts::continuousByHandTip);
    }
    parts.append(beams.text(row, Column::Check));
    return parts.join(texts::countsSeparator);
}

} // namespace

QTableView& SectionWindow::beamView() const
{
    return *m_beamView;
}

bool SectionWindow::beamsShown() const
{
    return m_tabs->currentWidget() == m_beamView;
}

// Only the page is changed here: the command's check mark, the count in the status and the focus
// follow from the tabs' currentChanged, connected in buildBeamView.
void SectionWindow::showBeams(bool shown)
{
    // Refreshed first, because the row count decides the page: without beams the rows view is
    // shown even when the beams were asked for.
    m_beamTable->refresh();
    m_tabs->setCurrentWidget(shown && m_beamTable->rowCount() > 0 ? m_beamView : m_view);
}

void SectionWindow::buildBeamView()
{
    m_beamOrder->setSourceModel(m_beamTable);
    m_beamView->setObjectName(QString::fromLatin1(beamViewName));
    m_beamView->setAccessibleName(texts::beamsName);
    m_beamView->setModel(m_beamOrder);
    m_beamView->setTypedColumns(
        {columnOf(Column::TopContinuous), columnOf(Column::BottomContinuous)});
    // The index comes from the view and so belongs to m_beamOrder; editBeamCell maps it to the
    // table. Whether the text was refused is kept until beamEditClosed, which must not announce a
    // beam that was left as it was.
    m_beamDelegate = new SectionDelegate(
        [this](const QModelIndex& index, const QString& value) {
            m_beamEditRefused = editBeamCell(index, value);
        },
        m_beamView);
    m_beamView->setItemDelegate(m_beamDelegate);
    connect(m_beamDelegate, &QAbstractItemDelegate::closeEditor, this,
            [this](QWidget* /*editor*/, QAbstractItemDelegate::EndEditHint hint) {
                beamEditClosed(hint);
            });
    shapeView(*m_beamView);
    // The section's name says its size; the copy carries b and h as numbers.
    m_beamView->setColumnHidden(columnOf(Column::Width), true);
    m_beamView->setColumnHidden(columnOf(Column::Height), true);
    connect(m_beamView->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
            [this](int column, Qt::SortOrder order) { sortChanged(*m_beamTable, column, order); });
    connect(m_beamOrder, &QAbstractItemModel::dataChanged, m_beamView, &SectionView::cellsChanged);
    // A reset can bring other beams, so the widths are set anew. A change of data, below, only
    // widens, so that columns do not shrink and jump while a face is stepped.
    connect(m_beamTable, &QAbstractItemModel::modelReset, this, [this] {
        offerBeams();
        fitBeamColumns(false);
    });
    connect(m_beamTable, &QAbstractItemModel::dataChanged, this, [this] { fitBeamColumns(true); });

    m_tabs->setObjectName(QString::fromLatin1(sectionTabsName));
    m_tabs->setDocumentMode(true);
    m_tabs->addTab(m_view, texts::rowsTab);
    m_tabs->addTab(m_beamView, texts::beamsTab);
    setCentralWidget(m_tabs);
    m_beamsCommand->setCheckable(true);
    m_beamsCommand->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    m_beamsCommand->setShortcutContext(Qt::WindowShortcut);
    m_beamsCommand->setShortcutVisibleInContextMenu(true);
    addAction(m_beamsCommand);
    // Connected to triggered, not toggled: setChecked in the handler below emits toggled alone, so
    // marking the command does not call showBeams again.
    connect(m_beamsCommand, &QAction::triggered, this, &SectionWindow::showBeams);
    // Connected once both tabs are in, since adding the first page makes it current and would run
    // this too early. From then on it serves a click on a tab, the command and offerBeams alike.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this] {
        m_beamsCommand->setChecked(beamsShown());
        m_status->countBeams(*m_beamTable, beamsShown());
        shownView().setFocus();
    });
    // The signals above tell only of later changes; what the table holds now is applied by hand.
    offerBeams();
    fitBeamColumns(false);
}

void SectionWindow::offerBeams()
{
    // Without beams the tab bar and the command both go, so the rows view has to come back too:
    // nothing would be left to leave an empty beams view by.
    const bool any = m_beamTable->rowCount() > 0;
    m_tabs->tabBar()->setVisible(any);
    m_beamsCommand->setVisible(any);
    if (!any) {
        m_tabs->setCurrentWidget(m_view);
    }
}

int SectionWindow::currentBeam() const
{
    // The view's row is a place in the order shown; mapped, it is the row of m_beamTable that key,
    // byHand and announceBeam take. With no current cell the index is invalid and the result is
    // -1, which callers test for.
    const QModelIndex current = m_beamOrder->mapToSource(m_beamView->currentIndex());
    return current.isValid() ? current.row() : -1;
}

// The selected beams, or else the beams shown, in the beams' own order.
void SectionWindow::copyBeams()
{
    m_beamTable->refresh();
    QList<int> beams;
    for (const int beam : selectedIn(*m_beamView, *m_beamOrder)) {
        beams.append(beam);
    }
    // Noted before the list is filled with the shown beams, because the filter note belongs only
    // to a copy made without a selection.
    const bool selected = !beams.isEmpty();
    if (!selected) {
        beams = shownIn(*m_beamOrder);
    }
    QGuiApplication::clipboard()->setText(m_beamTable->copy(beams));
    m_status->tell(texts::copiedBeams.arg(beams.size()) +
                   (selected ? QString() : filterNote(true)));
}

void SectionWindow::nextBeamDetailing()
{
    // The row is read after the refresh, so that it and the key below come from the same state of
    // the table.
    m_beamTable->refresh();
    const int beam = currentBeam();
    if (beam < 0) {
        return;
    }
    const core::FaceSide face = BeamTableModel::faceOf(m_beamView->currentIndex().column());
    m_document->nextDetailing(m_beamTable->key(beam), face);
    // Refreshed again, or the announcement would read the bars from before the step.
    m_beamTable->refresh();
    announceBeam(beam, face);
}

// The row of the current beam at the face and station of the current
// column, as Enter on that row would show it.
void SectionWindow::chooseBeamRow()
{
    m_beamTable->refresh();
    const int beam = currentBeam();
    if (beam < 0) {
        return;
    }
    const int column = m_beamView->currentIndex().column();
    // Rows are kept by face, then station: a cell of the bottom face in BottomMiddle reads
    // rows.at(1).at(1).
    const std::size_t face = BeamTableModel::faceOf(column) == core::FaceSide::Top ? 0 : 1;
    const std::vector<Section>& rows = table().sections();
    for (const RowsOfBeam& rowsOfBeam : rowsOfBeams(rows)) {
        // Found by key, as the place of a beam in rowsOfBeams need not be its row in the table. A
        // beam without rows is passed over: front() below is evaluated even when the station has a
        // row of its own, and needs one row at least.
        if (rowsOfBeam.key != m_beamTable->key(beam) || rowsOfBeam.rows.empty()) {
            continue;
        }
        const std::optional<int> row =
            beamOfRows(rows, rowsOfBeam).rows.at(face).at(stationOf(column));
        // A station with no row falls back to the beam's first row.
        m_link->link(row.value_or(rowsOfBeam.rows.front()));
        return;
    }
}

// Returns true when the text was refused, after the status has said why; false when it was taken
// or changed nothing. A new refusal must return true, or beamEditClosed speaks over its message.
bool SectionWindow::editBeamCell(const QModelIndex& index, const QString& value)
{
    const QModelIndex cell = m_beamOrder->mapToSource(index);
    // Text left as it was is not read at all, so closing an untouched editor does not turn
    // computed bars into bars set by hand.
    if (value == cell.data(Qt::EditRole).toString()) {
        return false;
    }
    const core::FaceSide face = BeamTableModel::faceOf(cell.column());
    const QString key = m_beamTable->key(cell.row());
    const TypedBars typed = readBarSet(value);
    switch (typed.reading) {
    // Clearing the cell takes back bars set by hand; where there are none, the document is not
    // touched.
    case TypedBars::Reading::Empty:
        if (m_beamTable->byHand(cell.row(), face)) {
            m_document->setContinuous(key, face, std::nullopt);
        }
        break;
    case TypedBars::Reading::Read:
        // Readable bars must still pass two checks, a diameter the rules offer and one not too
        // small for the beam's hoops, before the document is changed.
        if (!core::offers(table().suggestionRules().face, typed.bars.diameter)) {
            m_status->tell(texts::diameterNotOnHand.arg(typed.millimetres));
            return true;
        }
        if (m_beamTable->tooSmallForHoops(cell.row(), typed.millimetres)) {
            m_status->tell(texts::barTooSmallForHoops.arg(typed.millimetres));
            return true;
        }
        m_document->setContinuous(key, face, typed.bars);
        break;
    case TypedBars::Reading::Unreadable:
        m_status->tell(texts::barsUnreadable.arg(value.trimmed()));
        return true;
    case TypedBars::Reading::UnknownDiameter:
        m_status->tell(texts::diameterNotListed.arg(typed.millimetres));
        return true;
    case TypedBars::Reading::BadCount:
        m_status->tell(texts::barCountOutside.arg(fewestContinuousBars).arg(mostContinuousBars));
        return true;
    }
    // Brings the change into the table before beamEditClosed reads the beam out.
    m_beamTable->refresh();
    return false;
}

// Once the view has the focus back: the focus on the cell, then what became
// of the beam, unless what was typed was refused, which was said.
void SectionWindow::beamEditClosed(QAbstractItemDelegate::EndEditHint hint)
{
    m_beamView->focusCurrentCell();
    // The hint Qt's delegates give when an editor is left with Escape.
    if (hint == QAbstractItemDelegate::RevertModelCache) {
        m_status->tell(texts::editCancelled);
    } else if (const int beam = currentBeam(); beam >= 0 && !m_beamEditRefused) {
        announceBeam(beam, BeamTableModel::faceOf(m_beamView->currentIndex().column()));
    }
    // Cleared at every close, so that a refusal silences only its own edit.
    m_beamEditRefused = false;
}

void SectionWindow::announceBeam(int row, core::FaceSide face)
{
    m_status->announce(beamAnnouncement(*m_beamTable, row, face));
}

} // namespace ui
