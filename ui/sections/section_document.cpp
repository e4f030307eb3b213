// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/section_document.h"

#include "sections/import_replacement.h"
#include "sections/section_columns.h"
#include "sections/section_edits.h"
#include "sections/section_file.h"
#include "sections/section_texts.h"

#include <QFileInfo>

#include <algorithm>
#include <map>

namespace ui {

namespace {

// How long the user pauses before the unsaved rows are copied for recovery.
constexpr int recoveryPauseMs = 2000;
// How many changes the history keeps: enough for an hour's work, and a bound
// on what it holds in memory.
constexpr int historySteps = 200;

} // namespace

SectionDocument::SectionDocument(const QLocale& locale, const core::SuggestionRules& rules,
                                 QObject* parent, const QString& recoveryFolder)
    : QObject(parent), m_table(new SectionTable(locale, this)), m_recovery(recoveryFolder)
{
    m_table->setSuggestionRules(rules);
    m_history.setUndoLimit(historySteps);
    connect(&m_history, &QUndoStack::cleanChanged, this,
            [this](bool clean) { emit modifiedChanged(!clean); });
    m_recoveryTimer.setSingleShot(true);
    m_recoveryTimer.setInterval(recoveryPauseMs);
    connect(&m_recoveryTimer, &QTimer::timeout, this, [this] {
        const QString why = keepRecoveryCopy();
        if (!why.isEmpty() && !m_recoveryFailing) {
            emit recoveryFailed(why);
        }
        m_recoveryFailing = !why.isEmpty();
    });
    connect(&m_history, &QUndoStack::indexChanged, this, [this] { m_recoveryTimer.start(); });
}

// The history goes before the table it changes.
SectionDocument::~SectionDocument()
{
    m_history.disconnect(this);
}

bool SectionDocument::pasteTooLarge(QStringView text)
{
    return text.size() > largestSectionFile;
}

std::optional<SectionTable::Pasted> SectionDocument::paste(QStringView text,
                                                           std::optional<PasteColumns> columns)
{
    const PastedText parsed = parsePastedSections(text, columns);
    if (parsed.tooManyRows) {
        return std::nullopt;
    }
    std::vector<Section> sections = m_table->sectionsOf(parsed);
    const SectionTable::Pasted pasted = SectionTable::pastedCount(sections, parsed.header);
    if (pasted.rows > 0) {
        m_history.push(new RowsEdit(texts::pasteEdit, *m_table,
                                    {{m_table->rowCount(), pasted.rows}}, std::move(sections)));
    }
    return pasted;
}

int SectionDocument::importRows(const BeamDesignExport& read, const QStringList& stories,
                                const QString& from, const ImportMaterials& chosen)
{
    return importRows(read, stories, from, chosen,
                      [](int /*rowsOfSameBeams*/) { return ImportChoice::Add; })
        .value_or(ImportOutcome{})
        .rows;
}

std::optional<ImportOutcome> SectionDocument::importRows(const BeamDesignExport& read,
                                                         const QStringList& stories,
                                                         const QString& from,
                                                         const ImportMaterials& chosen,
                                                         const ChooseImport& choose)
{
    std::vector<Section> sections = m_table->sectionsOf(read, stories, chosen);
    ImportOutcome outcome{static_cast<int>(sections.size())};
    std::optional<ImportChoice> choice = ImportChoice::Add;
    if (const int held = rowsOfSameBeams(*m_table, sections); held > 0) {
        choice = choose(held);
    }
    if (!choice) {
        return std::nullopt;
    }
    if (outcome.rows > 0) {
        m_importedFrom = QFileInfo(from).fileName();
    }
    if (*choice == ImportChoice::Add) {
        if (outcome.rows > 0) {
            m_history.push(new RowsEdit(texts::importEdit, *m_table,
                                        {{m_table->rowCount(), outcome.rows}},
                                        std::move(sections)));
        }
        return outcome;
    }
    ImportReplacement replacement = replacementOf(*m_table, std::move(sections));
    outcome.replaced = static_cast<int>(replacement.replaced.size());
    outcome.changed = replacement.changed;
    outcome.kept = replacement.kept;
    outcome.removed = static_cast<int>(replacement.removed.size());
    // Rows replaced in place first, so that the rows removed after them are
    // still where the replacement found them; the new ones go at the end.
    m_history.beginMacro(texts::importEdit);
    if (!replacement.replaced.empty()) {
        m_history.push(new RowEdit(texts::importEdit, *m_table, std::move(replacement.replaced)));
    }
    if (!replacement.removed.empty()) {
        m_history.push(
            new RowsEdit(texts::importEdit, *m_table, rowRuns(std::move(replacement.removed))));
    }
    if (!replacement.added.empty()) {
        const int added = static_cast<int>(replacement.added.size());
        m_history.push(new RowsEdit(texts::importEdit, *m_table, {{m_table->rowCount(), added}},
                                    std::move(replacement.added)));
    }
    m_history.endMacro();
    return outcome;
}

QString SectionDocument::headingName() const
{
    if (!m_path.isEmpty()) {
        return QFileInfo(m_path).fileName();
    }
    return anyImported(m_table->sections()) ? m_importedFrom : QString();
}

void SectionDocument::editCell(int row, int column, const QString& value)
{
    if (value != m_table->index(row, column).data(Qt::EditRole).toString()) {
        m_history.push(
            new RowEdit(texts::cellEdit, *m_table, row, m_table->edited(row, column, value)));
    }
}

int SectionDocument::clearCells(const std::vector<std::pair<int, int>>& cells)
{
    // Each row once, with the columns whose cells are cleared in it.
    std::map<int, std::vector<int>> cleared;
    int count = 0;
    for (const auto& [row, column] : cells) {
        const QModelIndex cell = m_table->index(row, column);
        if (cell.flags().testFlag(Qt::ItemIsEditable) &&
            !cell.data(Qt::EditRole).toString().isEmpty()) {
            cleared[row].push_back(column);
            ++count;
        }
    }
    if (cleared.empty()) {
        return 0;
    }
    RowEdit::Changes changes;
    changes.reserve(cleared.size());
    for (const auto& [row, columns] : cleared) {
        Section changed = m_table->section(row);
        for (const int column : columns) {
            changed = m_table->edited(std::move(changed), column, {});
        }
        changes.emplace_back(row, std::move(changed));
    }
    m_history.push(new RowEdit(texts::clearCells, *m_table, std::move(changes)));
    return count;
}

void SectionDocument::insertRow(int row)
{
    m_history.push(
        new RowsEdit(texts::insertSection, *m_table, {{row, 1}}, {m_table->judged(Section{})}));
}

void SectionDocument::removeRows(std::vector<int> rows)
{
    if (!rows.empty()) {
        m_history.push(new RowsEdit(texts::removeSections, *m_table, rowRuns(std::move(rows))));
    }
}

void SectionDocument::suggestNext(int row)
{
    m_history.push(
        new RowEdit(texts::nextSuggestion, *m_table, row, m_table->withNextSuggestion(row)));
}

bool SectionDocument::takeDesign(int row, const QString& area, const core::Arrangement& arrangement)
{
    const Section& shown = m_table->section(row);
    if (shown.missing == Section::Missing::Width) {
        return false;
    }
    Section designed = m_table->setByHand(row, area, arrangement);
    if (designed.area == shown.area && designed.arrangement == shown.arrangement) {
        return false;
    }
    m_history.push(new RowEdit(texts::mainWindowEdit, *m_table, row, std::move(designed)));
    return true;
}

void SectionDocument::setSuggestionRules(const core::SuggestionRules& rules)
{
    const core::SuggestionRules before = m_table->suggestionRules();
    if (rules == before) {
        return;
    }
    m_table->setSuggestionRules(rules);
    // The history's steps hold rows made under the former rules: the change
    // is a step of its own, so that undoing them brings those rules back.
    if (m_table->rowCount() == 0 && m_history.count() == 0) {
        emit suggestionRulesChanged(rules);
        return;
    }
    RowEdit::Changes changes = m_table->underCurrentRules();
    m_history.push(new RulesEdit(
        texts::settingsChanged, *m_table, before, std::move(changes),
        [this](const core::SuggestionRules& now) { emit suggestionRulesChanged(now); }));
}

void SectionDocument::take(const SectionFile& read, const QString& path)
{
    if (read.rules) {
        m_table->setSuggestionRules(*read.rules);
    }
    m_table->setSections(m_table->judged(read.sections));
    m_history.clear();
    m_importedFrom.clear();
    setPath(path);
    emit suggestionRulesTaken(m_table->suggestionRules());
}

void SectionDocument::setPath(const QString& path)
{
    m_path = path;
    emit pathChanged(path);
}

void SectionDocument::clear(const core::SuggestionRules& rules)
{
    SectionFile empty;
    empty.rules = rules;
    take(empty, {});
    m_recovery.discard();
}

QString SectionDocument::open(const QString& path)
{
    const SectionFile read = loadSectionFile(path, m_table->locale());
    if (!read.error.isEmpty()) {
        return read.error;
    }
    take(read, QFileInfo(path).absoluteFilePath());
    m_recovery.discard();
    return {};
}

QString SectionDocument::saveTo(const QString& path)
{
    if (QString error = saveSectionFile(
            path, sectionFileBytes(m_table->sections(), m_table->suggestionRules()));
        !error.isEmpty()) {
        return error;
    }
    m_history.setClean();
    setPath(QFileInfo(path).absoluteFilePath());
    m_recovery.discard();
    return {};
}

void SectionDocument::recover(const SectionFile& left)
{
    take(left, left.origin);
    // The rows are still unsaved: a history with no clean state marks them so.
    m_history.resetClean();
    keepRecoveryCopy();
}

QString SectionDocument::keepRecoveryCopy()
{
    m_recoveryTimer.stop();
    if (!isModified()) {
        m_recovery.discard();
        return {};
    }
    return m_recovery.write(
        sectionFileBytes(m_table->sections(), m_table->suggestionRules(), m_path));
}

void SectionDocument::leaveRecoveryCopy()
{
    keepRecoveryCopy();
    if (isModified()) {
        m_recovery.keep();
    }
}

} // namespace ui
