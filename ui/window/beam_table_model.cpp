// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/beam_table_model.h"

#include "beams/beam_words.h"
#include "core/longitudinal_detailer.h"
#include "design/area_number.h"
#include "sections/beam_rows.h"
#include "sections/section_document.h"
#include "window/beam_view_texts.h"

#include <QColor>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

using Column = ScheduleColumn;

constexpr int columnOf(Column column)
{
    return static_cast<int>(column);
}

bool isAny(int column, std::initializer_list<Column> columns)
{
    return std::any_of(columns.begin(), columns.end(),
                       [column](Column one) { return columnOf(one) == column; });
}

bool continuousColumn(int column)
{
    return isAny(column, {Column::TopContinuous, Column::BottomContinuous});
}

bool extraColumn(int column)
{
    return isAny(column, {Column::TopStart, Column::TopMiddle, Column::TopEnd, Column::BottomStart,
                          Column::BottomMiddle, Column::BottomEnd});
}

bool stirrupColumn(int column)
{
    return isAny(column, {Column::StirrupStart, Column::StirrupMiddle, Column::StirrupEnd});
}

// Columns of numbers and bars, which read best centred.
bool centredColumn(int column)
{
    // Texts such as the story, the label and the check keep the view's own alignment.
    return BeamTableModel::numberColumn(column) || continuousColumn(column) ||
           extraColumn(column) || stirrupColumn(column) || isAny(column, {Column::SideBars});
}

// "3 T 20" would read "T 20 3", and "T10 @ 100، 2 شاخه" scatter, in a
// right-to-left table: each run of Latin letters and digits is a
// left-to-right run of its own.
QString withLatinRuns(const QString& text)
{
    // A run must begin and end with a letter or digit, so blanks and marks at its edges stay
    // outside. The Persian comma is not in the set and so splits the text: "T10 @ 100، 2 شاخه"
    // gives the runs "T10 @ 100" and "2".
    static const QRegularExpression latin(
        QStringLiteral("([A-Za-z0-9](?:[A-Za-z0-9 .,@/+×\\-]*[A-Za-z0-9])?)"));
    QString shown = text;
    // U+2066 opens a left-to-right isolate and U+2069 closes it. They are for display only;
    // editing and copying use the texts without them.
    shown.replace(latin, QStringLiteral("\u2066\\1\u2069"));
    return shown;
}

// The colour of a check that needs attention, as the rows' check has it.
const QColor& attentionColour()
{
    static const QColor colour(0xFF, 0xC0, 0xC0);
    return colour;
}

std::size_t faceIndex(core::FaceSide face)
{
    // The position of a face in Line::byHand. lines() fills that array in the same order, top then
    // bottom.
    return face == core::FaceSide::Top ? 0 : 1;
}

} // namespace

// lines() runs while the members are being initialised and reads the document and the locale, so
// both must stay declared before m_lines. The document is held by reference and must outlive the
// model.
BeamTableModel::BeamTableModel(const SectionDocument& document, QObject* parent)
    : QAbstractTableModel(parent), m_document(document), m_locale(document.table().locale()),
      m_lines(lines())
{
    // A single shot of zero length fires once control is back in the event loop, so a burst of
    // changes made in one go ends in one rebuild.
    m_refresh.setSingleShot(true);
    m_refresh.setInterval(0);
    connect(&m_refresh, &QTimer::timeout, this, &BeamTableModel::refresh);
    connect(&document, &SectionDocument::beamsChanged, this, [this] {
        // Marked at once, not when the timer fires, so that a direct call to refresh() in between
        // knows there is something to take.
        m_stale = true;
        m_refresh.start();
    });
}

