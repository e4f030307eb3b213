// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/section_table.h"

#include "design/area_number.h"
#include "import/beam_design_export.h"
#include "import/section_size.h"
#include "sections/check_texts.h"
#include "sections/pasted_sections.h"
#include "sections/section_columns.h"
#include "sections/section_texts.h"
#include "sections/section_words.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>

namespace ui {

namespace {

// A cell of a copy stays one cell: tabs and line ends become blanks.
QString oneCell(QString text)
{
    return text.replace(u'\t', u' ').replace(u'\r', u' ').replace(u'\n', u' ');
}

} // namespace

// A width is a whole number of millimetres, at least one: ".1" would be a
// face of 0 mm, which the file would then refuse.
MillimetreCell millimetresOf(double millimetres)
{
    // Written as a negated comparison so that NaN, which fails every comparison, is refused too.
    // 0.5 is the least that rounds to 1, so an accepted value is never 0.
    if (!(millimetres >= 0.5) || millimetres > core::largestBeamSize) {
        return {false, std::nullopt};
    }
    return {true, static_cast<int>(std::lround(millimetres))};
}

MillimetreCell readMillimetres(const QString& text, const QLocale& locale)
{
    if (text.trimmed().isEmpty()) {
        // A blank cell gets the default MillimetreCell, not the {false, nullopt} given to text
        // that does not parse or is out of range.
        return {};
    }
    const std::optional<double> width = parseArea(text, locale);
    return width ? millimetresOf(*width) : MillimetreCell{false, std::nullopt};
}

VerdictCounts verdictCounts(const std::vector<Section>& sections)
{
    VerdictCounts counts;
    for (const Section& section : sections) {
        if (!section.design.outcome) {
            // A row without an outcome is counted once: under the width if that is what is
            // missing, and under the area in every other case.
            ++(section.missing == Section::Missing::Width ? counts.unreadableWidth
                                                          : counts.unreadableArea);
            continue;
        }
        switch (section.design.outcome->verdict) {
        case core::Verdict::Approved:
            // An approved face that fails the code's check leaves the approved count, so each row
            // adds to exactly one counter. The other verdicts are counted without looking at
            // checkFails.
            ++(section.checkFails ? counts.failsCode : counts.approved);
            break;
        case core::Verdict::Uneconomical:
            ++counts.uneconomical;
            break;
        case core::Verdict::Insufficient:
            ++counts.insufficient;
            break;
        }
    }
    return counts;
}

bool needsAttention(const Section& section)
{
    // The check comes before the verdict: bars approved for their area still need attention when
    // they fail the code.
    if (!section.design.outcome || section.checkFails) {
        return true;
    }
    switch (section.design.outcome->verdict) {
    case core::Verdict::Approved:
        return false;
    case core::Verdict::Uneconomical:
        // Nothing smaller can be built, meets the code's minimum, or keeps
        // to its beam's continuous bars.
        return section.design.limit != core::FaceLimit::LeastBuildable &&
               section.design.limit != core::FaceLimit::MinimumGoverns &&
               section.design.limit != core::FaceLimit::ContinuousBarsGovern;
    case core::Verdict::Insufficient:
        break;
    }
    return true;
}

VerdictMark verdictMark(const Section& section)
{
    const QColor red(0xFF, 0x00, 0x00);
    if (!section.design.outcome) {
        // Being overstressed is only named where the area is what is missing. The unknown mark has
        // an invalid colour, which data() turns into no background at all.
        return overstressed(section) && section.missing == Section::Missing::Area
                   ? VerdictMark{texts::shortOverstressed, red}
                   : VerdictMark{texts::shortUnknown, {}};
    }
    switch (section.design.outcome->verdict) {
    case core::Verdict::Approved:
        // The mark judges the area alone and stays the approved one even if checkFails is set;
        // that failure shows in the Check column's colour.
        return {texts::shortApproved, QColor(0x00, 0xFF, 0x00)};
    case core::Verdict::Uneconomical:
        return {texts::shortUneconomical, QColor(0xFF, 0xFF, 0x00)};
    case core::Verdict::Insufficient:
        break;
    }
    return {texts::shortInsufficient, red};
}

QStringList verdictCountTexts(const VerdictCounts& counts)
{
    return {texts::countApproved.arg(counts.approved),
            texts::countFailsCode.arg(counts.failsCode),
            texts::countUneconomical.arg(counts.uneconomical),
            texts::countInsufficient.arg(counts.insufficient),
            texts::countUnreadableArea.arg(counts.unreadableArea),
            texts::countUnreadableWidth.arg(counts.unreadableWidth),
            texts::countAll.arg(counts.total())};
}

QString rowLabel(const QString& name, int number)
{
    // A name of blanks alone counts as none and gives way to the row's number; any other name is
    // returned untrimmed.
    return name.trimmed().isEmpty() ? texts::rowNumber.arg(number) : name;
}

QString rowAnnouncement(const Section& section, int number)
{
    QStringList parts{rowLabel(section.name, number)};
    for (const QString* part : {&section.summary, &section.provided, &section.verdict}) {
        // Empty texts are skipped so that the announcement has no doubled separators.
        if (!part->isEmpty()) {
            parts.append(*part);
        }
    }
    return parts.join(QStringLiteral("، "));
}

SectionTable::SectionTable(const QLocale& locale, QObject* parent)
    : QAbstractTableModel(parent), m_locale(locale)
{
}

int SectionTable::rowCount(const QModelIndex& parent) const
{
    // The table is flat: a valid parent is a cell, and cells have no children. Returning the full
    // count for them would make the model look like an endless tree.
    return parent.isValid() ? 0 : static_cast<int>(m_sections.size());
}

int SectionTable::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

const Section& SectionTable::section(int row) const
{
    // at() throws for a row out of range; a negative one becomes a huge index in the cast and
    // throws as well.
    return m_sections.at(static_cast<std::size_t>(row));
}

QString SectionTable::cell(const Section& section, int column) const
{
    return column >= 0 && column < ColumnCount ? sectionColumns().at(column).text(section)
                                               : QString();
}

QVariant SectionTable::data(const QModelIndex& index, int role) const
{
    // Turns away invalid indexes, those of another model and those out of range, so that the
    // lookups below can use the row and column as they are.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) {
        return {};
    }
    switch (role) {
    case Qt::DisplayRole:
        // The cell shows the short form; EditRole still gives the column's full text, and tip()
        // the whole verdict.
        if (index.column() == Verdict) {
            return verdictMark(section(index.row())).text;
        }
        // "9 T 8" would read "T 8 9" and "-3.5" "3.5-" in a right-to-left
        // table: the groups and the numbers are left-to-right runs of their own.
        if (!sectionColumns().at(index.column()).leftToRight) {
            return cell(section(index.row()), index.column());
        }
        // U+2066 opens a left-to-right isolate and U+2069 closes it.
        return u'\u2066' + cell(section(index.row()), index.column()) + u'\u2069';
    case Qt::EditRole:
        // Without the isolates of the displayed text, so that an editor does not start with
        // invisible characters in it.
        return cell(section(index.row()), index.column());
    case Qt::AccessibleTextRole:
        if (index.column() == Verdict) {
            return verdictMark(section(index.row())).text;
        }
        return accessibleText(section(index.row()), index.column());
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole:
        return tip(section(index.row()), index.column());
    case Qt::BackgroundRole: {
        const QColor colour = cellColour(section(index.row()), index.column());
        // A QVariant holding an invalid QColor would itself be valid; an empty one leaves the
        // background to the view.
        return colour.isValid() ? QVariant(colour) : QVariant();
    }
    case Qt::ForegroundRole:
        // Black reads on every colour of a cell, whatever the desktop's theme.
        return cellColour(section(index.row()), index.column()).isValid()
                   ? QVariant(QColor(Qt::black))
                   : QVariant();
    case Qt::TextAlignmentRole:
        // Numbers and the groups read best centred; names and verdicts run
        // from the start of the line, as Persian text does.
        return sectionColumns().at(index.column()).leftToRight ? QVariant(Qt::AlignCenter)
                                                               : QVariant();
    default:
        return {};
    }
}

