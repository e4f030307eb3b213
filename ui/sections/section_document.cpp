// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/section_document.h"

#include "sections/beam_rows.h"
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

// The beams of the rows, as they are and as they become.
QSet<QString> beamKeys(const SectionTable& table, const RowEdit::Changes& changes)
{
    // Both states of a row are keyed, so a change that gives a row another key names the beam it
    // leaves as well as the one it joins. Rows with an empty key add nothing, and a set left empty
    // tells pushWithBeams there is no beam to detail.
    QSet<QString> keys;
    for (const auto& [row, changed] : changes) {
        for (const SectionInput* at : {static_cast<const SectionInput*>(&table.section(row)),
                                       static_cast<const SectionInput*>(&changed)}) {
            if (QString key = beamKey(*at); !key.isEmpty()) {
                keys.insert(std::move(key));
            }
        }
    }
    return keys;
}

// This overload serves rows that are not in the table yet, such as those of an import before they
// are pushed.
QSet<QString> beamKeys(const std::vector<Section>& rows)
{
    QSet<QString> keys;
    for (const Section& row : rows) {
        if (QString key = beamKey(row); !key.isEmpty()) {
            keys.insert(std::move(key));
        }
    }
    return keys;
}

// The other rows of the row's beam, or of its face of it: none for a row
// not imported.
std::vector<int> otherRowsOfBeam(const SectionTable& table, int row, bool sameFace = false)
{
    const Section& at = table.section(row);
    const QString key = beamKey(at);
    std::vector<int> others;
    // Without this return, rows that belong to no beam would match one another by their empty keys
    // and be edited together as if they were one beam.
    if (key.isEmpty()) {
        return others;
    }
    for (int other = 0; other < table.rowCount(); ++other) {
        const Section& candidate = table.section(other);
        // The row itself is left out, so callers can append the result to a change they already
        // hold for it.
        if (other != row && beamKey(candidate) == key &&
            (!sameFace || candidate.place.face == at.place.face)) {
            others.push_back(other);
        }
    }
    return others;
}

bool isSizeColumn(int column)
{
    return column == SectionTable::Width || column == SectionTable::Height;
}

// A row's area edited starts its face again from its first detailing, as
// an edited row starts again from its first suggestion: the face's other
// rows go back to the first with it, whichever row was edited.
void restartFaces(const SectionTable& table, RowEdit::Changes& changes)
{
    // The size is taken before the loop because the loop appends to the same list: rows added as
    // restarted must not be visited as edited ones. Elements are reached by index, since appending
    // may move them in memory.
    const std::size_t edited = changes.size();
    for (std::size_t change = 0; change < edited; ++change) {
        const int row = changes.at(change).first;
        // The comparison is with the row still in the table, so this has to run before the changes
        // are pushed; afterwards the areas would be equal and no face would restart.
        if (changes.at(change).second.area == table.section(row).area) {
            continue;
        }
        for (const int other : otherRowsOfBeam(table, row, true)) {
            const bool listed = std::any_of(changes.begin(), changes.end(),
                                            [other](const auto& c) { return c.first == other; });
            // A row already in the changes keeps its own entry instead of getting a second one,
            // and a row at rank 0 needs none. If row 4's area changes and rows 5 and 7 of its face
            // have ranks 2 and 0, just row 5 is appended.
            if (!listed && table.section(other).rank != 0) {
                Section restarted = table.section(other);
                // The rank alone is reset here. The bars that go with it come from the beam
                // detailing that callers push next through pushWithBeams.
                restarted.rank = 0;
                changes.emplace_back(other, std::move(restarted));
            }
        }
    }
}

} // namespace

