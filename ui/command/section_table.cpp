// SPDX-License-Identifier: GPL-3.0-or-later
#include "section_table.h"

#include "area_number.h"
#include "design_texts.h"
#include "memory_form.h"
#include "pasted_sections.h"
#include "section_texts.h"
#include "suggest_command.h"

#include <QStringList>

#include <algorithm>
#include <array>

namespace ui {

namespace {

// The order must follow the column numbers of the table, because headerData looks a header up by
// its column and copy writes them out in this order above the cells.
const std::array<const QString*, SectionTable::ColumnCount> headers{
    &texts::sectionNameHeader, &texts::requiredAreaHeader, &texts::arrangementHeader,
    &texts::providedAreaHeader, &texts::verdictHeader};

// The groups as the summary line writes them, blanks folded, "+" between.
QString groupsOf(const MemoryForm& form)
{
    QStringList groups;
    for (int group = 0; group < rebarGroupCount; ++group) {
        // Count and diameter are joined first and folded afterwards, so the padding of the display
        // strings shrinks to single blanks. A group that shows nothing is left out, which avoids a
        // stray "+".
        const QString shown = (form.displayString({group, ListKind::Count}) +
                               form.displayString({group, ListKind::Diameter}))
                                  .simplified();
        if (!shown.isEmpty()) {
            groups.append(shown);
        }
    }
    return groups.join(QStringLiteral(" + "));
}

// A cell of a copy stays one cell: tabs and line ends become blanks.
QString oneCell(QString text)
{
    return text.replace(u'\t', u' ').replace(u'\r', u' ').replace(u'\n', u' ');
}

} // namespace

SectionTable::SectionTable(const QLocale& locale, QObject* parent)
    : QAbstractTableModel(parent), m_locale(locale)
{
}

int SectionTable::rowCount(const QModelIndex& parent) const
{
    // Rows have no children, so a valid parent reports none, as Qt expects of a flat table.
    return parent.isValid() ? 0 : static_cast<int>(m_sections.size());
}

int SectionTable::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

const Section& SectionTable::section(int row) const
{
    // A row out of range throws, a negative one too, since the cast turns it into a huge index.
    // The reference lasts until rows are added or removed.
    return m_sections.at(static_cast<std::size_t>(row));
}

QString SectionTable::cell(const Section& section, int column) const
{
    // Both data and copy read through here, so a copied cell starts from the same text as the one
    // on screen.
    switch (column) {
    case Name:
        return section.name;
    case RequiredArea:
        return section.area;
    case Arrangement:
        return section.summary;
    case ProvidedArea:
        return section.provided;
    case Verdict:
        return section.verdict;
    default:
        return {};
    }
}

QVariant SectionTable::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) {
        return {};
    }
    switch (role) {
    case Qt::DisplayRole:
        // "9 T 8" would read "T 8 9" in a right-to-left table: the groups are
        // shown as a left-to-right run of their own.
        if (index.column() == Arrangement) {
            // The isolate marks are added for display alone; the edit role and copies get the
            // plain summary.
            return u'\u2066' + cell(section(index.row()), index.column()) + u'\u2069';
        }
        return cell(section(index.row()), index.column());
    case Qt::EditRole:
        return cell(section(index.row()), index.column());
    case Qt::TextAlignmentRole:
        // Numbers and the groups read best centred; names and verdicts run
        // from the start of the line, as Persian text does.
        return index.column() == Name || index.column() == Verdict ? QVariant()
                                                                   : QVariant(Qt::AlignCenter);
    default:
        return {};
    }
}

QVariant SectionTable::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < ColumnCount) {
        return *headers.at(static_cast<std::size_t>(section));
    }
    // Row headers and other roles fall back to Qt's defaults, which number the rows from 1.
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags SectionTable::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    // These must stay the same columns that setData accepts, or an editor would open on a cell
    // whose input is then refused.
    if (index.isValid() && (index.column() == Name || index.column() == RequiredArea)) {
        flags |= Qt::ItemIsEditable;
    }
    return flags;
}

bool SectionTable::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !checkIndex(index, CheckIndexOption::IndexIsValid)) {
        return false;
    }
    Section& edited = m_sections.at(static_cast<std::size_t>(index.row()));
    if (index.column() == Name) {
        // The name plays no part in compute, so one changed cell is reported and the suggestion
        // and its rank stay.
        edited.name = value.toString();
        emit dataChanged(index, index);
        return true;
    }
    if (index.column() != RequiredArea) {
        return false;
    }
    edited.area = value.toString();
    // The rank counts steps through the suggestions for the old area. If it stayed at 2, say, a
    // new area would open on a later suggestion instead of its first.
    edited.rank = 0;
    compute(edited);
    // The whole row is reported because compute rewrites the arrangement, provided area and
    // verdict along with the edited cell.
    emit dataChanged(this->index(index.row(), 0), this->index(index.row(), ColumnCount - 1));
    return true;
}