std::vector<BeamTableModel::Line> BeamTableModel::lines() const
{
    const DetailedBeams& beams = m_document.beams();
    std::vector<Line> made;
    made.reserve(beams.count());
    // One line is made for each beam, in order, so a row number of this model is also the beam's
    // index in the document.
    for (std::size_t beam = 0; beam < beams.count(); ++beam) {
        Line& line = made.emplace_back();
        line.texts = scheduleRow(beams, beam, m_locale).texts;
        line.key = beamKey(beams.beam(beam));
        const std::optional<core::BeamDetail>& detail = beams.detail(beam);
        line.attention = beamCheck(beams.beam(beam), detail).attention;
        const std::optional<core::BeamDemand>& demand = beams.demand(beam);
        // Both parts are required, because tooSmallForHoops relies on this flag to know that the
        // materials and framing below were filled in.
        line.detailed = detail.has_value() && demand.has_value();
        if (demand) {
            line.materials = demand->materials;
            line.framing = demand->framing;
        }
        const core::BeamChoice& choice = beams.detailed(beam).choice;
        line.byHand = {choice.top.continuous.has_value(), choice.bottom.continuous.has_value()};
        if (line.detailed && detail->stirrups) {
            const std::vector<core::StirrupZone>& zones = detail->stirrups->zones;
            // Limited by both counts: zones past the last stirrup column are left out, and columns
            // without a zone keep no length.
            for (std::size_t zone = 0; zone < zones.size() && zone < core::stationCount; ++zone) {
                line.zones.at(zone) = zones.at(zone).length;
            }
            // A single zone serves the whole beam, so each stirrup column gets its length: one
            // zone of 6000 mm shows 6000 at the start, the middle and the end.
            if (zones.size() == 1) {
                line.zones.fill(zones.front().length);
            }
        }
    }
    return made;
}

void BeamTableModel::refresh()
{
    if (!m_stale) {
        return;
    }
    // Cleared before the views are told, so a view that calls refresh() in answer returns at once.
    // Stopping the timer spares a second run when the call came directly.
    m_stale = false;
    m_refresh.stop();
    std::vector<Line> fresh = lines();
    // With both ends given for both ranges, std::equal also compares the counts. A beam added,
    // removed or moved therefore makes the lines differ, as does a changed key.
    const bool sameBeams = std::equal(fresh.begin(), fresh.end(), m_lines.begin(), m_lines.end(),
                                      [](const Line& a, const Line& b) { return a.key == b.key; });
    if (!sameBeams) {
        // Rows no longer stand for the same beams, so views must drop their indexes. The lines are
        // replaced between the two calls, as Qt requires of a reset.
        beginResetModel();
        m_lines = std::move(fresh);
        endResetModel();
        return;
    }
    m_lines = std::move(fresh);
    // An empty table has no last row from which to make an index.
    if (!m_lines.empty()) {
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    }
}

int BeamTableModel::rowCount(const QModelIndex& parent) const
{
    // A cell has no children; a table model must answer 0 for a valid parent.
    return parent.isValid() ? 0 : static_cast<int>(m_lines.size());
}

int BeamTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(scheduleColumnCount);
}

const BeamTableModel::Line& BeamTableModel::at(int row) const
{
    // at() throws for a row outside the table, and a negative row becomes a huge index and throws
    // too. The accessors by row below go through here.
    return m_lines.at(static_cast<std::size_t>(row));
}

const ScheduleLine& BeamTableModel::line(int row) const
{
    return at(row).texts;
}

const QString& BeamTableModel::text(int row, ScheduleColumn column) const
{
    return line(row).at(static_cast<std::size_t>(column));
}

const QString& BeamTableModel::key(int row) const
{
    return at(row).key;
}

bool BeamTableModel::byHand(int row, core::FaceSide face) const
{
    return at(row).byHand.at(faceIndex(face));
}

bool BeamTableModel::needsAttention(int row) const
{
    return at(row).attention;
}

bool BeamTableModel::tooSmallForHoops(int row, double millimetres) const
{
    const Line& line = at(row);
    // A beam that is not detailed answers false, as its materials may not have been filled in.
    return line.detailed && core::tooSmallForHoops(millimetres, line.materials, line.framing);
}

bool BeamTableModel::numberColumn(int column)
{
    return isAny(column,
                 {Column::Width, Column::Height, Column::Length, Column::Hinge, Column::Weight});
}

std::optional<double> BeamTableModel::number(int row, int column) const
{
    if (!numberColumn(column)) {
        return std::nullopt;
    }
    // Reads the number back from the cell's text, so it must use the same locale with which
    // lines() wrote it.
    return parseArea(line(row).at(static_cast<std::size_t>(column)), m_locale);
}

core::FaceSide BeamTableModel::faceOf(int column)
{
    return isAny(column, {Column::BottomContinuous, Column::BottomStart, Column::BottomMiddle,
                          Column::BottomEnd})
               ? core::FaceSide::Bottom
               : core::FaceSide::Top;
}