QColor checkColour(const Section& section)
{
    return section.checkFails ? checkFailedColour() : QColor();
}

QColor checkFailedColour()
{
    return {0xFF, 0xC0, 0xC0};
}

// The verdict's colour; and the check's, which shows even where its text
// is cut short.
QColor SectionTable::cellColour(const Section& section, int column)
{
    if (column == Verdict) {
        return verdictMark(section).colour;
    }
    return column == Check ? checkColour(section) : QColor();
}

// The whole verdict behind its short form, and where an arrangement came
// from; the check, and of an imported row's bars, that its area already
// held the code's minimum.
QVariant SectionTable::tip(const Section& section, int column)
{
    // A beam's station that asks more than the row's area says so where its
    // verdict and its area are read.
    const QString asks =
        section.stationArea.isEmpty() ? QString() : texts::stationAreaTip.arg(section.stationArea);
    if (column == Verdict) {
        const QString verdict = section.verdict.trimmed();
        return asks.isEmpty() ? verdict : verdict + u'\n' + asks;
    }
    if (column == RequiredArea) {
        // Nothing rather than an empty text when the station asks no more than the row's area.
        return asks.isEmpty() ? QVariant() : QVariant(asks);
    }
    if (column == Check) {
        // The note on the minimum needs all three: an imported row, checks that were made, and a
        // code they were made by.
        const std::optional<core::FaceChecks>& checks = section.design.checks;
        return section.place.imported() && checks && checks->code
                   ? section.check + u'\n' + texts::importedMinimum
                   : section.check;
    }
    // From here on only bars set by hand have a tip; suggested ones give nothing.
    if (column != Arrangement || !section.byHand) {
        return {};
    }
    // Tested first, so a row with both extra and continuous bars gets the tip about the extra
    // ones.
    if (section.extra) {
        return texts::extraByHandTip;
    }
    return section.continuous ? texts::faceContinuousByHandTip : texts::setByHandTip;
}