bool SectionTable::insertRows(int row, int count, const QModelIndex& parent)
{
    // A row equal to rowCount is allowed and appends.
    if (parent.isValid() || row < 0 || row > rowCount() || count <= 0) {
        return false;
    }
    // Qt wants the last row inclusive: two rows at 3 are announced as 3 to 4. The vector may
    // change only between the begin and end calls, or attached views and proxies lose track of the
    // rows.
    beginInsertRows(parent, row, row + count - 1);
    Section empty;
    // Computed once and then copied into the new rows, so they start with the same derived texts a
    // computed row has.
    compute(empty);
    m_sections.insert(m_sections.begin() + row, static_cast<std::size_t>(count), empty);
    endInsertRows();
    return true;
}

bool SectionTable::removeRows(int row, int count, const QModelIndex& parent)
{
    if (parent.isValid() || row < 0 || count <= 0 || row + count > rowCount()) {
        return false;
    }
    beginRemoveRows(parent, row, row + count - 1);
    m_sections.erase(m_sections.begin() + row, m_sections.begin() + row + count);
    endRemoveRows();
    return true;
}

SectionTable::Pasted SectionTable::paste(QStringView text)
{
    const std::vector<PastedSection> pasted = parsePastedSections(text, m_locale);
    Pasted result;
    // Returns before beginInsertRows, which must not be given an empty range.
    if (pasted.empty()) {
        return result;
    }
    // Pasted rows go to the end: with 4 rows present, 3 pasted ones are announced as 4 to 6.
    const int first = rowCount();
    result.rows = static_cast<int>(pasted.size());
    beginInsertRows({}, first, first + result.rows - 1);
    m_sections.reserve(m_sections.size() + pasted.size());
    for (const PastedSection& given : pasted) {
        Section& added = m_sections.emplace_back();
        added.name = given.name;
        added.area = given.area;
        compute(added);
        // An unreadable row is still added, with its text as pasted, so the user can correct it in
        // place; it is merely counted here.
        result.unreadable += added.readable ? 0 : 1;
    }
    endInsertRows();
    return result;
}

QString SectionTable::copy(QList<int> rows) const
{
    // An empty list means the whole table.
    if (rows.isEmpty()) {
        for (int row = 0; row < rowCount(); ++row) {
            rows.append(row);
        }
    }
    // Sorting has to come first, since unique drops only neighbouring repeats. A selection of
    // several cells can name a row more than once: 3, 1, 3 becomes 1, 3.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());

    QStringList lines;
    QStringList cells;
    for (const QString* header : headers) {
        cells.append(*header);
    }
    lines.append(cells.join(u'\t'));
    for (const int row : rows) {
        const Section& copied = section(row);
        cells.clear();
        for (int column = 0; column < ColumnCount; ++column) {
            cells.append(oneCell(cell(copied, column)));
        }
        // The required area as a number the spreadsheet reads, when it is one.
        if (const auto required = parseArea(copied.area, m_locale)) {
            // Replaces the cell by position, so the loop above must already have filled it. An
            // area that does not parse keeps its own text.
            cells[RequiredArea] = formatArea(*required, m_locale);
        }
        lines.append(cells.join(u'\t'));
    }
    return lines.join(u'\n') + u'\n';
}

void SectionTable::suggestNext(int row)
{
    Section& shown = m_sections.at(static_cast<std::size_t>(row));
    // The rank must go up before compute, which hands it to the suggestion command. Name and area
    // stay as they are, so the signal starts at the arrangement.
    ++shown.rank;
    compute(shown);
    emit dataChanged(index(row, Arrangement), index(row, ColumnCount - 1));
}

void SectionTable::compute(Section& section) const
{
    // Runs the suggestion command on a form in memory and reads the results back from its fields.
    // The form is new on each call, so nothing carries over from another row. No signal is sent
    // from here; the callers report the change.
    MemoryForm form;
    form.setText(Field::RequiredArea, section.area);
    const std::optional<core::DesignOutcome> outcome =
        runSuggestCommand(form, m_locale, section.rank);
    section.readable = outcome.has_value();
    if (!outcome) {
        // The derived fields are emptied so that a row whose area has become unreadable does not
        // go on showing its previous suggestion.
        section.arrangement = {};
        section.summary.clear();
        section.provided.clear();
        section.verdict = texts::enterNumber.trimmed();
        return;
    }
    for (int group = 0; group < rebarGroupCount; ++group) {
        // Stored as diameter, then count, the reverse of the order in which groupsOf shows them.
        section.arrangement.at(static_cast<std::size_t>(group)) = {
            form.selectedIndex({group, ListKind::Diameter}),
            form.selectedIndex({group, ListKind::Count})};
    }
    section.summary = groupsOf(form);
    section.provided = formatArea(outcome->provided.total, m_locale);
    // The command's message is taken from the warning field when the area falls short and from the
    // verdict field otherwise, so one cell serves both.
    const bool tooLittle = outcome->verdict == core::Verdict::Insufficient;
    section.verdict = form.text(tooLittle ? Field::Warning : Field::Verdict).trimmed();
}

} // namespace ui