SectionDocument::SectionDocument(const QLocale& locale, const core::SuggestionRules& rules,
                                 QObject* parent, const QString& recoveryFolder)
    : QObject(parent), m_table(new SectionTable(locale, this)), m_recovery(recoveryFolder)
{
    // The first rules are set directly, before any signal is connected, so they are neither a step
    // of the history nor a change told to listeners.
    m_table->setSuggestionRules(rules);
    // QUndoStack accepts a limit only while it is empty, so this has to come before the first
    // push.
    m_history.setUndoLimit(historySteps);
    connect(&m_history, &QUndoStack::cleanChanged, this,
            [this](bool clean) { emit modifiedChanged(!clean); });
    // Starting a running timer begins its wait again, so the copy is written after a pause and not
    // during steady typing: changes at 0 and 1.5 seconds lead to one write at 3.5 seconds.
    m_recoveryTimer.setSingleShot(true);
    m_recoveryTimer.setInterval(recoveryPauseMs);
    connect(&m_recoveryTimer, &QTimer::timeout, this, [this] {
        const QString why = keepRecoveryCopy();
        // The flag holds the result of the previous try, so a run of failures is told once and a
        // success arms the message again: fail, fail, success, fail emits twice.
        if (!why.isEmpty() && !m_recoveryFailing) {
            emit recoveryFailed(why);
        }
        m_recoveryFailing = !why.isEmpty();
    });
    // The index moves on undo and redo as well as on a push, so rows brought back by an undo also
    // reach the recovery copy.
    connect(&m_history, &QUndoStack::indexChanged, this, [this] { m_recoveryTimer.start(); });
    // The beams are made again from the rows when next asked for.
    const auto rowsChanged = [this] {
        // The cached beams are dropped before the signal, so a listener that calls beams() from
        // its slot gets them made from the new rows.
        m_beams.reset();
        emit beamsChanged();
    };
    connect(m_table, &QAbstractItemModel::dataChanged, this, rowsChanged);
    connect(m_table, &QAbstractItemModel::rowsInserted, this, rowsChanged);
    connect(m_table, &QAbstractItemModel::rowsRemoved, this, rowsChanged);
    connect(m_table, &QAbstractItemModel::modelReset, this, rowsChanged);
}

const DetailedBeams& SectionDocument::beams() const
{
    // The reference returned lasts until the next change to the rows, which destroys the cached
    // object; callers should ask again after beamsChanged and not hold on to it.
    if (!m_beams) {
        m_beams = m_table->detailedBeams();
    }
    return *m_beams;
}

void SectionDocument::pushWithBeams(QUndoCommand* step, const QSet<QString>& keys)
{
    // With no beams to detail, the step goes in alone, without a macro around it.
    if (keys.isEmpty()) {
        m_history.push(step);
        return;
    }
    // The macro makes one undo take back both the edit and the detailing that followed from it.
    // The step is pushed first because a push carries it out, and pushBeams must read the rows as
    // the step leaves them.
    m_history.beginMacro(step->text());
    m_history.push(step);
    pushBeams(step->text(), keys);
    m_history.endMacro();
}

void SectionDocument::pushBeams(const QString& text, const QSet<QString>& keys)
{
    // Just the beams in the set are detailed again, and a result with no changes pushes nothing.
    // Both callers have a macro open, so this becomes part of their step.
    RowEdit::Changes changes = m_table->beamsDetailed(m_table->sections(), &keys);
    if (!changes.empty()) {
        m_history.push(new RowEdit(text, *m_table, std::move(changes)));
    }
}

// The history goes before the table it changes.
SectionDocument::~SectionDocument()
{
    // The stack clears itself while being destroyed and would still signal; cutting its
    // connections first keeps those signals from starting the timer or emitting from a document
    // that is being taken apart.
    m_history.disconnect(this);
}

