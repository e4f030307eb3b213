// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "beams/detailed_beam.h"
#include "beams/detailed_beams.h"
#include "core/arrangement_search.h"
#include "core/beam_detail.h"
#include "core/design_check.h"
#include "core/face_design.h"
#include "core/longitudinal_detailer.h"
#include "core/suggester.h"
#include "import/beam_design_export.h"
#include "sections/beam_place.h"
#include "sections/pasted_sections.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QList>
#include <QLocale>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstddef>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace ui {

// A width or height cell read: empty means none is given (the settings'
// width, no height); a given one must be a positive number of millimetres.
struct MillimetreCell {
    bool readable = true;
    std::optional<int> millimetres;

    friend bool operator==(const MillimetreCell&, const MillimetreCell&) = default;
};

// What the user gave and chose for a row, as the file keeps it. The area,
// the width and the height are read once, when they are typed, pasted or
// opened, and the numbers travel with the row: the file, the copy and the
// exports write them, never the text read again by another locale.
struct SectionInput {
    QString name;                   // the beam's label
    QString area;                   // as typed or pasted, never altered
    std::optional<double> required; // the area read as a number, when it is readable
    QString width;                  // b in mm, as typed or pasted; empty for the settings' width
    MillimetreCell faceWidth;       // the width read
    QString height;                 // h in mm, as typed, pasted or imported; empty when not known
    MillimetreCell faceHeight;      // the height read
    std::optional<int> concrete;    // the row's own f'c in MPa, from its export or section's grade
    std::optional<int> steel;       // the row's own fy in MPa, from its export
    std::optional<core::Framing> framing; // its beam's framing, from its export
    std::size_t rank = 0;                 // which suggestion is shown: 0 the first
    bool byHand = false;                  // the arrangement was set by hand, not suggested
    core::Arrangement arrangement{};      // kept while the row has no verdict
    BeamPlace place;                      // where an imported row lies on its beam
    // The continuous bars typed for the face of the row's beam; nothing
    // when its detailing is the rank-th in the ranking's order.
    std::optional<core::BarSet> continuous;
    // The extras at the row's station, set by hand in the main window (a
    // count of 0 for none); nothing when its beam's detailing chooses them.
    std::optional<core::BarSet> extra;
};

// One row of the table: what was given, and what is derived from it: the
// face's design (core::designFace), exactly as the main window would judge
// it, and the texts that show it (section_words.h).
struct Section : SectionInput {
    // Which cell keeps the row from a verdict, when one does.
    enum class Missing { Nothing, Area, Width } missing = Missing::Nothing;
    core::FaceDesign design;
    QString summary;         // the groups, "4 T 12 + 3 T 10"
    QString layers;          // how the groups lie in the face, "4 + 2"
    QString provided;        // the area they provide, by the locale
    QString verdict;         // the verdict or warning line, or what keeps the row from one
    QString check;           // what the code's checks found; empty without a verdict
    bool checkFails = false; // a check is not met, so the row needs attention
    // The area a beam's station asks where it is not the row's own (its
    // torsion's share added, or the frame's least), rounded up to the
    // thousandth as provided areas are: what its verdict is for.
    QString stationArea;
    // The beam of an imported row, as its rows give it and detailed, which
    // its rows share; nothing for a row typed or pasted.
    std::shared_ptr<const DetailedBeam> beam;

    [[nodiscard]] bool readable() const { return design.outcome.has_value(); }
};

// The face a row gives its design (core::designFace): its area, width,
// height, materials, rank, and whether its area came from an analysis
// program; no arrangement is given.
[[nodiscard]] core::FaceInput faceInput(const SectionInput& row);

MillimetreCell readMillimetres(const QString& text, const QLocale& locale);
// A width or height given as a number of millimetres.
MillimetreCell millimetresOf(double millimetres);

// How many rows the table holds, by verdict, and of those without one, by
// the cell that keeps them from it; an approved row that fails a check of
// the code is counted apart.
struct VerdictCounts {
    int approved = 0;
    int failsCode = 0;
    int uneconomical = 0;
    int insufficient = 0;
    int unreadableArea = 0;
    int unreadableWidth = 0;