// Every cell says something to a screen reader, so that every row reads as
// the same five items; an empty cell says why it is empty.
QVariant SectionTable::accessibleText(const Section& section, int column) const
{
    const QString text = cell(section, column);
    if (!text.isEmpty()) {
        return text;
    }
    return sectionColumns().at(column).emptyText;
}

QVariant SectionTable::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < ColumnCount) {
        return sectionColumns().at(section).header;
    }
    // Row headers are left to the base class, which numbers them from 1.
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags SectionTable::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.isValid() && sectionColumns().at(index.column()).editable) {
        flags |= Qt::ItemIsEditable;
    }
    return flags;
}

std::vector<Section> SectionTable::sectionsOf(const PastedText& pasted) const
{
    std::vector<Section> sections;
    sections.reserve(pasted.sections.size());
    for (const PastedSection& given : pasted.sections) {
        Section& added = sections.emplace_back();
        added.name = given.name;
        added.area = given.area;
        added.width = given.width;
        added.height = given.height;
        // The numbers have to be read before design(), which works from them and not from the
        // typed texts. Passing false asks for a suggestion, as a pasted row brings no bars.
        readNumbers(added);
        design(added, false);
    }
    return sections;
}

std::vector<Section> SectionTable::sectionsOf(const BeamDesignExport& read,
                                              const QStringList& stories,
                                              const ImportMaterials& chosen) const
{
    // Each location's beam and station, for its shear envelope.
    std::vector<std::pair<const ExportedBeam*, std::size_t>> beamAt(read.locations.size());
    for (const ExportedBeam& beam : read.beams) {
        for (std::size_t station = 0; station < core::stationCount; ++station) {
            // A station without a location is passed over, and a location that no beam claims
            // keeps its null beam. The pointers lead into read.beams, which outlives this
            // function's use of them.
            if (const std::optional<std::size_t> location = beam.locations.at(station)) {
                beamAt.at(*location) = {&beam, station};
            }
        }
    }
    std::vector<Section> sections;
    for (std::size_t location = 0; location < read.locations.size(); ++location) {
        const ExportedLocation& at = read.locations[location];
        // Skipping a story does not shift anything: beamAt is indexed by the location's place in
        // the export, not by the rows made so far.
        if (!stories.contains(at.story)) {
            continue;
        }
        const auto [beam, station] = beamAt[location];
        const std::optional<SectionSize> size = sectionSize(at.section);
        // Each location kept gives two rows, top before bottom, so three locations become six
        // rows.
        for (const BeamPlace::Face face : {BeamPlace::Face::Top, BeamPlace::Face::Bottom}) {
            const ExportedArea& area = face == BeamPlace::Face::Top ? at.top : at.bottom;
            Section& added = sections.emplace_back();
            added.name = at.label;
            added.area =
                area.squareCentimetres ? formatArea(*area.squareCentimetres, m_locale) : area.text;
            added.width = size ? QString::number(size->width) : QString();
            added.height = size ? QString::number(size->height) : QString();
            // What the export states for the location wins; the chosen materials and framing only
            // fill the gaps.
            added.concrete = at.concrete ? at.concrete : chosen.concrete;
            added.steel = at.steel ? at.steel : chosen.steel;
            added.framing = at.framing ? at.framing : chosen.framing;
            added.place = {at.story,  face,          at.location,  at.section, at.length,
                           read.code, at.uniqueName, std::nullopt, {}};
            if (beam != nullptr) {
                // Shear forces are taken only when the whole beam's shear is known, but its
                // problems are passed on either way, so that a row without an envelope can still
                // tell why.
                if (beam->shearKnown) {
                    const core::StationDemand& demand = beam->stations.at(station);
                    added.place.shear = LocationShear{demand.shear, demand.torsionShear,
                                                      demand.torsionLongitudinal};
                }
                added.place.shearProblems = beam->shearProblems;
            }
            readNumbers(added);
            // Puts the export's own figure in place of the one readNumbers parsed from the text,
            // so that whatever formatting drops does not reach the design. It therefore has to
            // stand between readNumbers and design().
            added.required = area.squareCentimetres;
            design(added, false);
        }
    }
    return sections;
}