bool SectionDocument::pasteTooLarge(QStringView text)
{
    // Text of exactly the limit passes. paste() does not ask this itself, so the caller does so
    // before handing over the text.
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
    // The count is taken before the sections are moved into the step. With no rows nothing is
    // pushed, yet the count is still returned, so an empty optional means just that there were too
    // many rows.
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
    // The answer is fixed to Add, and an outcome is missing only when the choice is, so the
    // fallback value here is never used.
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
    // The question is asked only when the table holds rows of the same beams; otherwise the rows
    // are simply added.
    if (const int held = rowsOfSameBeams(*m_table, sections); held > 0) {
        choice = choose(held);
    }
    // A refusal returns before anything is stored, so the rows, the history and the remembered
    // export name stay as they were.
    if (!choice) {
        return std::nullopt;
    }
    if (outcome.rows > 0) {
        m_importedFrom = QFileInfo(from).fileName();
    }
    if (*choice == ImportChoice::Add) {
        if (outcome.rows > 0) {
            // The keys are read before the rows are moved into the step.
            const QSet<QString> keys = beamKeys(sections);
            pushWithBeams(new RowsEdit(texts::importEdit, *m_table,
                                       {{m_table->rowCount(), outcome.rows}}, std::move(sections)),
                          keys);
        }
        return outcome;
    }
    QSet<QString> keys = beamKeys(sections);
    ImportReplacement replacement = replacementOf(*m_table, std::move(sections));
    // Beams that merely lose or change rows are collected beside those the export brings, so that
    // what is left of them is detailed again too. The removed rows must be keyed now, while their
    // numbers still point at them.
    keys.unite(beamKeys(*m_table, replacement.replaced));
    for (const int row : replacement.removed) {
        keys.insert(beamKey(m_table->section(row)));
    }
    // These counts are taken here because the lists are moved into the steps below.
    outcome.replaced = static_cast<int>(replacement.replaced.size());
    outcome.changed = replacement.changed;
    outcome.kept = replacement.kept;
    outcome.keptFaces = replacement.keptFaces;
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
        // The row count is read after the removals, so the new rows land at the true end: with 10
        // rows, 2 removed and 3 added, they go in at row 8.
        const int added = static_cast<int>(replacement.added.size());
        m_history.push(new RowsEdit(texts::importEdit, *m_table, {{m_table->rowCount(), added}},
                                    std::move(replacement.added)));
    }
    // Detailing comes last and once, when the replaced, removed and added rows are all in their
    // final state.
    pushBeams(texts::importEdit, keys);
    m_history.endMacro();
    return outcome;
}

void SectionDocument::nextDetailing(const QString& beam, core::FaceSide face)
{
    for (int row = 0; row < m_table->rowCount(); ++row) {
        const Section& at = m_table->section(row);
        // One row is enough to stand for the face, as suggestNext steps the whole beam's detailing
        // from it. A key and face that match no row change nothing.
        if (beamKey(at) == beam && faceOf(at.place) == face) {
            suggestNext(row);
            return;
        }
    }
}

void SectionDocument::setContinuous(const QString& beam, core::FaceSide face,
                                    std::optional<core::BarSet> continuous)
{
    // An empty value passes this test on purpose: it is the request to go back to the first
    // detailing.
    if (continuous && !keepsContinuous(*continuous)) {
        return;
    }
    if (RowEdit::Changes changes = m_table->withContinuous(beam, face, continuous);
        !changes.empty()) {
        m_history.push(new RowEdit(texts::beamBarsEdit, *m_table, std::move(changes)));
    }
}

QString SectionDocument::headingName() const
{
    if (!m_path.isEmpty()) {
        return QFileInfo(m_path).fileName();
    }
    // The export's name is kept even after its rows are deleted, so the rows are checked at each
    // call: undoing the deletion brings the heading back.
    return anyImported(m_table->sections()) ? m_importedFrom : QString();
}