    [[nodiscard]] int total() const
    {
        return approved + failsCode + uneconomical + insufficient + unreadableArea +
               unreadableWidth;
    }
};

VerdictCounts verdictCounts(const std::vector<Section>& sections);
// Whether a row needs attention: it has no verdict, too little steel, more
// than a buildable arrangement needs, or fails a check of the code.
bool needsAttention(const Section& section);
// The counts as the status bar and the report write them, one text each.
QStringList verdictCountTexts(const VerdictCounts& counts);

// A row's verdict at a glance: a short word and a colour, the main window's
// own (its button's green, its lines' yellow, its strips' red); an
// overstressed row ("o/s") has its own word on red, any other row without
// a verdict the question mark and no colour.
struct VerdictMark {
    QString text;
    QColor colour;
};
VerdictMark verdictMark(const Section& section);
// The colour of a row's check, under black text: pale red when a check is
// not met, so that it shows beside an approved verdict; else none.
QColor checkColour(const Section& section);
// That pale red, which also marks whatever else needs attention in a check.
QColor checkFailedColour();

// How a row is named to the user: by its name, or by its number (from 1)
// when it has none.
QString rowLabel(const QString& name, int number);

// What a screen reader says of a row after it changed: its label, its
// groups, their area and the verdict.
QString rowAnnouncement(const Section& section, int number);

// The sections table: one row per section, in the order given. Each row
// gets the suggested arrangement for its required area and its verdict,
// from the same suggestions and the same design command as the main window,
// in a face of the row's own width or the settings'. Names, areas and widths
// can be edited; an edited area or width starts again from the first
// suggestion. Nothing typed or pasted is ever altered.
//
// The table computes what a change would make of a row; only its document
// (SectionDocument) applies changes, through a few operations on whole
// sections (insert, take, replace) that its undo history replays in either
// direction. Through the model interface the rows can only be read.
struct BeamDesignExport;