SectionTable::Pasted SectionTable::pastedCount(const std::vector<Section>& sections, bool header)
{
    Pasted count{static_cast<int>(sections.size()), 0, 0, header};
    for (const Section& section : sections) {
        // The two counts are independent: a row with neither number readable adds to both, unlike
        // in verdictCounts.
        count.unreadableAreas += section.required ? 0 : 1;
        count.unreadableWidths += section.faceWidth.readable ? 0 : 1;
    }
    return count;
}

void SectionTable::readNumbers(SectionInput& section) const
{
    // All three numbers are read afresh from their texts, whichever cell was changed, so the texts
    // must be set before this is called.
    section.required = parseArea(section.area, m_locale);
    section.faceWidth = readMillimetres(section.width, m_locale);
    section.faceHeight = readMillimetres(section.height, m_locale);
}

Section SectionTable::edited(int row, int column, const QString& value) const
{
    return edited(section(row), column, value);
}

Section SectionTable::edited(Section changed, int column, const QString& value) const
{
    // A name takes no part in the design, so the row is not judged again. A column that none of
    // these branches handles returns the row unchanged.
    if (column == Label) {
        changed.name = value;
    } else if (column == Height) {
        // The height is only checked: the bars stay as they are.
        changed.height = value;
        readNumbers(changed);
        design(changed, true);
    } else if (column == RequiredArea || column == Width) {
        (column == Width ? changed.width : changed.area) = value;
        readNumbers(changed);
        // A new area or width changes which bars fit, so the old place among the suggestions means
        // nothing: the row goes back to the first one, and bars set by hand are given up.
        changed.rank = 0;
        changed.byHand = false;
        design(changed, false);
    }
    return changed;
}