QString BeamTableModel::copy(QList<int> rows) const
{
    // unique() only drops neighbours that are equal, so the rows are sorted first: 5, 2, 5 becomes
    // 2, 5. The list is taken by value, so the caller's selection keeps its order.
    std::sort(rows.begin(), rows.end());
    rows.resize(std::unique(rows.begin(), rows.end()) - rows.begin());
    std::vector<ScheduleLine> copied;
    copied.reserve(static_cast<std::size_t>(rows.size()));
    for (const int row : rows) {
        copied.push_back(line(row));
    }
    return scheduleText(copied);
}

QString BeamTableModel::shown(const Line& line, int column) const
{
    QString text = withLatinRuns(line.texts.at(static_cast<std::size_t>(column)));
    // The mark is added to the shown text only, so an editor opened on the cell starts with the
    // bars alone.
    if (continuousColumn(column) && line.byHand.at(faceIndex(faceOf(column)))) {
        text += texts::byHandMark;
    }
    return text;
}

QVariant BeamTableModel::tip(const Line& line, int column) const
{
    if (continuousColumn(column) && line.byHand.at(faceIndex(faceOf(column)))) {
        return texts::continuousByHandTip;
    }
    if (stirrupColumn(column)) {
        // Counts from the first stirrup column, so StirrupMiddle gives zone 1. This needs the
        // three columns to stay next to each other in ScheduleColumn, in the order start, middle,
        // end.
        const auto zone = static_cast<std::size_t>(column - columnOf(Column::StirrupStart));
        if (const std::optional<double> length = line.zones.at(zone)) {
            // Rounded to the nearest whole millimetre: 1487.6 is told as 1488.
            return texts::stirrupZoneTip.arg(std::lround(*length));
        }
    }
    return {};
}

// Every cell says something to a screen reader, an empty one why it is empty.
QString BeamTableModel::accessibleText(const Line& line, int column)
{
    QString text = line.texts.at(static_cast<std::size_t>(column));
    if (!text.isEmpty()) {
        return text;
    }
    // Must come before the test for extra bars, which also holds for this column and would give it
    // the general words.
    if (column == columnOf(Column::TopMiddle) && line.detailed) {
        return texts::topMiddleCarried;
    }
    if (extraColumn(column) && line.detailed) {
        return texts::noExtraBars;
    }
    if (column == columnOf(Column::SideBars) && line.detailed) {
        return texts::noSideBars;
    }
    // These cells do not wait for detailing, so an empty one is a value not known. The remaining
    // columns fall to the last answer.
    if (isAny(column, {Column::Story, Column::Label, Column::Section, Column::Width, Column::Height,
                       Column::Length})) {
        return texts::unknownValue;
    }
    return texts::beamNotDetailed;
}

QVariant BeamTableModel::data(const QModelIndex& index, int role) const
{
    // Refuses indexes that are invalid, out of range or of another model, so that the row and
    // column can be used below without further tests.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) {
        return {};
    }
    const Line& shownLine = at(index.row());
    const int column = index.column();
    // Background and text colour both follow this one flag, so the tint does not appear without
    // its black text.
    const bool tinted = column == columnOf(Column::Check) && shownLine.attention;
    switch (role) {
    case Qt::DisplayRole:
        return shown(shownLine, column);
    case Qt::EditRole:
        // The plain text, without direction marks or the by-hand mark, so what is edited is what
        // the schedule wrote.
        return shownLine.texts.at(static_cast<std::size_t>(column));
    case Qt::AccessibleTextRole:
        return accessibleText(shownLine, column);
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole:
        return tip(shownLine, column);
    case Qt::BackgroundRole:
        return tinted ? QVariant(attentionColour()) : QVariant();
    case Qt::ForegroundRole:
        // Black reads on the tint, whatever the desktop's theme.
        return tinted ? QVariant(QColor(Qt::black)) : QVariant();
    case Qt::TextAlignmentRole:
        return centredColumn(column) ? QVariant(Qt::AlignCenter) : QVariant();
    default:
        return {};
    }
}

QVariant BeamTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Other roles, the vertical header and sections outside the table go to the base class, which
    // numbers the rows from 1.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < columnCount()) {
        return scheduleHeaders().at(static_cast<std::size_t>(section));
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags BeamTableModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    // The validity test comes first because at() needs a real row. The flag only lets a view open
    // an editor; this class does not store what is typed.
    if (index.isValid() && continuousColumn(index.column()) && at(index.row()).detailed) {
        flags |= Qt::ItemIsEditable;
    }
    return flags;
}

} // namespace ui