void SectionDocument::editCell(int row, int column, const QString& value)
{
    // The comparison uses the text offered for editing, so closing an editor without a change adds
    // no step and does not mark the document unsaved.
    if (value == m_table->index(row, column).data(Qt::EditRole).toString()) {
        return;
    }
    RowEdit::Changes changes{{row, m_table->edited(row, column, value)}};
    // A beam has one section: its width and height are those of all its rows.
    if (isSizeColumn(column)) {
        for (const int other : otherRowsOfBeam(*m_table, row)) {
            changes.emplace_back(other, m_table->edited(other, column, value));
        }
    }
    // Both this and the keys below need the changes beside the old rows, so they come before the
    // changes are moved into the step and pushed.
    restartFaces(*m_table, changes);
    const QSet<QString> keys = beamKeys(*m_table, changes);
    pushWithBeams(new RowEdit(texts::cellEdit, *m_table, std::move(changes)), keys);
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
    // A size cleared in one row of a beam is cleared in all its rows.
    for (const auto& [row, columns] : std::map(cleared)) {
        // The outer loop walks a copy, since the body adds rows and columns to the original map
        // and those should not be walked in turn.
        for (const int column : columns) {
            if (!isSizeColumn(column)) {
                continue;
            }
            for (const int other : otherRowsOfBeam(*m_table, row)) {
                const auto listed = cleared.find(other);
                const bool already = listed != cleared.end() &&
                                     std::find(listed->second.begin(), listed->second.end(),
                                               column) != listed->second.end();
                // This keeps a cell from being counted twice. With rows 3, 4 and 5 in one beam and
                // the width cleared in 3 and 4, row 5 is added once and the count is 3.
                if (!already &&
                    !m_table->index(other, column).data(Qt::EditRole).toString().isEmpty()) {
                    cleared[other].push_back(column);
                    ++count;
                }
            }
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
            // Each clearing builds on the result of the one before, so a row with several cleared
            // cells yields a single change.
            changed = m_table->edited(std::move(changed), column, {});
        }
        changes.emplace_back(row, std::move(changed));
    }
    restartFaces(*m_table, changes);
    const QSet<QString> keys = beamKeys(*m_table, changes);
    pushWithBeams(new RowEdit(texts::clearCells, *m_table, std::move(changes)), keys);
    return count;
}

void SectionDocument::insertRow(int row)
{
    // The blank row is judged first, so it enters the table with its verdict like the others. It
    // is not an imported row, so no beam needs detailing.
    m_history.push(
        new RowsEdit(texts::insertSection, *m_table, {{row, 1}}, {m_table->judged(Section{})}));
}

void SectionDocument::removeRows(std::vector<int> rows)
{
    if (rows.empty()) {
        return;
    }
    // The keys are gathered while the rows still exist; after the removal, the beams they belonged
    // to are detailed from the rows that remain.
    QSet<QString> keys;
    for (const int row : rows) {
        if (QString key = beamKey(m_table->section(row)); !key.isEmpty()) {
            keys.insert(std::move(key));
        }
    }
    pushWithBeams(new RowsEdit(texts::removeSections, *m_table, rowRuns(std::move(rows))), keys);
}

void SectionDocument::suggestNext(int row)
{
    // The beam's own next detailing is tried first. Its changes already cover the beam, so they
    // are pushed without a second detailing.
    if (RowEdit::Changes changes = m_table->nextDetailing(row); !changes.empty()) {
        m_history.push(new RowEdit(texts::nextSuggestion, *m_table, std::move(changes)));
        return;
    }
    // A row of a beam not detailed is suggested on its own, but its rank is
    // still its beam's choice for when it can be detailed.
    RowEdit::Changes changes{{row, m_table->withNextSuggestion(row)}};
    const QSet<QString> keys = beamKeys(*m_table, changes);
    pushWithBeams(new RowEdit(texts::nextSuggestion, *m_table, std::move(changes)), keys);
}

bool SectionDocument::takeDesign(int row, const QString& area, const core::Arrangement& arrangement)
{
    // There are three answers: no value means the row is not one of a detailed beam and is handled
    // below; an empty list means there is nothing to write; otherwise the list is the whole
    // change.
    if (const std::optional<RowEdit::Changes> beam =
            m_table->withExtrasByHand(row, area, arrangement)) {
        if (beam->empty()) {
            return false;
        }
        m_history.push(new RowEdit(texts::mainWindowEdit, *m_table, *beam));
        return true;
    }
    const Section& shown = m_table->section(row);
    if (shown.missing == Section::Missing::Width) {
        return false;
    }
    Section designed = m_table->setByHand(row, area, arrangement);
    if (designed.area == shown.area && designed.arrangement == shown.arrangement) {
        return false;
    }
    // Its area is its beam's at that station.
    RowEdit::Changes changes{{row, std::move(designed)}};
    restartFaces(*m_table, changes);
    const QSet<QString> keys = beamKeys(*m_table, changes);
    pushWithBeams(new RowEdit(texts::mainWindowEdit, *m_table, std::move(changes)), keys);
    return true;
}