Section SectionTable::withNextSuggestion(int row) const
{
    Section next = section(row);
    // From bars set by hand this returns to the first suggestion; from a suggestion it steps on,
    // as from rank 2 to 3. byHand is read here before the next line clears it.
    next.rank = next.byHand ? 0 : next.rank + 1;
    next.byHand = false;
    design(next, false);
    return next;
}

Section SectionTable::setByHand(int row, const QString& area,
                                const core::Arrangement& arrangement) const
{
    Section changed = section(row);
    changed.area = area;
    // Only the area is read again; width and height keep the numbers the row already has.
    changed.required = parseArea(area, m_locale);
    changed.rank = 0;
    changed.byHand = true;
    changed.arrangement = arrangement;
    // Passing true judges the arrangement just stored instead of replacing it with a suggestion.
    design(changed, true);
    return changed;
}

void SectionTable::insertSections(int row, std::vector<Section> sections)
{
    // With nothing to insert, the last row announced below would come before the first, which
    // beginInsertRows does not accept.
    if (sections.empty()) {
        return;
    }
    // A row equal to the row count appends. Three sections put in at row 5 are announced as rows 5
    // to 7.
    const auto at = m_sections.begin() + row;
    beginInsertRows({}, row, row + static_cast<int>(sections.size()) - 1);
    m_sections.insert(at, std::make_move_iterator(sections.begin()),
                      std::make_move_iterator(sections.end()));
    endInsertRows();
}

std::vector<Section> SectionTable::takeSections(int row, int count)
{
    const auto first = m_sections.begin() + row;
    const auto last = first + count;
    // The range is inclusive, so count must be at least 1 and the rows must exist: two rows taken
    // from row 3 are announced as 3 to 4.
    beginRemoveRows({}, row, row + count - 1);
    // The sections are moved out before the erase, which would otherwise destroy them; the caller
    // then owns them.
    std::vector<Section> taken(std::make_move_iterator(first), std::make_move_iterator(last));
    m_sections.erase(first, last);
    endRemoveRows();
    return taken;
}

void SectionTable::setSection(int row, Section section)
{
    m_sections.at(static_cast<std::size_t>(row)) = std::move(section);
    // The whole row is announced, since one edit can also change the bars, the verdict and the
    // check in other columns.
    emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
}

void SectionTable::setSections(std::vector<Section> sections)
{
    // A reset makes views drop their selection and persistent indexes; setSection keeps them when
    // a single row changes.
    beginResetModel();
    m_sections = std::move(sections);
    endResetModel();
}

QList<int> SectionTable::allRows() const
{
    QList<int> rows;
    rows.reserve(rowCount());
    for (int row = 0; row < rowCount(); ++row) {
        rows.append(row);
    }
    return rows;
}

QString SectionTable::copy(QList<int> rows) const
{
    // The rows may come in any order and more than once. unique drops only neighbouring repeats,
    // so the sort must come first: 3, 1, 3 becomes 1, 3, in the table's own order.
    std::sort(rows.begin(), rows.end());
    rows.resize(std::unique(rows.begin(), rows.end()) - rows.begin());

    // One imported row among those copied decides the columns for all of them, so that every line
    // has the same cells as the header line.
    const std::vector<int> columns = columnsFor(std::any_of(
        rows.begin(), rows.end(), [this](int row) { return section(row).place.imported(); }));
    QStringList lines;
    QStringList cells;
    for (const int column : columns) {
        cells.append(sectionColumns().at(column).header);
    }
    lines.append(cells.join(u'\t'));
    for (const int row : rows) {
        const Section& copied = section(row);
        cells.clear();
        // Numbers as the spreadsheet reads them, where they are numbers.
        for (const int column : columns) {
            const std::optional<double> value = sectionColumns().at(column).value(copied);
            cells.append(value ? formatArea(*value, m_locale)
                               : oneCell(sectionColumns().at(column).text(copied)));
        }
        lines.append(cells.join(u'\t'));
    }
    // The last line is ended as well; with no rows the copy is the header line alone.
    return lines.join(u'\n') + u'\n';
}