class SectionTable : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column {
        Story,
        Label, // the beam's label
        Position,
        RequiredArea,
        Width,
        Height,
        Arrangement,
        Layers,
        ProvidedArea,
        Verdict,
        Check,
        SectionName,
        Length,
        ColumnCount
    };

    // What a paste added: rows, how many of them have an area or a width
    // that could not be read, and whether the first line was taken for a header.
    struct Pasted {
        int rows = 0;
        int unreadableAreas = 0;
        int unreadableWidths = 0;
        bool header = false;
    };

    explicit SectionTable(const QLocale& locale, QObject* parent = nullptr);

    // How rows are suggested from now on; the rows stay as they are.
    void setSuggestionRules(const core::SuggestionRules& rules);
    [[nodiscard]] const core::SuggestionRules& suggestionRules() const
    {
        return m_suggester.rules();
    }
    // Every row as the current rules make it: suggested rows start again
    // from their first suggestion, rows set by hand are judged again. Only
    // the rows that change, with what they become.
    [[nodiscard]] std::vector<std::pair<int, Section>> underCurrentRules() const;

    // Rows with what they become.
    using RowChanges = std::vector<std::pair<int, Section>>;
    // The beams of the rows given, those keyed (beamKey) or all, each made
    // again from its rows and detailed, and its rows designed as the beam
    // details them: each row of those beams with what it becomes. A row
    // of a beam that cannot be detailed is suggested as a row of its own.
    [[nodiscard]] RowChanges beamsDetailed(const std::vector<Section>& rows,
                                           const QSet<QString>* keys = nullptr) const;
    // The rows of the face of the row's beam at its next detailing,
    // wrapping after the last; nothing for a row of no beam detailed.
    [[nodiscard]] RowChanges nextDetailing(int row) const;
    // The rows of the face of the beam keyed with its continuous bars
    // given, or, without, at its first detailing.
    [[nodiscard]] RowChanges withContinuous(const QString& key, core::FaceSide face,
                                            std::optional<core::BarSet> continuous) const;
    // The rows of the row's beam with the arrangement and area designed in
    // the main window taken as the row's station's extras set by hand, over
    // the face's continuous bars, which its rows then keep as typed:
    // nothing for a row of no beam detailed; no change when the
    // arrangement does not hold the face's continuous bars, its other bars
    // are not one diameter the face's extras may be, or it gives the top
    // extras over the middle.
    [[nodiscard]] std::optional<RowChanges>
    withExtrasByHand(int row, const QString& area, const core::Arrangement& arrangement) const;
    // The rows' beams, each once, in the order they first appear.
    [[nodiscard]] std::unique_ptr<DetailedBeams> detailedBeams() const;

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                      int role) const override;
    [[nodiscard]] Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The sections of pasted text (parsePastedSections), computed, not yet in
    // the table; pastedCount tells what they hold.
    [[nodiscard]] std::vector<Section> sectionsOf(const PastedText& pasted) const;
    [[nodiscard]] static Pasted pastedCount(const std::vector<Section>& sections, bool header);
    // The sections of an analysis program's export on the stories given,
    // computed, not yet in the table: each location's top, then its bottom,
    // in the export's order, in a face of its section's width, with the
    // materials and framing its export gives, else those chosen.
    [[nodiscard]] std::vector<Section> sectionsOf(const BeamDesignExport& read,
                                                  const QStringList& stories,
                                                  const ImportMaterials& chosen = {}) const;

    // The row as an edit of one cell, or F2, would leave it; the table is unchanged.
    [[nodiscard]] Section edited(int row, int column, const QString& value) const;
    [[nodiscard]] Section edited(Section changed, int column, const QString& value) const;
    [[nodiscard]] Section withNextSuggestion(int row) const;
    // The row with an area and an arrangement set by hand, in the main window.
    [[nodiscard]] Section setByHand(int row, const QString& area,
                                    const core::Arrangement& arrangement) const;
    // A section as it was stored (name, area and width with their numbers,
    // rank, byHand, arrangement), judged again by the design command with
    // its arrangement as it stands. A row without a verdict keeps its
    // arrangement for when it has one again.
    [[nodiscard]] Section judged(const SectionInput& stored) const;
    template <typename Stored>
    [[nodiscard]] std::vector<Section> judged(const std::vector<Stored>& stored) const
    {
        std::vector<Section> rows;
        rows.reserve(stored.size());
        for (const SectionInput& section : stored) {
            rows.push_back(judged(section));
        }
        return rows;
    }
    // Reads the row's typed area and width into its numbers, by the table's locale.
    void readNumbers(SectionInput& section) const;

    // The given rows, in table order, as text a spreadsheet pastes into
    // columns: a header line, then a line per row, cells parted by tabs,
    // numbers with the locale's decimal mark.
    [[nodiscard]] QString copy(QList<int> rows) const;
    // Every row's number, in order.
    [[nodiscard]] QList<int> allRows() const;

    [[nodiscard]] const Section& section(int row) const;
    [[nodiscard]] const QLocale& locale() const { return m_locale; }
    [[nodiscard]] const std::vector<Section>& sections() const { return m_sections; }

private:
    // The document's and its history's way in: the only writers of rows.
    friend class SectionDocument;
    friend class RowsEdit;
    friend class RowEdit;
    friend class RulesEdit;

    void insertSections(int row, std::vector<Section> sections);
    std::vector<Section> takeSections(int row, int count);
    void setSection(int row, Section section);
    // Replaces every row.
    void setSections(std::vector<Section> sections);

    // The row designed again: its rank-th suggestion, or, given, its
    // arrangement as it stands; and its texts.
    void design(Section& section, bool given) const;
    // The rows of the face of the beam keyed with that choice of detailing,
    // and its beam detailed again.
    [[nodiscard]] RowChanges withFaceChoice(const QString& key, core::FaceSide face,
                                            const core::FaceChoice& choice) const;
    // The row as its beam details it at the station of the face, with the
    // face's choice.
    void designAsBeam(Section& row, const core::FaceChoice& choice, const core::FaceDetail& detail,
                      std::size_t station) const;
    [[nodiscard]] QString cell(const Section& section, int column) const;
    [[nodiscard]] QVariant accessibleText(const Section& section, int column) const;
    [[nodiscard]] static QColor cellColour(const Section& section, int column);
    [[nodiscard]] static QVariant tip(const Section& section, int column);

    QLocale m_locale;
    core::Suggester m_suggester;
    core::BeamDetailer m_detailer{core::BeamFace{}};
    std::vector<Section> m_sections;
};

} // namespace ui