void SectionDocument::setSuggestionRules(const core::SuggestionRules& rules)
{
    // The former rules are copied before they are replaced, because the step needs them to undo
    // the change.
    const core::SuggestionRules before = m_table->suggestionRules();
    if (rules == before) {
        return;
    }
    m_table->setSuggestionRules(rules);
    // The history's steps hold rows made under the former rules: the change
    // is a step of its own, so that undoing them brings those rules back.
    if (m_table->rowCount() == 0 && m_history.count() == 0) {
        // No step is made here, so the signal is sent directly; otherwise it comes through the
        // callback given to the step. A table without rows but with a history still gets a step,
        // since an undo could bring rows back.
        emit suggestionRulesChanged(rules);
        return;
    }
    // The new rules are already in force, as this reads them from the table. The step is pushed
    // even when no row changes, because the rules themselves did.
    RowEdit::Changes changes = m_table->underCurrentRules();
    m_history.push(new RulesEdit(
        texts::settingsChanged, *m_table, before, std::move(changes),
        [this](const core::SuggestionRules& now) { emit suggestionRulesChanged(now); }));
}

void SectionDocument::take(const SectionFile& read, const QString& path)
{
    // The rules go in first, since judging and detailing the rows below depend on them.
    if (read.rules) {
        m_table->setSuggestionRules(*read.rules);
    }
    std::vector<Section> rows = m_table->judged(read.sections);
    // No keys are passed, so the detailing is not limited to chosen beams. It works on the local
    // rows, and the table receives them finished in one reset.
    for (auto& [row, changed] : m_table->beamsDetailed(rows)) {
        rows.at(static_cast<std::size_t>(row)) = std::move(changed);
    }
    m_table->setSections(std::move(rows));
    // The old steps refer to rows that are gone and must not be undone on the new ones. Clearing
    // also leaves the stack clean, so the rows count as saved.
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
    // The recovery copy goes only after the new state is in place.
    m_recovery.discard();
}

QString SectionDocument::open(const QString& path)
{
    const SectionFile read = loadSectionFile(path, m_table->locale());
    // Reading is finished before anything is touched, so a failed open leaves the rows, path and
    // recovery copy alone.
    if (!read.error.isEmpty()) {
        return read.error;
    }
    take(read, QFileInfo(path).absoluteFilePath());
    m_recovery.discard();
    return {};
}

QString SectionDocument::saveTo(const QString& path)
{
    // On failure the document stays unsaved, with its former path and its recovery copy.
    if (QString error = saveSectionFile(
            path, sectionFileBytes(m_table->sections(), m_table->suggestionRules()));
        !error.isEmpty()) {
        return error;
    }
    // The current step becomes the saved one: undoing past it marks the document modified, and
    // redoing back to it marks it saved again.
    m_history.setClean();
    setPath(QFileInfo(path).absoluteFilePath());
    m_recovery.discard();
    return {};
}

void SectionDocument::recover(const SectionFile& left)
{
    take(left, left.origin);
    // This follows take(), which clears the name.
    m_importedFrom = left.importedFrom;
    // The rows are still unsaved: a history with no clean state marks them so.
    m_history.resetClean();
    // The copy is written at once, so the recovered rows need not wait for a pause to be kept.
    keepRecoveryCopy();
}

QString SectionDocument::keepRecoveryCopy()
{
    // A write still waiting would merely repeat this one.
    m_recoveryTimer.stop();
    if (!isModified()) {
        m_recovery.discard();
        return {};
    }
    // Unlike a save, this also stores the path and the export's name, which recover() reads back.
    return m_recovery.write(
        sectionFileBytes(m_table->sections(), m_table->suggestionRules(), m_path, m_importedFrom));
}

void SectionDocument::leaveRecoveryCopy()
{
    keepRecoveryCopy();
    // Without unsaved rows the call above has already removed the copy, so there is nothing to
    // keep.
    if (isModified()) {
        m_recovery.keep();
    }
}

} // namespace ui
