// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/suggester.h"
#include "import/beam_design_export.h"
#include "sections/pasted_sections.h"
#include "sections/section_recovery.h"
#include "sections/section_table.h"

#include "beams/detailed_beams.h"
#include "core/beam_detail.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>
#include <QUndoStack>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace ui {

struct BeamDesignExport;
struct SectionFile;

// How an import takes an export whose beams the table already holds rows
// of: beside them, or in their place.
enum class ImportChoice { Add, Replace };

// What an import did.
struct ImportOutcome {
    int rows = 0;      // the rows it brought, added or in place of others
    int replaced = 0;  // of those, rows in place of the table's own
    int changed = 0;   // replaced rows whose required area changed
    int kept = 0;      // replaced rows that keep their arrangement set by hand
    int keptFaces = 0; // beams' faces that keep their continuous bars typed
    int removed = 0;   // the table's rows of the same beams that no new row took
};

// The sections table as a document: its rows (SectionTable), their undo
// history, the file they belong to, whether they are saved, and the
// recovery copy of unsaved rows, written whenever the user pauses. It is
// the only writer of rows: every change is one step of the history, and
// opening, New and recovery replace the rows and the history together.
// It shows nothing: operations return what went wrong, and the window says it.
//
// Discarding unsaved rows changes nothing by itself: the rows stay, unsaved
// and in the recovery copy, until what replaces them is in place (a file
// opened, New) or the program ends.
class SectionDocument : public QObject {
    Q_OBJECT

public:
    // Numbers are read and written by the locale; the recovery copy goes to
    // the folder.
    SectionDocument(const QLocale& locale, const core::SuggestionRules& rules,
                    QObject* parent = nullptr,
                    const QString& recoveryFolder = SectionRecovery::defaultFolder());
    SectionDocument(const SectionDocument&) = delete;
    SectionDocument& operator=(const SectionDocument&) = delete;
    SectionDocument(SectionDocument&&) = delete;
    SectionDocument& operator=(SectionDocument&&) = delete;
    ~SectionDocument() override;

    [[nodiscard]] const SectionTable& table() const { return *m_table; }
    // The rows as a model for a view, which can only read them.
    [[nodiscard]] SectionTable* model() const { return m_table; }
    [[nodiscard]] QUndoStack& history() { return m_history; }
    // The beams the imported rows make, each detailed, and their types.
    [[nodiscard]] const DetailedBeams& beams() const;
    // The file the rows belong to, empty before the first save.
    [[nodiscard]] const QString& path() const { return m_path; }
    // The name a report of the rows is headed with: the file's; before the
    // first save, that of the export the rows were last imported from while
    // imported rows remain; else none.
    [[nodiscard]] QString headingName() const;
    [[nodiscard]] bool isModified() const { return !m_history.isClean(); }

