// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/file_bytes.h"
#include "sections/section_table.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

// The sections table's project file: UTF-8 JSON, a format name and a version,
// then per row the name and the area exactly as typed, and the arrangement
// shown (diameters in mm and counts, per group) with how it was chosen:
//
//   {"format": "morvalen-sections", "version": 5, "rules": {...}, "sections": [
//     {"name": "B1", "area": "4.5", "suggestion": 1,
//      "groups": [{"diameter": 12, "count": 4},
//                 {"diameter": 0, "count": 0}, {"diameter": 0, "count": 0}]},
//     {"name": "B2", "area": "7", "areaValue": 7, "width": "400", "widthValue": 400,
//      "byHand": true, "groups": [...]}]}
//
// "width" (from version 2, only when the row has one) is the width as typed;
// a row imported from an analysis program's export (from version 3) also
// has "story", "face" ("top" or "bottom"), "location" (as the export names
// it), "section" and "length" (m) where known, and "code"; "height" is the
// height as typed (from version 4; version 3 kept an imported row's height
// as a number of mm), and "concrete" the f'c (MPa) its export or its
// section's grade gives; from version 5, "steel" its fy (MPa) and
// "framing" its beam's framing ("special", "intermediate", "ordinary")
// where its export gives them, and the file has the table's "rules"
// (rules_json.h), which it opens with;
// "areaValue", "widthValue" and "heightValue", when the texts read as
// numbers, are those numbers, which a reader under any regional settings
// takes over the texts (a number that is not finite is never written);
// "suggestion" is the suggestion's place from 1; a diameter or count of 0 is
// the list's full-stop item, and a key left out is a list with nothing
// selected. Results are never stored: they are judged again on opening.
// A recovery copy may also name the file it belongs to ("origin"), and the
// export its rows were imported from before they were ever saved
// ("importedFrom").
namespace ui {

// The version a table of beams is written as, and the newest read: it
// keeps each beam's shear envelope and the bars chosen for it. Every table
// is written with its rules, so as the version that keeps them at least
// (rowsFileVersion, for a table without beams): earlier programs would
// check its rows by theirs.
inline constexpr int sectionFileVersion = 6;
inline constexpr int rowsFileVersion = 5;
// Larger than any floor's table, small enough to read at once.
inline constexpr qint64 largestSectionFile = qint64{32} * 1024 * 1024;

// Continuous bars a face may be given and a file keeps: of a diameter of
// the list, two at least, and no more than three full groups.
[[nodiscard]] bool keepsContinuous(core::BarSet bars);

// The file's bytes for these rows and the rules they are suggested and checked by.
QByteArray sectionFileBytes(const std::vector<Section>& sections,
                            const core::SuggestionRules& rules, const QString& origin = {},
                            const QString& importedFrom = {});

// What a file holds: its rows, as stored and not yet judged (SectionTable::judged),
// or, when it cannot be opened whole, why not.
struct SectionFile {
    std::vector<SectionInput> sections;
    // The rules the rows were kept with; nothing for a file of a version
    // before rules were kept, which opens with the table's.
    std::optional<core::SuggestionRules> rules;
    QString origin;
    QString importedFrom;
    QString error; // empty when the file was read whole
};

// Areas and widths are read from the numbers stored beside them; a row
// without (an older program's) is read by the locale.
SectionFile readSectionFile(const QByteArray& bytes, const QLocale& locale);

// The bytes of the file at path, or why it cannot be read: it is missing or
// unreadable, or larger than largestSectionFile (refused unread).
FileBytes readFileBytes(const QString& path);

// Reads the file at path; refuses one larger than largestSectionFile unread.
SectionFile loadSectionFile(const QString& path, const QLocale& locale);

// Writes the file at path whole or not at all (saveWhole: a full disk
// leaves the old file as it was); returns why it could not be written, or
// nothing.
QString saveSectionFile(const QString& path, const QByteArray& bytes);

} // namespace ui