void SectionTable::setSuggestionRules(const core::SuggestionRules& rules)
{
    // Only the tools are replaced here, and only for rules that differ. The rows keep the design
    // they have until the changes from underCurrentRules are put into the table.
    if (rules != m_suggester.rules()) {
        m_suggester = core::Suggester(rules);
        m_detailer = core::BeamDetailer(rules.face);
    }
}

std::vector<std::pair<int, Section>> SectionTable::underCurrentRules() const
{
    // Every row suggested or judged again, then the beams detailed again
    // from them: a face whose continuous bars were not typed starts again
    // from its first detailing.
    std::vector<Section> rows = m_sections;
    for (Section& now : rows) {
        if (!now.byHand) {
            // A suggestion's place belonged to the old rules' list, so it starts again from the
            // first; bars set by hand are kept and only judged again below.
            now.rank = 0;
        }
        // A beam's rows are designed with their beam.
        if (!now.place.imported()) {
            design(now, now.byHand);
        }
    }
    // Runs after the loop above because it takes the ranks reset there. Each result carries the
    // number of the row it replaces.
    for (auto& [row, changed] : beamsDetailed(rows)) {
        rows.at(static_cast<std::size_t>(row)) = std::move(changed);
    }
    std::vector<std::pair<int, Section>> changes;
    for (int row = 0; row < rowCount(); ++row) {
        Section& now = rows.at(static_cast<std::size_t>(row));
        const Section& before = section(row);
        // Only rows that came out different are returned, each with its row number, and the table
        // itself is left untouched.
        if (now.design != before.design || now.rank != before.rank || now.beam != before.beam) {
            changes.emplace_back(row, std::move(now));
        }
    }
    return changes;
}

core::FaceInput faceInput(const SectionInput& row)
{
    // The given arrangement is left unset here; design() fills it in when the row's own bars are
    // to be judged.
    core::FaceInput input;
    input.required = row.required;
    input.width = row.faceWidth.millimetres;
    input.height = row.faceHeight.millimetres;
    input.concrete = row.concrete;
    input.steel = row.steel;
    // An analysis program's area already holds the code's minimum.
    input.minimumInRequired = row.place.imported();
    input.rank = row.rank;
    return input;
}

void SectionTable::design(Section& section, bool given) const
{
    core::FaceInput input = faceInput(section);
    // With given set, the row's present bars are judged as they are; without it, designFace
    // chooses bars by the row's rank.
    if (given) {
        input.given = section.arrangement;
    }
    if (section.faceWidth.readable) {
        section.design = core::designFace(input, m_suggester);
    } else {
        // Clearing the design first keeps an earlier verdict from outliving a width that no longer
        // reads. The bars given are then put back, so that a typing slip in the width does not
        // lose them; without any, the arrangement is empty.
        section.design = {};
        section.design.arrangement = input.given.value_or(core::Arrangement{});
    }
    // Copied back so that a later call with given set starts from the bars the row now shows.
    section.arrangement = section.design.arrangement;
    // Comes last, as the texts are made from the design just stored.
    describe(section, m_locale);
}

Section SectionTable::judged(const SectionInput& stored) const
{
    Section row;
    // Assigning through the base part fills in the stored input and leaves everything derived at
    // its defaults. The numbers are taken as stored, not read again from the texts.
    static_cast<SectionInput&>(row) = stored;
    // A stored row keeps its bars, even those that were once suggested, and only the verdict on
    // them is worked out anew.
    design(row, true);
    return row;
}

} // namespace ui