    // Changes to the rows, each one step of the history.
    // A paste's text larger than a sections file may be is refused whole.
    [[nodiscard]] static bool pasteTooLarge(QStringView text);
    // Appends the sections of pasted text (parsePastedSections); refuses
    // text of more rows than a table may hold (largestTableRows) whole, and
    // then returns nothing.
    std::optional<SectionTable::Pasted> paste(QStringView text,
                                              std::optional<PasteColumns> columns = std::nullopt);
    // Appends the rows of an analysis program's export, read from the file
    // at `from`, on the stories given, with the materials chosen for what
    // the export does not say; returns how many.
    int importRows(const BeamDesignExport& read, const QStringList& stories,
                   const QString& from = {}, const ImportMaterials& chosen = {});
    // The same, but when the table already holds rows of the export's beams
    // (story and label), `choose` is given how many and says whether the new
    // rows are added or replace them (replacementOf), or nothing is done
    // (nullopt, and so is the outcome). Either way one step.
    using ChooseImport = std::function<std::optional<ImportChoice>(int rowsOfSameBeams)>;
    std::optional<ImportOutcome> importRows(const BeamDesignExport& read,
                                            const QStringList& stories, const QString& from,
                                            const ImportMaterials& chosen,
                                            const ChooseImport& choose);
    // Sets a cell's text; nothing when it is the same.
    void editCell(int row, int column, const QString& value);
    // Empties the cells given as (row, column), those editable and not yet
    // empty; returns how many were.
    int clearCells(const std::vector<std::pair<int, int>>& cells);
    // Adds an empty row at the place.
    void insertRow(int row);
    void removeRows(std::vector<int> rows);
    // Shows the row's next suggestion, wrapping after the last.
    void suggestNext(int row);
    // Writes an area and an arrangement designed in the main window to the
    // row, as set by hand; nothing when they are what the row holds, or when
    // the row's width keeps it from being judged (the main window could not
    // show its arrangement). On a row of a beam detailed, the arrangement
    // is the station's continuous bars and its extras set by hand, and
    // nothing is written when it is not (SectionTable::withExtrasByHand).
    // Returns whether the row changed.
    bool takeDesign(int row, const QString& area, const core::Arrangement& arrangement);
    // The beam keyed (beamKey) with its face at its next detailing, or with
    // the face's continuous bars given (nothing: its first detailing again),
    // its other bars chosen again for them; each one step. Continuous bars
    // a file could not keep (keepsContinuous) change nothing.
    void nextDetailing(const QString& beam, core::FaceSide face);
    void setContinuous(const QString& beam, core::FaceSide face,
                       std::optional<core::BarSet> continuous);
    // Suggests by these rules from now on: the suggested rows start again
    // from their first suggestion under them, rows set by hand are judged
    // again, as one step that brings the former rules back when undone
    // (none for a table with neither rows nor history).
    void setSuggestionRules(const core::SuggestionRules& rules);

    // The document as a whole.
    // Empty, with no file and no history, suggesting by the rules given
    // (the settings': the rules of a new table).
    void clear(const core::SuggestionRules& rules);
    // Replaces the rows with the file's; returns why it could not be read,
    // leaving everything as it was.
    QString open(const QString& path);
    // Replaces the rows with those read from a file, which they then belong
    // to, and the rules with the file's where it keeps them (an earlier
    // version's rows follow the rules in force), and tells them
    // (suggestionRulesTaken).
    void take(const SectionFile& read, const QString& path);
    // Writes the rows to the file, which they then belong to; returns why
    // they could not be written.
    QString saveTo(const QString& path);
    // Takes the rows of a recovery copy left behind (the copy itself is the
    // caller's to remove): still unsaved, and in this program's own copy.
    void recover(const SectionFile& left);
    // Writes the recovery copy now, when anything is unsaved, or removes it;
    // returns why it could not be written.
    QString keepRecoveryCopy();
    // The program ends without a chance to ask: unsaved rows stay in the
    // recovery copy, offered at the next start.
    void leaveRecoveryCopy();

signals:
    void pathChanged(const QString& path);
    void modifiedChanged(bool modified);
    // The rules now in force: set, or brought back by an undo or a redo.
    void suggestionRulesChanged(const core::SuggestionRules& rules);
    // The rules now in force with the rows that replaced the table's: a
    // file's, a recovery copy's or a new table's.
    void suggestionRulesTaken(const core::SuggestionRules& rules);
    // The rows changed, and with them what beams() gives.
    void beamsChanged();
    // The recovery copy could not be written while the user paused.
    void recoveryFailed(const QString& why);

private:
    void setPath(const QString& path);
    // Pushes the step and, as one step with it, the rows of the beams keyed
    // as their beams, made again from the rows the step leaves, detail them.
    void pushWithBeams(QUndoCommand* step, const QSet<QString>& keys);
    void pushBeams(const QString& text, const QSet<QString>& keys);

    SectionTable* m_table;
    QString m_path;
    QString m_importedFrom;                         // the name of the export last imported from
    mutable std::unique_ptr<DetailedBeams> m_beams; // made when asked for
    SectionRecovery m_recovery;
    QTimer m_recoveryTimer;
    // Whether the last try to write the recovery copy failed: said once,
    // not at every pause.
    bool m_recoveryFailing = false;
    // Last, so that it goes first: clearing itself as it goes, it still
    // signals the document, which must be whole then.
    QUndoStack m_history;
};

} // namespace ui
