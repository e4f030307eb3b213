// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/section_table.h"

#include "design/area_number.h"
#include "design/design_command.h"
#include "design/design_texts.h"
#include "design/memory_form.h"
#include "design/suggest_command.h"
#include "import/beam_design_export.h"
#include "import/section_size.h"
#include "sections/check_texts.h"
#include "sections/pasted_sections.h"
#include "sections/section_check.h"
#include "sections/section_columns.h"
#include "sections/section_texts.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>

namespace ui {

namespace {

// Wider than any beam; a number beyond it is taken for a mistake.
constexpr double widestBeam = 100'000.0;

// The groups as the summary line writes them, blanks folded, "+" between.
QString groupsOf(const MemoryForm& form)
{
    QStringList groups;
    for (int group = 0; group < rebarGroupCount; ++group) {
        const QString shown = (form.displayString({group, ListKind::Count}) +
                               form.displayString({group, ListKind::Diameter}))
                                  .simplified();
        if (!shown.isEmpty()) {
            groups.append(shown);
        }
    }
    return groups.join(QStringLiteral(" + "));
}

// Why a row has no verdict when its area is not a number: an imported row
// says what the export held there, or that the table does not take it.
QString noAreaVerdict(const Section& section)
{
    if (section.area.trimmed().compare(QLatin1StringView("o/s"), Qt::CaseInsensitive) == 0) {
        return texts::overstressed;
    }
    if (isAreaBeyondTable(section.area)) {
        return texts::areaBeyondTable;
    }
    if (section.place.imported() && section.area.trimmed().isEmpty()) {
        return texts::noAreaExported;
    }
    return texts::enterNumber.trimmed();
}

// What the design command wrote on the form, as the row shows it: the
// arrangement, its area and its verdict, or the request for a number.
void showOutcome(Section& section, const MemoryForm& form,
                 const std::optional<core::DesignOutcome>& outcome, const QLocale& locale)
{
    section.outcome = outcome;
    if (!outcome) {
        section.missing = Section::Missing::Area;
        section.arrangement = {};
        section.summary.clear();
        section.provided.clear();
        section.verdict = noAreaVerdict(section);
        return;
    }
    section.missing = Section::Missing::Nothing;
    section.arrangement = selectedArrangement(form);
    section.summary = groupsOf(form);
    section.provided = formatArea(outcome->provided.total, locale);
    const bool tooLittle = outcome->verdict == core::Verdict::Insufficient;
    section.verdict = form.text(tooLittle ? Field::Warning : Field::Verdict).trimmed();
}

// No verdict for the row, as its width says.
void showStop(Section& section, const QString& why)
{
    section.missing = Section::Missing::Width;
    section.outcome.reset();
    section.arrangement = {};
    section.summary.clear();
    section.layers.clear();
    section.provided.clear();
    section.verdict = why;
}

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
    if (!(millimetres >= 0.5) || millimetres > widestBeam) {
        return {false, std::nullopt};
    }
    return {true, static_cast<int>(std::lround(millimetres))};
}

MillimetreCell readMillimetres(const QString& text, const QLocale& locale)
{
    if (text.trimmed().isEmpty()) {
        return {};
    }
    const std::optional<double> width = parseArea(text, locale);
    return width ? millimetresOf(*width) : MillimetreCell{false, std::nullopt};
}

VerdictCounts verdictCounts(const std::vector<Section>& sections)
{
    VerdictCounts counts;
    for (const Section& section : sections) {
        if (!section.outcome) {
            ++(section.missing == Section::Missing::Width ? counts.unreadableWidth
                                                          : counts.unreadableArea);
            continue;
        }
        switch (section.outcome->verdict) {
        case core::Verdict::Approved:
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
    if (!section.outcome || section.checkFails) {
        return true;
    }
    switch (section.outcome->verdict) {
    case core::Verdict::Approved:
        return false;
    case core::Verdict::Uneconomical:
        return section.limit != FaceLimit::LeastBuildable;
    case core::Verdict::Insufficient:
        break;
    }
    return true;
}

VerdictMark verdictMark(const Section& section)
{
    if (!section.outcome) {
        return {texts::shortUnknown, {}};
    }
    switch (section.outcome->verdict) {
    case core::Verdict::Approved:
        return {texts::shortApproved, QColor(0x00, 0xFF, 0x00)};
    case core::Verdict::Uneconomical:
        return {texts::shortUneconomical, QColor(0xFF, 0xFF, 0x00)};
    case core::Verdict::Insufficient:
        break;
    }
    return {texts::shortInsufficient, QColor(0xFF, 0x00, 0x00)};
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
    return name.trimmed().isEmpty() ? texts::rowNumber.arg(number) : name;
}

QString rowAnnouncement(const Section& section, int number)
{
    QStringList parts{rowLabel(section.name, number)};
    for (const QString* part : {&section.summary, &section.provided, &section.verdict}) {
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
    return parent.isValid() ? 0 : static_cast<int>(m_sections.size());
}

int SectionTable::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

const Section& SectionTable::section(int row) const
{
    return m_sections.at(static_cast<std::size_t>(row));
}

QString SectionTable::cell(const Section& section, int column) const
{
    return column >= 0 && column < ColumnCount ? sectionColumns().at(column).text(section)
                                               : QString();
}

QVariant SectionTable::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) {
        return {};
    }
    switch (role) {
    case Qt::DisplayRole:
        if (index.column() == Verdict) {
            return verdictMark(section(index.row())).text;
        }
        // "9 T 8" would read "T 8 9" and "-3.5" "3.5-" in a right-to-left
        // table: the groups and the numbers are left-to-right runs of their own.
        if (!sectionColumns().at(index.column()).leftToRight) {
            return cell(section(index.row()), index.column());
        }
        return u'\u2066' + cell(section(index.row()), index.column()) + u'\u2069';
    case Qt::EditRole:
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
    return section.checkFails ? QColor(0xFF, 0xC0, 0xC0) : QColor();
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

// The whole verdict behind its short form, and where an arrangement came from.
QVariant SectionTable::tip(const Section& section, int column)
{
    if (column == Verdict) {
        return section.verdict.trimmed();
    }
    if (column == Check) {
        return section.check;
    }
    return column == Arrangement && section.byHand ? QVariant(texts::setByHandTip) : QVariant();
}

// Every cell says something to a screen reader, so that every row reads as
// the same five items; an empty cell says why it is empty.
QVariant SectionTable::accessibleText(const Section& section, int column) const
{
    const QString text = cell(section, column);
    if (!text.isEmpty()) {
        return text;
    }
    switch (column) {
    case Name:
        return texts::emptyName;
    case RequiredArea:
        return texts::emptyArea;
    case Width:
        return texts::settingsWidth;
    case Height:
        return texts::checkNoHeight;
    case Arrangement:
    case Layers:
    case ProvidedArea:
        return texts::noArrangement;
    case Story:
        return texts::noStory;
    case Position:
        return texts::noPosition;
    case SectionName:
        return texts::noSection;
    default:
        return texts::unknown;
    }
}

QVariant SectionTable::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < ColumnCount) {
        return sectionColumns().at(section).header;
    }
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
        readNumbers(added);
        suggest(added);
    }
    return sections;
}

std::vector<Section> SectionTable::sectionsOf(const BeamDesignExport& read,
                                              const QStringList& stories,
                                              const ImportMaterials& chosen) const
{
    std::vector<Section> sections;
    for (const ExportedLocation& at : read.locations) {
        if (!stories.contains(at.story)) {
            continue;
        }
        const std::optional<SectionSize> size = sectionSize(at.section);
        for (const BeamPlace::Face face : {BeamPlace::Face::Top, BeamPlace::Face::Bottom}) {
            const ExportedArea& area = face == BeamPlace::Face::Top ? at.top : at.bottom;
            Section& added = sections.emplace_back();
            added.name = at.label;
            added.area =
                area.squareCentimetres ? formatArea(*area.squareCentimetres, m_locale) : area.text;
            added.width = size ? QString::number(size->width) : QString();
            added.height = size ? QString::number(size->height) : QString();
            added.concrete = at.concrete ? at.concrete : chosen.concrete;
            added.steel = at.steel ? at.steel : chosen.steel;
            added.framing = at.framing ? at.framing : chosen.framing;
            added.place = {at.story, face, at.location, at.section, at.length, read.code};
            readNumbers(added);
            added.required = area.squareCentimetres;
            suggest(added);
        }
    }
    return sections;
}

SectionTable::Pasted SectionTable::pastedCount(const std::vector<Section>& sections, bool header)
{
    Pasted count{static_cast<int>(sections.size()), 0, 0, header};
    for (const Section& section : sections) {
        count.unreadableAreas += section.required ? 0 : 1;
        count.unreadableWidths += section.faceWidth.readable ? 0 : 1;
    }
    return count;
}

void SectionTable::readNumbers(Section& section) const
{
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
    if (column == Name) {
        changed.name = value;
    } else if (column == Height) {
        // The height is only checked: the bars stay as they are.
        changed.height = value;
        readNumbers(changed);
        check(changed, false);
    } else if (column == RequiredArea || column == Width) {
        (column == Width ? changed.width : changed.area) = value;
        readNumbers(changed);
        changed.rank = 0;
        changed.byHand = false;
        suggest(changed);
    }
    return changed;
}

Section SectionTable::withNextSuggestion(int row) const
{
    Section next = section(row);
    next.rank = next.byHand ? 0 : next.rank + 1;
    next.byHand = false;
    suggest(next);
    return next;
}

Section SectionTable::setByHand(int row, const QString& area,
                                const core::Arrangement& arrangement) const
{
    Section changed = section(row);
    changed.area = area;
    changed.required = parseArea(area, m_locale);
    changed.rank = 0;
    changed.byHand = true;
    changed.arrangement = arrangement;
    return judged(std::move(changed));
}

void SectionTable::insertSections(int row, std::vector<Section> sections)
{
    if (sections.empty()) {
        return;
    }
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
    beginRemoveRows({}, row, row + count - 1);
    std::vector<Section> taken(std::make_move_iterator(first), std::make_move_iterator(last));
    m_sections.erase(first, last);
    endRemoveRows();
    return taken;
}

void SectionTable::setSection(int row, Section section)
{
    m_sections.at(static_cast<std::size_t>(row)) = std::move(section);
    emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
}

void SectionTable::setSections(std::vector<Section> sections)
{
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
    std::sort(rows.begin(), rows.end());
    rows.resize(std::unique(rows.begin(), rows.end()) - rows.begin());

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
    return lines.join(u'\n') + u'\n';
}

void SectionTable::setSuggestionRules(const core::SuggestionRules& rules)
{
    if (rules != m_suggester.rules()) {
        m_suggester = core::Suggester(rules);
    }
}

std::vector<std::pair<int, Section>> SectionTable::underCurrentRules() const
{
    std::vector<std::pair<int, Section>> changes;
    for (int row = 0; row < rowCount(); ++row) {
        Section now = section(row);
        if (now.byHand) {
            now = judged(now);
        } else {
            now.rank = 0;
            suggest(now);
        }
        const Section& before = section(row);
        if (now.arrangement != before.arrangement || now.verdict != before.verdict ||
            now.layers != before.layers || now.rank != before.rank || now.check != before.check) {
            changes.emplace_back(row, std::move(now));
        }
    }
    return changes;
}

bool SectionTable::widthStops(Section& section) const
{
    if (!section.faceWidth.readable) {
        showStop(section, texts::unreadableWidth);
        return true;
    }
    if (m_suggester.fitsNothing(section.faceWidth.millimetres)) {
        const core::BeamFace face = m_suggester.faceOf(section.faceWidth.millimetres);
        const bool twoFit = core::holdsTwoBars(face, core::largestOffered(face));
        showStop(section, twoFit ? texts::tooWideToSpace : texts::nothingFits);
        return true;
    }
    return false;
}

void SectionTable::showLayers(Section& section, std::optional<int> width) const
{
    section.layers.clear();
    const std::vector<core::ranking::Kind> kinds = core::kindsOf(section.arrangement);
    if (!section.outcome || kinds.empty()) {
        return;
    }
    const std::optional<core::LayerSplit> split =
        core::layerSplit(kinds, m_suggester.faceOf(width));
    if (!split) {
        section.layers = texts::doesNotFit;
    } else if (split->second == 0) {
        section.layers = QString::number(split->first);
    } else {
        section.layers =
            texts::twoLayers.arg(QString::number(split->first), QString::number(split->second));
    }
}

void SectionTable::suggest(Section& section) const
{
    propose(section);
    check(section, true);
}

void SectionTable::propose(Section& section) const
{
    if (widthStops(section)) {
        return;
    }
    MemoryForm form;
    form.setText(Field::RequiredArea, section.area);
    const std::optional<core::DesignOutcome> outcome = runSuggestCommand(
        form, m_locale, section.required, section.rank, m_suggester, section.faceWidth.millimetres);
    showOutcome(section, form, outcome, m_locale);
    showLayers(section, section.faceWidth.millimetres);
}

Section SectionTable::judged(Section stored) const
{
    // The arrangement set by hand or chosen waits for a width and an area
    // it can be judged by.
    const core::Arrangement kept = stored.arrangement;
    if (widthStops(stored)) {
        stored.arrangement = kept;
        return stored;
    }
    MemoryForm form;
    form.setText(Field::RequiredArea, stored.area);
    selectArrangement(form, kept);
    showOutcome(stored, form, runDesignCommand(form, m_locale, stored.required), m_locale);
    if (!stored.outcome) {
        stored.arrangement = kept;
    }
    showLayers(stored, stored.faceWidth.millimetres);
    check(stored, false);
    return stored;
}

// The first suggestion is the best a buildable arrangement can give:
// uneconomical only when nothing smaller can be built, too little steel
// only when nothing buildable gives the area. A row just suggested is its
// own first suggestion; any other (set by hand, or kept from a file written
// under other rules) is held against it.
FaceLimit SectionTable::faceLimit(const Section& section, bool suggested) const
{
    if (!section.outcome || !m_suggester.rules().buildableOnly ||
        section.outcome->verdict == core::Verdict::Approved) {
        return FaceLimit::None;
    }
    const core::Verdict verdict = section.outcome->verdict;
    if (!suggested) {
        Section first = section;
        first.byHand = false;
        first.rank = 0;
        propose(first);
        const bool buildable = core::isBuildable(core::kindsOf(section.arrangement),
                                                 m_suggester.faceOf(section.faceWidth.millimetres));
        if (!first.outcome || first.outcome->verdict != verdict ||
            (verdict == core::Verdict::Uneconomical &&
             (!buildable || section.outcome->provided.total > first.outcome->provided.total))) {
            return FaceLimit::None;
        }
    }
    return verdict == core::Verdict::Uneconomical ? FaceLimit::LeastBuildable : FaceLimit::TooSmall;
}

void SectionTable::check(Section& section, bool suggested) const
{
    section.limit = faceLimit(section, suggested);
    const SectionCheck found = checkOf(section, m_suggester.rules(), section.limit);
    section.check = found.text;
    section.checkFails = found.fails;
}

std::vector<Section> SectionTable::judged(const std::vector<Section>& stored) const
{
    std::vector<Section> rows;
    rows.reserve(stored.size());
    for (const Section& section : stored) {
        rows.push_back(judged(section));
    }
    return rows;
}

} // namespace ui
